#include "platform/ado/sqltokenizer.h"

namespace ado {

namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Two-character operators that must stay one token.
bool isPair(QChar a, QChar b)
{
    static const char16_t *const pairs[] = {u"<=", u">=", u"<>", u"!=", u"||", u"::", u"=="};
    for (const char16_t *p : pairs) {
        if (a == QChar(p[0]) && b == QChar(p[1]))
            return true;
    }
    return false;
}

} // namespace

QList<SqlToken> SqlTokenizer::tokenize(const QString &sql)
{
    QList<SqlToken> tokens;
    const qsizetype n = sql.size();
    tokens.reserve(n / 4 + 8); // a token every few characters
    qsizetype i = 0;
    int depth = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
            continue;
        }
        SqlToken token;
        token.begin = i;
        token.depth = depth;
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            token.kind = c == u'\'' ? SqlToken::String : SqlToken::QuotedName;
            ++i;
            while (i < n) {
                if (sql[i] == close) {
                    // A doubled quote stands for itself (not for brackets).
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (isWordStart(c)) {
            token.kind = SqlToken::Word;
            while (i < n && isWordPart(sql[i]))
                ++i;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            token.kind = SqlToken::Number;
            while (i < n && (sql[i].isDigit() || sql[i] == u'.'))
                ++i;
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-'))
                    ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit())
                        ++i;
                }
            }
        } else if (c == u'?') {
            token.kind = SqlToken::Parameter;
            ++i;
        } else {
            token.kind = SqlToken::Symbol;
            if (c == u')') {
                depth = qMax(0, depth - 1);
                token.depth = depth;
            }
            if (i + 1 < n && isPair(c, sql[i + 1]))
                i += 2;
            else
                ++i;
            if (c == u'(')
                ++depth;
        }
        token.end = i;
        tokens.append(token);
    }
    return tokens;
}

QString SqlTokenizer::identifier(const QString &sql, const SqlToken &token)
{
    const QStringView text = token.text(sql);
    if (token.kind != SqlToken::QuotedName || text.size() < 2)
        return text.toString();
    const QChar open = text.front();
    const QChar close = open == u'[' ? QChar(u']') : open;
    QString inner = text.mid(1, text.back() == close ? text.size() - 2 : text.size() - 1).toString();
    if (open != u'[')
        inner.replace(QString(2, open), QString(open));
    return inner;
}

QString SqlTokenizer::stringValue(const QString &sql, const SqlToken &token)
{
    const QStringView text = token.text(sql);
    if (text.size() < 2)
        return QString();
    QString inner = text.mid(1, text.back() == u'\'' ? text.size() - 2 : text.size() - 1).toString();
    inner.replace(QLatin1String("''"), QLatin1String("'"));
    return inner;
}

} // namespace ado
