#pragma once

#include "platform/automation/boolean.h"
#include "platform/automation/currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <type_traits>
#include <variant>

namespace automation {

class Dispatch;
using ObjectRef = std::shared_ptr<Dispatch>;

// The value that crosses every automation call: what the platform's variant
// holds, with 16-bit and 32-bit integers kept apart (callers pick behaviour
// by the integer's width) and booleans held as the 16-bit value True = -1.
class Variant
{
public:
    // The numbers are the platform's type codes, so a caller testing the type
    // of a value reads the values it expects.
    enum class Type : quint16 {
        Empty = 0,
        Null = 1,
        Int16 = 2,
        Int32 = 3,
        Double = 5,
        Currency = 6,
        Date = 7,
        String = 8,
        Object = 9,
        Error = 10,
        Bool = 11,
        Bytes = 0x2011, // array of bytes
    };

    static constexpr qint16 True = -1;
    static constexpr qint16 False = 0;
    // The error code of an optional argument the caller left out.
    static constexpr qint32 ParamNotFound = static_cast<qint32>(0x80020004);

    Variant() = default; // Empty
    Variant(qint16 v) : m_type(Type::Int16), m_data(qint64(v)) {}
    Variant(qint32 v) : m_type(Type::Int32), m_data(qint64(v)) {}
    Variant(bool v) : m_type(Type::Bool), m_data(qint64(v ? True : False)) {}
    // Keeps the 16-bit value as given, also one other than True and False.
    Variant(Boolean v) : m_type(Type::Bool), m_data(qint64(v.value())) {}
    Variant(double v) : m_type(Type::Double), m_data(v) {}
    Variant(const QString &v) : m_type(Type::String), m_data(v) {}
    Variant(QString &&v) : m_type(Type::String), m_data(std::move(v)) {}
    Variant(const char *v) : Variant(QString::fromUtf8(v)) {}
    Variant(const char16_t *v) : Variant(QString::fromUtf16(v)) {}
    Variant(char *v) : Variant(static_cast<const char *>(v)) {}
    // Any other pointer would silently become a boolean: refuse it.
    // clang-format off (its version 14 does not know requires clauses)
    template <typename T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char> && !std::is_same_v<std::remove_cv_t<T>, char16_t>) Variant(T *)
    = delete;
    // clang-format on
    Variant(Currency v) : m_type(Type::Currency), m_data(v.scaled()) {}
    Variant(const QDateTime &v) : Variant(fromDateTime(v)) {}
    Variant(QDate v) : Variant(fromDate(v)) {}
    Variant(const QByteArray &v) : m_type(Type::Bytes), m_data(v) {}
    Variant(ObjectRef v) : m_type(Type::Object), m_data(std::move(v)) {}
    Variant(std::nullptr_t) : m_type(Type::Object), m_data(ObjectRef()) {} // Nothing

    static Variant null();
    static Variant missing();
    static Variant error(qint32 code);
    static Variant currency(qint64 scaledBy10000);
    static Variant date(double dayNumber);
    static Variant fromDateTime(const QDateTime &dt);
    static Variant fromDate(const QDate &d);

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Type::Empty; }
    bool isNull() const { return m_type == Type::Null; }
    bool isMissing() const { return m_type == Type::Error && std::get<qint64>(m_data) == ParamNotFound; }
    bool isObject() const { return m_type == Type::Object; }
    bool isNothing() const { return m_type == Type::Object && !std::get<ObjectRef>(m_data); }
    bool isNumeric() const;
    bool isEmptyOrNull() const { return isEmpty() || isNull(); }

    // Conversions as the platform makes them; each throws automation::Error
    // (type mismatch, overflow, invalid use of Null) where it would fail.
    qint16 toInt16() const;
    qint32 toInt32() const;
    double toDouble() const;
    qint64 toCurrency() const; // scaled by 10000
    bool toBool() const;       // any non-zero number is True
    qint16 toBoolValue() const { return toBool() ? True : False; }
    // A boolean keeps its 16-bit value; any other value becomes True or False.
    Boolean toBoolean() const;
    double toDate() const; // day number, day 0 = 30 December 1899
    QDateTime toDateTime() const;
    QString toString() const;
    QByteArray toBytes() const;
    ObjectRef toObject() const; // Nothing is allowed; any non-object fails
    qint32 errorCode() const;

    // Raw access without conversion, for callers that checked the type.
    qint64 rawInteger() const { return std::get<qint64>(m_data); }
    double rawDouble() const { return std::get<double>(m_data); }

    // Strict identity of type and value (objects by reference).
    bool operator==(const Variant &other) const;

    // Day numbers of the platform's dates.
    static double dayNumberFromDateTime(const QDateTime &dt);
    static QDateTime dateTimeFromDayNumber(double days);

    // A readable form for tests and logs: "Int16(5)", "String(\"a\")" ...
    QString debugText() const;

private:
    Type m_type = Type::Empty;
    std::variant<std::monostate, qint64, double, QString, QByteArray, ObjectRef> m_data;
};

// Parses a text as the platform's number conversion does: blanks around the
// number are trimmed; anything else not numeric fails.
bool parseNumber(const QString &text, double *out);

} // namespace automation
