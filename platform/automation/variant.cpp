#include "platform/automation/variant.h"

#include "platform/automation/error.h"

#include <QTimeZone>

#include <cmath>
#include <limits>
#include <optional>

namespace automation {

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr double kMillisPerDay = 86400000.0;

// Integers from floating values round half to even, as the platform does.
double roundForInteger(double v)
{
    return std::nearbyint(v);
}

template <typename T>
T checkedInteger(double v)
{
    if (std::isnan(v))
        throw Error::overflow();
    const double r = roundForInteger(v);
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        throw Error::overflow();
    return static_cast<T>(r);
}

template <typename T>
T checkedInteger(qint64 v)
{
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw Error::overflow();
    return static_cast<T>(v);
}

QString trimBlanks(const QString &text)
{
    // Blanks are spaces and tabs; other characters are part of the text.
    qsizetype b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\t'))
        ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    return text.mid(b, e - b);
}

QString formatDouble(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    // Qt writes exponents as e+06; the platform writes E+06 only beyond 15 digits.
    return s.replace(QLatin1Char('e'), QLatin1Char('E'));
}

// The day number of a date or time written as text, or nothing.
std::optional<double> parseDateText(const QString &text)
{
    const QString t = trimBlanks(text);
    static const char *const formats[] = {
        "yyyy-MM-dd hh:mm:ss",
        "yyyy-MM-dd hh:mm",
        "yyyy-MM-dd",
        "yyyy-MM-ddThh:mm:ss",
        "yyyy-MM-ddThh:mm:ss.zzz",
        "d/M/yyyy hh:mm:ss",
        "d/M/yyyy",
        "hh:mm:ss",
        "hh:mm",
    };
    for (const char *f : formats) {
        const QString format = QString::fromLatin1(f);
        if (format.startsWith(QLatin1String("hh"))) {
            const QTime time = QTime::fromString(t, format);
            if (time.isValid())
                return time.msecsSinceStartOfDay() / kMillisPerDay;
            continue;
        }
        const QDateTime dt = QDateTime::fromString(t, format);
        if (dt.isValid())
            return Variant::dayNumberFromDateTime(dt);
    }
    return std::nullopt;
}

} // namespace

bool parseNumber(const QString &text, double *out)
{
    const QString t = trimBlanks(text);
    if (t.isEmpty())
        return false;
    // Only plain decimal notation: sign, digits, one point, an exponent.
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (t[i] == u'+' || t[i] == u'-')
        ++i;
    bool digits = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        bool expDigits = false;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

Variant Variant::null()
{
    Variant v;
    v.m_type = Type::Null;
    return v;
}

Variant Variant::missing()
{
    return error(ParamNotFound);
}

Variant Variant::error(qint32 code)
{
    Variant v;
    v.m_type = Type::Error;
    v.m_data = qint64(code);
    return v;
}

Variant Variant::currency(qint64 scaledBy10000)
{
    Variant v;
    v.m_type = Type::Currency;
    v.m_data = scaledBy10000;
    return v;
}

Variant Variant::date(double dayNumber)
{
    Variant v;
    v.m_type = Type::Date;
    v.m_data = dayNumber;
    return v;
}

Variant Variant::fromDateTime(const QDateTime &dt)
{
    return date(dayNumberFromDateTime(dt));
}

Variant Variant::fromDate(const QDate &d)
{
    return date(double(kDayZero.daysTo(d)));
}

double Variant::dayNumberFromDateTime(const QDateTime &dt)
{
    const double days = double(kDayZero.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / kMillisPerDay;
    // Before day 0 the time of day still counts forward from midnight: the
    // platform keeps it as the absolute fraction.
    return days < 0 ? days - frac : days + frac;
}

QDateTime Variant::dateTimeFromDayNumber(double days)
{
    const double whole = std::trunc(days);
    const double frac = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(frac * kMillisPerDay));
    qint64 day = qint64(whole);
    if (ms >= qint64(kMillisPerDay)) {
        ms -= qint64(kMillisPerDay);
        day += days < 0 ? -1 : 1;
    }
    return QDateTime(kDayZero.addDays(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

bool Variant::isNumeric() const
{
    switch (m_type) {
    case Type::Int16:
    case Type::Int32:
    case Type::Double:
    case Type::Currency:
    case Type::Bool:
    case Type::Empty:
        return true;
    case Type::String: {
        double d;
        return parseNumber(std::get<QString>(m_data), &d);
    }
    default:
        return false;
    }
}

double Variant::toDouble() const
{
    switch (m_type) {
    case Type::Empty:
        return 0;
    case Type::Null:
        throw Error::invalidUseOfNull();
    case Type::Int16:
    case Type::Int32:
    case Type::Bool:
        return double(std::get<qint64>(m_data));
    case Type::Currency:
        return double(std::get<qint64>(m_data)) / 10000.0;
    case Type::Double:
    case Type::Date:
        return std::get<double>(m_data);
    case Type::String: {
        double d;
        if (!parseNumber(std::get<QString>(m_data), &d))
            throw Error::typeMismatch();
        return d;
    }
    default:
        throw Error::typeMismatch();
    }
}

qint16 Variant::toInt16() const
{
    switch (m_type) {
    case Type::Int16:
    case Type::Int32:
    case Type::Bool:
        return checkedInteger<qint16>(std::get<qint64>(m_data));
    default:
        return checkedInteger<qint16>(toDouble());
    }
}

qint32 Variant::toInt32() const
{
    switch (m_type) {
    case Type::Int16:
    case Type::Int32:
    case Type::Bool:
        return checkedInteger<qint32>(std::get<qint64>(m_data));
    default:
        return checkedInteger<qint32>(toDouble());
    }
}

qint64 Variant::toCurrency() const
{
    if (m_type == Type::Currency)
        return std::get<qint64>(m_data);
    const double v = toDouble() * 10000.0;
    if (std::fabs(v) > 9.2e18)
        throw Error::overflow();
    return qint64(std::nearbyint(v));
}

bool Variant::toBool() const
{
    switch (m_type) {
    case Type::Empty:
        return false;
    case Type::Null:
        throw Error::invalidUseOfNull();
    case Type::String: {
        const QString t = trimBlanks(std::get<QString>(m_data));
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return toDouble() != 0;
    }
    default:
        return toDouble() != 0;
    }
}

Boolean Variant::toBoolean() const
{
    if (m_type == Type::Bool)
        return Boolean::fromValue(qint16(std::get<qint64>(m_data)));
    return Boolean(toBool());
}

double Variant::toDate() const
{
    switch (m_type) {
    case Type::Date:
        return std::get<double>(m_data);
    case Type::String:
        if (const std::optional<double> d = parseDateText(std::get<QString>(m_data)))
            return *d;
        return toDouble();
    default:
        return toDouble();
    }
}

QDateTime Variant::toDateTime() const
{
    return dateTimeFromDayNumber(toDate());
}

QString Variant::toString() const
{
    switch (m_type) {
    case Type::Empty:
        return QString();
    case Type::Null:
        throw Error::invalidUseOfNull();
    case Type::Int16:
    case Type::Int32:
        return QString::number(std::get<qint64>(m_data));
    case Type::Bool:
        return std::get<qint64>(m_data) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Double:
        return formatDouble(std::get<double>(m_data));
    case Type::Currency: {
        const qint64 c = std::get<qint64>(m_data);
        QString s = QString::number(double(c) / 10000.0, 'f', 4);
        while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
            s.chop(1);
        return s;
    }
    case Type::Date: {
        const double d = std::get<double>(m_data);
        const QDateTime dt = dateTimeFromDayNumber(d);
        const bool hasTime = dt.time() != QTime(0, 0);
        if (std::trunc(d) == 0 && hasTime)
            return dt.time().toString(QStringLiteral("hh:mm:ss"));
        return hasTime ? dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                       : dt.date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    case Type::String:
        return std::get<QString>(m_data);
    case Type::Bytes: {
        // A byte array read as text holds UTF-16 units, two bytes each.
        const QByteArray &b = std::get<QByteArray>(m_data);
        return QString(reinterpret_cast<const QChar *>(b.constData()), b.size() / 2);
    }
    default:
        throw Error::typeMismatch();
    }
}

QByteArray Variant::toBytes() const
{
    switch (m_type) {
    case Type::Bytes:
        return std::get<QByteArray>(m_data);
    case Type::Empty:
        return QByteArray();
    case Type::Null:
        throw Error::invalidUseOfNull();
    case Type::String: {
        const QString &s = std::get<QString>(m_data);
        return QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    }
    default:
        throw Error::typeMismatch();
    }
}

ObjectRef Variant::toObject() const
{
    if (m_type != Type::Object)
        throw Error(Error::ObjectRequired, QString(), QStringLiteral("Object required"));
    return std::get<ObjectRef>(m_data);
}

qint32 Variant::errorCode() const
{
    if (m_type != Type::Error)
        throw Error::typeMismatch();
    return qint32(std::get<qint64>(m_data));
}

bool Variant::operator==(const Variant &other) const
{
    return m_type == other.m_type && m_data == other.m_data;
}

QString Variant::debugText() const
{
    switch (m_type) {
    case Type::Empty:
        return QStringLiteral("Empty");
    case Type::Null:
        return QStringLiteral("Null");
    case Type::Int16:
        return QStringLiteral("Int16(%1)").arg(rawInteger());
    case Type::Int32:
        return QStringLiteral("Int32(%1)").arg(rawInteger());
    case Type::Bool:
        return QStringLiteral("Bool(%1)").arg(rawInteger());
    case Type::Double:
        return QStringLiteral("Double(%1)").arg(toString());
    case Type::Currency:
        return QStringLiteral("Currency(%1)").arg(toString());
    case Type::Date:
        return QStringLiteral("Date(%1)").arg(toString());
    case Type::String:
        return QStringLiteral("String(\"%1\")").arg(std::get<QString>(m_data));
    case Type::Bytes:
        return QStringLiteral("Bytes(%1)").arg(std::get<QByteArray>(m_data).size());
    case Type::Object:
        return isNothing() ? QStringLiteral("Nothing") : QStringLiteral("Object");
    case Type::Error:
        return QStringLiteral("Error(0x%1)").arg(quint32(rawInteger()), 8, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace automation
