#pragma once

#include <QString>

namespace wordhelpers {

// Where the word processor is and which one it is, read from the
// registration of the ".doc" document class, and its start when it is not
// running. The version name chooses the automation path of every caller:
// "Microsoft Word 95" the WordBasic commands, any other the object model.
class WordInstallation
{
public:
    static inline const QString Word95 = QStringLiteral("Microsoft Word 95");
    static inline const QString Word97 = QStringLiteral("Microsoft Word 97");
    static inline const QString VersionUnknown = QStringLiteral("Microsoft Word Version Unknown");

    // When the word processor is not running (isWordRunning), looks the word
    // processor up (WordServerPath) and starts it from its server path,
    // without waiting: an in-process server library in the programs' folder
    // is loaded and asked to start, anything else is started as a program.
    // A failed start is quiet. Gives the version name as it stands (empty
    // when the word processor was running and WordServerPath never ran).
    static QString EnsureWordRunning();

    // Reads the ".doc" class under HKEY_LOCAL_MACHINE "SOFTWARE\Classes"
    // and the server path registered for it (the names are in
    // platform/word/automation/documentclass.h), and sets the version name:
    // "Word.Document.6" is Word 95, "Word.Document.8" Word 97, any other
    // class unknown (with the warning box "Word version unknown", the
    // lookup going on with that class). A key that cannot be opened shows
    // the error box "Cannot find the location of you version of MicroSoft
    // Word" and gives an empty path; an empty class leaves path and version
    // as they were. A registry that cannot be read shows its error with
    // "regRegistry := TRegistry.Create;" and raises it again.
    static void WordServerPath(QString &programPath);

    // Whether the word processor runs: loaded into this program (it runs
    // in-process), or another one's main window of class "OpusApp" found.
    static bool isWordRunning();

    // The version name WordServerPath last set (empty before it ran).
    static QString versionName();
    // The last key path opened.
    static QString lastKeyPath();
    // Whether the version name chooses the WordBasic path.
    static bool usesWordBasic() { return versionName() == Word95; }

    // Forgets the version name and key path, as a new program run starts.
    static void reset();
};

} // namespace wordhelpers
