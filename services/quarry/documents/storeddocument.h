#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/automation/variant.h"
#include "services/common/column.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/listitem.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documentmodel/clsfieldlist.h"
#include "services/quarry/documents/clsdocglossarylist.h"
#include "services/quarry/documents/clsdocxreflist.h"
#include "services/quarry/documents/longcolumn.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace quarry {

// What a template and a document share: a row of table Document with its
// stored file (Content), its texts, and the three lists that hang on it
// (fields, cross-reference links, glossary links), in one of three modes:
//
// - held by its list (Derived's List), which loaded or added it: every
//   property change calls the list's Update, which writes the list's own
//   column set; the stored file moves through the list's row set;
// - opened alone (Derived's CreateStandAlone): a row set of its own on its
//   one row, to which each property change writes its column at once;
// - free: property changes only store.
//
// The texts of Status, Author and LastUpdatedBy are looked up on their
// first read and kept; a lookup that finds nothing is made again at the
// next read. The stored file is read on first use and kept. The lists are
// loaded on first read and kept; setting one replaces the stored rows by
// copies of the given list's items.
template <typename Derived, typename List>
class StoredDocument : public ListItem<Derived, List>
{
public:
    qint32 Id() const { return m_id; }
    QString Title() const { return m_title; }
    void letTitle(const QString &value) { letColumn(m_title, value, QStringLiteral("Title")); }
    qint32 Status() const { return m_status; }
    void letStatus(qint32 value) { letColumn(m_status, value, QStringLiteral("Status"), Text::Status); }
    qint32 Version() const { return m_version; }
    void letVersion(qint32 value) { letColumn(m_version, value, QStringLiteral("Version")); }
    qint32 Author() const { return m_author; }
    void letAuthor(qint32 value) { letColumn(m_author, value, QStringLiteral("Author"), Text::Author); }
    // Dates are kept as the row gives them, as day numbers: a load of many
    // rows makes no local times.
    automation::Variant Created() const { return m_created; }
    void letCreated(const QDateTime &value)
    {
        letColumn(m_created, automation::Variant(value), QStringLiteral("Created"));
    }
    automation::Variant LastUpdated() const { return m_lastUpdated; }
    void letLastUpdated(const QDateTime &value)
    {
        letColumn(m_lastUpdated, automation::Variant(value), QStringLiteral("LastUpdated"));
    }
    qint32 LastUpdatedBy() const { return m_lastUpdatedBy; }
    void letLastUpdatedBy(qint32 value)
    {
        letColumn(m_lastUpdatedBy, value, QStringLiteral("LastUpdatedBy"), Text::LastUpdatedBy);
    }
    qint32 Parent() const { return m_parent; }
    void letParent(qint32 value) { letColumn(m_parent, value, QStringLiteral("Parent")); }

    QString StatusText()
    {
        return keptText(m_statusText, [&] { return sQELM::GetTypeTitle(envZYNDocumentStatus, m_status); });
    }
    QString AuthorText()
    {
        return keptText(m_authorText, [&] { return sQELM::GetPartyName(m_author); });
    }
    QString LastUpdatedByText()
    {
        return keptText(m_lastUpdatedByText, [&] { return sQELM::GetPartyName(m_lastUpdatedBy); });
    }

    // The stored file: read on first use from the own row or through the
    // owning list; an empty stored file reads as Null, so it is asked for
    // again. A free object has nothing to read.
    automation::Variant Content()
    {
        quietly([&] {
            if (!m_content.isNull())
                return;
            if (m_alone) {
                readOwnContent();
                return;
            }
            if (const std::shared_ptr<List> list = this->owningList()) {
                m_content = list->ReadContent(m_id);
                m_contentClean = !m_content.isNull();
            }
        });
        return m_content;
    }
    // Stores the value and writes it at once, to the own row or through the
    // owning list; Null writes nothing, nor does a value without bytes. A
    // write that fails leaves the stored file as it was and the value here.
    void letContent(const automation::Variant &value)
    {
        quietly([&] {
            m_content = value;
            m_contentClean = false;
            if (value.isNull())
                return;
            if (m_alone) {
                writeOwnContent();
                return;
            }
            if (const std::shared_ptr<List> list = this->owningList())
                list->WriteContent(m_id);
        });
    }

    std::shared_ptr<clsFieldList> FieldList()
    {
        quietly([&] {
            if (!m_fields)
                m_fields = loaded<clsFieldList>(false);
        });
        return m_fields;
    }
    std::shared_ptr<clsDocXRefList> XRefList()
    {
        quietly([&] {
            if (!m_xrefs)
                m_xrefs = loaded<clsDocXRefList>();
        });
        return m_xrefs;
    }
    std::shared_ptr<clsDocGlossaryList> GlossaryList()
    {
        quietly([&] {
            if (!m_glossary)
                m_glossary = loaded<clsDocGlossaryList>();
        });
        return m_glossary;
    }
    // Replace the stored fields (links) by copies of the given list's items:
    // the items of the list held here are removed with their rows (none are
    // when no list was read: the stored rows stay), the stored rows are
    // loaded anew, and the given items added. The given list and its items
    // are not changed, and nothing here refers to them afterwards. Setting
    // the list held here to itself keeps it as it is; no list removes and
    // reloads, then ends.
    void setFieldList(const std::shared_ptr<clsFieldList> &given)
    {
        replaceList(m_fields, given, [](clsFieldList &into, const clsFieldList &from) {
            // The list's own copies, written as one batch.
            into.AddCopies(from.items());
        });
    }
    void setXRefList(const std::shared_ptr<clsDocXRefList> &given)
    {
        replaceList(m_xrefs, given, [](clsDocXRefList &into, const clsDocXRefList &from) { addLinkCopies(into, from); });
    }
    void setGlossaryList(const std::shared_ptr<clsDocGlossaryList> &given)
    {
        replaceList(m_glossary, given,
                    [](clsDocGlossaryList &into, const clsDocGlossaryList &from) { addLinkCopies(into, from); });
    }

    // Removes what hangs on the row (Derived's RemoveDependents); opened
    // alone, the row too.
    void Remove()
    {
        quietly([&] {
            static_cast<Derived &>(*this).RemoveDependents();
            if (m_alone)
                ownRow().Delete();
        });
    }

    // The columns of table Document that a list loads into each item and
    // CreateStandAlone reads from the own row, each found once.
    struct RowColumns
    {
        service::Column title{QStringLiteral("Title")};
        service::Column type{QStringLiteral("Type")};
        service::Column status{QStringLiteral("Status")};
        service::Column version{QStringLiteral("Version")};
        service::Column author{QStringLiteral("Author")};
        service::Column created{QStringLiteral("Created")};
        service::Column lastUpdated{QStringLiteral("LastUpdated")};
        service::Column lastUpdatedBy{QStringLiteral("LastUpdatedBy")};
        service::Column parent{QStringLiteral("Parent")};
    };
    // Component-internal: the values of the current row (all but Id and the
    // stored file), stored without writing. Every column must hold a value:
    // a Null date is refused there, with the values before it kept.
    void takeLoaded(RowColumns &columns, ado::Recordset &rs)
    {
        m_title = columns.title.value(rs).toString();
        m_type = columns.type.number(rs);
        m_status = columns.status.number(rs);
        m_version = columns.version.number(rs);
        m_author = columns.author.number(rs);
        m_created = requiredDate(columns.created.value(rs));
        m_lastUpdated = requiredDate(columns.lastUpdated.value(rs));
        m_lastUpdatedBy = columns.lastUpdatedBy.number(rs);
        m_parent = columns.parent.number(rs);
    }

    // Component-internal, used by the list: none of these writes.
    void setId(qint32 id) { m_id = id; }
    void setStatusText(const QString &text) { m_statusText = text; }
    void setAuthorText(const QString &text) { m_authorText = text; }
    void setLastUpdatedByText(const QString &text) { m_lastUpdatedByText = text; }
    bool openedAlone() const { return m_alone; }
    // The stored file as held, without reading it.
    const automation::Variant &heldContent() const { return m_content; }
    // Whether the held file is what the row holds (read from it or written
    // to it, and not set since): writing it again would change nothing.
    bool contentClean() const { return m_contentClean; }
    void setContentClean(bool clean) { m_contentClean = clean; }

    // A date column's value as a row gives it; Null is refused.
    static automation::Variant requiredDate(const automation::Variant &value)
    {
        if (value.isNull())
            throw automation::Error::invalidUseOfNull();
        return automation::Variant::date(value.toDate());
    }

protected:
    enum class Text { None, Status, Author, LastUpdatedBy };

    // The values of a new object: no row, no texts, no stored file, not
    // opened alone and not in a list (the owning list is kept).
    void setValues()
    {
        m_id = -1;
        m_title.clear();
        m_type = -1;
        m_status = -1;
        m_version = -1;
        m_author = -1;
        m_created = automation::Variant::date(0);
        m_lastUpdated = m_created;
        m_lastUpdatedBy = -1;
        m_parent = -1;
        m_statusText.clear();
        m_authorText.clear();
        m_lastUpdatedByText.clear();
        m_content = automation::Variant::null();
        m_contentClean = false;
        m_alone = false;
        this->setInList(false);
    }

    // Create: the values of a new object, and nothing held.
    void createSteps()
    {
        setValues();
        this->detach();
        m_ownRecordset.reset();
        m_ownConnection.reset();
        dropLists();
    }

    // Destroy: the own row set closed, the lists destroyed, the values of a
    // new object and no owning list.
    void destroySteps()
    {
        if (m_ownRecordset) {
            const ado::RecordsetPtr own = std::move(m_ownRecordset);
            m_ownRecordset.reset();
            m_ownConnection.reset();
            if (own->State() != ado::adStateClosed)
                own->Close();
        }
        destroyHeld(m_fields);
        destroyHeld(m_xrefs);
        destroyHeld(m_glossary);
        setValues();
        this->detach();
    }

    // A new own row set on the row with that id, on the thread's connection
    // (an earlier one is let go, not closed).
    void openOwnRow(qint32 id)
    {
        m_ownRecordset = ado::Recordset::create();
        m_ownConnection = ThreadState::qelm().Connection();
        m_ownRecordset->setCursorLocation(ado::adUseClient);
        // The id is bound, so every document opens one text.
        m_ownRecordset->Open(QStringLiteral("SELECT * FROM Document Where Id = ?"), m_ownConnection, ado::adOpenKeyset,
                             ado::adLockOptimistic, -1, {id});
    }
    ado::Recordset &ownRow()
    {
        if (!m_ownRecordset)
            throw automation::Error::objectVariableNotSet();
        return *m_ownRecordset;
    }

    // CreateStandAlone of an existing id, once the own row set is open: the
    // values of a new object, then, when the row is there, opened alone with
    // its values. A template also lets go of the list that held it; a
    // document keeps its owning list (its in-list flag goes with the reset).
    enum class OwningList { Kept, LetGo };
    void takeOwnRow(OwningList owningList)
    {
        setValues();
        ado::Recordset &rs = ownRow();
        if (rs.Eof())
            return;
        m_alone = true;
        if (owningList == OwningList::LetGo)
            this->detach();
        m_id = rs.Fields(QStringLiteral("Id")).Value().toInt32();
        RowColumns columns;
        takeLoaded(columns, rs);
    }

    // CreateStandAlone of id 0, once the own row set is open: a new row with
    // a new id and what the caller set since Create (its Title, Type,
    // Author, LastUpdatedBy and Parent), writeOwn(rs) writing the columns a
    // kind writes its own way; then opened alone, the stored file not yet
    // written.
    template <typename WriteOwn>
    void insertOwnRow(WriteOwn &&writeOwn)
    {
        ado::Recordset &rs = ownRow();
        rs.AddNew();
        const qint32 newId = ThreadState::qelm().GetNextId(QStringLiteral("Document"), 0);
        if (newId == 0)
            throw automation::Error::objectVariableNotSet();
        m_id = newId;
        rs.Fields(QStringLiteral("Id")).setValue(m_id);
        rs.Fields(QStringLiteral("Title")).setValue(m_title);
        rs.Fields(QStringLiteral("Type")).setValue(m_type);
        rs.Fields(QStringLiteral("Author")).setValue(m_author);
        writeOwn(rs);
        rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(m_lastUpdatedBy);
        rs.Fields(QStringLiteral("Parent")).setValue(m_parent);
        rs.Update();
        m_alone = true;
        m_contentClean = false;
    }

    // The fields and links of the row, deleted with their rows: the lists
    // held here first (their objects are destroyed), then whatever rows are
    // left. Fields are loaded for deletion, so that a field whose definition
    // is missing cannot stop the load and leave its rows behind.
    void removeFieldsAndLinks()
    {
        if (m_fields)
            removeEvery(takeHeld(m_fields));
        removeEvery(loaded<clsFieldList>(true));
        removeEvery(m_xrefs ? takeHeld(m_xrefs) : loaded<clsDocXRefList>());
        removeEvery(m_glossary ? takeHeld(m_glossary) : loaded<clsDocGlossaryList>());
    }

    // Removes every item of a list through it, last to first, destroys each
    // and then the list (positions are 16-bit; the count is taken once).
    template <typename L>
    static void removeEvery(const std::shared_ptr<L> &list)
    {
        const qint16 count = automation::Variant(list->Count()).toInt16();
        for (qint16 i = count; i >= 1; --i) {
            const auto item = list->ItemWithIndex(i);
            list->Remove(item);
            if (item)
                item->Destroy();
        }
        list->Destroy();
    }

    // Drops the held lists without destroying them.
    void dropLists()
    {
        m_fields.reset();
        m_xrefs.reset();
        m_glossary.reset();
    }

    template <typename L>
    static std::shared_ptr<L> takeHeld(std::shared_ptr<L> &held)
    {
        std::shared_ptr<L> list = std::move(held);
        held.reset();
        return list;
    }
    template <typename L>
    static void destroyHeld(std::shared_ptr<L> &held)
    {
        if (held)
            takeHeld(held)->Destroy();
    }

    qint32 m_id;
    QString m_title;
    qint32 m_type; // column Type: TemplateType or DocumentType
    qint32 m_status;
    qint32 m_version;
    qint32 m_author;
    automation::Variant m_created;
    automation::Variant m_lastUpdated;
    qint32 m_lastUpdatedBy;
    qint32 m_parent;
    QString m_statusText;
    QString m_authorText;
    QString m_lastUpdatedByText;
    automation::Variant m_content;
    bool m_contentClean = false;
    bool m_alone = false;
    ado::RecordsetPtr m_ownRecordset;
    ado::ConnectionPtr m_ownConnection;
    std::shared_ptr<clsFieldList> m_fields;
    std::shared_ptr<clsDocXRefList> m_xrefs;
    std::shared_ptr<clsDocGlossaryList> m_glossary;

    // A writing let: stores the value; opened alone, writes the column to
    // the own row and refreshes the text that shows it; held, has the list
    // write its column set. Each write ends quietly on its own.
    template <typename T>
    void letColumn(T &member, const T &value, const QString &column, Text text = Text::None)
    {
        member = value;
        quietly([&] {
            if (!m_alone)
                return;
            ado::Recordset &rs = ownRow();
            rs.Fields(column).setValue(automation::Variant(value));
            rs.Update();
            refreshText(text);
        });
        quietly([&] { this->writeThrough(); });
    }

    void refreshText(Text text)
    {
        switch (text) {
        case Text::None:
            return;
        case Text::Status:
            m_statusText = sQELM::GetTypeTitle(envZYNDocumentStatus, m_status);
            break;
        case Text::Author:
            m_authorText = sQELM::GetPartyName(m_author);
            break;
        case Text::LastUpdatedBy:
            m_lastUpdatedByText = sQELM::GetPartyName(m_lastUpdatedBy);
            break;
        }
        sQELM::ReleaseCommand();
    }

private:
    template <typename Lookup>
    static QString keptText(QString &text, Lookup &&lookup)
    {
        quietly([&] {
            if (text.isEmpty())
                text = lookup();
            sQELM::ReleaseCommand();
        });
        return text;
    }

    void readOwnContent()
    {
        m_content = automation::Variant::null();
        m_content = LongColumn::read(ownRow(), QStringLiteral("Content"));
    }
    void writeOwnContent()
    {
        ado::Recordset &rs = ownRow();
        LongColumn::append(rs, QStringLiteral("Content"), m_content);
        rs.Update();
    }

    // A new list of this row's fields or links, loaded.
    template <typename L>
    std::shared_ptr<L> loaded(bool forDelete = false)
    {
        auto list = std::make_shared<L>();
        list->Create();
        if constexpr (std::is_same_v<L, clsFieldList>)
            list->letLoadForDelete(forDelete);
        list->letDocument(m_id);
        list->Load();
        return list;
    }

    template <typename LinkList, typename Link>
    static void addLinkCopy(LinkList &into, const std::shared_ptr<Link> &given)
    {
        if (!given)
            throw automation::Error::objectVariableNotSet();
        // Add reads the linked row into the copy.
        auto copy = std::make_shared<Link>();
        copy->Create();
        copy->letId(given->Id());
        copy->letDocument(given->Document());
        into.Add(copy);
    }

    template <typename LinkList>
    static void addLinkCopies(LinkList &into, const LinkList &from)
    {
        const qint32 count = from.Count();
        for (qint32 i = 1; i <= count; ++i)
            addLinkCopy(into, from.ItemWithIndex(automation::Variant(i).toInt16()));
    }

    template <typename L, typename Fill>
    void replaceList(std::shared_ptr<L> &held, const std::shared_ptr<L> &given, Fill &&fill)
    {
        quietly([&] {
            if (given && given == held)
                return;
            // The replacement is one unit of work, committed once rather than
            // row by row (a new document copies a template's 200 fields, and
            // each commit waits for the disk). What a failing step leaves
            // done commits as before.
            const ado::ConnectionPtr connection = ThreadState::qelm().Connection();
            if (!connection)
                throw automation::Error::objectVariableNotSet();
            connection->BeginTrans();
            quietly([&] {
                if (held)
                    removeEvery(takeHeld(held));
                held = loaded<L>();
                if (!given)
                    throw automation::Error::objectVariableNotSet();
                fill(*held, *given);
            });
            connection->CommitTrans();
        });
    }
};

} // namespace quarry
