#pragma once

#include <QString>
#include <QStringView>

namespace ado {

// One lexical piece of an SQL text, located by its offsets into the text.
struct SqlToken
{
    enum Kind {
        Word,       // keyword or bare identifier
        QuotedName, // "name", [name] or `name`
        String,     // 'text'
        Number,
        Symbol,    // operators and punctuation, one token each
        Parameter, // ?
    };

    Kind kind = Word;
    qsizetype begin = 0;
    qsizetype end = 0;
    int depth = 0; // parentheses around the token; a parenthesis itself counts as outside

    QStringView text(const QString &sql) const { return QStringView(sql).mid(begin, end - begin); }
    bool isWord(const QString &sql, QLatin1StringView word) const
    {
        // Case folding keeps each character one UTF-16 unit here.
        return kind == Word && end - begin == word.size() && text(sql).compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(const QString &sql, QLatin1StringView symbol) const { return kind == Symbol && text(sql) == symbol; }
};

} // namespace ado
