#pragma once

#include "platform/ado/enums.h"
#include "platform/ado/sqltoken.h"

#include <QList>
#include <QString>

namespace ado {

// The suite writes its SQL in the Jet dialect. The few places where an
// engine would reject such a text or answer it differently are rewritten
// here, before the driver sees the text; everything else passes unchanged.
//
//  - "Delete * From t ..." becomes "Delete From t ...".
//  - Null sorts before every value in ascending order and after them in
//    descending order; engines that sort it the other way (PostgreSQL) get
//    explicit NULLS FIRST / NULLS LAST on the top-level ORDER BY items.
//
// Comparing and sorting text without regard to case is the schema's work
// (collations on the text columns), not the rewriter's.
class JetDialect
{
public:
    static QString rewrite(const QString &sql, Engine engine);

    // The text rewritten with its tokens, for a caller that reads it on:
    // most texts pass unchanged, and their tokens are read once.
    struct Rewritten
    {
        QString text;
        QList<SqlToken> tokens; // of text
    };
    static Rewritten rewriteTokenized(const QString &sql, Engine engine);
};

} // namespace ado
