#pragma once

#include <QString>
#include <QStringList>

namespace vellum {

// The viewer's command line as the navigator writes it: item id, parent id,
// list kind and, for the maintenance user, a fourth word for development
// mode ("Vellum.exe 12 3 DOCUMENT", "Vellum.exe 5 2 TEMPLATE DEVELOPER").
struct CommandLine
{
    enum class Form {
        None,    // no words: development mode without an item
        Item,    // an item to show
        Unusable // one or two words, or ids that are not decimal integers
    };

    Form form = Form::None;
    qint32 itemId = 0;
    qint32 parentId = 0;
    // The third word, unchanged; compared case-sensitively by the window.
    QString kind;
    // Only with exactly four words, the fourth being "DEVELOPER" or
    // "DEVELOPER=QUOVIT"; no words at all is development mode too.
    bool developmentMode = false;

    static inline const QString Template = QStringLiteral("TEMPLATE");
    static inline const QString Document = QStringLiteral("DOCUMENT");

    // The words after the program's name.
    static CommandLine parse(const QStringList &words);
};

} // namespace vellum
