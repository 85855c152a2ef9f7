#include "platform/ado/findcriterion.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/sqltokenizer.h"

namespace ado {

using automation::Variant;

namespace {

const QString kSource = QStringLiteral("ado.Recordset");

automation::Error bad(const QString &criteria)
{
    return AdoError::arguments(kSource, QStringLiteral("The search criterion \"%1\" is not understood.").arg(criteria));
}

QString likePattern(const QString &pattern)
{
    QString rx;
    for (QChar c : pattern) {
        if (c == u'*' || c == u'%')
            rx += QLatin1String(".*");
        else if (c == u'?' || c == u'_')
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression::anchoredPattern(rx);
}

} // namespace

FindCriterion::Op FindCriterion::operatorOf(const QString &criteria, const SqlToken &token)
{
    const QString op = token.text(criteria).toString().toLower();
    if (op == QLatin1String("="))
        return Op::Equal;
    if (op == QLatin1String("<>") || op == QLatin1String("!="))
        return Op::NotEqual;
    if (op == QLatin1String("<"))
        return Op::Less;
    if (op == QLatin1String("<="))
        return Op::LessEqual;
    if (op == QLatin1String(">"))
        return Op::Greater;
    if (op == QLatin1String(">="))
        return Op::GreaterEqual;
    if (op == QLatin1String("like"))
        return Op::Like;
    throw bad(criteria);
}

Variant FindCriterion::literalOf(const QString &criteria, const QList<SqlToken> &tokens)
{
    // Everything after the operator: #date#, 'text', "text", Null or a number.
    const QString rest = criteria.mid(tokens[2].begin).trimmed();
    const SqlToken &value = tokens[2];
    if (rest.size() >= 2 && rest.startsWith(u'#') && rest.endsWith(u'#')) {
        try {
            return Variant::date(Variant(rest.mid(1, rest.size() - 2)).toDate());
        } catch (const automation::Error &) {
            throw bad(criteria);
        }
    }
    if (tokens.size() == 3 && value.kind == SqlToken::String)
        return Variant(SqlTokenizer::stringValue(criteria, value));
    if (tokens.size() == 3 && value.kind == SqlToken::QuotedName && value.text(criteria).startsWith(u'"'))
        return Variant(SqlTokenizer::identifier(criteria, value));
    if (tokens.size() == 3 && value.isWord(criteria, QLatin1StringView("null")))
        return Variant::null();
    double number = 0;
    if (!automation::parseNumber(rest, &number) && !automation::parseNumber(QString(rest).remove(u' '), &number))
        throw bad(criteria);
    return Variant(number);
}

FindCriterion FindCriterion::parse(const QString &criteria)
{
    const QList<SqlToken> tokens = SqlTokenizer::tokenize(criteria);
    if (tokens.size() < 3)
        throw bad(criteria);
    FindCriterion c;
    if (tokens[0].kind != SqlToken::Word && tokens[0].kind != SqlToken::QuotedName)
        throw bad(criteria);
    c.m_column = SqlTokenizer::identifier(criteria, tokens[0]);
    c.m_op = operatorOf(criteria, tokens[1]);
    c.m_literal = literalOf(criteria, tokens);
    if (c.m_op == Op::Like) {
        if (c.m_literal.type() != Variant::Type::String)
            throw bad(criteria);
        c.m_like = QRegularExpression(likePattern(c.m_literal.toString()), QRegularExpression::CaseInsensitiveOption);
    }
    if (c.m_literal.isNull() && c.m_op != Op::Equal && c.m_op != Op::NotEqual)
        throw bad(criteria);
    return c;
}

bool FindCriterion::matches(const Variant &value) const
{
    if (m_literal.isNull())
        return (m_op == Op::Equal) == value.isNull();
    if (value.isEmptyOrNull())
        return false;

    int order = 0;
    switch (value.type()) {
    case Variant::Type::String: {
        const QString text = value.toString();
        if (m_op == Op::Like)
            return m_like.match(text).hasMatch();
        order = text.compare(m_literal.toString(), Qt::CaseInsensitive);
        break;
    }
    case Variant::Type::Int16:
    case Variant::Type::Int32:
    case Variant::Type::Double:
    case Variant::Type::Currency:
    case Variant::Type::Bool:
    case Variant::Type::Date: {
        if (m_op == Op::Like)
            return m_like.match(value.toString()).hasMatch();
        if (!m_numberKnown) {
            m_numberKnown = true;
            try {
                m_number = value.type() == Variant::Type::Date ? m_literal.toDate() : m_literal.toDouble();
                m_numberValid = true;
            } catch (const automation::Error &) {
                m_numberValid = false;
            }
        }
        if (!m_numberValid)
            throw automation::Error::typeMismatch(QStringLiteral("ado.Recordset"));
        const double v = value.toDouble();
        order = v < m_number ? -1 : (v > m_number ? 1 : 0);
        break;
    }
    default:
        return false;
    }
    switch (m_op) {
    case Op::Equal:
        return order == 0;
    case Op::NotEqual:
        return order != 0;
    case Op::Less:
        return order < 0;
    case Op::LessEqual:
        return order <= 0;
    case Op::Greater:
        return order > 0;
    case Op::GreaterEqual:
        return order >= 0;
    case Op::Like:
        return false;
    }
    return false;
}

} // namespace ado
