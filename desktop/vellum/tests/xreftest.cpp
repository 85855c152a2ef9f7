// Cross references: the item's reference list, the reference viewer at the
// bookmark on both automation paths, reference management and the new
// reference dialog.
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/vellum/crossrefcommands.h"
#include "desktop/vellum/tests/viewertest.h"
#include "desktop/vellum/tfrmcrossrefsutility.h"
#include "desktop/vellum/tfrmjump.h"
#include "desktop/vellum/tfrmnewxref.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "testsupport/widgets/screenshot.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace vellumtest {
namespace {

using vellum::TfrmCrossRefs;
using vellum::TfrmCrossRefsUtility;
using vellum::TfrmJump;
using vellum::TfrmMain;
using vellum::TfrmNewXRef;

QStringList titles(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0);
    return out;
}

void choose(QTreeWidget *list, const QString &title)
{
    const auto found = list->findItems(title, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << title.toStdString();
    list->setCurrentItem(found.first());
}

// What the reference viewer showed while it was up.
struct Shown
{
    QString caption;
    bool hasDocument = false;
    QString text;
    int cursor = -1;
    bool openEnabled = true;
    bool closeEnabled = false;
    QString tempFile;
};

// The helpers of the reference cases; the suites below run them on each
// engine.
class XRefFixture : public ViewerTest
{
protected:
    TfrmMain &letter(bool development = false)
    {
        QStringList words{"4", "1", "DOCUMENT"};
        if (development)
            words << "DEVELOPER";
        TfrmMain &w = open(words);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // Opens the list, chooses the entry and opens it with how (the list
    // window's own step), recording the viewer and leaving by Exit.
    Shown follow(TfrmMain &w, const QString &title, const std::function<void(TfrmCrossRefs &)> &how,
                 const std::function<void(TfrmJump &)> &inViewer = {})
    {
        Shown shown;
        m_windows.next([&, title](QDialog &dialog) {
            auto &list = static_cast<TfrmCrossRefs &>(dialog);
            EXPECT_FALSE(list.btnOpen()->isEnabled()) << "nothing chosen yet";
            choose(list.lvwRefList(), title);
            EXPECT_TRUE(list.btnOpen()->isEnabled());
            m_windows.next([&](QDialog &viewer) {
                auto &jump = static_cast<TfrmJump &>(viewer);
                shown.caption = jump.windowTitle();
                shown.hasDocument = jump.olcJump()->hasObject();
                if (word::Document *doc = jump.olcJump()->document())
                    shown.text = doc->plainText();
                if (word::Selection *s = jump.olcJump()->selection())
                    shown.cursor = s->start();
                shown.openEnabled = jump.mniOpen()->isEnabled();
                shown.closeEnabled = jump.mniClose()->isEnabled();
                shown.tempFile = jump.tempFileName();
                if (inViewer)
                    inViewer(jump);
                jump.mniExit()->trigger();
            });
            how(list);
            list.btnClose()->click();
        });
        w.action("btnReferences")->trigger();
        return shown;
    }
    static int bookmarkStart(const QByteArray &content, const QString &name)
    {
        word::RtfReader reader;
        const auto doc = reader.read(content);
        const auto mark = doc ? doc->bookmark(name) : std::nullopt;
        return mark ? mark->start : -1;
    }
    QByteArray content(qint32 id) { return scalar("SELECT Content FROM Document WHERE Id = ?", {id}).toBytes(); }
    QStringList zynFiles() const { return QDir(m_tmp.path()).entryList({"ZYN*.DOC"}, QDir::Files); }

    frametest::ScriptedDialogs m_windows;
};

class XRefTest : public EngineCases<XRefFixture>
{};

class ReferenceViewerTest : public EngineCases<XRefFixture, Path>
{
protected:
    void SetUp() override
    {
        XRefFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (testCase() == Path::WordBasic)
            registerWordBasicClass();
    }
};

TEST_P(ReferenceViewerTest, OpenShowsTheTemplateAtItsBookmarkAndNeverWritesItBack)
{
    const QByteArray before = content(2);
    TfrmMain &w = letter();
    EXPECT_EQ(w.action("btnReferences")->toolTip(), "Show list of references");
    const Shown shown = follow(
        w, "How we pay suppliers", [](TfrmCrossRefs &list) { list.btnOpen()->click(); },
        [](TfrmJump &jump) {
            testsupport::saveScreenshot(&jump, testCase() == Path::WordBasic ? QStringLiteral("vellum-reference-95")
                                                                             : QStringLiteral("vellum-reference"));
            // Typing into the shown template changes nothing stored.
            jump.olcJump()->session()->typeText("Scribbled. ");
        });
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    ASSERT_EQ(m_windows.captions(), (QStringList{"References", "Document Reference: How we pay suppliers."}));
    EXPECT_TRUE(shown.hasDocument);
    EXPECT_TRUE(shown.text.contains("Payment follows our usual terms."));
    EXPECT_EQ(shown.cursor, bookmarkStart(before, "Delivery"));
    EXPECT_GT(shown.cursor, 0);
    EXPECT_FALSE(shown.openEnabled);
    EXPECT_TRUE(shown.closeEnabled);
    EXPECT_TRUE(QFileInfo(shown.tempFile).fileName().startsWith("ZYN"));
    EXPECT_EQ(content(2), before);
}

INSTANTIATE_TEST_SUITE_P(Paths, ReferenceViewerTest, onEngines(bothPaths()), EngineCaseName<Path>{pathName});

TEST_P(XRefTest, ADoubleClickAndEnterOpenAsOpenDoes)
{
    TfrmMain &w = letter();
    const Shown clicked = follow(w, "Our payment terms", [](TfrmCrossRefs &list) {
        QTreeWidget *l = list.lvwRefList();
        const QRect r = l->visualItemRect(l->currentItem());
        // As a mouse gives it: a click, then the double-click.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    });
    EXPECT_EQ(clicked.caption, "Document Reference: Our payment terms.");
    EXPECT_EQ(clicked.cursor, bookmarkStart(content(1), "Terms"));
    const Shown entered = follow(w, "Our payment terms",
                                 [](TfrmCrossRefs &list) { QTest::keyClick(list.lvwRefList(), Qt::Key_Return); });
    EXPECT_EQ(entered.caption, "Document Reference: Our payment terms.");
    EXPECT_EQ(m_windows.count(), 4);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
}

TEST_P(XRefTest, NoTemplateShowsAnEmptyViewerAndAMissingBookmarkLeavesTheCursorAtTheStart)
{
    execute("INSERT INTO XRef (Id, Title, Document, Bookmark) VALUES (301, 'Nowhere', 0, 'Terms')");
    execute("INSERT INTO XRef (Id, Title, Document, Bookmark) VALUES (302, 'Lost mark', 1, 'NoSuchMark')");
    execute("INSERT INTO DocXRef (Id, Document) VALUES (301, 4)");
    execute("INSERT INTO DocXRef (Id, Document) VALUES (302, 4)");
    TfrmMain &w = letter();
    const Shown lost = follow(w, "Lost mark", [](TfrmCrossRefs &list) { list.btnOpen()->click(); });
    EXPECT_TRUE(lost.hasDocument);
    EXPECT_EQ(lost.cursor, 0);
    const Shown nowhere = follow(w, "Nowhere", [](TfrmCrossRefs &list) { list.btnOpen()->click(); });
    EXPECT_FALSE(nowhere.hasDocument);
    EXPECT_EQ(nowhere.caption, "Document Reference: Nowhere.");
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
}

TEST_P(XRefTest, EachOpeningWritesANewFileAndOnlyTheLastGoesWithTheViewer)
{
    TfrmMain &w = letter();
    const Shown first = follow(w, "Our payment terms", [](TfrmCrossRefs &list) { list.btnOpen()->click(); });
    const Shown second = follow(w, "How we pay suppliers", [](TfrmCrossRefs &list) { list.btnOpen()->click(); });
    ASSERT_NE(first.tempFile, second.tempFile);
    EXPECT_TRUE(QFile::exists(first.tempFile));
    EXPECT_TRUE(QFile::exists(second.tempFile));
    m_window.reset();
    EXPECT_TRUE(QFile::exists(first.tempFile));
    EXPECT_FALSE(QFile::exists(second.tempFile));
}

TEST_P(XRefTest, TheViewersMenuClosesAndOpensTheTemplateAgain)
{
    TfrmMain &w = letter();
    follow(
        w, "Our payment terms", [](TfrmCrossRefs &list) { list.btnOpen()->click(); },
        [](TfrmJump &jump) {
            EXPECT_EQ(jump.fileMenu()->title(), "&File");
            EXPECT_EQ(jump.olcJump()->state(), word::DocumentContainer::State::Active);
            jump.mniClose()->trigger();
            EXPECT_TRUE(jump.mniOpen()->isEnabled());
            EXPECT_NE(jump.olcJump()->state(), word::DocumentContainer::State::Active);
            jump.mniOpen()->trigger();
            EXPECT_EQ(jump.olcJump()->state(), word::DocumentContainer::State::Active);
        });
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
}

TARVEL_INSTANTIATE_ENGINES(XRefTest);

// ---- Management ---------------------------------------------------------------

class ReferenceManagementTest : public EngineCases<XRefFixture>
{
protected:
    qint32 links(qint32 reference)
    {
        return scalar("SELECT count(*) FROM DocXRef WHERE Document = 4 AND Id = ?", {reference}).toInt32();
    }
};

TEST_P(ReferenceManagementTest, ReferencesAreLinkedOnceUnlinkedAndTheListShowsItAtItsNextShowing)
{
    TfrmMain &w = letter(true);
    // The list window, made before the change.
    m_windows.next([](QDialog &d) { static_cast<TfrmCrossRefs &>(d).btnClose()->click(); });
    w.action("btnReferences")->trigger();

    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmCrossRefsUtility &>(dialog);
        EXPECT_EQ(u.lvwTemplateRefs()->headerItem()->text(0), "System References");
        EXPECT_EQ(u.lvwAssocXrefs()->headerItem()->text(2), "Bookmark Name");
        EXPECT_EQ(titles(u.lvwTemplateRefs()),
                  (QStringList{"How we pay suppliers", "Our payment terms", "Who approves leave"}));
        EXPECT_EQ(titles(u.lvwAssocXrefs()), (QStringList{"Our payment terms", "How we pay suppliers"}));
        EXPECT_EQ(u.lvwAssocXrefs()->topLevelItem(1)->text(2), "Delivery");
        testsupport::saveScreenshot(&u, QStringLiteral("vellum-references-management"));
        choose(u.lvwTemplateRefs(), "Who approves leave");
        u.button("btnAssociate")->click();
        choose(u.lvwTemplateRefs(), "Our payment terms");
        u.button("btnAssociate")->click();
        EXPECT_EQ(titles(u.lvwAssocXrefs()),
                  (QStringList{"Our payment terms", "How we pay suppliers", "Who approves leave"}));
        choose(u.lvwAssocXrefs(), "How we pay suppliers");
        u.button("btnRemove")->click();
        EXPECT_EQ(titles(u.lvwAssocXrefs()), (QStringList{"Our payment terms", "Who approves leave"}));
        u.button("btnClose")->click();
    });
    w.action("btnRefs")->trigger();
    EXPECT_EQ(m_windows.captions().value(1), "Global Cross Reference Management");
    EXPECT_EQ(links(1), 1) << "linked once";
    EXPECT_EQ(links(2), 1);
    EXPECT_EQ(links(201), 0);

    QStringList shown;
    m_windows.next([&](QDialog &d) {
        shown = titles(static_cast<TfrmCrossRefs &>(d).lvwRefList());
        d.reject();
    });
    w.action("btnReferences")->trigger();
    EXPECT_EQ(shown, (QStringList{"Our payment terms", "Who approves leave"}));
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
}

TEST_P(ReferenceManagementTest, ANewReferenceNeedsATemplateAndABookmarkName)
{
    TfrmMain &w = letter(true);
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmCrossRefsUtility &>(dialog);
        // Cancelled: nothing added.
        m_windows.next([](QDialog &d) { static_cast<TfrmNewXRef &>(d).btnCancel()->click(); });
        u.button("btnNew")->click();
        m_windows.next([&](QDialog &d) {
            auto &n = static_cast<TfrmNewXRef &>(d);
            EXPECT_EQ(n.focusWidget(), n.edtBookmark());
            EXPECT_EQ(titles(n.lvwTemplates()),
                      (QStringList{"Leave Request", "Order Enquiry", "Supply Contract", "Welcome Letter"}));
            n.btnOK()->click();
            n.edtBookmark()->setText("Approval");
            n.btnOK()->click();
            choose(n.lvwTemplates(), "Leave Request");
            n.edtBookmark()->setText("   ");
            n.btnOK()->click();
            EXPECT_TRUE(n.isVisible()) << "still open";
            testsupport::saveScreenshot(&n, QStringLiteral("vellum-new-reference"));
            n.edtBookmark()->setText("Approval");
            n.btnOK()->click();
        });
        u.button("btnNew")->click();
        EXPECT_EQ(titles(u.lvwTemplateRefs()).size(), 4);
        EXPECT_EQ(titles(u.lvwTemplateRefs()).last(), "Leave Request");
        u.button("btnClose")->click();
    });
    w.action("btnRefs")->trigger();
    EXPECT_EQ(m_windows.captions(),
              (QStringList{"Global Cross Reference Management", "New Cross Reference", "New Cross Reference"}));
    EXPECT_EQ(m_boxes.texts(), (QStringList{TfrmNewXRef::Incomplete, TfrmNewXRef::Incomplete,
                                            "EXREF001: Bookmark name required. Operation Cancelled."}));
    EXPECT_EQ(scalar("SELECT count(*) FROM XRef WHERE Title = 'Leave Request' AND Document = 3 AND "
                     "Bookmark = 'Approval'")
                  .toInt32(),
              1);
}

TEST_P(ReferenceManagementTest, WithoutAnItemNothingIsLinkedButReferencesAreMade)
{
    TfrmMain &w = open({});
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmCrossRefsUtility &>(dialog);
        EXPECT_EQ(u.lvwAssocXrefs()->topLevelItemCount(), 0);
        choose(u.lvwTemplateRefs(), "Our payment terms");
        u.button("btnAssociate")->click();
        EXPECT_EQ(u.lvwAssocXrefs()->topLevelItemCount(), 0);
        m_windows.next([&](QDialog &d) {
            auto &n = static_cast<TfrmNewXRef &>(d);
            choose(n.lvwTemplates(), "Order Enquiry");
            n.edtBookmark()->setText("Delivery");
            n.btnOK()->click();
        });
        u.button("btnNew")->click();
    });
    w.action("btnRefs")->trigger();
    EXPECT_EQ(scalar("SELECT count(*) FROM DocXRef WHERE Document IN (0, -1)").toInt32(), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM XRef").toInt32(), 4);
}

TARVEL_INSTANTIATE_ENGINES(ReferenceManagementTest);

} // namespace
} // namespace vellumtest
