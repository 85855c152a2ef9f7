#include "desktop/frame/dialogs/standarddialogs.h"

#include "desktop/frame/messages/messageboxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

#include <cstdio>

namespace frame {

namespace {

DialogAnswerer *installed = nullptr;

bool canShow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

QString folderOf(const FileDialogRequest &request)
{
    return request.initialFolder.isEmpty() ? QDir::currentPath() : request.initialFolder;
}

// The question a dialog with the create prompt asks before it returns a
// file that does not exist; No keeps the dialog open.
bool confirmCreate(const QString &path, QWidget *parent)
{
    return MessageBoxes::confirm(QCoreApplication::translate("frame::StandardDialogs",
                                                             "%1\rThis file does not exist.\rCreate the file?")
                                     .arg(QDir::toNativeSeparators(path)),
                                 parent);
}

std::optional<QString> showFileDialog(const FileDialogRequest &request, QWidget *parent)
{
    const std::unique_ptr<QFileDialog> dialog = StandardDialogs::makeFileDialog(request, parent);
    while (dialog->exec() == QDialog::Accepted) {
        const QStringList chosen = dialog->selectedFiles();
        if (chosen.isEmpty())
            break;
        const QString path = StandardDialogs::completedFileName(request, chosen.front());
        if (request.pathMustExist && !QFileInfo(QFileInfo(path).path()).isDir()) {
            MessageBoxes::warning(QCoreApplication::translate("frame::StandardDialogs",
                                                              "%1\rThe folder does not exist.")
                                      .arg(QDir::toNativeSeparators(path)),
                                  dialog.get());
            continue;
        }
        if (request.createPrompt && !QFileInfo::exists(path) && !confirmCreate(path, dialog.get()))
            continue;
        return path;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> StandardDialogs::input(const InputRequest &request, QWidget *parent)
{
    if (installed)
        return installed->answerInput(request);
    if (!canShow()) {
        std::fprintf(stderr, "[input box] %s: %s\n", qPrintable(request.caption), qPrintable(request.prompt));
        return std::nullopt;
    }
    const std::unique_ptr<QInputDialog> dialog = makeInputDialog(request, parent);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->textValue();
}

std::optional<QString> StandardDialogs::input(const QString &caption, const QString &prompt, const QString &text,
                                              QWidget *parent)
{
    return input(InputRequest{caption, prompt, text}, parent);
}

std::optional<QString> StandardDialogs::fileName(const FileDialogRequest &given, QWidget *parent)
{
    FileDialogRequest request = given;
    if (request.caption.isEmpty())
        request.caption = defaultCaption(request.kind);
    if (installed) {
        const std::optional<QString> answer = installed->answerFile(request);
        if (!answer || answer->isEmpty())
            return std::nullopt;
        return completedFileName(request, *answer);
    }
    if (!canShow()) {
        std::fprintf(stderr, "[%s dialog] %s\n", request.kind == FileDialogKind::Open ? "open" : "save",
                     qPrintable(request.caption));
        return std::nullopt;
    }
    return showFileDialog(request, parent);
}

std::optional<QString> StandardDialogs::openFile(FileDialogRequest request, QWidget *parent)
{
    request.kind = FileDialogKind::Open;
    return fileName(request, parent);
}

std::optional<QString> StandardDialogs::saveFile(FileDialogRequest request, QWidget *parent)
{
    request.kind = FileDialogKind::Save;
    return fileName(request, parent);
}

DialogAnswerer *StandardDialogs::answerer()
{
    return installed;
}

DialogAnswerer *StandardDialogs::setAnswerer(DialogAnswerer *answerer)
{
    return std::exchange(installed, answerer);
}

QStringList StandardDialogs::nameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(u';', u' ');
        result << QStringLiteral("%1 (%2)").arg(parts.at(i).trimmed(), patterns.simplified());
    }
    return result;
}

QString StandardDialogs::completedFileName(const FileDialogRequest &request, const QString &chosen)
{
    if (chosen.isEmpty())
        return {};
    QString path = QDir(folderOf(request)).absoluteFilePath(chosen);
    if (!request.defaultExtension.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(u'/'))
        path += u'.' + request.defaultExtension;
    return QDir::cleanPath(path);
}

QString StandardDialogs::defaultCaption(FileDialogKind kind)
{
    return kind == FileDialogKind::Open ? QCoreApplication::translate("frame::StandardDialogs", "Open")
                                        : QCoreApplication::translate("frame::StandardDialogs", "Save As");
}

std::unique_ptr<QInputDialog> StandardDialogs::makeInputDialog(const InputRequest &request, QWidget *parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(request.caption);
    dialog->setLabelText(request.prompt);
    dialog->setTextValue(request.text);
    return dialog;
}

std::unique_ptr<QFileDialog> StandardDialogs::makeFileDialog(const FileDialogRequest &given, QWidget *parent)
{
    FileDialogRequest request = given;
    if (request.caption.isEmpty())
        request.caption = defaultCaption(request.kind);
    auto dialog = std::make_unique<QFileDialog>(parent, request.caption, folderOf(request));
    const bool save = request.kind == FileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A file that must exist is one the dialog lets the user pick only
    // among existing files; otherwise a typed name is taken as it is.
    dialog->setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog->setDefaultSuffix(request.defaultExtension);
    const QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    return dialog;
}

} // namespace frame
