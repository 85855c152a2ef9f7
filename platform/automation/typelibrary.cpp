#include "platform/automation/typelibrary.h"

#include <set>
#include <stdexcept>

namespace automation {

std::optional<qint32> TypeLibrary::Enumeration::value(QStringView valueName) const
{
    for (const EnumValue &v : values) {
        if (valueName.compare(v.name, Qt::CaseInsensitive) == 0)
            return v.value;
    }
    return std::nullopt;
}

TypeLibrary::TypeLibrary(QString name, QUuid id, quint16 versionMajor, quint16 versionMinor, quint32 locale,
                         std::vector<Class> classes, std::vector<Enumeration> enumerations, std::vector<Import> imports)
    : m_name(std::move(name)), m_id(id), m_versionMajor(versionMajor), m_versionMinor(versionMinor), m_locale(locale),
      m_classes(std::move(classes)), m_enumerations(std::move(enumerations)), m_imports(std::move(imports))
{
    // An id given twice would make registration overwrite one class with
    // another: refuse such a description outright.
    std::set<QUuid> ids{m_id};
    for (const Class &c : m_classes) {
        if (!ids.insert(c.classId).second || !ids.insert(c.interfaceId).second)
            throw std::logic_error("type library " + m_name.toStdString() + " repeats an id at " + c.name.toStdString());
    }
    for (const Enumeration &e : m_enumerations) {
        if (!ids.insert(e.id).second)
            throw std::logic_error("type library " + m_name.toStdString() + " repeats an id at " + e.name.toStdString());
    }
}

QString TypeLibrary::versionText() const
{
    return QStringLiteral("%1.%2").arg(m_versionMajor).arg(m_versionMinor);
}

const TypeLibrary::Class *TypeLibrary::findClass(QStringView name) const
{
    for (const Class &c : m_classes) {
        if (name.compare(c.name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const TypeLibrary::Class *TypeLibrary::findClass(const QUuid &classId) const
{
    for (const Class &c : m_classes) {
        if (c.classId == classId)
            return &c;
    }
    return nullptr;
}

const TypeLibrary::Class *TypeLibrary::findClassByInterface(const QUuid &interfaceId) const
{
    for (const Class &c : m_classes) {
        if (c.interfaceId == interfaceId)
            return &c;
    }
    return nullptr;
}

const TypeLibrary::Enumeration *TypeLibrary::findEnumeration(QStringView name) const
{
    for (const Enumeration &e : m_enumerations) {
        if (name.compare(e.name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

std::optional<qint32> TypeLibrary::enumValue(QStringView valueName) const
{
    for (const Enumeration &e : m_enumerations) {
        if (auto v = e.value(valueName))
            return v;
    }
    return std::nullopt;
}

QString TypeLibrary::progId(const Class &cls) const
{
    return m_name + u'.' + cls.name;
}

} // namespace automation
