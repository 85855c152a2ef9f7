#pragma once

#include <QString>

namespace frame {

// An input box as the program asks for it: a caption, a prompt above one
// line of text, and the text the line starts with.
struct InputRequest
{
    QString caption;
    QString prompt;
    QString text;
};

enum class FileDialogKind {
    Open,
    Save,
};

// An open-file or save-file dialog as the program asks for it.
struct FileDialogRequest
{
    FileDialogKind kind = FileDialogKind::Open;
    // Empty: "Open" or "Save As".
    QString caption;
    // Pairs of a description and its patterns, all joined by '|', as the
    // programs give them: "Word Documents|*.doc" or
    // "Exports|*.qlx|All files|*". Empty: every file.
    QString filter;
    // Without the dot ("qlx"): added to a chosen name that has no
    // extension of its own.
    QString defaultExtension;
    // Where the dialog starts; empty: the current folder. A name chosen
    // without a folder lies here.
    QString initialFolder;
    // Ask before a chosen file that exists is overwritten.
    bool overwritePrompt = false;
    // Ask before a chosen file that does not exist is created.
    bool createPrompt = false;
    // The chosen file's folder must exist.
    bool pathMustExist = false;
    // The chosen file must exist (open dialogs).
    bool fileMustExist = false;
};

} // namespace frame
