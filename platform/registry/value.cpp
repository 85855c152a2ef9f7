#include "platform/registry/value.h"

#include "platform/registry/error.h"

namespace registry {

namespace {

[[noreturn]] void wrongType(ValueType has, ValueType wanted)
{
    throw Error(Error::Kind::WrongType, QStringLiteral("The registry value is a %1 value, not a %2 value")
                                            .arg(valueTypeName(has), valueTypeName(wanted)));
}

} // namespace

Value Value::dword(quint32 number)
{
    Value v;
    v.m_data = number;
    return v;
}

Value Value::binary(const QByteArray &bytes)
{
    Value v;
    v.m_data = bytes;
    return v;
}

const QString &Value::toString() const
{
    if (const auto *text = std::get_if<QString>(&m_data))
        return *text;
    wrongType(type(), ValueType::String);
}

quint32 Value::toDWord() const
{
    if (const auto *number = std::get_if<quint32>(&m_data))
        return *number;
    wrongType(type(), ValueType::DWord);
}

const QByteArray &Value::toBinary() const
{
    if (const auto *bytes = std::get_if<QByteArray>(&m_data))
        return *bytes;
    wrongType(type(), ValueType::Binary);
}

QString valueTypeName(ValueType type)
{
    switch (type) {
    case ValueType::String:
        return QStringLiteral("string");
    case ValueType::DWord:
        return QStringLiteral("dword");
    case ValueType::Binary:
        return QStringLiteral("binary");
    }
    return QString();
}

} // namespace registry
