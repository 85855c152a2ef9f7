#include "services/quarry/documentmodel/clsfieldlist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"
#include "services/quarry/documentmodel/clsselectiondata.h"
#include "services/quarry/documentmodel/clsselectionlist.h"
#include "services/quarry/quarrytypelibrary.h"

#include <QScopeGuard>

namespace quarry {

namespace {

// Fields take the definition's prompt and comment while their own are empty.
void showDefinitionTexts(clsField &f)
{
    if (f.Prompt().isEmpty() && !f.InitialDisplay().isEmpty())
        f.setPrompt(f.InitialDisplay());
    if (f.Comment().isEmpty() && !f.AvailableComment().isEmpty())
        f.setComment(f.AvailableComment());
}

} // namespace

clsFieldList::clsFieldList()
{
    setDefaults();
}

const automation::ClassInfo &clsFieldList::automationClass()
{
    using M = automation::Members<clsFieldList>;
    using L = service::ListMembers<clsFieldList>;
    using C = clsFieldList;
    static const automation::ClassInfo info(typeLibrary(), u"clsFieldList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjField"),
                                                L::remove("objField"),
                                                L::update("objField"),
                                                M::let("Document", &C::letDocument),
                                                M::get("Document", &C::Document),
                                                M::let("LoadForDelete", &C::letLoadForDelete),
                                                M::get("LoadForDelete", &C::LoadForDelete),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsFieldList::setDefaults()
{
    m_document = 0;
    m_loadForDelete = false;
}

void clsFieldList::letDocument(qint32 value)
{
    m_document = value;
}

qint32 clsFieldList::Document() const
{
    return m_document;
}

void clsFieldList::letLoadForDelete(bool value)
{
    m_loadForDelete = value;
}

bool clsFieldList::LoadForDelete() const
{
    return m_loadForDelete;
}

void clsFieldList::Load()
{
    quietly([&] {
        const QString sql = QStringLiteral("SELECT * FROM Field Where DocumentId = ? ORDER by Id");
        Column documentId(QStringLiteral("DocumentId"));
        Column availableFieldId(QStringLiteral("AvailableFieldId"));
        Column isMaster(QStringLiteral("IsMaster"));
        Column isMultiLine(QStringLiteral("IsMultiLine"));
        Column masterRecordId(QStringLiteral("MasterRecordId"));
        Column partyId(QStringLiteral("PartyId"));
        Column value(QStringLiteral("Value"));
        Column bookmark(QStringLiteral("Bookmark"));
        Column parent(QStringLiteral("Parent"));
        Column prompt(QStringLiteral("Prompt"));
        Column comment(QStringLiteral("Comment"));
        // The lets only store here: the field is not in the list yet.
        loadRows(sql, {m_document}, Updatable, false, [&](clsField &f, ado::Recordset &rs) {
            f.letDocument(documentId.number(rs));
            f.letAvailableFieldId(availableFieldId.number(rs));
            if (m_loadForDelete)
                return;
            f.letIsMaster(isMaster.value(rs).toBool());
            f.letIsMultiLine(isMultiLine.value(rs).toBool());
            f.letMasterId(masterRecordId.number(rs));
            f.setPartyId(partyId.number(rs));
            f.letValue(value.text(rs));
            f.letBookmark(bookmark.text(rs));
            f.letParent(parent.number(rs));
            clsAvailableFieldList::FillFieldFromAvailableField(f);
            f.setPrompt(prompt.text(rs));
            f.setComment(comment.text(rs));
            showDefinitionTexts(f);
        });
    });
}

std::shared_ptr<clsField> clsFieldList::ownCopy(const std::shared_ptr<clsField> &given)
{
    // The list's own field, made from the given one, which is only read:
    // it gets neither the new id nor a link to the list.
    auto field = std::make_shared<clsField>();
    field->Create();
    field->setOwningList(self());
    field->letDocument(m_document);
    if (!given)
        throw automation::Error::objectVariableNotSet();
    field->letAvailableFieldId(given->AvailableFieldId());
    field->letIsMaster(given->IsMaster());
    field->letIsMultiLine(given->IsMultiLine());
    field->letMasterId(given->MasterId());
    field->setPartyId(given->PartyId());
    field->letPrompt(given->Prompt());
    field->letComment(given->Comment());
    field->letBookmark(given->Bookmark());
    field->letValue(given->Value());
    field->letParent(given->Parent());
    return field;
}

void clsFieldList::showAdded(clsField &f)
{
    // In memory only: the row keeps the field's own texts.
    clsAvailableFieldList::FillFieldFromAvailableField(f);
    showDefinitionTexts(f);
}

void clsFieldList::Add(std::shared_ptr<clsField> NewobjField)
{
    quietly([&] {
        const std::shared_ptr<clsField> field = ownCopy(NewobjField);
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        addRow(
            field, IdAllocation{QStringLiteral("Field"), m_document},
            [&](clsField &f, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(f.Id());
                rs.Fields(QStringLiteral("DocumentId")).setValue(m_document);
                rs.Fields(QStringLiteral("AvailableFieldId")).setValue(f.AvailableFieldId());
                rs.Fields(QStringLiteral("IsMaster")).setValue(f.IsMaster());
                rs.Fields(QStringLiteral("IsMultiLine")).setValue(f.IsMultiLine());
                rs.Fields(QStringLiteral("MasterRecordId")).setValue(f.MasterId());
                rs.Fields(QStringLiteral("PartyId")).setValue(f.PartyId());
                rs.Fields(QStringLiteral("Prompt")).setValue(f.Prompt());
                rs.Fields(QStringLiteral("Comment")).setValue(f.Comment());
                rs.Fields(QStringLiteral("Bookmark")).setValue(f.Bookmark());
                rs.Fields(QStringLiteral("Value")).setValue(f.Value());
                rs.Fields(QStringLiteral("Parent")).setValue(f.Parent());
            },
            [](clsField &f) { showAdded(f); });
    });
}

void clsFieldList::AddCopies(const std::vector<std::shared_ptr<clsField>> &given)
{
    quietly([&] {
        if (!m_recordset || !m_connection)
            throw automation::Error::objectVariableNotSet();
        if (given.empty())
            return;
        // A document's whole list at once (a new document copies its
        // template's fields): the ids are taken once and counted on, every
        // row goes through the same insert, and the row set is read again
        // once at the end rather than before every row.
        static const QString insert = QStringLiteral(
            "INSERT INTO Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, MasterRecordId, PartyId, "
            "Prompt, Comment, Bookmark, Value, Parent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const IdAllocation ids{QStringLiteral("Field"), m_document};
        std::vector<std::shared_ptr<clsField>> written;
        written.reserve(given.size());
        // What was written joins the list, also when a later field fails.
        const auto join = [&] {
            if (written.empty())
                return;
            m_recordset->Requery();
            m_items.reserve(m_items.Count() + qint32(written.size()));
            for (const std::shared_ptr<clsField> &f : written) {
                f->setInList(true);
                m_items.Add(f, keyOf(f->Id()));
            }
        };
        try {
            qint32 id = allocateId(ids);
            for (const std::shared_ptr<clsField> &one : given) {
                const std::shared_ptr<clsField> field = ownCopy(one);
                for (int attempt = 1;; ++attempt) {
                    field->setId(id);
                    const clsField &f = *field;
                    try {
                        m_connection->Execute(insert, {f.Id(), m_document, f.AvailableFieldId(), f.IsMaster(),
                                                       f.IsMultiLine(), f.MasterId(), f.PartyId(), f.Prompt(),
                                                       f.Comment(), f.Bookmark(), f.Value(), f.Parent()});
                        break;
                    } catch (const automation::Error &) {
                        // Another writer may have taken the id meanwhile, as
                        // for a single Add: the table's next id then moved on.
                        if (attempt >= AddAttempts)
                            throw;
                        const qint32 fresh = allocateId(ids);
                        if (fresh == id)
                            throw;
                        id = fresh;
                    }
                }
                ++id;
                // As for Add: a field whose definition cannot be shown
                // keeps its row but does not join the list, and ends it.
                showAdded(*field);
                written.push_back(field);
            }
        } catch (...) {
            join();
            throw;
        }
        join();
    });
}

void clsFieldList::Remove(std::shared_ptr<clsField> objField)
{
    quietly([&] {
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        // The field object is not destroyed, and its dependants stay.
        removeRow(objField);
    });
}

void clsFieldList::Update(std::shared_ptr<clsField> objField)
{
    quietly([&] {
        if (!objField)
            throw automation::Error::objectVariableNotSet();
        clsField &f = *objField;
        // What follows only stores; a failure leaves write-through off until
        // the list updates or loads the field again.
        f.setInList(false);
        findRow(f);
        ado::Recordset &rs = *m_recordset;

        if (sQELM::IsPartyTable(f.FieldTable()))
            f.setPartyId(f.MasterId());
        if (f.Parent() == 0 && f.IsMaster())
            f.setMasterId(0);
        const QString stored = Column(QStringLiteral("Value")).text(rs);
        if (f.IsMaster()) {
            if (f.Value() != stored) {
                PassMasterRecord(f.MasterId(), f.Id(), f.PartyId());
                // The dependants' updates moved the row set.
                rs.Requery();
                findRow(f);
            }
            if (f.Parent() == 0)
                f.setMasterId(f.PartyId());
        }

        // The field's prompt and comment are written only where they are its
        // own, not the definition's.
        if (f.Prompt() != f.InitialDisplay())
            rs.Fields(QStringLiteral("Prompt")).setValue(f.Prompt());
        if (f.Comment() != f.AvailableComment())
            rs.Fields(QStringLiteral("Comment")).setValue(f.Comment());
        rs.Fields(QStringLiteral("IsMultiLine")).setValue(f.IsMultiLine());
        rs.Fields(QStringLiteral("MasterRecordId")).setValue(f.MasterId());
        rs.Fields(QStringLiteral("PartyId")).setValue(f.PartyId());
        rs.Fields(QStringLiteral("Bookmark")).setValue(f.Bookmark());
        rs.Fields(QStringLiteral("Value")).setValue(f.Value());
        rs.Update();
        f.setInList(true);
    });
}

void clsFieldList::PassMasterRecord(qint32 recordId, qint32 masterFieldId, qint32 partyId)
{
    quietly([&] {
        // A master met again in its own chain has been passed on already.
        if (m_passing.contains(masterFieldId))
            return;
        m_passing.insert(masterFieldId);
        const auto passed = qScopeGuard([&] { m_passing.remove(masterFieldId); });
        const qint16 count = automation::Variant(Count()).toInt16();
        for (qint16 position = 1; position <= count; ++position) {
            const std::shared_ptr<clsField> item = ItemWithIndex(position);
            if (!item)
                throw automation::Error::objectVariableNotSet();
            if (item->Source() != envZYNSourceDataBase || item->Parent() != masterFieldId)
                continue;
            item->letMasterId(recordId);
            item->setPartyId(partyId);
            const std::shared_ptr<clsSelectionList> selection = item->SelectionList();
            if (!selection)
                throw automation::Error::objectVariableNotSet();
            if (selection->Count() == 1) {
                const std::shared_ptr<clsSelectionData> only = selection->ItemWithIndex(1);
                item->letValue(only->RecordValue().toString());
                item->letMasterId(only->Id());
            } else {
                item->letValue(QString());
                item->letMasterId(0);
            }
            Update(item);
        }
    });
}

} // namespace quarry
