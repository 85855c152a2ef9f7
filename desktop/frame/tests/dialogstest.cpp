#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <gtest/gtest.h>

#include <iostream>

using frame::FileDialogKind;
using frame::FileDialogRequest;
using frame::InputRequest;
using frame::StandardDialogs;

namespace {

QString screenshotFolder()
{
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("frame-output"));
    QDir().mkpath(dir);
    return dir;
}

TEST(StandardDialogsTest, TheInputBoxGivesTheScriptedTextsAndCancelOnceTheyRunOut)
{
    frametest::ScriptedAnswers dialogs;
    dialogs.answerNextInput(QStringLiteral("Q3 figures"));
    dialogs.answerNextInput(QString());
    dialogs.answerNextInput(std::nullopt);

    EXPECT_EQ(StandardDialogs::input(QStringLiteral("New Report"), QStringLiteral("Report Name?")),
              std::optional<QString>(QStringLiteral("Q3 figures")));
    // OK on an empty line is an answer, not Cancel: the programs tell them apart.
    EXPECT_EQ(StandardDialogs::input(QStringLiteral("New Report"), QStringLiteral("Report Name?")),
              std::optional<QString>(QString()));
    EXPECT_EQ(StandardDialogs::input(QStringLiteral("New Report"), QStringLiteral("Report Name?")), std::nullopt);
    EXPECT_EQ(StandardDialogs::input(QStringLiteral("New appraisal template"),
                                     QStringLiteral("Enter name of new template"), QStringLiteral("New Template")),
              std::nullopt);

    ASSERT_EQ(dialogs.inputs().size(), 4);
    const InputRequest &last = dialogs.inputs().back();
    EXPECT_EQ(last.caption, QStringLiteral("New appraisal template"));
    EXPECT_EQ(last.prompt, QStringLiteral("Enter name of new template"));
    EXPECT_EQ(last.text, QStringLiteral("New Template"));
}

TEST(StandardDialogsTest, AHandlerSeesEachRequestAndItsAnswerWins)
{
    frametest::ScriptedAnswers dialogs;
    dialogs.answerNextInput(QStringLiteral("scripted"));
    dialogs.onInput([](const InputRequest &request) -> std::optional<QString> {
        if (request.prompt == u"What is your name?")
            return QStringLiteral("Ann Author");
        return std::nullopt;
    });
    EXPECT_EQ(StandardDialogs::input(QStringLiteral("Enter Authors Name"), QStringLiteral("What is your name?")),
              std::optional<QString>(QStringLiteral("Ann Author")));
    // A handler without an answer leaves the scripted one.
    dialogs.answerNextInput(QStringLiteral("kept"));
    EXPECT_EQ(StandardDialogs::input(QStringLiteral("x"), QStringLiteral("y")),
              std::optional<QString>(QStringLiteral("kept")));

    dialogs.onFile([](const FileDialogRequest &request) -> std::optional<QString> {
        return request.kind == FileDialogKind::Save ? std::optional<QString>(QStringLiteral("/tmp/out.qlx"))
                                                    : std::nullopt;
    });
    EXPECT_EQ(StandardDialogs::saveFile({}), std::optional<QString>(QStringLiteral("/tmp/out.qlx")));
    EXPECT_EQ(StandardDialogs::openFile(), std::nullopt);
}

TEST(StandardDialogsTest, TheChosenFileComesBackAsTheDialogReturnsIt)
{
    const testsupport::TempDir folder;
    const QString in = folder.path();
    struct Case
    {
        const char *what;
        QString initialFolder;
        QString extension;
        std::optional<QString> answer;
        std::optional<QString> expected;
    };
    const QList<Case> cases{
        {"a bare name lies in the initial folder and gets the default extension", in, "qlx", QStringLiteral("export"),
         in + "/export.qlx"},
        {"a name with an extension of its own keeps it", in, "qlx", QStringLiteral("export.bak"), in + "/export.bak"},
        {"a name with a dot and nothing after it has an empty extension", in, "doc", QStringLiteral("a.b/letter"),
         in + "/a.b/letter.doc"},
        {"a full path stays where it is, cleaned", in, "doc", QStringLiteral("/var/tmp/../tmp/Lease.doc"),
         QStringLiteral("/var/tmp/Lease.doc")},
        {"no default extension adds nothing", in, QString(), QStringLiteral("notes"), in + "/notes"},
        {"no initial folder: the current folder", QString(), QString(), QStringLiteral("x.txt"),
         QDir::current().absoluteFilePath(QStringLiteral("x.txt"))},
        {"an empty name is Cancel", in, "qlx", QString(), std::nullopt},
        {"Cancel", in, "qlx", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frametest::ScriptedAnswers dialogs;
        dialogs.answerNextFile(c.answer);
        FileDialogRequest request;
        request.initialFolder = c.initialFolder;
        request.defaultExtension = c.extension;
        EXPECT_EQ(StandardDialogs::saveFile(request), c.expected);
        dialogs.answerNextFile(c.answer);
        EXPECT_EQ(StandardDialogs::openFile(request), c.expected);
    }
}

TEST(StandardDialogsTest, TheAnswererSeesTheRequestWithItsKindAndCaption)
{
    frametest::ScriptedAnswers dialogs;
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.caption = QStringLiteral("Save Document As...");
    request.filter = QStringLiteral("Word Documents|*.doc");
    request.defaultExtension = QStringLiteral("doc");
    request.overwritePrompt = true;
    request.pathMustExist = true;
    StandardDialogs::saveFile(request);
    // openFile makes it an open dialog, and an empty caption gets the usual one.
    request.caption.clear();
    StandardDialogs::openFile(request);
    StandardDialogs::saveFile(FileDialogRequest{});

    ASSERT_EQ(dialogs.files().size(), 3);
    const FileDialogRequest &save = dialogs.files().at(0);
    EXPECT_EQ(save.kind, FileDialogKind::Save);
    EXPECT_EQ(save.caption, QStringLiteral("Save Document As..."));
    EXPECT_EQ(save.filter, QStringLiteral("Word Documents|*.doc"));
    EXPECT_TRUE(save.overwritePrompt && save.pathMustExist);
    EXPECT_FALSE(save.createPrompt || save.fileMustExist);
    EXPECT_EQ(dialogs.files().at(1).kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs.files().at(1).caption, QStringLiteral("Open"));
    EXPECT_EQ(dialogs.files().at(2).caption, QStringLiteral("Save As"));
    EXPECT_TRUE(dialogs.inputs().isEmpty());
}

TEST(StandardDialogsTest, TheProgramsFilterBecomesQtsNameFilters)
{
    const QList<std::pair<QString, QStringList>> cases{
        {QStringLiteral("Word Documents|*.doc"), {QStringLiteral("Word Documents (*.doc)")}},
        {QStringLiteral("Tarvel Export Files|*.qlx|All files|*"),
         {QStringLiteral("Tarvel Export Files (*.qlx)"), QStringLiteral("All files (*)")}},
        {QStringLiteral("Pictures|*.bmp;*.png"), {QStringLiteral("Pictures (*.bmp *.png)")}},
        {QString(), {}},
        // A description without patterns is no filter.
        {QStringLiteral("Broken"), {}},
    };
    for (const auto &[filter, expected] : cases)
        EXPECT_EQ(StandardDialogs::nameFilters(filter), expected) << filter.toStdString();
}

TEST(StandardDialogsTest, WithNoAnswererAndNoScreenEveryDialogIsCancelled)
{
    ASSERT_EQ(StandardDialogs::answerer(), nullptr);
    EXPECT_EQ(StandardDialogs::input(QStringLiteral("New Report"), QStringLiteral("Report Name?")), std::nullopt);
    EXPECT_EQ(StandardDialogs::openFile(), std::nullopt);
    EXPECT_EQ(StandardDialogs::saveFile({}), std::nullopt);
}

TEST(StandardDialogsTest, TheShownDialogsAreSetUpFromTheRequest)
{
    const testsupport::TempDir folder;
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.caption = QStringLiteral("Save Document As...");
    request.filter = QStringLiteral("Tarvel Export Files|*.qlx");
    request.defaultExtension = QStringLiteral("qlx");
    request.initialFolder = folder.path();
    request.overwritePrompt = true;
    const std::unique_ptr<QFileDialog> save = StandardDialogs::makeFileDialog(request);
    EXPECT_EQ(save->windowTitle(), QStringLiteral("Save Document As..."));
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("qlx"));
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->nameFilters(), QStringList{QStringLiteral("Tarvel Export Files (*.qlx)")});
    EXPECT_EQ(QDir(save->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    request.kind = FileDialogKind::Open;
    request.caption.clear();
    request.overwritePrompt = false;
    request.fileMustExist = true;
    const std::unique_ptr<QFileDialog> open = StandardDialogs::makeFileDialog(request);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Open"));
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(open->testOption(QFileDialog::DontConfirmOverwrite));

    const std::unique_ptr<QInputDialog> input = StandardDialogs::makeInputDialog(
        {QStringLiteral("New appraisal template"), QStringLiteral("Enter name of new template"),
         QStringLiteral("New Template")});
    EXPECT_EQ(input->windowTitle(), QStringLiteral("New appraisal template"));
    EXPECT_EQ(input->labelText(), QStringLiteral("Enter name of new template"));
    input->show();
    const QLineEdit *line = input->findChild<QLineEdit *>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("New Template"));
    for (const auto &[widget, name] : {std::pair<QWidget *, const char *>{input.get(), "inputbox.png"},
                                       std::pair<QWidget *, const char *>{save.get(), "savedialog.png"}}) {
        widget->show();
        QCoreApplication::processEvents();
        const QString path = screenshotFolder() + u'/' + QLatin1String(name);
        ASSERT_TRUE(widget->grab().save(path)) << path.toStdString();
        std::cout << "[ picture  ] " << path.toStdString() << std::endl;
    }
}

} // namespace
