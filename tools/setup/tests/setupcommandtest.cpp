#include "tools/setup/setupcommand.h"
#include "database/datasource/sampledata.h"
#include "database/schema/schema.h"
#include "database/schema/seed.h"
#include "desktop/frame/security/dayaccesscode.h"
#include "desktop/frame/security/dayclock.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/windows/tinfoform.h"
#include "platform/ado/ado.h"
#include "platform/automation/libraryloader.h"
#include "platform/registry/registry.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/database/setupenvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using testsupport::SetupEnvironment;

struct Outcome
{
    int code;
    QString out;
    QString err;
};

Outcome run(const QStringList &arguments, const QString &programFolder = QString())
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    setup::SetupCommand command(outStream, errStream, programFolder);
    const int code = command.run(arguments);
    return {code, out, err};
}

// Places a library of the build into a folder under its own file name.
void place(const testsupport::TempDir &folder, const QString &library)
{
    const QFileInfo file(library);
    ASSERT_TRUE(file.isFile()) << library.toStdString();
    ASSERT_TRUE(QFile::link(file.absoluteFilePath(), folder.filePath(file.fileName())));
}

QString programsLibrary(const char *name)
{
    return QDir(automation::LibraryLoader::programsFolder()).filePath(QString::fromLatin1(name));
}

TEST(SetupCommandTest, ShowPrintsEveryTableWithItsRowCount)
{
    SetupEnvironment env;
    const Outcome made = run({"datasource", "--sample"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("Created the database file")) << made.out.toStdString();

    // The sample product's picture, where the navigator is started.
    const QImage picture(QFileInfo(env.databaseFile()).absoluteDir().filePath("1.bmp"));
    EXPECT_EQ(picture.size(), QSize(320, 200));
    EXPECT_TRUE(made.out.contains("Wrote the sample product's picture")) << made.out.toStdString();
    EXPECT_FALSE(run({"datasource", "--sample"}).out.contains("picture")) << "one already there stays";
    // The blank document new templates start from, beside it: a document
    // without text in rich text format.
    QFile blank(QFileInfo(env.databaseFile()).absoluteDir().filePath("Blank.doc"));
    ASSERT_TRUE(blank.open(QIODevice::ReadOnly));
    const QByteArray rtf = blank.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
    EXPECT_TRUE(rtf.trimmed().endsWith("}")) << rtf.toStdString();
    word::RtfReader reader;
    const auto document = reader.read(rtf);
    ASSERT_TRUE(document) << reader.errorString().toStdString();
    EXPECT_TRUE(reader.warnings().isEmpty()) << reader.warnings().join(" | ").toStdString();
    EXPECT_TRUE(made.out.contains("Wrote the blank document")) << made.out.toStdString();
    // The navigator's hint, which its Notice box loads from there at every
    // showing: the box's own paragraphs.
    QFile hint(QFileInfo(env.databaseFile()).absoluteDir().filePath("MainHint.rtf"));
    ASSERT_TRUE(hint.open(QIODevice::ReadOnly));
    const auto hintDocument = reader.read(hint.readAll());
    ASSERT_TRUE(hintDocument) << reader.errorString().toStdString();
    EXPECT_EQ(hintDocument->plainText().split(u'\r', Qt::SkipEmptyParts), frame::TInfoForm::navigatorHintParagraphs());
    EXPECT_FALSE(run({"datasource"}).out.contains("hint")) << "one already there stays";

    const Outcome shown = run({"show"});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.err.isEmpty());
    const QStringList lines = shown.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(database::Schema::tables().size()) + 2) << shown.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Data source qelm: SQLite, %1").arg(env.databaseFile()));
    EXPECT_EQ(lines[1], "Schema version: 1");
    // One line per table in table-group order, the counts in one column.
    EXPECT_EQ(lines[2], "Account            0");
    const auto documents = std::count_if(database::SampleData::rows().begin(), database::SampleData::rows().end(),
                                         [](const database::SampleData::Row &r) { return r.table == "Document"; });
    EXPECT_TRUE(lines.contains(QStringLiteral("Document           %1").arg(documents))) << shown.out.toStdString();
    // The master lists: the seed and the sample's entries.
    const auto types = std::count_if(database::SampleData::rows().begin(), database::SampleData::rows().end(),
                                     [](const database::SampleData::Row &r) { return r.table == "Type"; });
    EXPECT_TRUE(lines.contains(QStringLiteral("Type               %1").arg(database::Seed::typeRows().size() + types)))
        << shown.out.toStdString();
    EXPECT_EQ(lines.last(), "SchemaVersion      1");
}

TEST(SetupCommandTest, ShowMarksAMissingTable)
{
    SetupEnvironment env;
    ASSERT_EQ(run({"datasource"}).code, 0);
    auto c = ado::Connection::create();
    c->Open("Data Source=qelm");
    c->Execute("DROP TABLE Profile");
    c->Close();
    EXPECT_TRUE(run({"show"}).out.contains("\nProfile            missing\n"));
}

// Showing the data source never makes its database: one whose file is gone
// is a failure that names the file, which stays gone.
TEST(SetupCommandTest, ShowOfAMissingDatabaseFailsNamingTheFile)
{
    SetupEnvironment env;
    ASSERT_EQ(run({"datasource"}).code, 0);
    ASSERT_TRUE(QFile::remove(env.databaseFile()));
    const Outcome shown = run({"show"});
    EXPECT_EQ(shown.code, 1);
    EXPECT_TRUE(shown.err.contains(env.databaseFile())) << shown.err.toStdString();
    EXPECT_FALSE(shown.out.contains("Schema version")) << shown.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(env.databaseFile()));
}

TEST(SetupCommandTest, WrongUsageExitsWithTwo)
{
    SetupEnvironment env;
    const struct
    {
        QStringList arguments;
        const char *message;
    } cases[] = {
        {{}, "a command is needed"},
        {{"frobnicate"}, "unknown command \"frobnicate\""},
        {{"--bogus", "show"}, "unknown option \"--bogus\""},
        {{"datasource", "--bogus"}, "unknown option \"--bogus\""},
        {{"datasource", "-bogus"}, "unknown option \"-bogus\""},
        {{"datasource", "extra"}, "unexpected argument \"extra\""},
        {{"datasource", "--port"}, "--port needs a value"},
        {{"datasource", "--postgres", "--host"}, "--host needs a value"},
        {{"datasource", "--host", "--postgres"}, "--host needs a value"},
        {{"datasource", "--database-file="}, "--database-file needs a value"},
        {{"datasource", "--port", "x"}, "--port needs a port number"},
        {{"datasource", "--port=x"}, "--port needs a port number, not \"x\""},
        {{"datasource", "--port", "70000", "--postgres"}, "--port needs a port number"},
        {{"datasource", "--host", "db.example.com"}, "the server options go with --postgres"},
        {{"datasource", "-host", "db.example.com"}, "the server options go with --postgres"},
        {{"datasource", "--postgres", "--database-file", "f.db"}, "--database-file is for the embedded database"},
        {{"show", "extra"}, "show takes no options"},
        {{"show", "--bogus"}, "show takes no options"},
        {{"register", "--all"}, "unknown option \"--all\""},
        {{"register", "extra"}, "unexpected argument \"extra\""},
        {{"day-code", "extra"}, "day-code takes no options"},
        {{"day-code", "--date", "x"}, "day-code takes no options"},
        {{"organisation", "A", "B"}, "organisation takes no options"},
        {{"organisation", " "}, "the organisation's name is empty"},
    };
    for (const auto &c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("usage: tarvel-setup"));
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // Nothing was made on the way.
    EXPECT_FALSE(QFileInfo::exists(env.databaseFile()));
    EXPECT_FALSE(QFileInfo::exists(env.iniFile()));
}

TEST(SetupCommandTest, TheHelpGoesToTheOutput)
{
    SetupEnvironment env;
    const QStringList cases[] = {{"--help"},     {"-h"},
                                 {"help"},       {"datasource", "--help"},
                                 {"show", "-h"}, {"register", "--unregister", "--help"}};
    for (const QStringList &arguments : cases) {
        const Outcome r = run(arguments);
        EXPECT_EQ(r.code, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.out.startsWith("usage: tarvel-setup datasource")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    // The help of a command does not run it.
    EXPECT_FALSE(QFileInfo::exists(env.databaseFile()));
}

TEST(SetupCommandTest, AFailureExitsWithOneAndSaysWhy)
{
    SetupEnvironment env;
    const Outcome r = run({"show"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("tarvel-setup show: there is no data source qelm")) << r.err.toStdString();
}

TEST(SetupCommandTest, DayCodePrintsTodaysCodeOfThisInstallation)
{
    testsupport::TempRegistry registryFile;
    const frame::DayClock::Fixed day(QDate(2026, 12, 27));
    const Outcome r = run({"day-code"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(r.out, frame::BuildDayAccessCode() + "\n");
    EXPECT_TRUE(QRegularExpression("^[0-9]{4}\n$").match(r.out).hasMatch()) << r.out.toStdString();
    EXPECT_TRUE(frame::CheckDayAccessCode(r.out.trimmed()));
    // Another installation has a secret of its own.
    testsupport::TempRegistry other;
    EXPECT_EQ(run({"day-code"}).out.size(), 5);
}

TEST(SetupCommandTest, OrganisationPrintsAndSetsTheNameTheProgramsShow)
{
    SetupEnvironment env;
    ASSERT_EQ(run({"register"}).code, 0);
    EXPECT_EQ(run({"organisation"}).out, "\n");
    // The sample names its own organisation while none is set.
    const Outcome sample = run({"datasource", "--sample"});
    EXPECT_TRUE(sample.out.contains("Named the organisation \"Sample Trading Ltd\"")) << sample.out.toStdString();
    EXPECT_EQ(frame::ReadRegistryValue("Company"), "Sample Trading Ltd");
    const Outcome set = run({"organisation", "Dunn & Co"});
    EXPECT_EQ(set.code, 0) << set.err.toStdString();
    EXPECT_EQ(run({"organisation"}).out, "Dunn & Co\n");
    EXPECT_FALSE(run({"datasource", "--sample"}).out.contains("Named")) << "a name already set stays";
    EXPECT_EQ(frame::ReadRegistryValue("Company"), "Dunn & Co");
}

TEST(SetupCommandTest, RegisterWithoutServerLibrariesSaysSo)
{
    testsupport::TempRegistry registryFile;
    testsupport::TempDir folder;
    const Outcome r = run({"register"}, folder.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("No server library found in %1.\n").arg(folder.path()));
}

TEST(SetupCommandTest, RegisterTakesExactlyTheServerLibrariesOfTheFolder)
{
    testsupport::TempRegistry registryFile;
    testsupport::TempDir folder;
    // Two server libraries, a plain one, and a plain one that links a server.
    place(folder, programsLibrary("libtarvel_testserver.so"));
    place(folder, programsLibrary("libquarry.so"));
    place(folder, programsLibrary("libtarvel_ado.so"));
    place(folder, QStringLiteral(TARVEL_SETUP_LINKS_SERVER));
    const QString quarry = folder.filePath("libquarry.so");
    const QString testServer = folder.filePath("libtarvel_testserver.so");

    const Outcome registered = run({"register"}, folder.path());
    EXPECT_EQ(registered.code, 0);
    EXPECT_TRUE(registered.err.isEmpty()) << registered.err.toStdString();
    // By file name, so that every run goes the same way.
    EXPECT_EQ(registered.out, QStringLiteral("Registered %1\nRegistered %2\n").arg(quarry, testServer));
    const registry::Registry reg = registryFile.registry();
    EXPECT_TRUE(reg.keyExists(registry::Hive::ClassesRoot, "Testbed.clsWidget\\CLSID"));
    EXPECT_TRUE(reg.keyExists(registry::Hive::ClassesRoot, "Quarry.clsType\\CLSID"));
    // The programs' settings key, empty, so that a first start finds no login rather than a broken installation.
    EXPECT_TRUE(reg.keyExists(registry::Hive::LocalMachine, "Software\\TarvelV2"));
    EXPECT_EQ(frame::ReadRegistryValue("Username"), QString());

    const Outcome unregistered = run({"register", "--unregister"}, folder.path());
    EXPECT_EQ(unregistered.code, 0);
    EXPECT_EQ(unregistered.out, QStringLiteral("Unregistered %1\nUnregistered %2\n").arg(quarry, testServer));
    EXPECT_FALSE(reg.keyExists(registry::Hive::ClassesRoot, "Testbed.clsWidget"));
    EXPECT_FALSE(reg.keyExists(registry::Hive::ClassesRoot, "Quarry.clsType"));
}

TEST(SetupCommandTest, ALibraryThatCannotBeRegisteredFailsTheRun)
{
    testsupport::TempRegistry registryFile;
    testsupport::TempDir folder;
    QFile notALibrary(folder.filePath("libhearth.so"));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a shared library");
    notALibrary.close();
    place(folder, programsLibrary("libtarvel_testserver.so"));
    const Outcome r = run({"register"}, folder.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tarvel-setup register: %1: ").arg(notALibrary.fileName())))
        << r.err.toStdString();
    // It does not keep the others out.
    EXPECT_EQ(r.out, QStringLiteral("Registered %1\n").arg(folder.filePath("libtarvel_testserver.so")));
}

#ifdef TARVEL_HAVE_WORDSERVER
// The ".doc" document class is the word server's own: its register and
// unregister entries (platform/word/automation) write and remove it, and the
// set-up writes nothing of its own. A register run over the programs' folder
// leaves the class in place; this case fails while the word server's entry
// does not write it.
TEST(SetupCommandTest, RegisteringTheWordProcessorWritesItsPresence)
{
    testsupport::TempRegistry registryFile;
    const QString folder = automation::LibraryLoader::programsFolder();
    const QString server = QDir(folder).absoluteFilePath("libwordserver.so");
    const Outcome r = run({"register"}, folder);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Registered %1\n").arg(QDir(folder).filePath("libwordserver.so"))))
        << r.out.toStdString();
    const registry::Registry reg = registryFile.registry();
    const auto docClass = reg.readValue(registry::Hive::LocalMachine, "SOFTWARE\\Classes\\.doc", QString());
    ASSERT_TRUE(docClass);
    EXPECT_EQ(docClass->toString(), "Word.Document.8");
    const auto path = reg.readValue(registry::Hive::LocalMachine,
                                    "SOFTWARE\\Classes\\Word.Document.8\\protocol\\StdFileEditing\\Server", QString());
    ASSERT_TRUE(path);
    EXPECT_EQ(path->toString(), server);
    EXPECT_TRUE(reg.keyExists(registry::Hive::ClassesRoot, "Word.Application\\CLSID"));

    run({"register", "--unregister"}, folder);
    EXPECT_FALSE(reg.keyExists(registry::Hive::LocalMachine, "SOFTWARE\\Classes\\.doc"));
    EXPECT_FALSE(reg.keyExists(registry::Hive::LocalMachine, "SOFTWARE\\Classes\\Word.Document.8"));
}
#endif

TEST(SetupCommandTest, TheProgramReportsOnItsStreams)
{
    SetupEnvironment env;
    QProcess program;
    program.start(QStringLiteral(TARVEL_SETUP_PROGRAM), {"show"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(program.readAllStandardError().startsWith("tarvel-setup show: there is no data source qelm"));

    program.start(QStringLiteral(TARVEL_SETUP_PROGRAM), {"--help"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("usage: tarvel-setup"));

    program.start(QStringLiteral(TARVEL_SETUP_PROGRAM), {"register", "--bogus"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().startsWith("tarvel-setup: unknown option \"--bogus\"\nusage:"));
}

} // namespace
