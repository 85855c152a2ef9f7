#pragma once

#include "platform/ado/sqltoken.h"
#include "platform/automation/variant.h"

#include <QRegularExpression>
#include <QString>

namespace ado {

// A search criterion of Recordset::Find: one column, a comparison and a
// literal ("Id = 5", "Title = 'Smith'", "Start >= #2024-01-31#",
// "Name LIKE 'A*'"). Text compares without regard to case.
class FindCriterion
{
public:
    // Throws automation::Error for a text that is not such a criterion.
    static FindCriterion parse(const QString &criteria);

    const QString &column() const { return m_column; }
    // Whether a value meets the criterion; throws a type mismatch when the
    // literal cannot be compared with a value of that type.
    bool matches(const automation::Variant &value) const;

private:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Like };
    static Op operatorOf(const QString &criteria, const SqlToken &token);
    static automation::Variant literalOf(const QString &criteria, const QList<SqlToken> &tokens);

    QString m_column;
    Op m_op = Op::Equal;
    automation::Variant m_literal;
    QRegularExpression m_like;
    // The literal as a number, once, for numeric comparisons.
    mutable bool m_numberKnown = false;
    mutable bool m_numberValid = false;
    mutable double m_number = 0;
};

} // namespace ado
