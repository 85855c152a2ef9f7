#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <optional>

namespace automation {

// A parameter as a member table declares it: its name, which named
// arguments use, and for an optional parameter the value that a caller who
// leaves it out passes. In a table: {"strTableName", Param("lngId", 0)}.
class Param
{
public:
    Param(const char *name) : m_name(QString::fromUtf8(name)) {}
    Param(QString name) : m_name(std::move(name)) {}
    Param(QString name, Variant defaultValue) : m_name(std::move(name)), m_default(std::move(defaultValue)) {}

    const QString &name() const { return m_name; }
    const std::optional<Variant> &defaultValue() const { return m_default; }

private:
    QString m_name;
    std::optional<Variant> m_default;
};

} // namespace automation
