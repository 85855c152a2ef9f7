#pragma once

#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>
#include <vector>

namespace automation {

// What a server library publishes about itself, as the platform's type
// library does: its name, id, version and locale, its creatable classes with
// their class ids and default (dual) interfaces in the library's order, and
// its enumerations with every value. Registration writes the ids into the
// registry; clients find classes and constants here by name.
class TypeLibrary
{
public:
    struct Class
    {
        QString name; // "clsType"
        QUuid classId;
        QString interfaceName; // "_clsType"
        QUuid interfaceId;
        // The library's application object, whose members clients able to do
        // so call without creating it.
        bool applicationObject = false;
        // The outgoing interface its objects raise events on ("__ctlName"),
        // when they raise any.
        QString eventInterfaceName = {};
        QUuid eventInterfaceId = {};
    };

    struct EnumValue
    {
        QString name; // "envZYNFolderDocument"
        qint32 value;
    };

    struct Enumeration
    {
        QString name; // "entZYNFolderType"
        QUuid id;
        std::vector<EnumValue> values;

        std::optional<qint32> value(QStringView valueName) const;
    };

    // Another type library this one refers to ("stdole" 2.0).
    struct Import
    {
        QString name;
        quint16 versionMajor;
        quint16 versionMinor;
    };

    TypeLibrary(QString name, QUuid id, quint16 versionMajor, quint16 versionMinor, quint32 locale,
                std::vector<Class> classes, std::vector<Enumeration> enumerations = {},
                std::vector<Import> imports = {});

    const QString &name() const { return m_name; }
    const QUuid &id() const { return m_id; }
    quint16 versionMajor() const { return m_versionMajor; }
    quint16 versionMinor() const { return m_versionMinor; }
    // "150.0"
    QString versionText() const;
    quint32 locale() const { return m_locale; }
    const std::vector<Class> &classes() const { return m_classes; }
    const std::vector<Enumeration> &enumerations() const { return m_enumerations; }
    const std::vector<Import> &imports() const { return m_imports; }

    // Lookups by name compare without regard to case, as clients' names do.
    const Class *findClass(QStringView name) const;
    const Class *findClass(const QUuid &classId) const;
    const Class *findClassByInterface(const QUuid &interfaceId) const;
    const Enumeration *findEnumeration(QStringView name) const;
    // A value of any of the enumerations by its name.
    std::optional<qint32> enumValue(QStringView valueName) const;
    // "Quarry.clsType": the library's name, a point and the class's name.
    QString progId(const Class &cls) const;

private:
    QString m_name;
    QUuid m_id;
    quint16 m_versionMajor;
    quint16 m_versionMinor;
    quint32 m_locale;
    std::vector<Class> m_classes;
    std::vector<Enumeration> m_enumerations;
    std::vector<Import> m_imports;
};

} // namespace automation
