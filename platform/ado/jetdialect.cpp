#include "platform/ado/jetdialect.h"

#include "platform/ado/sqltokenizer.h"

#include <QList>

namespace ado {

namespace {

bool isWord(const QString &sql, const SqlToken &t, const char *word)
{
    return t.isWord(sql, QLatin1StringView(word));
}

// Insertions into the text, applied from the end so that offsets stay valid.
struct Edit
{
    qsizetype at;
    qsizetype removed;
    QString inserted;
};

void nullOrdering(const QString &sql, const QList<SqlToken> &tokens, QList<Edit> &edits)
{
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].depth != 0 || !isWord(sql, tokens[i], "order") || !isWord(sql, tokens[i + 1], "by"))
            continue;
        qsizetype start = i + 2;
        qsizetype j = start;
        auto closeItem = [&](qsizetype end) {
            if (end <= start)
                return;
            bool hasNulls = false;
            for (qsizetype k = start; k < end; ++k) {
                if (tokens[k].depth == 0 && isWord(sql, tokens[k], "nulls"))
                    hasNulls = true;
            }
            if (hasNulls)
                return;
            const bool descending = isWord(sql, tokens[end - 1], "desc");
            edits.append(
                {tokens[end - 1].end, 0, descending ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST")});
        };
        for (; j < tokens.size(); ++j) {
            const SqlToken &t = tokens[j];
            if (t.depth != 0)
                continue;
            if (t.isSymbol(sql, QLatin1StringView(","))) {
                closeItem(j);
                start = j + 1;
                continue;
            }
            if (isWord(sql, t, "limit") || isWord(sql, t, "offset") || isWord(sql, t, "fetch") || isWord(sql, t, "for")
                || t.isSymbol(sql, QLatin1StringView(";")))
                break;
        }
        closeItem(j);
        i = j;
    }
}

} // namespace

QString JetDialect::rewrite(const QString &sql, Engine engine)
{
    return rewriteTokenized(sql, engine).text;
}

JetDialect::Rewritten JetDialect::rewriteTokenized(const QString &sql, Engine engine)
{
    QList<SqlToken> tokens = SqlTokenizer::tokenize(sql);
    QList<Edit> edits;

    if (tokens.size() >= 3 && isWord(sql, tokens[0], "delete") && tokens[1].isSymbol(sql, QLatin1StringView("*"))
        && isWord(sql, tokens[2], "from")) {
        edits.append({tokens[1].begin, tokens[2].begin - tokens[1].begin, QString()});
    }

    if (engine == Engine::PostgreSQL && !tokens.isEmpty() && isWord(sql, tokens[0], "select"))
        nullOrdering(sql, tokens, edits);

    if (edits.isEmpty())
        return {sql, std::move(tokens)};
    QString text = sql;
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at > b.at; });
    for (const Edit &e : edits)
        text.replace(e.at, e.removed, e.inserted);
    tokens = SqlTokenizer::tokenize(text);
    return {std::move(text), std::move(tokens)};
}

} // namespace ado
