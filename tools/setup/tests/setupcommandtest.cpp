#include "database/schema/schema.h"
#include "database/schema/seed.h"
#include "tools/setup/setupcommand.h"
#include "platform/automation/libraryloader.h"
#include "platform/registry/registry.h"
#include "platform/ado/ado.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/database/setupenvironment.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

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
    database::SetupCommand command(outStream, errStream, programFolder);
    const int code = command.run(arguments);
    return {code, out, err};
}

TEST(SetupCommandTest, ShowPrintsEveryTableWithItsRowCount)
{
    SetupEnvironment env;
    const Outcome made = run({"datasource", "--sample"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains("Created the database file")) << made.out.toStdString();

    const Outcome shown = run({"show"});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.err.isEmpty());
    const QStringList lines = shown.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(database::Schema::tables().size()) + 2) << shown.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Data source qelm: SQLite, %1").arg(env.databaseFile()));
    EXPECT_EQ(lines[1], "Schema version: 1");
    // One line per table in table-group order, the counts in one column.
    EXPECT_EQ(lines[2], "Account            0");
    EXPECT_TRUE(lines.contains("Document           2"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Type               %1").arg(database::Seed::typeRows().size())));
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
        {{"datasource", "--bogus"}, "unknown option \"--bogus\""},
        {{"datasource", "--port"}, "--port needs a value"},
        {{"datasource", "--port", "x"}, "--port needs a port number"},
        {{"datasource", "--port", "70000", "--postgres"}, "--port needs a port number"},
        {{"datasource", "--host", "db.example.com"}, "the server options go with --postgres"},
        {{"datasource", "--postgres", "--database-file", "f.db"}, "--database-file is for the embedded database"},
        {{"show", "extra"}, "show takes no options"},
        {{"register", "--all"}, "unknown option \"--all\""},
    };
    for (const auto &c : cases) {
        const Outcome r = run(c.arguments);
        EXPECT_EQ(r.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("usage: tarvel-setup"));
    }
    // Nothing was made on the way.
    EXPECT_FALSE(QFileInfo::exists(env.databaseFile()));
    EXPECT_FALSE(QFileInfo::exists(env.iniFile()));
}

TEST(SetupCommandTest, AFailureExitsWithOneAndSaysWhy)
{
    SetupEnvironment env;
    const Outcome r = run({"show"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("tarvel-setup show: there is no data source qelm")) << r.err.toStdString();
}

TEST(SetupCommandTest, RegisterWithoutServerLibrariesSaysSo)
{
    testsupport::TempDir folder;
    const Outcome r = run({"register"}, folder.path());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("No server library found in %1.\n").arg(folder.path()));
}

TEST(SetupCommandTest, ALibraryThatCannotBeRegisteredFailsTheRun)
{
    testsupport::TempRegistry registryFile;
    testsupport::TempDir folder;
    QFile notALibrary(folder.filePath("libhearth.so"));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a shared library");
    notALibrary.close();
    const Outcome r = run({"register"}, folder.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tarvel-setup register: %1: ").arg(notALibrary.fileName())))
        << r.err.toStdString();
}

#ifdef TARVEL_HAVE_WORDSERVER
TEST(SetupCommandTest, RegisteringTheWordProcessorWritesItsPresence)
{
    testsupport::TempRegistry registryFile;
    const QString folder = automation::LibraryLoader::programsFolder();
    const QString server = QDir(folder).absoluteFilePath("libwordserver.so");
    const Outcome r = run({"register"}, folder);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Registered %1\n").arg(QDir(folder).filePath("libwordserver.so"))))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Registered the word processor for \".doc\" documents (Word.Document.8)\n"));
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
}

} // namespace
