#pragma once

#include <QString>

// The ".doc" document class, by which programs find the word processor and
// tell its version: below HKEY_LOCAL_MACHINE, "SOFTWARE\Classes\.doc" names
// the class, and the class's key the server that edits its documents. The
// word server registers its own ("Word.Document.8", with its library's path
// as the server) and removes it again.
namespace wordauto::documentclass {

inline const QString ClassesKey = QStringLiteral("SOFTWARE\\Classes\\");
inline const QString DocKey = ClassesKey + QStringLiteral(".doc");

// The classes whose version programs know; this word processor registers
// the second.
inline const QString Word95Class = QStringLiteral("Word.Document.6");
inline const QString Word97Class = QStringLiteral("Word.Document.8");
// The default value of the class's own key.
inline const QString ClassDescription = QStringLiteral("Document");

inline QString classKey(const QString &documentClass)
{
    return ClassesKey + documentClass;
}

// Its default value is the server's path.
inline QString serverKey(const QString &documentClass)
{
    return classKey(documentClass) + QStringLiteral("\\protocol\\StdFileEditing\\Server");
}

} // namespace wordauto::documentclass
