#pragma once

#include <QString>
#include <QStringList>

namespace wordhelpers {

// Delimited texts as the viewer keeps them: bookmark names joined by "#",
// multi-line field values split at their delimiter.
class TextLists
{
public:
    // The parts of text between separators (an empty separator is ","),
    // empty parts included; a trailing separator adds no empty part, and an
    // empty text gives no part. After each separator found the text goes on
    // one character after where it was found: with a separator of several
    // characters the rest of the separator begins the next part.
    static QStringList SplitText(const QString &text, const QString &separator);
    // The strings in order, the separator between them; a string that would
    // follow an empty beginning gets no separator before it, so empty
    // leading entries leave no trace ("", "b" gives "b").
    static QString JoinText(const QStringList &list, const QString &separator);
};

} // namespace wordhelpers
