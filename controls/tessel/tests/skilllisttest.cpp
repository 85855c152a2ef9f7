// The skill-list control, its selection dialog and its property page as
// hosts use them: one party's Skill rows by kind, against a real data
// source.
#include "controls/tessel/core/twips.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/expecterror.h"
#include "testsupport/automation/quietfailures.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tessel {
namespace {

using automation::Variant;
namespace sk = skilllist;

class SkillListTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertType(1, 1030, "Excel");
        insertType(2, 1030, "Word");
        insertType(3, 1030, "Access");
        insertType(1, 1032, "French");
        insertType(2, 1032, "German");
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 3, "Bob Ray");
        m_design.put("Group1", qint32(1030));
        m_design.put("Group3", qint32(1032));
    }
    ControlSite &skillList() { return host(clsid::ctlSkillList, &m_design); }
    void insertSkill(qint32 id, qint32 party, qint32 type, const QString &list)
    {
        execute(QStringLiteral("Insert Into Skill (Id, PartyId, Type, SkillList) Values (?, ?, ?, ?)"),
                {id, party, type, list});
    }
    // The party's rows as "type:list", by id.
    QStringList stored(qint32 party)
    {
        QStringList result;
        const auto rs = connection()->Execute(QStringLiteral(
                                                  "Select Type, SkillList From Skill Where PartyId = ? Order By Id"),
                                              {party});
        for (; !rs->Eof(); rs->MoveNext()) {
            const Variant list = rs->Fields(1).Value();
            result << QString::number(rs->Fields(0).Value().toInt32()) + u':'
                          + (list.isNull() ? QString() : list.toString());
        }
        return result;
    }
    QLabel *text(ControlSite &site, int line)
    {
        return part<QLabel>(site, QStringLiteral("lblTextDesc%1").arg(line).toLatin1().constData());
    }
    QPushButton *button(ControlSite &site, int line)
    {
        return part<QPushButton>(site, QStringLiteral("cmdEdit%1").arg(line).toLatin1().constData());
    }
    static void tick(QDialog &d, const QString &title, bool on)
    {
        auto *list = d.findChild<QListWidget *>("lsvSkillTypes");
        const auto rows = list->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << title.toStdString();
        rows.front()->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static QStringList ticked(QDialog &d)
    {
        QStringList result;
        auto *list = d.findChild<QListWidget *>("lsvSkillTypes");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                result << list->item(i)->text();
        }
        return result;
    }
    static void click(QDialog &d, const char *name)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(name), Qt::LeftButton);
    }

    PropertyBag m_design;
};

TEST_P(SkillListTest, TheLinesInUseAreStackedWithTheirKindsAndNoKindIsAPicture)
{
    ControlSite &placed = host(clsid::ctlSkillList, nullptr);
    EXPECT_EQ(placed.hosted().extentTwips(), QSize(810, 810));
    EXPECT_TRUE(part<QLabel>(placed, "imgInit")->isVisible());
    EXPECT_EQ(placed.get(sk::AllowRemove), Variant(false));
    screenshot(placed.widget(), "ctlSkillList-noKinds");

    ControlSite &site = skillList();
    EXPECT_EQ(site.hosted().extentTwips(), QSize(5872, 1470));
    EXPECT_FALSE(part<QLabel>(site, "imgInit")->isVisible());
    EXPECT_EQ(part<QLabel>(site, "lblSkillDesc0")->text(), u"Computer Skills");
    EXPECT_EQ(part<QLabel>(site, "lblSkillDesc2")->text(), u"Languages");
    EXPECT_EQ(part<QLabel>(site, "lblSkillDesc2")->y(), px(795));
    EXPECT_FALSE(part<QLabel>(site, "lblSkillDesc1")->isVisible());
    EXPECT_EQ(button(site, 2)->geometry(), QRect(px(5620), px(795), px(252), px(278)));
    // The host's resize is set back, without a loop.
    site.hosted().resizeTwips(3000, 3000);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(5872, 1470));
    // A kind that is no entry of the skill types is refused.
    EXPECT_EQ(testsupport::expectError([&] { site.let(sk::group(1), qint32(1040)); }).number(),
              automation::Error::Failed);
    PropertyBag saved;
    site.hosted().save(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"Group1", "Group2", "Group3"}));

    insertSkill(1, 10, 1030, "3,1");
    site.let(sk::Party, qint32(10));
    EXPECT_EQ(text(site, 0)->text(), u"Access, Excel");
    EXPECT_TRUE(text(site, 2)->text().isEmpty());
    screenshot(site.widget(), "ctlSkillList");
}

TEST_P(SkillListTest, TheButtonMakesTheRowFirstAndTheDialogAppliesTicksInTheListsOrder)
{
    ControlSite &site = skillList();
    site.let(sk::Party, qint32(10));
    // Cancel: the row made before the dialog stays, empty.
    m_dialogs.next([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), u"Computer Skills");
        EXPECT_EQ(stored(10), QStringList{"1030:"});
        click(d, "cmdCancel");
    });
    QTest::mouseClick(button(site, 0), Qt::LeftButton);
    EXPECT_EQ(stored(10), QStringList{"1030:"});

    // Apply stores at once in the list's (title) order; Cancel keeps it.
    m_dialogs.next([&](QDialog &d) {
        tick(d, "Word", true);
        tick(d, "Access", true);
        click(d, "cmdApply");
        EXPECT_EQ(stored(10), QStringList{"1030:3,2"});
        EXPECT_EQ(d.findChild<QLabel *>("lblPreview")->text(), u"Access, Word");
        screenshot(&d, "frmSkillSelect");
        click(d, "cmdCancel");
    });
    QTest::mouseClick(button(site, 0), Qt::LeftButton);
    EXPECT_EQ(stored(10), QStringList{"1030:3,2"});
    EXPECT_EQ(text(site, 0)->text(), u"Access, Word");

    // Edit: the editor on the kind's entries; ticks not applied go back to
    // the stored choice. OK applies.
    m_dialogs.next([&](QDialog &d) {
        EXPECT_EQ(ticked(d), (QStringList{"Access", "Word"}));
        tick(d, "Word", false);
        m_dialogs.next([](QDialog &editor) {
            EXPECT_EQ(editor.windowTitle(), u"Computer Skills");
            editor.reject();
        });
        click(d, "cmdEdit");
        EXPECT_EQ(ticked(d), (QStringList{"Access", "Word"}));
        tick(d, "Access", false);
        tick(d, "Excel", true);
        click(d, "cmdOK");
    });
    QTest::mouseClick(button(site, 0), Qt::LeftButton);
    EXPECT_EQ(stored(10), QStringList{"1030:2,1"});
    EXPECT_EQ(text(site, 0)->text(), u"Word, Excel");
    EXPECT_EQ(m_dialogs.captions(),
              (QStringList{"Computer Skills", "Computer Skills", "Computer Skills", "Computer Skills"}));

    // Another party without that kind: the line empties, and its button
    // makes the new party's row.
    insertSkill(50, 11, 1032, "2");
    site.let(sk::Party, qint32(11));
    EXPECT_TRUE(text(site, 0)->text().isEmpty());
    EXPECT_EQ(text(site, 2)->text(), u"German");
    m_dialogs.next([&](QDialog &d) { click(d, "cmdCancel"); });
    QTest::mouseClick(button(site, 0), Qt::LeftButton);
    EXPECT_EQ(stored(11), (QStringList{"1032:2", "1030:"}));
    EXPECT_EQ(stored(10), QStringList{"1030:2,1"});
}

TEST_P(SkillListTest, ThePageChoosesTheKindsInOrderEachOnceWithoutReenteringItsCheck)
{
    PropertyBag design;
    design.put("Group2", qint32(1031));
    ControlSite &site = host(clsid::ctlSkillList, &design);
    const automation::Object page = automation::Object::create(clsid::proGroup);
    auto *pageInterface = static_cast<PropertyPage *>(page->queryInterface(PropertyPage::interfaceId));
    ASSERT_NE(pageInterface, nullptr);
    const auto dropDown = [](QDialog &d, int k) {
        return d.findChild<QWidget *>(QStringLiteral("ctlMasterList1_%1").arg(k))
            ->findChild<QComboBox *>("cboMasterList");
    };
    const auto choose = [&](QDialog &d, int k, const QString &title) {
        QComboBox *combo = dropDown(d, k);
        combo->setCurrentIndex(combo->findText(title));
        emit combo->activated(combo->currentIndex());
    };
    m_dialogs.next([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), u"Skill Group");
        EXPECT_EQ(dropDown(d, 1)->currentText(), u"Qualifications");
        // Group 2 set while group 1 is not: one message, the slot's value
        // given back, and no second round.
        choose(d, 1, "Languages");
        EXPECT_EQ(m_boxes.texts(), QStringList{"Please select required groups in order"});
        EXPECT_EQ(dropDown(d, 1)->currentText(), u"Qualifications");
        choose(d, 0, "Languages");
        choose(d, 1, "Languages");
        EXPECT_EQ(m_boxes.texts().back(), u"Each Group Can Appear Only Once");
        EXPECT_EQ(dropDown(d, 1)->currentIndex(), -1);
        choose(d, 2, "Computer Skills");
        screenshot(&d, "proGroup");
        click(d, "cmdApply");
        EXPECT_EQ(site.get(sk::group(0)), Variant(qint32(1032)));
        EXPECT_EQ(site.get(sk::group(1)), Variant(qint32(1031)));
        EXPECT_EQ(site.get(sk::group(2)), Variant(qint32(1030)));
        click(d, "cmdCancel");
    });
    pageInterface->edit(site.object());
    EXPECT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(site.hosted().extentTwips(), QSize(5872, 120 + 3 * 675));
}

TEST_P(SkillListTest, ARowTheServiceRefusedIsNeverHandedToTheDialog)
{
    ControlSite &site = skillList();
    site.let(sk::Party, qint32(10));
    execute(QStringLiteral("Create Trigger refuse Before Insert On Skill Begin Select Raise(Abort, 'no'); End"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        QTest::mouseClick(button(site, 0), Qt::LeftButton);
    }
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_dialogs.count(), 0);
    EXPECT_TRUE(stored(10).isEmpty());
}

SERVICE_ON_SQLITE(SkillListTest);

} // namespace
} // namespace tessel
