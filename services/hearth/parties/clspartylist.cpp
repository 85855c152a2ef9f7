#include "services/hearth/parties/clspartylist.h"

#include "platform/automation/error.h"
#include "platform/automation/members.h"
#include "services/common/column.h"
#include "services/common/findid.h"
#include "services/common/listmembers.h"
#include "services/common/membertable.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

using automation::Variant;

namespace {

constexpr qint32 Deleted = 3;

QString num(qint32 n)
{
    return QString::number(n);
}

void closeRecordset(ado::RecordsetPtr &rs)
{
    if (rs && rs->State() != ado::adStateClosed)
        rs->Close();
    rs.reset();
}

ado::RecordsetPtr openUpdatable(const clsPartyList::Statement &statement, const ado::ConnectionPtr &connection)
{
    ado::RecordsetPtr rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(statement.sql, connection, ado::adOpenKeyset, ado::adLockOptimistic, -1, statement.params);
    return rs;
}

} // namespace

const automation::ClassInfo &clsPartyList::automationClass()
{
    using C = clsPartyList;
    using M = automation::Members<C>;
    using L = service::ListMembers<C>;
    static const automation::ClassInfo info(typeLibrary(), u"clsPartyList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                M::get("PartyType", &C::PartyType),
                                                M::let("PartyType", &C::letPartyType),
                                                M::get("PartySubType", &C::PartySubType),
                                                M::let("PartySubType", &C::letPartySubType),
                                                M::get("ShowDeleted", &C::ShowDeleted),
                                                M::let("ShowDeleted", &C::letShowDeleted),
                                                M::get("RelatedParty", &C::RelatedParty),
                                                M::let("RelatedParty", &C::letRelatedParty),
                                                M::get("MyRelationShipToType", &C::MyRelationShipToType),
                                                M::let("MyRelationShipToType", &C::letMyRelationShipToType),
                                                M::get("TheirRelationshipToMeType", &C::TheirRelationshipToMeType),
                                                M::let("TheirRelationshipToMeType", &C::letTheirRelationshipToMeType),
                                                L::count(),
                                                L::add("NewobjParty"),
                                                L::remove("objParty"),
                                                M::method("SoftDelete", &C::SoftDelete, {"objParty"}),
                                                M::get("Item", &C::Item, {"varItem"}),
                                                L::load(),
                                                L::newEnum(),
                                                M::method("GetPartyType", &C::GetPartyType, {"lngParty"}),
                                                M::method("GetPartyText", &C::GetPartyText, {"lngPartyType"}),
                                            }),
                                            {M::implements<_clsPartyList>()});
    return info;
}

void clsPartyList::Create()
{
    const automation::CallScope call(*this, u"Create");
    if (!m_filtersReset) {
        m_filtersReset = true;
        m_partyType = 0;
        m_partySubType = 0;
        m_relatedParty = 0;
        m_myRelationship = 0;
        m_theirRelationship = 0;
        m_showDeleted = false;
    }
    m_items.Create();
    // Dropped without closing: the parties of an earlier load may still
    // write through them.
    m_connection.reset();
    m_recordset.reset();
    m_individuals.reset();
    m_organisations.reset();
}

void clsPartyList::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] {
        closeSubTables();
        destroySteps();
    });
}

void clsPartyList::closeSubTables()
{
    closeRecordset(m_individuals);
    closeRecordset(m_organisations);
}

void clsPartyList::letShowDeleted(bool blnShowDeleted)
{
    const automation::CallScope call(*this, u"ShowDeleted");
    if (blnShowDeleted == m_showDeleted)
        return;
    m_showDeleted = blnShowDeleted;
    Destroy();
    Create();
    Load();
}

QString clsPartyList::relationshipSelection(QList<Variant> &params) const
{
    if (m_myRelationship < 1) {
        params << m_relatedParty << m_theirRelationship;
        return QStringLiteral(
            " Where Id In ( Select Partyid1 From PartyRelationShip Where Partyid2 = ? And RelationShip = ?)");
    }
    params << m_relatedParty << m_myRelationship;
    return QStringLiteral(
        " Where Id In ( Select Partyid2 From PartyRelationShip Where Partyid1 = ? And RelationShip = ?)");
}

clsPartyList::Statement clsPartyList::partyStatement() const
{
    QList<Variant> params;
    QString where;
    bool status = true; // whether the status condition is joined with And
    if (m_partySubType >= 1) {
        where = (m_partyType == envZYNOrganisationType
                     ? QStringLiteral(" Where Id In ( Select Id From Organisation Where Type = ?)")
                     : QStringLiteral(" Where Id In ( Select Id From Individual Where Type = ?)"));
        params << m_partySubType;
    } else if (m_relatedParty > 0) {
        where = relationshipSelection(params);
    } else if (m_partyType == envZYNOrganisationType) {
        where = QStringLiteral(" Where Id In ( Select Id From Organisation )");
    } else if (m_partyType == envZYNIndividualType || m_partyType == envZYNEmployeeType) {
        where = QStringLiteral(" Where Type = ? And Id In ( Select Id From Individual )");
        params << m_partyType;
    } else {
        status = false;
    }
    if (!m_showDeleted)
        where += (status ? QStringLiteral(" And Status <> ") : QStringLiteral(" Where Status <> ")) + num(Deleted);
    return {QStringLiteral("SELECT * FROM Party") + where + QStringLiteral(" ORDER by Id"), params};
}

clsPartyList::Statement clsPartyList::subTableStatement(const QString &table) const
{
    QList<Variant> params;
    QString where;
    if (m_partySubType >= 1) {
        where = QStringLiteral(" Where Type = ?");
        params << m_partySubType;
    } else if (m_relatedParty > 0) {
        where = relationshipSelection(params);
    }
    return {QStringLiteral("SELECT * FROM ") + table + where + QStringLiteral(" ORDER by Id"), params};
}

void clsPartyList::Load()
{
    const automation::CallScope call(*this, u"Load");
    quietly([&] {
        const ado::ConnectionPtr connection = HearthService::connection();
        const Statement parties = partyStatement();
        m_individuals = openUpdatable(subTableStatement(QStringLiteral("Individual")), connection);
        m_organisations = openUpdatable(subTableStatement(QStringLiteral("Organisation")), connection);
        service::Column type(QStringLiteral("Type")), status(QStringLiteral("Status")), name(QStringLiteral("Name")),
            created(QStringLiteral("DateCreated")), createdBy(QStringLiteral("CreatedBy")),
            updated(QStringLiteral("LastUpdated")), updatedBy(QStringLiteral("LastUpdatedBy"));
        SubRowReader individualReader(clsParty::individualColumns());
        SubRowReader organisationReader(clsParty::organisationColumns());
        loadRows(parties.sql, parties.params, Updatable, false, [&](clsParty &party, ado::Recordset &rs) {
            // A party that cannot join the collection ends the load there:
            // a list never created, or a second Load that meets a held party.
            if (!m_items.exists() || m_items.ItemByKey(keyOf(party.Id())))
                throw automation::Error(automation::Error::Failed, QStringLiteral("Hearth"),
                                        QStringLiteral(
                                            "This key is already associated with an element of this collection"));
            // A Null in any of these ends the load at this row.
            party.m_partyType = type.number(rs);
            party.m_status = status.number(rs);
            party.m_fullName = name.value(rs).toString();
            party.m_created = created.value(rs).toDateTime();
            party.m_createdBy = createdBy.number(rs);
            party.m_lastUpdated = updated.value(rs).toDateTime();
            party.m_lastUpdatedBy = updatedBy.number(rs);
            const bool organisation = party.m_partyType == envZYNOrganisationType;
            readSubRow(party, organisation ? *m_organisations : *m_individuals,
                       organisation ? organisationReader : individualReader);
        });
    });
}

std::shared_ptr<clsParty> clsPartyList::own(const std::shared_ptr<_clsParty> &party)
{
    if (!party)
        throw automation::Error::objectVariableNotSet();
    auto p = std::dynamic_pointer_cast<clsParty>(party);
    if (!p)
        throw automation::Error::typeMismatch(QStringLiteral("Hearth"));
    return p;
}

clsPartyList::SubRowReader::SubRowReader(const std::vector<ColumnBinding<clsParty>> &columns)
    : bindings(columns), id(QStringLiteral("Id"))
{
    this->columns.reserve(columns.size());
    for (const auto &c : columns)
        this->columns.emplace_back(c.column);
}

// ReadIndividualFields and ReadOrganisationFields. Both row sets are in id
// order, as the parties are, so the party's row is nearly always the next
// one: it is tried before a search from the first row. The first failure
// ends the reading; the party keeps the values read so far and is still
// added.
void clsPartyList::readSubRow(clsParty &party, ado::Recordset &rs, SubRowReader &reader)
{
    quietly([&] {
        auto onParty = [&] { return !rs.Eof() && !rs.Bof() && reader.id.number(rs) == party.m_id; };
        if (!onParty()) {
            if (!rs.Eof())
                rs.MoveNext();
            if (!onParty())
                service::findId(rs, party.m_id);
        }
        for (size_t i = 0; i < reader.bindings.size(); ++i)
            reader.bindings[i].read(party, reader.columns[i].value(rs));
    });
}

void clsPartyList::Add(std::shared_ptr<_clsParty> NewobjParty)
{
    const automation::CallScope call(*this, u"Add");
    quietly([&] {
        const std::shared_ptr<clsParty> party = own(NewobjParty);
        const IdAllocation ids{QStringLiteral("Party")};
        if (!m_recordset) {
            // A list not loaded: the party is the list's and has a new id,
            // but nothing is inserted.
            party->setOwningList(self());
            party->setId(allocateId(ids));
            throw automation::Error::objectVariableNotSet();
        }
        addRow(
            party, ids,
            [&](clsParty &p, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(p.Id());
                // The list's type, not the party's.
                rs.Fields(QStringLiteral("Type")).setValue(m_partyType);
                rs.Fields(QStringLiteral("Name")).setValue(p.m_fullName);
                rs.Fields(QStringLiteral("Status")).setValue(p.m_status);
                rs.Fields(QStringLiteral("DateCreated")).setValue(Variant::fromDateTime(p.m_created));
                rs.Fields(QStringLiteral("CreatedBy")).setValue(p.m_createdBy);
                rs.Fields(QStringLiteral("LastUpdated")).setValue(Variant::fromDateTime(p.m_lastUpdated));
                rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(p.m_lastUpdatedBy);
            },
            [&](clsParty &p) {
                const bool organisation = m_partyType == envZYNOrganisationType;
                ado::Recordset &rs = organisation ? *m_organisations : *m_individuals;
                rs.AddNew();
                rs.Fields(QStringLiteral("Id")).setValue(p.Id());
                for (const auto &c : organisation ? clsParty::organisationColumns() : clsParty::individualColumns())
                    rs.Fields(c.column).setValue(c.write(p));
                rs.Update();
            });
    });
}

void clsPartyList::Remove(std::shared_ptr<_clsParty> objParty)
{
    const automation::CallScope call(*this, u"Remove");
    quietly([&] {
        const std::shared_ptr<clsParty> party = own(objParty);
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        service::findId(*m_recordset, party->Id());
        if (m_recordset->Eof())
            throw automation::Error(automation::Error::Failed, QStringLiteral("Hearth"),
                                    QStringLiteral(
                                        "Either BOF or EOF is True, or the current record has been deleted"));
        // The sub-table of the party's own type, as its row says, so that
        // a party held by a list of another type leaves no row behind.
        const bool organisation = m_recordset->Fields(QStringLiteral("Type")).Value().toInt32()
                                  == envZYNOrganisationType;
        m_recordset->Delete();
        ado::Recordset &sub = organisation ? *m_organisations : *m_individuals;
        service::findId(sub, party->Id());
        if (sub.Eof())
            throw automation::Error(automation::Error::Failed, QStringLiteral("Hearth"),
                                    QStringLiteral(
                                        "Either BOF or EOF is True, or the current record has been deleted"));
        sub.Delete();
        party->DeleteChildren();
        m_items.Remove(party, keyOf(party->Id()));
    });
}

void clsPartyList::SoftDelete(std::shared_ptr<_clsParty> objParty)
{
    const automation::CallScope call(*this, u"SoftDelete");
    quietly([&] {
        const std::shared_ptr<clsParty> party = own(objParty);
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        service::findId(*m_recordset, party->Id());
        m_recordset->Fields(QStringLiteral("Status")).setValue(Deleted);
        m_recordset->Update();
        if (!m_showDeleted)
            m_items.Remove(party, keyOf(party->Id()));
        // The object says so too, without writing again; a list that shows
        // deleted parties keeps it, and its next edit must not undelete it.
        party->setStatusQuietly(Deleted);
    });
}

std::shared_ptr<_clsParty> clsPartyList::Item(const Variant &varItem) const
{
    const automation::CallScope call(*this, u"Item");
    switch (varItem.type()) {
    case Variant::Type::Int16:
        return m_items.ItemByIndex(qint16(varItem.rawInteger()));
    case Variant::Type::Int32:
        return m_items.ItemByKey(keyOf(qint32(varItem.rawInteger())));
    case Variant::Type::String:
        return m_items.ItemByKey(varItem.toString());
    default:
        return nullptr;
    }
}

qint32 clsPartyList::GetPartyType(qint32 lngParty)
{
    const automation::CallScope call(*this, u"GetPartyType");
    return gHearth::GetPartyTypeById(lngParty);
}

QString clsPartyList::GetPartyText(qint32 lngPartyType)
{
    const automation::CallScope call(*this, u"GetPartyText");
    return gHearth::GetTypeTitle(group::PartyType, lngPartyType);
}

namespace {

// The row writers' steps: the list's rows of the table read again, the
// party's row found, its columns written and the row updated.
template <typename Write>
void writeRow(ado::Recordset *rs, qint32 id, Write &&write)
{
    if (!rs)
        throw automation::Error::objectVariableNotSet();
    rs->Requery(-1);
    service::findId(*rs, id);
    write(*rs);
    rs->Update();
}

void writeColumns(ado::Recordset &rs, const clsParty &party, const std::vector<ColumnBinding<clsParty>> &columns)
{
    for (const auto &c : columns)
        rs.Fields(c.column).setValue(c.write(party));
}

} // namespace

void clsPartyList::UpdatePartyRow(const std::shared_ptr<clsParty> &party)
{
    quietly([&] {
        writeRow(m_recordset.get(), party->Id(), [&](ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Name")).setValue(party->m_fullName);
            rs.Fields(QStringLiteral("Status")).setValue(party->m_status);
            rs.Fields(QStringLiteral("LastUpdated")).setValue(Variant::fromDateTime(party->m_lastUpdated));
            rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(party->m_lastUpdatedBy);
        });
    });
}

void clsPartyList::UpdateIndividualRow(const std::shared_ptr<clsParty> &party)
{
    quietly([&] {
        writeRow(m_individuals.get(), party->Id(),
                 [&](ado::Recordset &rs) { writeColumns(rs, *party, clsParty::individualColumns()); });
    });
}

void clsPartyList::UpdateOrganisationRow(const std::shared_ptr<clsParty> &party)
{
    quietly([&] {
        writeRow(m_organisations.get(), party->Id(),
                 [&](ado::Recordset &rs) { writeColumns(rs, *party, clsParty::organisationColumns()); });
    });
}

} // namespace hearth
