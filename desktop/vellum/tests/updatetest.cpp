// "Update": the grid's values written at every bookmark of their fields by
// a word-processor instance of its own on the temporary file, on both
// automation paths, the view reloaded and the document stored; the
// progress window, the value rules and the failure texts.
#include "database/schema/schema.h"
#include "desktop/vellum/tests/viewertest.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/widgets/documentview.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace vellumtest {
namespace {

using automation::Variant;
using vellum::TfrmMain;

const QString Blank = QStringLiteral(" ___________________ ");
const QString Own = QStringLiteral("b002612250101");
const QString Copy = QStringLiteral("b012612250101");
const QString Address = QStringLiteral("b002612250102");
const QString Empty = QStringLiteral("b002612250103");
const QString Gone = QStringLiteral("b002612250104");

// The failure of one step and the text its box ends with.
struct FailureCase
{
    TfrmMain::UpdateStep step;
    QString text;
};

class UpdateTest : public EngineCases<ViewerTest, Path>
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (testCase() == Path::WordBasic)
            registerWordBasicClass();
        // Document 4 with a field and its copy, a multi-line field, an empty
        // one, and one whose bookmark was removed from the document.
        execute("UPDATE Document SET Content = ? WHERE Id = 4", {Variant(document())});
        execute("DELETE FROM Field WHERE DocumentId = 4");
        insertField(1, "Name", Own + u'#' + Copy, "Jane Smith", false);
        insertField(2, "Address", Address, "1 High Street\r\nSpringfield\r\nAB1 2CD", true);
        insertField(3, "Notes", Empty, QString(), false);
        insertField(4, "Gone", Gone, "nowhere", false);
    }
    void TearDown() override
    {
        TfrmMain::setUpdateFault({});
        ViewerTest::TearDown();
    }

    static QByteArray document()
    {
        word::Document doc;
        word::Selection sel(doc);
        const auto field = [&](const QString &name) {
            word::FormField f;
            f.name = name;
            sel.insertFormField(f, name);
        };
        sel.insertText("Dear ");
        field(Own);
        sel.insertText(",");
        sel.insertParagraph();
        sel.insertText("Address: ");
        field(Address);
        sel.insertParagraph();
        sel.insertText("Signed: ");
        field(Copy);
        sel.insertParagraph();
        sel.insertText("Notes: ");
        field(Empty);
        sel.insertParagraph();
        return word::RtfWriter::write(doc);
    }
    void insertField(qint32 id, const QString &prompt, const QString &bookmark, const QString &value, bool multiLine)
    {
        QStringList columns, marks;
        for (const char *c : {"Id", "DocumentId", "AvailableFieldId", "IsMaster", "IsMultiLine", "MasterRecordId",
                              "PartyId", "Prompt", "Comment", "Bookmark", "Value", "Parent"}) {
            columns << database::Schema::identifier(QString::fromLatin1(c), m_source->engine());
            marks << "?";
        }
        execute("INSERT INTO Field (" + columns.join(u',') + ") VALUES (" + marks.join(u',') + ")",
                {id, 4, 1, false, multiLine, 0, 0, prompt, QString(), bookmark, value, 0});
    }

    std::unique_ptr<word::Document> storedDocument()
    {
        word::RtfReader reader;
        return reader.read(scalar("SELECT Content FROM Document WHERE Id = 4").toBytes());
    }
    static QString result(const word::Document &doc, const QString &name)
    {
        const int id = doc.formFieldByName(name);
        return id < 0 ? QStringLiteral("<no field>") : doc.fieldResult(id);
    }
    TfrmMain &shown()
    {
        TfrmMain &w = open({"4", "1", "DOCUMENT"});
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    void clickUpdate(TfrmMain &w)
    {
        QToolButton *b = w.toolButton("btnUpdateFields");
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_P(UpdateTest, EveryBookmarkOfAFieldGetsItsValueAndTheDocumentIsStored)
{
    TfrmMain &w = shown();
    EXPECT_EQ(w.versionName(), testCase() == Path::WordBasic ? "Microsoft Word 95" : "Microsoft Word 97");
    // A value typed into the grid and not yet committed goes along.
    w.pages()->setCurrentWidget(w.fieldsPage());
    ASSERT_TRUE(w.mskText()->isVisible());
    w.mskText()->setText("Jane Brown");
    // A change in the document since it was stored is kept.
    w.openForEdit();
    QTest::keyClicks(w.olcDocument()->view(), "PS ");
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.documentChanged());

    int maximum = -1;
    QString label;
    bool disabled = false;
    TfrmMain::setUpdateFault([&](TfrmMain::UpdateStep, qint16) {
        maximum = w.progressWindow()->progressBar()->maximum();
        label = w.progressWindow()->lblProgress()->text();
        disabled = !w.isEnabled();
    });
    clickUpdate(w);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(maximum, 5);
    EXPECT_EQ(label, "Updating Document...");
    EXPECT_TRUE(disabled);
    EXPECT_FALSE(w.progressWindow()->isVisible());
    EXPECT_EQ(w.progressWindow()->progressBar()->value(), 4);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.editing());
    EXPECT_FALSE(w.mskText()->isVisible());

    const auto doc = storedDocument();
    ASSERT_TRUE(doc);
    EXPECT_EQ(result(*doc, Own), "Jane Brown");
    EXPECT_EQ(result(*doc, Copy), "Jane Brown");
    EXPECT_EQ(result(*doc, Empty), Blank);
    EXPECT_EQ(result(*doc, Address), "1 High Street,\rSpringfield,\rAB1 2CD");
    EXPECT_TRUE(doc->plainText().contains("PS ")) << doc->plainText().toStdString();
    EXPECT_TRUE(doc->plainText().contains("Springfield,")) << doc->plainText().toStdString();
    EXPECT_EQ(scalar("SELECT Value FROM Field WHERE DocumentId = 4 AND Id = 1").toString(), "Jane Brown");
    // The view shows the file the instance wrote.
    EXPECT_TRUE(w.olcDocument()->hasObject());
    EXPECT_EQ(readFile(w.tempFileName()), scalar("SELECT Content FROM Document WHERE Id = 4").toBytes());
}

TEST_P(UpdateTest, AFailingStepShowsItsTextAndLeavesTheWindowUsable)
{
    const FailureCase cases[] = {
        {TfrmMain::UpdateStep::Read, "Searching through fields has failed. Please close and restart the application."},
        {TfrmMain::UpdateStep::Convert,
         "Converting multi-line fields has failed. Please close and restart the application."},
        {TfrmMain::UpdateStep::Bookmarks,
         "Updating of bookmarks has failed. Please close and restart the application."},
        {TfrmMain::UpdateStep::Advance,
         "Updating of document fields has failed. Please close and restart the application."},
    };
    const QByteArray before = scalar("SELECT Content FROM Document WHERE Id = 4").toBytes();
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TfrmMain &w = shown();
        m_boxes.clear();
        // The second field is the multi-line one: every step is reached there.
        TfrmMain::setUpdateFault([&](TfrmMain::UpdateStep step, qint16 field) {
            if (step == c.step && field == 2)
                throw std::runtime_error("injected");
        });
        clickUpdate(w);
        EXPECT_EQ(m_boxes.texts(), QStringList{"injected\r" + c.text});
        EXPECT_FALSE(w.progressWindow()->isVisible());
        EXPECT_TRUE(w.isEnabled());
        // Nothing was stored back.
        EXPECT_EQ(scalar("SELECT Content FROM Document WHERE Id = 4").toBytes(), before);
        TfrmMain::setUpdateFault({});
        m_window.reset();
    }

    // A file that cannot be opened: its own message, and the window usable.
    TfrmMain &w = shown();
    m_boxes.clear();
    QFile::remove(w.tempFileName());
    ASSERT_TRUE(QDir().mkpath(w.tempFileName()));
    clickUpdate(w);
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_FALSE(w.progressWindow()->isVisible());
    EXPECT_TRUE(w.isEnabled());
    QDir().rmdir(w.tempFileName());
}

INSTANTIATE_TEST_SUITE_P(BothPaths, UpdateTest, onEngines(bothPaths()), EngineCaseName<Path>{pathName});

struct ValueCase
{
    QString value;
    bool multiLine;
    QString delimiter;
    QString expected;
};

TEST(DocumentValue, OneLineFillerAndParagraphs)
{
    const ValueCase cases[] = {
        {"a\r\nb", false, "", "a b"},
        {"", false, "", Blank},
        {"a\r\nb\r\nc", true, "", "a,\rb,\rc"},
        {"a;  b; c", true, ";", "a,\rb,\rc"},
        // SplitText keeps an empty piece between two separators.
        {"a,,b", true, "", "a,\r,\rb"},
        {"x", true, "", "x"},
    };
    for (const ValueCase &c : cases)
        EXPECT_EQ(TfrmMain::documentValue(c.value, c.multiLine, c.delimiter, Blank), c.expected)
            << c.value.toStdString();
}

} // namespace
} // namespace vellumtest
