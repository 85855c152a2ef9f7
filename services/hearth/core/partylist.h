#pragma once

#include "platform/ado/recordset.h"
#include "platform/automation/callcontext.h"
#include "platform/automation/enumerator.h"
#include "platform/automation/error.h"
#include "platform/automation/members.h"
#include "platform/automation/variant.h"
#include "services/common/column.h"
#include "services/common/listmembers.h"
#include "services/common/listprotocol.h"
#include "services/hearth/core/hearthservice.h"
#include "services/hearth/core/quiet.h"

#include <QString>

#include <memory>
#include <vector>

namespace hearth {

// What every list of one party's rows shares (accounts, telephones,
// communication paths, employments, addresses, skills): the owning party's
// id (Party, -1 after Create), Load of the party's rows in the list's order
// into a row set kept open until Destroy, Add, Remove and the row writer
// through it, Item by position, id or key, and the early-bound members of
// ListInterface that every such list has. A list class names its table,
// load order and key prefix, and its item class its columns (ColumnBinding,
// listitem.h); what a list does beyond that it adds through the hooks below,
// which Derived hides with its own:
//
//     class clsPhoneList : public PartyList<clsPhoneList, clsPhone, _clsPhone, _clsPhoneList>
//     {
//     public:
//         static constexpr KeyFunction keyFunction = u"PH";
//         static constexpr const char16_t *tableName = u"Phone";
//         static constexpr const char16_t *loadOrder = u"Id";
//     };
//
// Element requires: Create(), Destroy(), Id(), setId(qint32),
// setParty(qint32) and static columns() (a vector of ColumnBinding).
template <typename Derived, typename Element, typename ItemInterface, typename ListInterface>
class PartyList : public service::ListProtocol<Derived, Element, HearthService>, public ListInterface
{
    using Protocol = service::ListProtocol<Derived, Element, HearthService>;

public:
    using ElementPtr = std::shared_ptr<Element>;

    // Interface members that every per-party list has. Each opens a call
    // scope, as an early-bound call is one the dispatch layer never sees.
    void Create() override
    {
        const automation::CallScope call(*this, u"Create");
        quietly([&] {
            // A fresh start: earlier items stay as they are, but no longer
            // in the list, and their writes find no row set.
            m_party = -1;
            this->m_recordset.reset();
            this->m_connection.reset();
            this->createSteps();
        });
    }
    void Destroy() override
    {
        const automation::CallScope call(*this, u"Destroy");
        Protocol::Destroy();
    }
    qint32 Party() override
    {
        const automation::CallScope call(*this, u"Party");
        return m_party;
    }
    void letParty(qint32 value) override
    {
        const automation::CallScope call(*this, u"Party");
        m_party = value;
    }
    void Add(std::shared_ptr<ItemInterface> item) override
    {
        const automation::CallScope call(*this, u"Add");
        quietly([&] { addSteps(own(item)); });
    }
    void Remove(std::shared_ptr<ItemInterface> item) override
    {
        const automation::CallScope call(*this, u"Remove");
        quietly([&] { this->removeRow(own(item)); });
    }
    qint32 Count() override
    {
        const automation::CallScope call(*this, u"Count");
        return Protocol::Count();
    }
    std::shared_ptr<ItemInterface> Item(const automation::Variant &varItem) override
    {
        const automation::CallScope call(*this, u"Item");
        switch (varItem.type()) {
        case automation::Variant::Type::Int16:
            return this->m_items.ItemByIndex(qint16(varItem.rawInteger()));
        case automation::Variant::Type::Int32:
            return this->m_items.ItemByKey(Protocol::keyOf(qint32(varItem.rawInteger())));
        case automation::Variant::Type::String:
            return this->m_items.ItemByKey(varItem.toString());
        default:
            return nullptr;
        }
    }
    void Load() override
    {
        const automation::CallScope call(*this, u"Load");
        quietly([&] { loadSteps(); });
    }
    std::shared_ptr<automation::Enumerator> NewEnum() override
    {
        const automation::CallScope call(*this, u"NewEnum");
        return Protocol::NewEnum();
    }

    // Component-internal: the row writer the items' write-through calls.
    // Finds the item's row among the list's own rows (no query), writes the
    // columns the row writer writes and updates the row; a row it does not
    // find is not written.
    void Update(const ElementPtr &item)
    {
        quietly([&] {
            this->updateRow(item, [&](Element &e, ado::Recordset &rs) {
                for (const ColumnBindingOf &c : Element::columns()) {
                    if (c.updates)
                        rs.Fields(c.column).setValue(c.write(e));
                }
            });
            derived().afterUpdate(*item);
        });
    }

    // The defaults that the shared Create and Destroy steps set: none, as
    // Create sets Party itself and Destroy keeps it.
    void setDefaults() {}

    // Hooks, each a step of a member; Derived hides the ones it changes.
    // The party written with a new row: Add gives the item the list's.
    void prepareAdd(Element &e) { e.setParty(m_party); }
    // After a row was read into a new item (the item not yet in the list).
    void afterRead(Element &, ado::Recordset &) {}
    // After the last row of a load.
    void afterLoad() {}
    // After the new row of Add was inserted.
    void afterInsert(const ElementPtr &) {}
    // After the row writer updated a row.
    void afterUpdate(Element &) {}

protected:
    using ColumnBindingOf = typename std::remove_cvref_t<decltype(Element::columns())>::value_type;
    using Members = automation::Members<Derived>;
    using L = service::ListMembers<Derived>;

    // The member-table rows of Party and Item, as the lists name them.
    static std::vector<automation::Member> partyMembers()
    {
        return {Members::get("Party", &Derived::Party), Members::let("Party", &Derived::letParty)};
    }
    static automation::Member itemMember() { return Members::get("Item", &Derived::Item, {"varItem"}); }
    // NewEnum as an ordinary read-only property (the skill list has the
    // standard hidden enumerator instead).
    static automation::Member plainNewEnum() { return Members::get("NewEnum", &Derived::NewEnum); }

    // The list's own item of an interface pointer: nothing is a missing
    // object, an object of another class a type mismatch.
    static ElementPtr own(const std::shared_ptr<ItemInterface> &item)
    {
        if (!item)
            throw automation::Error::objectVariableNotSet();
        auto element = std::dynamic_pointer_cast<Element>(item);
        if (!element)
            throw automation::Error::typeMismatch(QStringLiteral("Hearth"));
        return element;
    }

    typename Protocol::IdAllocation ids() const { return {QString::fromUtf16(Derived::tableName)}; }

    void loadSteps()
    {
        const QString sql = QStringLiteral("Select * From ") + QString::fromUtf16(Derived::tableName)
                            + QStringLiteral(" Where PartyId = ? Order by ") + QString::fromUtf16(Derived::loadOrder);
        const auto &columns = Element::columns();
        std::vector<service::Column> readers;
        readers.reserve(columns.size());
        for (const ColumnBindingOf &c : columns)
            readers.emplace_back(c.column);
        service::Column party(QStringLiteral("PartyId"));
        this->loadRows(sql, {m_party}, Protocol::Updatable, false, [&](Element &e, ado::Recordset &rs) {
            // An item that cannot join the collection ends the load there:
            // a list never created, or a second Load whose first row is held.
            if (!this->m_items.exists() || this->m_items.ItemByKey(Protocol::keyOf(e.Id())))
                throw automation::Error(automation::Error::Failed, QStringLiteral("Hearth"),
                                        QStringLiteral(
                                            "This key is already associated with an element of this collection"));
            e.setParty(party.number(rs));
            for (size_t i = 0; i < columns.size(); ++i)
                columns[i].read(e, readers[i].value(rs));
            derived().afterRead(e, rs);
        });
        derived().afterLoad();
    }

    void addSteps(const ElementPtr &item)
    {
        if (!this->m_recordset) {
            // A list not loaded: the item is the list's and gets an id and
            // the party, but no row is inserted and it does not join.
            item->setOwningList(this->self());
            item->setId(this->allocateId(ids()));
            derived().prepareAdd(*item);
            throw automation::Error::objectVariableNotSet();
        }
        this->addRow(
            item, ids(),
            [&](Element &e, ado::Recordset &rs) {
                derived().prepareAdd(e);
                rs.Fields(QStringLiteral("Id")).setValue(e.Id());
                rs.Fields(QStringLiteral("PartyId")).setValue(m_party);
                for (const ColumnBindingOf &c : Element::columns())
                    rs.Fields(c.column).setValue(c.write(e));
            },
            [&](Element &) { derived().afterInsert(item); });
    }

    Derived &derived() { return static_cast<Derived &>(*this); }

    qint32 m_party = -1;
};

} // namespace hearth
