// The export as a user makes it in the window: templates chosen, the save
// dialog and the author's name answered, the file read back by
// python3-olefile.
#include "desktop/companions/exodon/tests/exodontest.h"

#include "platform/shell/programfolder.h"
#include "platform/shell/tempfiles.h"
#include "testsupport/core/pythonreader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace exodon::testing {
namespace {

const QString exportClass = QStringLiteral("4CB64C61-386B-11D3-B5AF-00C0DFE69018");
const QString documentClass = QStringLiteral("00020906-0000-0000-C000-000000000046");

QString hexOfLines(const QStringList &values)
{
    return QString::fromLatin1(docfile::toWindows1252(lines(values)).toHex());
}

class ExportTest : public ExodonTest
{
protected:
    void SetUp() override
    {
        ExodonTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QString why;
        if (!testsupport::PythonReader::hasModule(QStringLiteral("olefile"), &why))
            TARVEL_MISSING(why.toStdString());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        ExodonTest::TearDown();
    }

    // Exports the templates of these titles as "Zoe Author" into
    // export.qlx in the test's folder; the log.
    QStringList exportTitles(TFormExport &window, const QStringList &titles)
    {
        select(window, titles);
        answers.answerNextFile(path());
        answers.answerNextInput(QStringLiteral("Zoe Author"));
        dialogs.next([this](QDialog &dialog) {
            saveScreenshot(&dialog, QStringLiteral("exodon-results-") + testName());
            dialog.accept();
        });
        window.exportButton()->click();
        return window.log();
    }
    QString path() const { return folder().path() + QStringLiteral("/export.qlx"); }
    static QString testName()
    {
        return QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).section(u'/', 0, 0);
    }
    QByteArray content(qint32 id)
    {
        return scalar(QStringLiteral("Select Content From Document Where Id = ?"), {id})->toBytes();
    }
};

TEST_P(ExportTest, TheSampleTemplatesAsOlefileReadsThem)
{
    insertSample();
    const auto window = start();
    ASSERT_EQ(window->templateList()->topLevelItemCount(), 4);
    EXPECT_FALSE(window->exportButton()->isEnabled()) << "no template chosen";
    saveScreenshot(window.get(), QStringLiteral("exodon-main"));

    const QStringList log = exportTitles(*window, {QStringLiteral("Welcome Letter"), QStringLiteral("Leave Request")});
    ASSERT_EQ(dialogs.captions(), QStringList{QStringLiteral("Export Results")});
    ASSERT_EQ(window->statusForm()->logList()->count(), log.size());
    ASSERT_EQ(answers.files().size(), 1);
    const frame::FileDialogRequest &request = answers.files().first();
    EXPECT_EQ(request.kind, frame::FileDialogKind::Save);
    EXPECT_EQ(request.defaultExtension, QStringLiteral("qlx"));
    EXPECT_EQ(request.filter, QStringLiteral("Tarvel Export Files|*.qlx"));
    EXPECT_TRUE(request.overwritePrompt && request.createPrompt && request.pathMustExist);
    // The program's folder, which the tests' build folder is, may be written to.
    EXPECT_EQ(request.initialFolder, shell::programFolder());
    ASSERT_EQ(answers.inputs().size(), 1);
    EXPECT_EQ(answers.inputs().first().caption, QStringLiteral("Enter Authors Name"));
    EXPECT_EQ(answers.inputs().first().prompt, QStringLiteral("What is your name?"));

    // The templates in the list's order (by title), each step logged.
    ASSERT_GE(log.size(), 2);
    const QString stamp = log.value(1).section(QStringLiteral(" on "), 1).section(QStringLiteral(" by "), 0, 0);
    const QStringList expected{
        QStringLiteral("Saving export to ") + path() + u'.',
        QStringLiteral("File created on ") + stamp + QStringLiteral(" by Zoe Author."),
        "Created [Properties] Storage.",
        "Created a Template Storage [Leave Request] successfully.",
        "Created a Template Storage [TemplateFields] successfully.",
        "Storing 3 fields.",
        "Created a Template Storage [AvailableFields] successfully.",
        "Storing 3 Available Fields.",
        "Created a Template Storage [TemplateXrefs] successfully.",
        "Storing 0 cross references.",
        "Created a Template Storage [TemplateGlossaries] successfully.",
        "Storing 1 glossary items.",
        "Created a Template Storage [Welcome Letter] successfully.",
        "Created a Template Storage [TemplateFields] successfully.",
        "Storing 2 fields.",
        "Created a Template Storage [AvailableFields] successfully.",
        "Storing 2 Available Fields.",
        "Created a Template Storage [TemplateXrefs] successfully.",
        "Storing 0 cross references.",
        "Created a Template Storage [TemplateGlossaries] successfully.",
        "Storing 1 glossary items.",
    };
    EXPECT_EQ(log, expected);
    const QDateTime written = QLocale().toDateTime(stamp, QLocale::ShortFormat);
    EXPECT_TRUE(written.isValid()) << stamp.toStdString();
    EXPECT_LE(qAbs(written.secsTo(QDateTime::currentDateTime())), 120);

    const QJsonObject file = readWithOlefile(path());
    ASSERT_FALSE(file.contains(u"error"_qs)) << file.value(u"error"_qs).toString().toStdString();
    const QJsonObject streams = file.value(u"streams"_qs).toObject();
    const QJsonObject storages = file.value(u"storages"_qs).toObject();
    EXPECT_EQ(storages.value(u""_qs).toString(), exportClass);
    EXPECT_EQ(storages.value(u"Leave Request"_qs).toString(), exportClass);
    EXPECT_EQ(storages.value(u"Welcome Letter"_qs).toString(), exportClass);
    EXPECT_EQ(streams.value(u"Properties"_qs).toString(),
              hexOfLines({QStringLiteral("Zoe Author"), stamp, QStringLiteral("Leave Request")}));
    EXPECT_EQ(streams.value(u"Welcome Letter/Information"_qs).toString(),
              hexOfLines({"Welcome Letter", "2", "2", "0", "1"}));
    EXPECT_EQ(streams.value(u"Welcome Letter/TemplateFields/Field_1"_qs).toString(),
              hexOfLines({"1", "1", "1", "No", "No", "0", "0", "Addressee", "", "b000000000001", "0",
                          "Whom the letter is for"}));
    EXPECT_EQ(streams.value(u"Welcome Letter/AvailableFields/AField_2"_qs).toString(),
              hexOfLines({"2", "1", "1", "0", "", "", "100", "Company"}));
    EXPECT_EQ(streams.value(u"Welcome Letter/TemplateGlossaries/Glossary_1"_qs).toString(), hexOfLines({"1"}));
    EXPECT_EQ(streams.value(u"Leave Request/TemplateGlossaries/Glossary_2"_qs).toString(), hexOfLines({"2"}));
    EXPECT_EQ(streams.value(u"Leave Request/Information"_qs).toString(),
              hexOfLines({"Leave Request", "11", "3", "0", "1"}));

    QStringList entries;
    for (const QJsonValue &entry : file.value(u"entries"_qs).toArray())
        if (entry.toString().startsWith(u"Welcome Letter"))
            entries << entry.toString();
    EXPECT_EQ(entries, QStringList({"Welcome Letter", "Welcome Letter/AvailableFields",
                                    "Welcome Letter/AvailableFields/AField_1", "Welcome Letter/AvailableFields/AField_2",
                                    "Welcome Letter/Content", "Welcome Letter/Information",
                                    "Welcome Letter/TemplateFields", "Welcome Letter/TemplateFields/Field_1",
                                    "Welcome Letter/TemplateFields/Field_2", "Welcome Letter/TemplateGlossaries",
                                    "Welcome Letter/TemplateGlossaries/Glossary_1", "Welcome Letter/TemplateXrefs"}));

    // The document as an embedded object: its stored bytes unchanged.
    for (const auto &[name, id] :
         {std::pair{QStringLiteral("Welcome Letter"), 1}, {QStringLiteral("Leave Request"), 3}}) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject embedded =
            file.value(u"embedded"_qs).toObject().value(name + QStringLiteral("/Content")).toObject();
        EXPECT_EQ(embedded.value(u"signature"_qs).toInteger(), 0x434F4442);
        EXPECT_EQ(embedded.value(u"aspect"_qs).toInteger(), 1);
        EXPECT_EQ(embedded.value(u"rest"_qs).toInteger(), 0);
        EXPECT_EQ(embedded.value(u"clsid"_qs).toString(), documentClass);
        EXPECT_EQ(embedded.value(u"contents"_qs).toString(), QString::fromLatin1(content(id).toHex()));
    }
    // No working file is left behind.
    EXPECT_TRUE(QDir(shell::TempFiles::folder()).entryList({QStringLiteral("exo*.TMP")}).isEmpty());
}

TEST_P(ExportTest, NamesCutCountsAndFailuresAsTheLogSaysThem)
{
    insertSample();
    const QString longTitle = QStringLiteral("A very long template title indeed");
    const QString sameStart = QStringLiteral("A very long template title too");
    insertTemplate(20, longTitle, QByteArray("{\\rtf1 first}"));
    insertTemplate(21, sameStart, QByteArray("{\\rtf1 second}"));
    insertTemplate(22, QStringLiteral("Bare"), QByteArray("{\\rtf1 bare}"));
    insertTemplate(23, QStringLiteral("Costs/Prices"), QByteArray("{\\rtf1 slash}"));
    insertTemplate(24, QStringLiteral("Empty"), automation::Variant::null());
    // Two fields on one definition: one stream, a count of 2.
    insertField(21, 1, 5, QStringLiteral("Employee"), QString());
    insertField(21, 2, 5, QStringLiteral("Employee again"), QString());

    const auto window = start();
    const QStringList log = exportTitles(*window, {longTitle, sameStart, QStringLiteral("Bare"),
                                                   QStringLiteral("Costs/Prices"), QStringLiteral("Empty")});
    const QString cut = QStringLiteral("A very long template");
    const QStringList tail = log.mid(3);
    const QStringList expected{
        "Chopped Storage Name to A very long template.",
        "Created a Template Storage [A very long template] successfully.",
        "Created a Template Storage [TemplateFields] successfully.",
        "Storing 0 fields.",
        "Created a Template Storage [AvailableFields] successfully.",
        "Storing 0 Available Fields.",
        "Created a Template Storage [TemplateXrefs] successfully.",
        "Storing 0 cross references.",
        "Created a Template Storage [TemplateGlossaries] successfully.",
        "Storing 0 glossary items.",
        "Chopped Storage Name to A very long template.",
        "Created a Template Storage [A very long template] successfully.",
        "Created a Template Storage [TemplateFields] successfully.",
        "Storing 2 fields.",
        "Created a Template Storage [AvailableFields] successfully.",
        "Storing 2 Available Fields.",
        "Created a Template Storage [TemplateXrefs] successfully.",
        "Storing 0 cross references.",
        "Created a Template Storage [TemplateGlossaries] successfully.",
        "Storing 0 glossary items.",
        "Created a Template Storage [Bare] successfully.",
        "Created a Template Storage [TemplateFields] successfully.",
        "Storing 0 fields.",
        "Created a Template Storage [AvailableFields] successfully.",
        "Storing 0 Available Fields.",
        "Created a Template Storage [TemplateXrefs] successfully.",
        "Storing 0 cross references.",
        "Created a Template Storage [TemplateGlossaries] successfully.",
        "Storing 0 glossary items.",
    };
    ASSERT_GE(tail.size(), expected.size());
    EXPECT_EQ(tail.mid(0, expected.size()), expected);
    // A name the file cannot hold and a template without a document say so.
    const QStringList failures = tail.mid(expected.size());
    ASSERT_EQ(failures.size(), 11) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(failures.first().startsWith(u"Failed to export [Costs/Prices]: ")) << failures.first().toStdString();
    EXPECT_TRUE(failures.last().startsWith(u"Failed to export [Empty]: ")) << failures.last().toStdString();
    EXPECT_TRUE(failures.last().endsWith(u'.'));

    const QJsonObject file = readWithOlefile(path());
    ASSERT_FALSE(file.contains(u"error"_qs)) << file.value(u"error"_qs).toString().toStdString();
    const QJsonObject streams = file.value(u"streams"_qs).toObject();
    const QJsonObject embedded = file.value(u"embedded"_qs).toObject();
    // The second of two titles alike in their first 20 characters replaced the first.
    EXPECT_EQ(streams.value(cut + QStringLiteral("/Information")).toString(),
              hexOfLines({sameStart, "1", "2", "0", "0"}));
    EXPECT_EQ(embedded.value(cut + QStringLiteral("/Content")).toObject().value(u"contents"_qs).toString(),
              QString::fromLatin1(QByteArray("{\\rtf1 second}").toHex()));
    QStringList definitions;
    for (const QJsonValue &entry : file.value(u"entries"_qs).toArray())
        if (entry.toString().startsWith(cut + QStringLiteral("/AvailableFields/")))
            definitions << entry.toString().section(u'/', 2);
    EXPECT_EQ(definitions, QStringList{"AField_5"});
    // An empty template still has its four storages.
    const QJsonObject storages = file.value(u"storages"_qs).toObject();
    for (const char *name : {"TemplateFields", "AvailableFields", "TemplateXrefs", "TemplateGlossaries"})
        EXPECT_TRUE(storages.contains(u"Bare/"_qs + QLatin1String(name))) << name;
    // No storage for a name the format cannot hold; no document for none.
    EXPECT_FALSE(storages.contains(u"Costs"_qs));
    EXPECT_EQ(streams.value(u"Empty/Content"_qs).toString(), QString());
    EXPECT_TRUE(streams.contains(u"Empty/Content"_qs));
}

TEST_P(ExportTest, ACancelledDialogOrNoAuthorWritesNothing)
{
    insertSample();
    const auto window = start();
    select(*window, {QStringLiteral("Welcome Letter")});
    EXPECT_TRUE(window->exportButton()->isEnabled());
    struct Case
    {
        const char *what;
        std::optional<QString> file;
        std::optional<QString> author;
        qsizetype inputs;
    };
    for (const Case &c : {Case{"cancelled save dialog", std::nullopt, QStringLiteral("Zoe"), 0},
                          Case{"cancelled name", QStringLiteral("export"), std::nullopt, 1},
                          Case{"empty name", QStringLiteral("export"), QString(), 1}}) {
        SCOPED_TRACE(c.what);
        frametest::ScriptedAnswers local;
        local.answerNextFile(c.file ? std::optional(folder().path() + u'/' + *c.file) : std::nullopt);
        local.answerNextInput(c.author);
        window->exportButton()->click();
        EXPECT_EQ(local.inputs().size(), c.inputs);
        EXPECT_FALSE(QFileInfo::exists(path()));
        EXPECT_EQ(dialogs.count(), 0) << "no results for an export not made";
    }
    select(*window, {});
    EXPECT_FALSE(window->exportButton()->isEnabled());
}

TEST_P(ExportTest, TheFileStaysLockedUntilTheNextExportAndIsThenReplaced)
{
    insertSample();
    const auto window = start();
    exportTitles(*window, {QStringLiteral("Welcome Letter")});
    QString error;
    EXPECT_FALSE(docfile::OpenDocFile(path(), docfile::STGM_READ | docfile::STGM_SHARE_EXCLUSIVE, &error))
        << "the last export is held until the next";
    exportTitles(*window, {QStringLiteral("Order Enquiry")});
    const QJsonObject file = readWithOlefile(path());
    const QJsonObject storages = file.value(u"storages"_qs).toObject();
    EXPECT_TRUE(storages.contains(u"Order Enquiry"_qs));
    EXPECT_FALSE(storages.contains(u"Welcome Letter"_qs));
    EXPECT_EQ(file.value(u"streams"_qs).toObject().value(u"Order Enquiry/TemplateXrefs/XRef_1"_qs).toString(),
              hexOfLines({"1"}));
    window->close();
    EXPECT_TRUE(docfile::OpenDocFile(path(), docfile::STGM_READ | docfile::STGM_SHARE_EXCLUSIVE, &error))
        << error.toStdString();
}

TEST_P(ExportTest, TheEmbeddedDocumentHasTheClassTheRegistryGivesDocuments)
{
    insertSample();
    const registry::Registry &reg = tempRegistry().registry();
    reg.writeValue(registry::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\.doc"), QString(),
                   QStringLiteral("Tarvel.Document"));
    reg.writeValue(registry::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\Tarvel.Document\\CLSID"), QString(),
                   QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    const auto window = start();
    exportTitles(*window, {QStringLiteral("Order Enquiry")});
    const QJsonObject file = readWithOlefile(path());
    const QJsonObject embedded = file.value(u"embedded"_qs).toObject().value(u"Order Enquiry/Content"_qs).toObject();
    EXPECT_EQ(embedded.value(u"clsid"_qs).toString(), u"11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(embedded.value(u"contents"_qs).toString(), QString::fromLatin1(content(2).toHex()));
}

TEST_P(ExportTest, AFileThatCannotBeMadeIsLoggedAndNothingElse)
{
    insertSample();
    // A folder stands where the file would go.
    ASSERT_TRUE(QDir().mkpath(path()));
    const auto window = start();
    const QStringList log = exportTitles(*window, {QStringLiteral("Order Enquiry")});
    ASSERT_EQ(log.size(), 2) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.at(1).startsWith(QStringLiteral("Failed to create ") + path() + QStringLiteral(": ")))
        << log.at(1).toStdString();
    EXPECT_EQ(dialogs.captions(), QStringList{QStringLiteral("Export Results")});
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

SERVICE_ON_EVERY_ENGINE(ExportTest);

} // namespace
} // namespace exodon::testing
