#include "services/quarry/documentmodel/clsavailablefieldlist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documentmodel/clsfield.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

namespace {

// Only values read from a table or a master list have a table and columns.
bool readsTable(qint32 source)
{
    return source == envZYNSourceDataBase || source == envZYNSourceMasterList;
}

} // namespace

clsAvailableFieldList::clsAvailableFieldList()
{
    setDefaults();
}

const automation::ClassInfo &clsAvailableFieldList::automationClass()
{
    using M = automation::Members<clsAvailableFieldList>;
    using L = service::ListMembers<clsAvailableFieldList>;
    using C = clsAvailableFieldList;
    static const automation::ClassInfo info(typeLibrary(), u"clsAvailableFieldList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjAvailableField"),
                                                L::remove("objAvailablefield"),
                                                L::update("objAvailablefield"),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                M::get("ReadOnly", &C::ReadOnly),
                                                M::let("ReadOnly", &C::letReadOnly),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsAvailableFieldList::setDefaults()
{
    m_readOnly = false;
}

void clsAvailableFieldList::Add(std::shared_ptr<clsAvailableField> NewobjAvailableField)
{
    quietly([&] {
        if (m_readOnly)
            return;
        if (!NewobjAvailableField)
            throw automation::Error::objectVariableNotSet();
        // The caller's id stays when it has one. Every column is written,
        // whatever the source.
        addRow(NewobjAvailableField, IdAllocation{QStringLiteral("AvailableField"), 0, true},
               [](clsAvailableField &d, ado::Recordset &rs) {
                   rs.Fields(QStringLiteral("Id")).setValue(d.Id());
                   rs.Fields(QStringLiteral("Type")).setValue(d.FieldType());
                   rs.Fields(QStringLiteral("Source")).setValue(d.Source());
                   rs.Fields(QStringLiteral("Table")).setValue(d.Table());
                   rs.Fields(QStringLiteral("Delimiter")).setValue(d.FieldDelimiter());
                   rs.Fields(QStringLiteral("Name")).setValue(d.FieldName());
                   rs.Fields(QStringLiteral("Size")).setValue(d.Size());
                   rs.Fields(QStringLiteral("InitialDisplay")).setValue(d.InitialDisplay());
                   rs.Fields(QStringLiteral("Comment")).setValue(d.Comment());
               });
        ReleaseAvailableFieldCache();
    });
}

void clsAvailableFieldList::Remove(std::shared_ptr<clsAvailableField> objAvailablefield)
{
    quietly([&] {
        if (m_readOnly)
            return;
        // Fields that name the definition keep their rows.
        removeRow(objAvailablefield);
        ReleaseAvailableFieldCache();
    });
}

void clsAvailableFieldList::Update(std::shared_ptr<clsAvailableField> objAvailablefield)
{
    quietly([&] {
        if (m_readOnly)
            return;
        updateRow(objAvailablefield, [](clsAvailableField &d, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Type")).setValue(d.FieldType());
            rs.Fields(QStringLiteral("Source")).setValue(d.Source());
            rs.Fields(QStringLiteral("Table")).setValue(d.Table());
            rs.Fields(QStringLiteral("Name")).setValue(d.FieldName());
            rs.Fields(QStringLiteral("Delimiter")).setValue(d.FieldDelimiter());
            rs.Fields(QStringLiteral("Size")).setValue(d.Size());
            rs.Fields(QStringLiteral("InitialDisplay")).setValue(d.InitialDisplay());
            rs.Fields(QStringLiteral("Comment")).setValue(d.Comment());
        });
        ReleaseAvailableFieldCache();
    });
}

bool clsAvailableFieldList::ReadOnly() const
{
    return m_readOnly;
}

void clsAvailableFieldList::letReadOnly(bool value)
{
    m_readOnly = value;
}

void clsAvailableFieldList::Load()
{
    quietly([&] {
        Column type(QStringLiteral("Type"));
        Column source(QStringLiteral("Source"));
        Column table(QStringLiteral("Table"));
        Column name(QStringLiteral("Name"));
        Column delimiter(QStringLiteral("Delimiter"));
        Column size(QStringLiteral("Size"));
        Column initialDisplay(QStringLiteral("InitialDisplay"));
        Column comment(QStringLiteral("Comment"));
        const auto read = [&](clsAvailableField &d, ado::Recordset &rs) {
            d.letFieldType(type.number(rs));
            d.letSource(source.number(rs));
            // A definition whose values the user types or the system gives
            // has no table or columns, whatever its row holds.
            if (readsTable(d.Source())) {
                d.letTable(table.number(rs));
                d.letFieldName(name.text(rs));
                d.letFieldDelimiter(delimiter.text(rs));
            }
            d.letSize(size.number(rs));
            // Required: a Null ends the load at this row.
            d.letInitialDisplay(initialDisplay.value(rs).toString());
            d.letComment(comment.text(rs));
        };
        loadRows(QStringLiteral("SELECT * FROM AvailableField Order By Id"), m_readOnly ? ForwardReadOnly : Updatable,
                 m_readOnly, read);
        sQELM::ReleaseCommand();
    });
}

namespace {

// The thread's definition cache, one read-only list of the whole table,
// loaded on first need and dropped after a write of a definition made on
// the thread (or when the thread's use of the service ends).
struct DefinitionCache
{
    std::shared_ptr<clsAvailableFieldList> list;
};
service::GroupedPerThread<DefinitionCache> definitionCache(ThreadState::threadSlots());

} // namespace

std::shared_ptr<clsAvailableFieldList> clsAvailableFieldList::availableFieldCache()
{
    const DefinitionCache *cache = definitionCache.find();
    return cache ? cache->list : nullptr;
}

void clsAvailableFieldList::FillFieldFromAvailableField(clsField &field)
{
    DefinitionCache &state = definitionCache.local();
    if (!state.list) {
        auto cache = std::make_shared<clsAvailableFieldList>();
        cache->Create();
        cache->letReadOnly(true);
        cache->Load();
        state.list = cache;
    }
    if (field.AvailableFieldId() <= 0)
        return;
    const std::shared_ptr<clsAvailableField> definition = state.list->ItemWithId(field.AvailableFieldId());
    if (!definition)
        throw automation::Error::objectVariableNotSet();

    field.setFieldType(definition->FieldType());
    field.setSource(definition->Source());
    if (readsTable(field.Source())) {
        field.setFieldTable(definition->Table());
        // Looked up by the cached definition once, then kept with it.
        field.setFieldTableText(definition->TableText());
        field.letDelimiter(definition->FieldDelimiter());
        field.setFieldName(definition->FieldName());
        field.setFieldNameText(definition->FieldNameText());
    }
    field.setSize(definition->Size());
    field.setInitialDisplay(definition->InitialDisplay());
    if (!definition->Comment().isEmpty())
        field.setAvailableComment(definition->Comment());
}

void clsAvailableFieldList::ReleaseAvailableFieldCache()
{
    DefinitionCache *state = definitionCache.find();
    if (!state || !state->list)
        return;
    // Taken out of the slot first: Destroy runs on a list no one finds.
    const std::shared_ptr<clsAvailableFieldList> cache = std::move(state->list);
    state->list.reset();
    cache->Destroy();
}

} // namespace quarry
