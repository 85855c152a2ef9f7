#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vellum {

// "glsTemp.rtf" in the current folder, which every glossary definition
// passes through on its way between the data service and the rich-text
// boxes. The current folder may be one that others write to, so the name is
// never written through: each write makes a new file of the user's own
// (0600) beside it and renames it over the name, which replaces whatever
// stood there (a link included) without touching what a link pointed at.
// It is read only while it is a regular file.
//
// An entry's Content is text that holds the definition's RTF one character
// to a byte; the file is those bytes. (Handed over as it stands, the text
// would reach the file as its UTF-16 code units, which no word processor
// reads.)
class GlossaryFile
{
public:
    static inline const QString FileName = QStringLiteral("glsTemp.rtf");
    static QString path();

    // The bytes a Content stands for: a text's characters as bytes, other
    // values as they are.
    static automation::Variant fileBytes(const automation::Variant &content);
    // An entry's Content through the transfer library's DocFromVariant.
    // False (with the reason) when the library or the rename fails.
    static bool writeContent(const automation::Object &aids, const automation::Variant &content,
                             QString *error = nullptr);
    // RTF bytes as the editor gives them.
    static bool writeBytes(const QByteArray &rtf, QString *error = nullptr);

    // Whether the name is a regular file now (no link, no folder).
    static bool isRegularFile();
    // The file's bytes, opened without following a link; nothing when it
    // is missing or no regular file.
    static std::optional<QByteArray> readBytes();
    // The file through the transfer library's DocToVariant, as the text an
    // entry's Content holds; throws when it is no regular file.
    static automation::Variant readContent(const automation::Object &aids);
};

} // namespace vellum
