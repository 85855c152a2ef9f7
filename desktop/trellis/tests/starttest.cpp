// The editor's start: the command line as one table (words to window,
// lists, record and party), the ends with their boxes, and the lists the
// start leaves loaded from the sample data.
#include "desktop/trellis/commandline.h"
#include "desktop/trellis/programstart.h"
#include "desktop/trellis/tests/trellistest.h"

#include "desktop/trellis/tfrmsplash.h"
#include "platform/automation/object.h"

#include <QDir>
#include <QLabel>

namespace {

using automation::Object;
using frame::MessageIcon;
using trellis::CommandLine;
using trellis::ProgramStart;
using trellistest::TrellisTest;
using trellistest::words;
using Window = CommandLine::MainWindow;

TEST(CommandLineTest, WordsChooseWindowListsIdsAndCaption)
{
    struct Case
    {
        const char *line;
        Window window;
        bool tabs;
        bool wordVersion;
        bool pools;
        bool appraisalList;
        qint32 listType;
        bool idsConvert;
        qint32 record;
        qint32 party;
        bool identifierMissing;
        const char *caption;
    };
    const Case cases[] = {
        {"", Window::None, false, false, false, false, 1, true, 0, 0, false, "Employee Details"},
        // Verbs are matched exactly, case included; anything else has no window.
        {"buildtemplate 4 0", Window::None, false, false, false, false, 1, true, 0, 0, false, "Employee Details"},
        {"Hello 1 2", Window::None, false, false, false, false, 1, true, 0, 0, false, "Employee Details"},
        {"BuildTemplate 4 0", Window::TemplateBuilder, false, false, true, true, 1, true, 4, 0, false,
         "Employee Details"},
        // The third word is not read by the builder.
        {"BuildTemplate 4 x", Window::TemplateBuilder, false, false, true, true, 1, true, 4, 0, false,
         "Employee Details"},
        {"BuildTemplate", Window::TemplateBuilder, false, false, true, true, 1, false, 0, 0, false, "Employee Details"},
        // NewAppraisal: party, then template; EditAppraisal: appraisal, then party.
        {"NewAppraisal 12 7", Window::Employee, true, true, false, true, 1, true, 7, 12, false, "New Appraisal"},
        {"EditAppraisal 40 12", Window::Employee, true, true, false, true, 0, true, 40, 12, false, "Edit APpraisal"},
        {"EditAppraisal 40", Window::Employee, true, true, false, true, 0, false, 40, 0, false, "Edit APpraisal"},
        {"EditAppraisal x 12", Window::Employee, true, true, false, true, 0, false, 0, 0, false, "Edit APpraisal"},
        {"NewAppraisal 12 0x7", Window::Employee, true, true, false, true, 1, false, 0, 0, false, "New Appraisal"},
        {"NewAppraisal -3 +7", Window::Employee, true, true, false, true, 1, true, 7, -3, false, "New Appraisal"},
        // The party verbs: the party id from the second word, no lists.
        {"NewEmployee 5", Window::Employee, false, false, false, false, 1, true, 0, 5, false, "New Employee"},
        {"EditEmployee 5 9", Window::Employee, false, false, false, false, 1, true, 0, 5, false, "Edit Employee"},
        {"NewContact 6", Window::Employee, false, false, false, false, 1, true, 0, 6, false, "New Contact"},
        {"EditContact 6", Window::Employee, false, false, false, false, 1, true, 0, 6, false, "Edit Contact"},
        {"NewOrganisation 1", Window::Employee, false, false, false, false, 1, true, 0, 1, false, "New Organisation"},
        {"EditOrganisation 1", Window::Employee, false, false, false, false, 1, true, 0, 1, false, "Edit Organisation"},
        {"EditEmployee", Window::Employee, false, false, false, false, 1, false, 0, 0, true, "Edit Employee"},
        {"NewContact x", Window::Employee, false, false, false, false, 1, false, 0, 0, false, "New Contact"},
    };
    for (const Case &c : cases) {
        const CommandLine line = CommandLine::parse(words(c.line));
        SCOPED_TRACE(c.line);
        EXPECT_EQ(line.mainWindow(), c.window);
        EXPECT_EQ(line.showsAppraisalTabs(), c.tabs);
        EXPECT_EQ(line.looksUpWordVersion(), c.wordVersion);
        EXPECT_EQ(line.loadsPools(), c.pools);
        EXPECT_EQ(line.loadsAppraisalList(), c.appraisalList);
        EXPECT_EQ(line.appraisalListType(), c.listType);
        EXPECT_EQ(line.identifierMissing(), c.identifierMissing);
        EXPECT_EQ(line.caption(), QString::fromLatin1(c.caption));
        qint32 record = -99, party = -99;
        QString error;
        EXPECT_EQ(line.convertIds(record, party, error), c.idsConvert);
        if (c.idsConvert) {
            EXPECT_EQ(record, c.record);
            EXPECT_EQ(party, c.party);
            EXPECT_TRUE(error.isEmpty());
        } else {
            EXPECT_TRUE(error.endsWith(QStringLiteral("' is not a valid integer value"))) << error.toStdString();
        }
    }
}

TEST(SplashTest, TheStartUpWindowAsItFirstShows)
{
    trellis::TfrmSplash splash;
    splash.show();
    EXPECT_EQ(splash.lblStatus()->text(), QStringLiteral("Searching for Microsoft Word..."));
    EXPECT_EQ(splash.lblBuild()->text(), QStringLiteral("For use with Microsoft Word '97"));
    EXPECT_EQ(splash.lblVersion()->text(), QStringLiteral("Found: <searching...>"));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize()) << "fixed in size";
    ASSERT_TRUE(splash.grab().save(QDir::current().filePath(QStringLiteral("trellis-splash.png"))));
}

class StartTest : public TrellisTest
{};

TEST_F(StartTest, EachEndShowsItsOneBox)
{
    struct Case
    {
        const char *line;
        const char *documentClass;
        MessageIcon icon;
        QString text;
        QStringList statusLines;
    };
    const QStringList searched{QStringLiteral("Searching for Microsoft Word...")};
    const QStringList loading = searched + QStringList{QStringLiteral("Loading System. Please wait...")};
    const Case cases[] = {
        {"", "Word.Document.8", MessageIcon::Information, ProgramStart::CannotRunAlone, loading},
        {"Hello 1 2", "Word.Document.8", MessageIcon::Information, ProgramStart::CannotRunAlone, loading},
        // No version is looked up for no verb, so an unknown one does not stop it.
        {"", "Word.Document.12", MessageIcon::Information, ProgramStart::CannotRunAlone, loading},
        {"NewAppraisal 3 1", "Word.Document.12", MessageIcon::Warning, ProgramStart::WordMissing, searched},
        {"EditAppraisal 3 1", "Word.Document.12", MessageIcon::Warning, ProgramStart::WordMissing, searched},
        {"NewEmployee", "Word.Document.8", MessageIcon::None, ProgramStart::NoIdentifier, loading},
        {"EditAppraisal x 3", "Word.Document.8", MessageIcon::Error, QStringLiteral("'x' is not a valid integer value"),
         loading},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        wordhelpers::WordInstallation::reset();
        registerWord(QString::fromLatin1(c.documentClass));
        m_boxes.clear();
        ProgramStart start;
        // The unknown class's own warning comes first, from the look-up.
        const qsizetype lookupBoxes = c.icon == MessageIcon::Warning ? 1 : 0;
        EXPECT_FALSE(start.start(words(c.line)));
        ASSERT_EQ(m_boxes.shown().size(), lookupBoxes + 1);
        EXPECT_EQ(m_boxes.shown().last().icon, c.icon);
        EXPECT_EQ(m_boxes.shown().last().text, c.text);
        EXPECT_EQ(start.statusLines(), c.statusLines);
        EXPECT_EQ(start.lists(), nullptr);
    }
    EXPECT_EQ(ProgramStart::WordMissing,
              QStringLiteral("It appears that either you do not have Microsoft Word installed, \ror the version you "
                             "do have installed is incompatible.\r"));
}

TEST_F(StartTest, TheVerbLoadsItsListsFromTheSampleData)
{
    struct Case
    {
        const char *line;
        const char *documentClass;
        QString versionLine;
        qint32 listCount;
        bool pools;
        qint32 record;
        qint32 party;
    };
    const Case cases[] = {
        // The builder starts whatever word processor is registered.
        {"BuildTemplate 1 0", "Word.Document.12", QStringLiteral("Found: <searching...>"), 3, true, 1, 0},
        // The appraisals, not the templates: the sample data holds two, the
        // employee's (read before NewAppraisal makes a third).
        {"EditAppraisal 9 3", "Word.Document.8", QStringLiteral("Found: Microsoft Word 97"), 2, false, 9, 3},
        {"NewAppraisal 3 1", "Word.Document.8", QStringLiteral("Found: Microsoft Word 97"), 3, false, 1, 3},
        {"NewAppraisal 3 1", "Word.Document.6", QStringLiteral("Found: Microsoft Word 95"), 3, false, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        wordhelpers::WordInstallation::reset();
        registerWord(QString::fromLatin1(c.documentClass));
        m_boxes.clear();
        ProgramStart start;
        start.start(words(c.line));
        EXPECT_TRUE(m_boxes.shown().isEmpty()) << m_boxes.shown().value(0).text.toStdString();
        EXPECT_EQ(start.buildLine(), QStringLiteral("For use with Microsoft Word '97"));
        EXPECT_EQ(start.versionLine(), c.versionLine);
        EXPECT_EQ(start.recordId(), c.record);
        EXPECT_EQ(start.partyId(), c.party);
        ASSERT_NE(start.lists(), nullptr);
        const trellis::ProgramLists &lists = *start.lists();
        EXPECT_EQ(lists.appraisalList.get("Count").toInt32(), c.listCount);
        if (c.listCount == 3) {
            // Templates of every folder: "Annual Review" and "Staff
            // Appraisal" (folder 5) and "End of Probation" (folder 13).
            EXPECT_EQ(Object(lists.appraisalList.call("ItemWithId", {qint32(2)})).get("Title").toString(),
                      QStringLiteral("End of Probation"));
        }
        EXPECT_EQ(!lists.sectionPool.isNothing(), c.pools);
        EXPECT_EQ(!lists.questionPool.isNothing(), c.pools);
        for (const Object &pool : lists.textPools)
            EXPECT_EQ(!pool.isNothing(), c.pools);
        if (c.pools) {
            // Each text pool holds its own kind of text.
            EXPECT_EQ(Object(lists.textPools[0].call("ItemWithId", {qint32(1)})).get("Title").toString(),
                      QStringLiteral("Working with others"));
            EXPECT_EQ(Object(lists.textPools[1].call("ItemWithId", {qint32(3)})).get("Title").toString(),
                      QStringLiteral("Keeps others informed of progress"));
            EXPECT_TRUE(lists.textPools[0].call("ItemWithId", {qint32(3)}).isNothing());
            // Every template's sections, and every template's questions.
            EXPECT_EQ(lists.sectionPool.get("Count").toInt32(), 5);
            EXPECT_EQ(lists.questionPool.get("Count").toInt32(), 10);
        }
    }
}

} // namespace
