#pragma once

#include "platform/ado/recordset.h"
#include "platform/automation/variant.h"
#include "services/common/listprotocol.h"
#include "services/hearth/core/hearthservice.h"
#include "services/hearth/parties/clsparty.h"

#include <QString>

#include <memory>

namespace hearth {

// Parties selected by party type, sub type, relationship to another party
// and deletion state, in id order, each under its key PYID=nnnnnnnn. The
// list owns every write of the Party, Individual and Organisation rows:
// Add inserts them, its parties' assignments update them through the row
// writers, Remove deletes them with the party's details, SoftDelete gives
// the Party row status 3. Load keeps one updatable row set per table open
// until Destroy.
//
// Create, ShowDeleted, GetPartyType and GetPartyText let a failure travel;
// every other member ends quietly.
class clsPartyList : public service::ListProtocol<clsPartyList, clsParty, HearthService>
{
    using Protocol = service::ListProtocol<clsPartyList, clsParty, HearthService>;

public:
    static constexpr KeyFunction keyFunction = u"PY";

    static const automation::ClassInfo &automationClass();

    // The statements of a Load under the current filters, for the rows of
    // Party, Individual and Organisation.
    QString partyStatement() const;
    QString subTableStatement(const QString &table) const;

    void Create();
    void Destroy();
    qint32 PartyType() const { return m_partyType; }
    void letPartyType(qint32 lngType) { m_partyType = lngType; }
    qint32 PartySubType() const { return m_partySubType; }
    void letPartySubType(qint32 lngPartySubType) { m_partySubType = lngPartySubType; }
    bool ShowDeleted() const { return m_showDeleted; }
    // A new value reloads the list under it; the same value does nothing.
    void letShowDeleted(bool blnShowDeleted);
    qint32 RelatedParty() const { return m_relatedParty; }
    void letRelatedParty(qint32 lngId) { m_relatedParty = lngId; }
    qint32 MyRelationShipToType() const { return m_myRelationship; }
    void letMyRelationShipToType(qint32 lngType) { m_myRelationship = lngType; }
    qint32 TheirRelationshipToMeType() const { return m_theirRelationship; }
    void letTheirRelationshipToMeType(qint32 lngType) { m_theirRelationship = lngType; }
    qint32 Count() const { return Protocol::Count(); }
    void Add(const std::shared_ptr<clsParty> &NewobjParty);
    void Remove(const std::shared_ptr<clsParty> &objParty);
    void SoftDelete(const std::shared_ptr<clsParty> &objParty);
    // A 16-bit integer is a position from 1, a 32-bit integer a party id,
    // text a key; anything else, or what the list does not hold, no party.
    std::shared_ptr<clsParty> Item(const automation::Variant &varItem) const;
    void Load();
    qint32 GetPartyType(qint32 lngParty);
    QString GetPartyText(qint32 lngPartyType);

    // Component-internal: the row writers of the parties' write-through.
    // Each reads the list's rows of its table again, finds the party's row
    // and writes its columns; a row no longer in the selection is not
    // written.
    void UpdatePartyRow(const std::shared_ptr<clsParty> &party);
    void UpdateIndividualRow(const std::shared_ptr<clsParty> &party);
    void UpdateOrganisationRow(const std::shared_ptr<clsParty> &party);

    // What the protocol's Create and Destroy steps reset: nothing, as the
    // filters are reset by the first Create only.
    void setDefaults() {}

private:
    // The sub-select of the relationship filter, or empty text without one.
    QString relationshipSelection() const;
    void readSubRow(clsParty &party, ado::Recordset &rs, bool organisation);
    void closeSubTables();
    static void findId(ado::Recordset &rs, qint32 id);

    qint32 m_partyType = 0;
    qint32 m_partySubType = 0;
    bool m_showDeleted = false;
    qint32 m_relatedParty = 0;
    qint32 m_myRelationship = 0;
    qint32 m_theirRelationship = 0;
    bool m_filtersReset = false;
    ado::RecordsetPtr m_individuals;
    ado::RecordsetPtr m_organisations;
};

} // namespace hearth
