#pragma once

#include "desktop/frame/dialogs/dialoganswerer.h"
#include "desktop/frame/dialogs/dialogrequest.h"

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QInputDialog;
class QWidget;

namespace frame {

// The one place the suite's programs ask for a line of text or a file name:
// the input box and the open-file and save-file dialogs. Every dialog is
// modal; the call returns the answer, or none for Cancel.
//
// Like MessageBoxes: while an answerer is installed it answers instead of
// the user and nothing is shown; with no answerer and no screen (no
// application object, or the offscreen and minimal platforms of tests and
// CI) the request is written to the error output and answered with Cancel.
class StandardDialogs
{
public:
    // The text confirmed with OK (it may be empty); none for Cancel.
    static std::optional<QString> input(const InputRequest &request, QWidget *parent = nullptr);
    static std::optional<QString> input(const QString &caption, const QString &prompt, const QString &text = {},
                                        QWidget *parent = nullptr);

    // The chosen file's full path; none for Cancel. openFile and saveFile
    // set the request's kind.
    static std::optional<QString> fileName(const FileDialogRequest &request, QWidget *parent = nullptr);
    static std::optional<QString> openFile(FileDialogRequest request = {}, QWidget *parent = nullptr);
    static std::optional<QString> saveFile(FileDialogRequest request, QWidget *parent = nullptr);

    // The answerer now installed, or none. Installing returns the previous
    // one, for the installer to put back.
    static DialogAnswerer *answerer();
    static DialogAnswerer *setAnswerer(DialogAnswerer *answerer);

    // The request's filter in Qt's notation, one entry per pair:
    // "Word Documents|*.doc" gives {"Word Documents (*.doc)"}.
    static QStringList nameFilters(const QString &filter);
    // A chosen name as the dialog returns it: a full, clean path, relative
    // names taken in the initial folder, the default extension added to a
    // name without one. Empty for an empty name.
    static QString completedFileName(const FileDialogRequest &request, const QString &chosen);
    // The caption a dialog gets when the request has none.
    static QString defaultCaption(FileDialogKind kind);

    // The dialogs as they are shown on a screen, set up from the request
    // (the shown path uses these; tests look at them).
    static std::unique_ptr<QInputDialog> makeInputDialog(const InputRequest &request, QWidget *parent = nullptr);
    static std::unique_ptr<QFileDialog> makeFileDialog(const FileDialogRequest &request, QWidget *parent = nullptr);
};

} // namespace frame
