// The container programs embed documents in: create from file, activate and
// edit with simulated keys and clicks, save as document and to a stream,
// close, the open verb's own window, destroy, reload, failed loads, the
// document's automation object, and a picture of the view for a person to
// look at.

#include "viewtestsupport.h"

#include "platform/automation/automatable.h"
#include "platform/automation/error.h"
#include "platform/automation/members.h"
#include "platform/word/model/marks.h"
#include "platform/word/rtf/showndocuments.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/containerautomation.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/embedding/documentwindow.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/layout/paragraphlayout.h"
#include "platform/word/view/widgets/documentview.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace word;
using namespace word::test;

namespace {

int find(const Document &doc, const QString &text)
{
    return int(doc.text().indexOf(text));
}

QString cellText(const Document &doc, int table, int row, int column)
{
    const int c = doc.structure().cell(table, row, column);
    if (c < 0)
        return QStringLiteral("<none>");
    const auto [s, e] = doc.cellContent(c);
    return doc.plainText(s, e);
}

class ContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        container.resize(900, 700);
        container.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    }

    bool load(const QString &name = QStringLiteral("appraisal-form.rtf"))
    {
        return container.createObjectFromFile(viewFixture(name));
    }

    DocumentView *view() { return container.view(); }
    Document &doc() { return *container.document(); }

    void click(int pos, Qt::KeyboardModifiers mods = {})
    {
        view()->ensureCaretVisible();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, mods, view()->pointOf(pos));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view(), k, mods); }
    void type(const QString &text) { QTest::keyClicks(view(), text); }

    QTemporaryDir dir;
    DocumentContainer container;
};

// A document object as the automation server would make it: it holds the
// container's session weakly and tells when the document is gone.
class DocumentStandIn : public automation::Automatable<DocumentStandIn>
{
public:
    static const automation::ClassInfo &automationClass()
    {
        using M = automation::Members<DocumentStandIn>;
        static const automation::ClassInfo info(QStringLiteral("Test.Document"),
                                                {M::get("Text", &DocumentStandIn::Text)});
        return info;
    }
    QString Text() const
    {
        const auto s = session.lock();
        if (!s)
            throw automation::Error(automation::Error::Failed, QStringLiteral("Test.Document"),
                                    QStringLiteral("The document is gone"));
        return s->document().plainText();
    }
    std::weak_ptr<EditSession> session;
};

} // namespace

TEST_F(ContainerTest, ShowsTheDocumentReadOnlyUntilActivated)
{
    ASSERT_TRUE(load()) << container.errorString().toStdString();
    EXPECT_EQ(container.state(), DocumentContainer::State::Loaded);
    EXPECT_FALSE(view()->isEditable());
    const QString before = doc().plainText();
    type(QStringLiteral("ignored"));
    key(Qt::Key_Backspace);
    EXPECT_EQ(doc().plainText(), before);
    EXPECT_FALSE(doc().isModified());
    EXPECT_TRUE(view()->pageRect(0).isValid());
    EXPECT_TRUE(view()->pageRect(1).isValid());
}

TEST_F(ContainerTest, ActivateTypeFormatSaveAndReadBack)
{
    ASSERT_TRUE(load());
    QSignalSpy changed(&container, &DocumentContainer::documentChanged);
    ASSERT_TRUE(container.activate());
    EXPECT_EQ(container.state(), DocumentContainer::State::Active);
    EXPECT_TRUE(view()->isEditable());

    // A click before "End of the first page", then typing and Ctrl+B/I/U.
    click(find(doc(), QStringLiteral("End of the first")));
    EXPECT_EQ(container.selection()->position(), find(doc(), QStringLiteral("End of the first")));
    type(QStringLiteral("Plain "));
    key(Qt::Key_B, Qt::ControlModifier);
    type(QStringLiteral("bold"));
    key(Qt::Key_B, Qt::ControlModifier);
    type(QStringLiteral(" "));
    // Select the word just typed with Shift+Left and make it italic and underlined.
    key(Qt::Key_Left);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(container.selection()->text(), QStringLiteral("bold"));
    key(Qt::Key_I, Qt::ControlModifier);
    key(Qt::Key_U, Qt::ControlModifier);
    // A new paragraph at the end of the line.
    key(Qt::Key_End);
    key(Qt::Key_Return);
    type(QStringLiteral("A new line"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace, Qt::ControlModifier);
    type(QStringLiteral("paragraph"));

    // In the table: Tab to the next cell, select its text, replace it.
    click(find(doc(), QStringLiteral("Teamwork")));
    key(Qt::Key_Tab);
    key(Qt::Key_End, Qt::ShiftModifier);
    type(QStringLiteral("30%"));

    // Into the empty field by the mouse.
    const int reviewer = doc().formFieldByName(QStringLiteral("Reviewer"));
    const auto &s = doc().structure();
    click(s.fields[size_t(s.fieldById(reviewer))].begin + 3);
    type(QStringLiteral("Bob"));
    EXPECT_GT(changed.count(), 0);

    const QString file = dir.filePath(QStringLiteral("saved.doc"));
    ASSERT_TRUE(container.updateObject());
    ASSERT_TRUE(container.saveAsDocument(file)) << container.errorString().toStdString();
    container.closeObject();
    EXPECT_EQ(container.state(), DocumentContainer::State::Loaded);
    EXPECT_FALSE(view()->isEditable());

    auto back = readFile(file);
    ASSERT_TRUE(back);
    const QString text = textOf(*back);
    EXPECT_TRUE(text.contains(QStringLiteral("Plain bold End of the first page."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nA new paragraph"))) << text.toStdString();
    const int bold = find(*back, QStringLiteral("bold End"));
    EXPECT_FALSE(back->charFormatAt(bold - 1).bold);
    EXPECT_TRUE(back->charFormatAt(bold).bold);
    EXPECT_TRUE(back->charFormatAt(bold).italic);
    EXPECT_EQ(back->charFormatAt(bold).underline, Underline::Single);
    EXPECT_FALSE(back->charFormatAt(bold + 4).bold);
    EXPECT_EQ(cellText(*back, 0, 1, 0), QStringLiteral("Teamwork"));
    EXPECT_EQ(cellText(*back, 0, 1, 1), QStringLiteral("30%"));
    EXPECT_EQ(back->fieldResult(back->formFieldByName(QStringLiteral("Reviewer"))), QStringLiteral("Bob"));
    EXPECT_EQ(back->fieldResult(back->formFieldByName(QStringLiteral("Employee"))), QStringLiteral("Anna Smith"));

    // Closed, the document takes no keys.
    const QString before = doc().plainText();
    type(QStringLiteral("x"));
    EXPECT_EQ(doc().plainText(), before);
}

TEST_F(ContainerTest, ClicksToggleCheckBoxesAndChooseFromDropDowns)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(container.activate());
    const Structure &s = doc().structure();
    const int box = doc().formFieldByName(QStringLiteral("Confirmed"));
    const int list = doc().formFieldByName(QStringLiteral("Grade"));
    const int boxBegin = s.fields[size_t(s.fieldById(box))].begin;
    const int listBegin = s.fields[size_t(s.fieldById(list))].begin;
    const QRectF boxCaret = view()->caretRect(boxBegin);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      QPoint(int(boxCaret.left()) + 3, int(boxCaret.center().y())));
    EXPECT_FALSE(doc().field(box).formField->isChecked());
    // Space on a selected check box toggles it too.
    container.session()->setPosition(boxBegin + 1);
    key(Qt::Key_Space);
    EXPECT_TRUE(doc().field(box).formField->isChecked());

    const QRectF listCaret = view()->caretRect(listBegin);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
                      QPoint(int(listCaret.left()) + 4, int(listCaret.center().y())));
    QMenu *menu = view()->dropDownMenu();
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    menu->actions()[0]->trigger();
    EXPECT_EQ(doc().field(list).formField->selectedEntry(), QStringLiteral("Good"));
    menu->close();
}

TEST_F(ContainerTest, SavesToAStreamTheBytesOfTheDocument)
{
    ASSERT_TRUE(load());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(container.saveToStream(buffer)) << container.errorString().toStdString();
    // Unchanged, the document is the file it came from.
    EXPECT_EQ(buffer.data(), fileBytes(viewFixture(QStringLiteral("appraisal-form.rtf"))));
    EXPECT_EQ(buffer.data(), container.documentBytes());

    container.activate();
    click(find(doc(), QStringLiteral("Second page")));
    type(QStringLiteral("The "));
    QBuffer edited;
    edited.open(QIODevice::WriteOnly);
    ASSERT_TRUE(container.saveToStream(edited));
    auto back = readRtf(edited.data());
    ASSERT_TRUE(back);
    EXPECT_TRUE(textOf(*back).contains(QStringLiteral("The Second page text.")));

    // A stream that takes nothing: a clear error, the document unharmed.
    QBuffer closed;
    EXPECT_FALSE(container.saveToStream(closed));
    EXPECT_FALSE(container.errorString().isEmpty());
    EXPECT_TRUE(textOf(doc()).contains(QStringLiteral("The Second page text.")));
}

TEST(DocumentContainer, AContainerNeverShownLoadsAndSavesToAStream)
{
    // The template exporter's hidden container.
    DocumentContainer hidden;
    ASSERT_TRUE(hidden.createObjectFromFile(viewFixture(QStringLiteral("appraisal-form.rtf"))));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(hidden.saveToStream(buffer));
    EXPECT_EQ(buffer.data(), fileBytes(viewFixture(QStringLiteral("appraisal-form.rtf"))));
}

TEST_F(ContainerTest, ChangesMadeFromOutsideTheViewShowInIt)
{
    ASSERT_TRUE(load());
    ASSERT_FALSE(view()->pageRect(2).isValid());
    // As the automation objects do: straight on the document and selection.
    Selection &sel = *container.selection();
    sel.moveToStoryEnd();
    for (int i = 0; i < 80; ++i)
        sel.insertText(QStringLiteral("A paragraph the automation wrote.\r"));
    // Told, the view follows at once; untold, a moment later.
    container.session()->notifyChanged();
    EXPECT_TRUE(view()->pageRect(2).isValid());
    ASSERT_TRUE(load());
    container.selection()->moveToStoryEnd();
    for (int i = 0; i < 80; ++i)
        container.selection()->insertText(QStringLiteral("Untold.\r"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view()->pageRect(2).isValid(); }, 2000));
}

TEST_F(ContainerTest, TheMouseSelectsByDraggingAndWordsByDoubleClicks)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(container.activate());
    const int from = find(doc(), QStringLiteral("Notes"));
    const int to = find(doc(), QStringLiteral(" and"));
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, view()->pointOf(from));
    QTest::mouseMove(view()->viewport(), view()->pointOf(from + 3));
    QTest::mouseMove(view()->viewport(), view()->pointOf(to));
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, view()->pointOf(to));
    EXPECT_EQ(container.selection()->text(), QStringLiteral("Notes in italic"));
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {},
                       view()->pointOf(find(doc(), QStringLiteral("highlighted")) + 3));
    EXPECT_EQ(container.selection()->text(), QStringLiteral("highlighted "));
    // Shift and a click extend.
    click(find(doc(), QStringLiteral("text.")) + 4, Qt::ShiftModifier);
    EXPECT_EQ(container.selection()->text(), QStringLiteral("highlighted text"));
}

TEST_F(ContainerTest, CopyCutAndPasteThroughTheClipboard)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(container.activate());
    container.session()->selectWord(find(doc(), QStringLiteral("Teamwork")));
    key(Qt::Key_C, Qt::ControlModifier);
    click(find(doc(), QStringLiteral("Second page")));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(textOf(doc()).contains(QStringLiteral("TeamworkSecond page")));
    // Rows and cells reach the clipboard as lines and tabs.
    container.selection()->select(find(doc(), QStringLiteral("Competency")), find(doc(), QStringLiteral("End of")));
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Competency\tWeighting\tScore\nTeamwork\t20%\t4\n"));
}

TEST_F(ContainerTest, SaveAsDocumentWhereAFolderStandsFailsAndLosesNothing)
{
    ASSERT_TRUE(load());
    container.activate();
    click(find(doc(), QStringLiteral("Second page")));
    type(QStringLiteral("Kept "));
    const QString folder = dir.filePath(QStringLiteral("taken.doc"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(container.saveAsDocument(folder));
    EXPECT_TRUE(container.errorString().contains(folder)) << container.errorString().toStdString();
    EXPECT_FALSE(container.saveAsDocument(QString()));
    EXPECT_TRUE(textOf(doc()).contains(QStringLiteral("Kept Second page text.")));
    const QString file = dir.filePath(QStringLiteral("good.doc"));
    ASSERT_TRUE(container.saveAsDocument(file));
    EXPECT_TRUE(textOf(*readFile(file)).contains(QStringLiteral("Kept Second page text.")));
}

struct BadFile
{
    const char *name;
    // Makes the file (or not) in a folder and returns its name.
    std::function<QString(const QString &)> make;
};

void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.name;
}

class FailedLoads : public ContainerTest, public ::testing::WithParamInterface<BadFile>
{};

TEST_P(FailedLoads, LeaveAUsableEmptyContainerAndSaySo)
{
    QSignalSpy failed(&container, &DocumentContainer::loadFailed);
    // A document shown before goes: the container shows the failure's nothing.
    ASSERT_TRUE(load());
    const QString name = GetParam().make(dir.path());
    EXPECT_FALSE(container.createObjectFromFile(name));
    ASSERT_EQ(failed.count(), 1);
    const QString message = failed.at(0).at(0).toString();
    EXPECT_EQ(message, container.errorString());
    EXPECT_FALSE(message.isEmpty());
    if (!name.isEmpty()) {
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
    }
    EXPECT_EQ(container.state(), DocumentContainer::State::Empty);
    EXPECT_FALSE(container.hasObject());
    EXPECT_EQ(container.document(), nullptr);

    // Every operation answers with an error, none crashes.
    EXPECT_FALSE(container.activate());
    EXPECT_FALSE(container.doVerb(DocumentContainer::Verb::Open));
    EXPECT_FALSE(container.updateObject());
    EXPECT_FALSE(container.saveAsDocument(dir.filePath(QStringLiteral("out.doc"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.doc"))));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(container.saveToStream(buffer));
    EXPECT_TRUE(container.documentBytes().isEmpty());
    EXPECT_EQ(container.automationObject(), nullptr);
    container.closeObject();
    container.destroyObject();
    type(QStringLiteral("x"));
    EXPECT_FALSE(container.grab().isNull());

    // And it still takes a good document.
    ASSERT_TRUE(load());
    EXPECT_EQ(container.state(), DocumentContainer::State::Loaded);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedLoads,
                         ::testing::Values(BadFile{"Missing",
                                                   [](const QString &d) { return d + QStringLiteral("/missing.doc"); }},
                                           BadFile{"NoName", [](const QString &) { return QString(); }},
                                           BadFile{"Folder",
                                                   [](const QString &d) {
                                                       QDir().mkpath(d + QStringLiteral("/folder.doc"));
                                                       return d + QStringLiteral("/folder.doc");
                                                   }},
                                           BadFile{"NotRtf",
                                                   [](const QString &d) {
                                                       QFile f(d + QStringLiteral("/plain.doc"));
                                                       f.open(QIODevice::WriteOnly);
                                                       f.write("This is no word-processor document.\n");
                                                       return f.fileName();
                                                   }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ContainerTest, AnEmptyFileOpensAsABlankDocument)
{
    const QString file = dir.filePath(QStringLiteral("empty.doc"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(container.createObjectFromFile(file));
    ASSERT_TRUE(container.activate());
    type(QStringLiteral("First words"));
    ASSERT_TRUE(container.saveAsDocument(file));
    EXPECT_EQ(textOf(*readFile(file)), QStringLiteral("First words\n"));
}

TEST_F(ContainerTest, OpenVerbEditsInAWindowOfItsOwn)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(container.doVerb(DocumentContainer::Verb::Open));
    EXPECT_EQ(container.state(), DocumentContainer::State::Open);
    DocumentWindow *window = container.documentWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(view()->isHatched());
    EXPECT_FALSE(view()->isEditable());
    DocumentView *own = window->view();
    EXPECT_EQ(own->session(), container.session());
    EXPECT_TRUE(own->isEditable());

    container.session()->setPosition(find(doc(), QStringLiteral("Second page")));
    QTest::keyClicks(own, QStringLiteral("Typed elsewhere. "));
    // The window's menus give the view's commands.
    container.selection()->select(find(doc(), QStringLiteral("Typed")), find(doc(), QStringLiteral(" elsewhere")));
    QAction *bold = nullptr;
    for (QAction *a : window->findChildren<QAction *>())
        if (a->text() == QStringLiteral("&Bold"))
            bold = a;
    ASSERT_TRUE(bold);
    bold->trigger();
    EXPECT_TRUE(doc().charFormatAt(find(doc(), QStringLiteral("Typed"))).bold);
    EXPECT_TRUE(textOf(doc()).contains(QStringLiteral("Typed elsewhere. Second page")));
    ASSERT_TRUE(container.updateObject());
    const QString file = dir.filePath(QStringLiteral("open.doc"));
    ASSERT_TRUE(container.saveAsDocument(file));
    EXPECT_TRUE(textOf(*readFile(file)).contains(QStringLiteral("Typed elsewhere.")));

    // Closing the window brings the document home, shown and read-only.
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(container.state(), DocumentContainer::State::Loaded);
    EXPECT_EQ(container.documentWindow(), nullptr);
    EXPECT_FALSE(view()->isHatched());
    // The open verb again, then closing the object closes the window too.
    ASSERT_TRUE(container.doVerb(DocumentContainer::Verb::Open));
    container.closeObject();
    EXPECT_EQ(container.documentWindow(), nullptr);
    EXPECT_EQ(container.state(), DocumentContainer::State::Loaded);
    EXPECT_TRUE(textOf(doc()).contains(QStringLiteral("Typed elsewhere.")));
}

TEST_F(ContainerTest, DestroyObjectEmptiesTheContainer)
{
    ASSERT_TRUE(load());
    QSignalSpy destroyed(&container, &DocumentContainer::objectDestroyed);
    std::weak_ptr<EditSession> session = container.sharedSession();
    container.doVerb(DocumentContainer::Verb::Open);
    container.destroyObject();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_TRUE(session.expired());
    EXPECT_EQ(container.state(), DocumentContainer::State::Empty);
    EXPECT_EQ(container.documentWindow(), nullptr);
    EXPECT_EQ(view()->session(), nullptr);
    // Reloading after destroying is the viewer's reload.
    ASSERT_TRUE(load());
    EXPECT_EQ(container.state(), DocumentContainer::State::Loaded);
}

TEST_F(ContainerTest, ReloadingTheFileKeepsTheLinesOfWhatShowsTheSame)
{
    ASSERT_TRUE(load());
    // The old session lives on, so that a paragraph laid out anew could not
    // take the place of one of its layouts.
    const std::shared_ptr<EditSession> old = container.sharedSession();
    const int paragraphs = int(doc().structure().paragraphs.size());
    std::set<const ParagraphLayout *> before;
    for (int i = 0; i < paragraphs; ++i)
        before.insert(old->layout().paragraph(i));
    before.erase(nullptr);
    ASSERT_GT(before.size(), 5u);
    ASSERT_TRUE(load());
    ASSERT_NE(container.session(), old.get());
    const DocumentLayout &now = container.session()->layout();
    int kept = 0;
    for (int i = 0; i < paragraphs; ++i)
        kept += int(before.count(now.paragraph(i)));
    EXPECT_EQ(kept, int(before.size()));
    // What the old session shows is laid out again, on its own.
    EXPECT_EQ(old->layout().pageCount(), now.pageCount());
    EXPECT_NE(old->layout().paragraph(0), now.paragraph(0));
}

// While it shows a file as read, the container offers its model for a copy
// to whoever opens the same bytes on this thread.
TEST_F(ContainerTest, AFileShownAsReadIsCopiedFromMemoryUntilItChanges)
{
    const QByteArray bytes = fileBytes(viewFixture(QStringLiteral("appraisal-form.rtf")));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(ShownDocuments::copyOf(bytes));
    ASSERT_TRUE(load());
    const auto copy = ShownDocuments::copyOf(bytes);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), &doc());
    EXPECT_EQ(DocumentDump::toText(*copy), DocumentDump::toText(*readRtf(bytes)));
    EXPECT_EQ(RtfWriter::write(*copy), bytes);
    EXPECT_FALSE(ShownDocuments::copyOf(bytes + ' '));
    bool seenElsewhere = true;
    std::thread([&] { seenElsewhere = bool(ShownDocuments::copyOf(bytes)); }).join();
    EXPECT_FALSE(seenElsewhere);

    container.selection()->insertText(QStringLiteral("Typed "));
    EXPECT_FALSE(ShownDocuments::copyOf(bytes));
    ASSERT_TRUE(load());
    EXPECT_TRUE(ShownDocuments::copyOf(bytes));
    doc().markSaved(RtfWriter::write(doc()) + ' ');
    EXPECT_FALSE(ShownDocuments::copyOf(bytes));
    ASSERT_TRUE(load());
    container.destroyObject();
    EXPECT_FALSE(ShownDocuments::copyOf(bytes));
}

TEST_F(ContainerTest, TheAutomationObjectComesFromTheServersFactory)
{
    ASSERT_TRUE(load());
    // No factory and no server registered: Nothing, with the reason.
    ContainerAutomation::setFactory(nullptr);
    EXPECT_EQ(container.automationObject(), nullptr);
    EXPECT_TRUE(container.errorString().contains(QStringLiteral("Word.Application")))
        << container.errorString().toStdString();

    DocumentContainer *asked = nullptr;
    ContainerAutomation::setFactory([&asked](DocumentContainer &c) -> automation::ObjectRef {
        asked = &c;
        auto object = std::make_shared<DocumentStandIn>();
        object->session = c.sharedSession();
        return object;
    });
    const automation::ObjectRef object = container.automationObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(asked, &container);
    EXPECT_EQ(container.automationObject(), object); // one object per document
    EXPECT_TRUE(object->get("Text").toString().contains(QStringLiteral("Performance Appraisal")));
    container.destroyObject();
    EXPECT_THROW(object->get("Text"), automation::Error);
    ContainerAutomation::setFactory(nullptr);
}

TEST_F(ContainerTest, ScreenshotOfTheViewForAPersonToLookAt)
{
    TARVEL_REQUIRE_FIXTURES(rtfFixtures, RtfFixtures);
    for (const auto &[file, out] :
         {std::pair{viewFixture(QStringLiteral("appraisal-form.rtf")), QStringLiteral("appraisal-form.png")},
          std::pair{rtfFixture(QStringLiteral("tdf152839_formtext.rtf")), QStringLiteral("tdf152839_formtext.png")}}) {
        container.resize(900, 1150);
        ASSERT_TRUE(container.createObjectFromFile(file)) << container.errorString().toStdString();
        container.activate();
        if (const int at = find(doc(), QStringLiteral("italic")); at >= 0)
            container.session()->selectWord(at);
        QCoreApplication::processEvents();
        const QPixmap shot = container.grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = outputFolder() + QLatin1Char('/') + out;
        ASSERT_TRUE(shot.save(path)) << path.toStdString();
        // The page is white paper on the grey desk.
        const QImage image = shot.toImage();
        const QPoint inPage = view()->pageRect(0).center().toPoint();
        EXPECT_EQ(image.pixelColor(inPage.x(), 4), QColor(0x80, 0x80, 0x80));
        int white = 0;
        for (int y = 0; y < image.height(); y += 7)
            white += image.pixelColor(inPage.x() - 200, y) == QColor(Qt::white) ? 1 : 0;
        EXPECT_GT(white, 20);
        std::cout << "[ picture  ] " << path.toStdString() << std::endl;
    }
}
