#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/automation/automatable.h"
#include "platform/automation/enumerator.h"
#include "platform/automation/error.h"
#include "platform/automation/variant.h"
#include "services/common/clslist.h"
#include "services/common/column.h"
#include "services/common/findid.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace service {

// What every list class of a data service shares: a keyed collection of
// its items, one row set opened by Load (and the connection it took), the
// members that only read the collection, Create and Destroy, and the steps
// of Load, Add, Update and Remove. A list class names its item class, its
// key function, its defaults, its SQL texts and columns, and composes its
// members from these steps, adding what is its own.
//
//     class clsFooList : public ListProtocol<clsFooList, clsFoo, QuarryService>
//     {
//     public:
//         static constexpr KeyFunction keyFunction = &gQELM::KeyToString;
//         void setDefaults();
//         void Load() { quietly([&] { loadRows(sql, Updatable, false, readRow); }); }
//         ...
//     };
//
// The steps throw; each public member runs its steps through the service's
// quietly(), so that the first failing step ends the member and what the
// steps did before stays done.
//
// Item requires: Create(), Destroy(), Id(), setId(qint32), and the
// ListItem base (setOwningList, setInList).
//
// Service is the service's traits, what ties the protocol to one service:
//
//     struct Traits
//     {
//         using KeyFunction = ...;                   // how a list names its key function
//         static QString key(KeyFunction f, qint32 id); // the key of an item's id
//         static ado::ConnectionPtr connection();      // the thread's connection
//         static qint32 nextId(const QString &table, qint32 within); // 0: none
//         template <typename Steps> static void quietly(Steps &&steps);
//     };
template <typename Derived, typename Item, typename Service>
class ListProtocol : public automation::Automatable<Derived>
{
public:
    using ItemPtr = std::shared_ptr<Item>;
    using KeyFunction = typename Service::KeyFunction;

    // Create and Destroy as every list has them (createSteps and
    // destroySteps, ending quietly).
    void Create()
    {
        Service::quietly([&] { createSteps(); });
    }
    void Destroy()
    {
        Service::quietly([&] { destroySteps(); });
    }

    // The members that read the collection, as every list has them.
    qint32 Count() const { return m_items.Count(); }
    ItemPtr ItemWithIndex(qint16 intIndex) const { return m_items.ItemByIndex(intIndex); }
    ItemPtr ItemWithId(qint32 lngId) const { return m_items.ItemByKey(keyOf(lngId)); }
    ItemPtr ItemWithKey(const QString &strKey) const { return m_items.ItemByKey(strKey); }
    bool IsEmpty() const { return m_items.IsEmpty(); }
    std::shared_ptr<automation::Enumerator> NewEnum() const
    {
        std::vector<automation::Variant> items;
        for (const ItemPtr &item : m_items.NewEnum())
            items.emplace_back(automation::ObjectRef(item));
        return std::make_shared<automation::Enumerator>(std::move(items));
    }

    // The items in position order, for the service's own code.
    std::vector<ItemPtr> items() const { return m_items.NewEnum(); }

    // The row set Load opened and the list keeps, or nullptr.
    const ado::RecordsetPtr &recordset() const { return m_recordset; }

protected:
    // The ways the row set of a list is opened (always with a client cursor).
    struct OpenMode
    {
        ado::CursorType cursor;
        ado::LockType lock;
    };
    // The row set of a list that writes.
    static constexpr OpenMode Updatable{ado::adOpenKeyset, ado::adLockOptimistic};
    static constexpr OpenMode KeysetReadOnly{ado::adOpenKeyset, ado::adLockReadOnly};
    // The row set of a read-only list that closes after loading.
    static constexpr OpenMode ForwardReadOnly{ado::adOpenForwardOnly, ado::adLockReadOnly};

    // How Add finds the id of a new row: GetNextId of the table (with the
    // group or document that ids are numbered within), for every new item
    // or only for one whose Id is 0.
    struct IdAllocation
    {
        QString table;
        qint32 within = 0;
        bool onlyWhenZero = false;
    };

    // Two writers may allocate the same id (nothing is locked between the
    // allocation and the insert); the key of the table refuses the second,
    // which then allocates again, up to this many tries in all.
    static constexpr int AddAttempts = 5;

    static QString keyOf(qint32 id) { return Service::key(Derived::keyFunction, id); }

    // Create: the defaults and a new, empty collection.
    void createSteps()
    {
        derived().setDefaults();
        m_items.Create();
    }

    // Destroy: closes the row set, destroys every item and the collection,
    // sets the defaults again and lets go of the connection. Positions are
    // 16-bit, so a list of more than 32767 items stops before destroying
    // any of them (the row set is closed by then).
    void destroySteps()
    {
        if (m_recordset) {
            if (m_recordset->State() != ado::adStateClosed)
                m_recordset->Close();
            m_recordset.reset();
        }
        if (m_items.exists()) {
            const qint16 count = automation::Variant(m_items.Count()).toInt16();
            for (int i = 1; i <= count; ++i) {
                if (const ItemPtr item = m_items.ItemByIndex(qint16(i)))
                    item->Destroy();
            }
            m_items.Destroy();
        }
        derived().setDefaults();
        m_connection.reset();
    }

    // Load: opens the row set of sql on the thread's connection and makes one
    // item per row: Create, owning list, Id from column Id, then
    // read(item, recordset) for the other columns (their lets only store,
    // the in-list flag being still False; Column reads a column without a
    // lookup per row), in-list flag, and into the collection under its key.
    // Rows whose key is held already (a second Load) are dropped. A
    // read-only list that says so closes its row set afterwards and lets go
    // of the connection.
    template <typename Reader>
    void loadRows(const QString &sql, OpenMode mode, bool closeAfterLoad, Reader &&read)
    {
        loadRows(sql, {}, mode, closeAfterLoad, std::forward<Reader>(read));
    }
    // The same with values for the "?" markers of sql. A list binds its
    // owner's id rather than writing it into the text, so that the lists of
    // every owner run one text, which the connection keeps prepared; the
    // row set keeps the values for its Requery.
    template <typename Reader>
    void loadRows(const QString &sql, const QList<automation::Variant> &params, OpenMode mode, bool closeAfterLoad,
                  Reader &&read)
    {
        const std::shared_ptr<Derived> list = this->self();
        m_recordset = ado::Recordset::create();
        m_connection = Service::connection();
        m_recordset->setCursorLocation(ado::adUseClient);
        m_recordset->Open(sql, m_connection, mode.cursor, mode.lock, -1, params);
        ado::Recordset &rs = *m_recordset;
        // Every row was fetched at Open: room for them all at once.
        m_items.reserve(m_items.Count() + rs.RecordCount());
        Column idColumn(QStringLiteral("Id"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const ItemPtr item = std::make_shared<Item>();
            item->Create();
            item->setOwningList(list);
            const qint32 id = idColumn.number(rs);
            item->setId(id);
            read(*item, rs);
            item->setInList(true);
            m_items.Add(item, keyOf(id));
        }
        if (closeAfterLoad) {
            m_recordset->Close();
            m_recordset.reset();
            m_connection.reset();
        }
    }

    // Add: the item becomes the list's own (its owning list is set first),
    // gets its id, write(item, recordset) sets the new row's columns, the row
    // is inserted, afterInsert(item) runs what the list does to the item
    // once its row is written, and the item goes into the collection with
    // its in-list flag set. Without an id (the allocation failed) nothing is
    // inserted.
    struct NoStep
    {
        void operator()(Item &) const {}
    };
    template <typename Writer, typename AfterInsert = NoStep>
    void addRow(const ItemPtr &item, const IdAllocation &ids, Writer &&write, AfterInsert &&afterInsert = {})
    {
        item->setOwningList(this->self());
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        const bool allocate = !ids.onlyWhenZero || item->Id() == 0;
        qint32 id = allocate ? allocateId(ids) : item->Id();
        for (int attempt = 1;; ++attempt) {
            m_recordset->AddNew();
            item->setId(id);
            write(*item, *m_recordset);
            try {
                m_recordset->Update();
                break;
            } catch (const automation::Error &) {
                // Another writer may have taken the id meanwhile; then the
                // table's next id has moved on and the row gets that one.
                // A refusal for any other reason leaves it where it was.
                if (!allocate || attempt >= AddAttempts)
                    throw;
                const qint32 fresh = allocateId(ids);
                if (fresh == id)
                    throw;
                id = fresh;
            }
        }
        afterInsert(*item);
        item->setInList(true);
        m_items.Add(item, keyOf(item->Id()));
    }

    // The next id of the table; a failed allocation is no id at all, so
    // that nothing is inserted under id 0.
    qint32 allocateId(const IdAllocation &ids)
    {
        const qint32 id = Service::nextId(ids.table, ids.within);
        if (id == 0)
            throw automation::Error(automation::Error::Failed, this->classInfo().progId(),
                                    QStringLiteral("No id for a new row of %1").arg(ids.table));
        return id;
    }

    // Positions the row set on the item's row (findId of its Id).
    void findRow(Item &item)
    {
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        findId(*m_recordset, item.Id());
    }

    // Update: write(item, recordset) sets the list's columns on the item's row.
    template <typename Writer>
    void updateRow(const ItemPtr &item, Writer &&write)
    {
        if (!item)
            throw automation::Error::objectVariableNotSet();
        findRow(*item);
        write(*item, *m_recordset);
        m_recordset->Update();
    }

    // Remove: deletes the item's row, runs alsoRemove() for what the list
    // removes besides, and takes the item out of the collection. A row that
    // is not found ends it before anything is removed.
    template <typename AlsoRemove>
    void removeRow(const ItemPtr &item, AlsoRemove &&alsoRemove)
    {
        if (!item)
            throw automation::Error::objectVariableNotSet();
        findRow(*item);
        if (m_recordset->Eof())
            throw automation::Error(automation::Error::Failed, this->classInfo().progId(),
                                    QStringLiteral(
                                        "Either BOF or EOF is True, or the current record has been deleted"));
        m_recordset->Delete();
        alsoRemove();
        m_items.Remove(item, keyOf(item->Id()));
    }
    void removeRow(const ItemPtr &item)
    {
        removeRow(item, [] {});
    }

    // A column's text, or empty text for an empty or Null value (for a
    // reader that looks a column up once, see Column).
    static QString textOf(ado::Recordset &rs, const QString &column) { return Column(column).text(rs); }

    Derived &derived() { return static_cast<Derived &>(*this); }

    clsList<Item> m_items;
    ado::RecordsetPtr m_recordset;
    ado::ConnectionPtr m_connection;
};

} // namespace service
