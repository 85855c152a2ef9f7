#include "platform/automation/classinfo.h"

#include "platform/automation/typelibrary.h"

#include <stdexcept>

namespace automation {

namespace {

[[noreturn]] void tableError(const QString &className, const QString &member, const char *what)
{
    throw std::logic_error("member table of " + className.toStdString() + ": " + member.toStdString() + " " + what);
}

const Member *&accessor(ClassInfo::Entry &e, MemberKind kind)
{
    switch (kind) {
    case MemberKind::Method:
        return e.method;
    case MemberKind::Get:
        return e.get;
    case MemberKind::Let:
        return e.let;
    case MemberKind::Set:
        return e.set;
    }
    return e.method;
}

} // namespace

const Member *ClassInfo::Entry::select(CallKinds kinds) const
{
    if (kinds.testFlag(MemberKind::Method) && method)
        return method;
    if (kinds.testFlag(MemberKind::Get) && get)
        return get;
    if (kinds.testFlag(MemberKind::Set) && set)
        return set;
    if (kinds.testFlag(MemberKind::Let) && let)
        return let;
    return nullptr;
}

ClassInfo::ClassInfo(const TypeLibrary &library, QStringView className, std::vector<Member> members,
                     std::vector<Interface> interfaces)
    : m_members(std::move(members)), m_interfaces(std::move(interfaces))
{
    const TypeLibrary::Class *cls = library.findClass(className);
    if (!cls)
        tableError(className.toString(), library.name(), "does not publish this class");
    m_name = cls->name;
    m_progId = library.progId(*cls);
    m_classId = cls->classId;
    m_interfaceId = cls->interfaceId;
    build();
}

ClassInfo::ClassInfo(QString className, std::vector<Member> members, std::vector<Interface> interfaces)
    : m_name(className), m_progId(std::move(className)), m_members(std::move(members)),
      m_interfaces(std::move(interfaces))
{
    build();
}

void ClassInfo::build()
{
    m_entries.reserve(m_members.size());
    // First the ids the table gives, so that automatic numbers avoid them.
    for (Member &m : m_members) {
        int index = m_names.find(m.name());
        if (index < 0) {
            index = int(m_entries.size());
            m_names.insert(m.name(), index);
            m_entries.push_back(Entry{m.name(), DispIdUnknown});
        }
        Entry &e = m_entries[std::size_t(index)];
        if (m.hasOwnId()) {
            if (e.id != DispIdUnknown && e.id != m.dispId())
                tableError(m_name, m.name(), "has two dispatch ids");
            e.id = m.dispId();
        }
        const Member *&slot = accessor(e, m.kind());
        if (slot)
            tableError(m_name, m.name(), "is declared twice");
        slot = &m;
        if (e.method && (e.get || e.let || e.set))
            tableError(m_name, m.name(), "is both a method and a property");
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == DispIdUnknown)
            continue;
        if (!m_ids.emplace(m_entries[i].id, int(i)).second)
            tableError(m_name, m_entries[i].name, "has the dispatch id of another member");
    }
    DispId next = DispIdFirstAutomatic;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        if (e.id != DispIdUnknown)
            continue;
        while (m_ids.count(next))
            ++next;
        e.id = next++;
        m_ids.emplace(e.id, int(i));
    }
    // The entries point into m_members, which keeps its size from here on.
    for (Member &m : m_members)
        m.m_id = m_entries[std::size_t(m_names.find(m.name()))].id;
}

const ClassInfo::Entry *ClassInfo::entryOfOwnId(DispId id) const
{
    const auto it = m_ids.find(id);
    return it == m_ids.end() ? nullptr : &m_entries[std::size_t(it->second)];
}

std::optional<DispId> ClassInfo::idOfName(QAnyStringView name) const
{
    const Entry *e = entry(name);
    if (!e)
        return std::nullopt;
    return e->id;
}

void *ClassInfo::queryInterface(Dispatch &self, const QUuid &interfaceId) const
{
    for (const Interface &i : m_interfaces) {
        if (i.id == interfaceId)
            return i.cast(self);
    }
    return nullptr;
}

} // namespace automation
