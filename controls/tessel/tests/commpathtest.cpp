// The communication-path control as hosts use it: one party's CommPath
// rows, one type at a time, written through as the box is left, against a
// real data source.
#include "controls/tessel/commpath/_ctlcommpath.h"
#include "controls/tessel/core/twips.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/quietfailures.h"

#include <QComboBox>
#include <QLineEdit>

namespace tessel {
namespace {

using automation::Variant;
namespace cp = commpath;

class CommPathTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertType(1, 1021, "E-Mail");
        insertType(2, 1021, "Web");
        insertType(3, 1021, "Fax");
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 3, "Bob Ray");
        m_other = new QLineEdit(window());
        m_other->move(8, 200);
        m_other->show();
    }
    ControlSite &commPath(const PropertyBag *bag)
    {
        ControlSite &site = host(clsid::ctlCommPath, bag);
        recordEvents(site, iid::__ctlCommPath);
        return site;
    }
    void insertPath(qint32 id, qint32 party, qint32 type, const QString &title)
    {
        execute(QStringLiteral("Insert Into CommPath (Id, PartyId, Type, Title) Values (?, ?, ?, ?)"),
                {id, party, type, title});
    }
    // The party's paths as "type:title", by type.
    QStringList stored(qint32 party)
    {
        QStringList result;
        const auto rs = connection()
                            ->Execute(QStringLiteral(
                                          "Select Type, Title From CommPath Where PartyId = ? Order By Type, Id"),
                                      {party});
        for (; !rs->Eof(); rs->MoveNext())
            result << QString::number(rs->Fields(0).Value().toInt32()) + u':' + rs->Fields(1).Value().toString();
        return result;
    }
    QLineEdit *box(ControlSite &site) { return part<QLineEdit>(site, "txtPath"); }
    QComboBox *types(ControlSite &site) { return part<QComboBox>(site, "cboMasterList"); }
    // The user picks a type; the focus stays where it is.
    void pick(ControlSite &site, const QString &title)
    {
        QComboBox *combo = types(site);
        const int row = combo->findText(title);
        ASSERT_GE(row, 0) << title.toStdString();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }
    void typeAndLeave(ControlSite &site, const QString &text)
    {
        box(site)->setFocus(Qt::TabFocusReason);
        box(site)->selectAll();
        QTest::keyClicks(box(site), text);
        m_other->setFocus(Qt::TabFocusReason);
    }

    QLineEdit *m_other = nullptr;
    PropertyBag m_design;
};

TEST_P(CommPathTest, TheLowestTypesPathIsShownWhateverTheTypeSavedAndTheLayoutSettles)
{
    insertPath(1, 10, 3, "555 0101");
    insertPath(2, 10, 1, "ann@example.org");
    PropertyBag bag;
    bag.put("commpathtype", qint32(3));
    ControlSite &site = commPath(&bag);
    EXPECT_EQ(types(site)->currentText(), u"Fax");
    EXPECT_EQ(site.get(cp::CommPathType), Variant(qint32(3)));
    EXPECT_EQ(site.get(cp::CommPathGroup), Variant(qint32(1021)));
    EXPECT_EQ(site.hosted().extentTwips(), QSize(4044, 540));
    // Placed at the drop-down's right; the resize rule gives its width.
    EXPECT_EQ(box(site)->geometry(), QRect(px(1572), px(120), px(4044 - 1572), px(300)));
    site.let(cp::Party, qint32(10));
    EXPECT_EQ(box(site)->text(), u"ann@example.org");
    EXPECT_EQ(types(site)->currentText(), u"E-Mail");
    screenshot(site.widget(), "ctlCommPath");
    PropertyBag saved;
    site.hosted().save(saved);
    EXPECT_EQ(saved.keys(), QStringList{"CommPathType"});

    // Narrower than the drop-down and the box's least width, and taller:
    // set back at once, without a loop.
    site.hosted().resizeTwips(2000, 900);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(3984, 540));
    site.hosted().resizeTwips(6000, 540);
    EXPECT_EQ(box(site)->width(), px(4428));

    // Another party: the first one's list goes, the new one's first path
    // is shown; a party of 0 leaves no list, and leaving empties the box.
    insertPath(3, 11, 2, "bob.example.org");
    site.let(cp::Party, qint32(11));
    EXPECT_EQ(box(site)->text(), u"bob.example.org");
    site.let(cp::Party, qint32(0));
    EXPECT_TRUE(box(site)->text().isEmpty());
    typeAndLeave(site, "lost");
    EXPECT_TRUE(box(site)->text().isEmpty());
    EXPECT_EQ(stored(11), QStringList{"2:bob.example.org"});
}

TEST_P(CommPathTest, TypingWritesThePathInHandOrMakesOneOfTheChosenType)
{
    m_design.put("CommPathType", qint32(2));
    ControlSite &site = commPath(&m_design);
    site.let(cp::Party, qint32(10));
    EXPECT_TRUE(box(site)->text().isEmpty());
    EXPECT_EQ(types(site)->currentText(), u"Web");

    // No path in hand: leaving after typing makes the path of the type shown.
    typeAndLeave(site, "ann.example.org");
    EXPECT_EQ(stored(10), QStringList{"2:ann.example.org"});
    typeAndLeave(site, "www.ann.example.org");
    EXPECT_EQ(stored(10), QStringList{"2:www.ann.example.org"});
    // The same text again writes nothing (the row changed behind it stays).
    execute(QStringLiteral("Update CommPath Set Title = 'elsewhere' Where PartyId = 10"));
    box(site)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), QStringList{"2:elsewhere"});

    // A type without a path makes one at once with an empty title; the
    // text typed for it goes into it when the box is left.
    pick(site, "Fax");
    EXPECT_EQ(stored(10), (QStringList{"2:elsewhere", "3:"}));
    EXPECT_TRUE(box(site)->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), box(site));
    QTest::keyClicks(box(site), "555 0101");
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), (QStringList{"2:elsewhere", "3:555 0101"}));

    // Typing and then choosing another type: the box is left first.
    box(site)->setFocus(Qt::TabFocusReason);
    box(site)->selectAll();
    QTest::keyClicks(box(site), "555 0102");
    types(site)->setFocus(Qt::MouseFocusReason);
    pick(site, "Web");
    EXPECT_EQ(box(site)->text(), u"www.ann.example.org");
    EXPECT_EQ(stored(10), (QStringList{"2:elsewhere", "3:555 0102"}));
}

TEST_P(CommPathTest, ANewTypesPathKeepsTheTextShownUntilTheTypedTextCatchesUp)
{
    insertPath(1, 10, 1, "ann@example.org");
    m_design.put("CommPathType", qint32(1));
    ControlSite &site = commPath(&m_design);
    site.let(cp::Party, qint32(10));
    // Right after the load the typed text is still empty: the shown title
    // stays in the box, and the new path's title stays empty.
    pick(site, "Web");
    EXPECT_EQ(box(site)->text(), u"ann@example.org");
    EXPECT_EQ(stored(10), (QStringList{"1:ann@example.org", "2:"}));
    pick(site, "E-Mail");
    pick(site, "Web");
    EXPECT_TRUE(box(site)->text().isEmpty());
    // Now the typed text is the stored one: a new type empties the box.
    pick(site, "E-Mail");
    pick(site, "Fax");
    EXPECT_TRUE(box(site)->text().isEmpty());
    EXPECT_EQ(stored(10), (QStringList{"1:ann@example.org", "2:", "3:"}));
}

TEST_P(CommPathTest, APendingTextGoesToItsPartyAndAnEmptyBoxRaisesNothing)
{
    insertPath(1, 10, 1, "ann@example.org");
    m_design.put("CommPathType", qint32(1));
    ControlSite &site = commPath(&m_design);
    site.let(cp::Party, qint32(10));

    QTest::mouseDClick(box(site), Qt::LeftButton);
    EXPECT_EQ(takeEvents(), QStringList{"CommPathSelected(ann@example.org)"});
    box(site)->clear();
    QTest::mouseDClick(box(site), Qt::LeftButton);
    EXPECT_TRUE(takeEvents().isEmpty());

    // A host switching parties from a menu: the box still holds the focus
    // and its text, which goes into the first party's path.
    box(site)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box(site), "ann@example.com");
    site.let(cp::Party, qint32(11));
    EXPECT_EQ(stored(10), QStringList{"1:ann@example.com"});
    EXPECT_TRUE(box(site)->text().isEmpty());
    EXPECT_TRUE(stored(11).isEmpty());
}

TEST_P(CommPathTest, APathTheServiceRefusedIsNeverWrittenInto)
{
    m_design.put("CommPathType", qint32(2));
    ControlSite &site = commPath(&m_design);
    site.let(cp::Party, qint32(10));
    execute(
        QStringLiteral("Create Trigger refuse Before Insert On CommPath Begin Select Raise(Abort, 'refused'); End"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        typeAndLeave(site, "ann.example.org");
    }
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(stored(10).isEmpty());
    EXPECT_EQ(box(site)->text(), u"ann.example.org");
    // Accepted again, the next leave makes the path and writes the text.
    execute(QStringLiteral("Drop Trigger refuse"));
    box(site)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stored(10), QStringList{"2:ann.example.org"});
}

TEST_P(CommPathTest, WithNoTypeChosenATypedPathTakesTypeOne)
{
    insertPath(1, 11, 1, "bob@example.org");
    // Newly placed: no saved state read, no type shown.
    ControlSite &site = host(clsid::ctlCommPath, nullptr);
    EXPECT_EQ(site.get(cp::CommPathType), Variant(qint32(0)));
    site.let(cp::Party, qint32(10));
    EXPECT_EQ(types(site)->currentIndex(), -1);
    typeAndLeave(site, "ann@example.org");
    EXPECT_EQ(stored(10), QStringList{"1:ann@example.org"});
    EXPECT_EQ(types(site)->currentText(), u"E-Mail");

    // A party that has a path of type 1: that path is shown, and the text
    // typed is dropped for its own title.
    site.let(cp::Party, qint32(0));
    site.let(cp::Party, qint32(11));
    EXPECT_EQ(box(site)->text(), u"bob@example.org");
}

SERVICE_ON_SQLITE(CommPathTest);

} // namespace
} // namespace tessel
