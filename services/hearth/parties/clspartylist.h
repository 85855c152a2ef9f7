#pragma once

#include "platform/ado/recordset.h"
#include "platform/automation/callcontext.h"
#include "platform/automation/variant.h"
#include "services/common/column.h"
#include "services/common/listprotocol.h"
#include "services/hearth/core/hearthservice.h"
#include "services/hearth/parties/clsparty.h"

#include <QString>

#include <memory>
#include <vector>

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
class clsPartyList : public service::ListProtocol<clsPartyList, clsParty, HearthService>, public _clsPartyList
{
    using Protocol = service::ListProtocol<clsPartyList, clsParty, HearthService>;

public:
    static constexpr KeyFunction keyFunction = u"PY";

    static const automation::ClassInfo &automationClass();

    // The statements of a Load under the current filters, for the rows of
    // Party, Individual and Organisation. The filters' values are bound, so
    // the relations of every party run one text.
    struct Statement
    {
        QString sql;
        QList<automation::Variant> params; // the values of its markers, in order
    };
    Statement partyStatement() const;
    Statement subTableStatement(const QString &table) const;

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 PartyType() const override { return automation::scopedGet(*this, u"PartyType", m_partyType); }
    void letPartyType(qint32 lngType) override
    {
        const automation::CallScope call(*this, u"PartyType");
        m_partyType = lngType;
    }
    qint32 PartySubType() const override { return automation::scopedGet(*this, u"PartySubType", m_partySubType); }
    void letPartySubType(qint32 lngPartySubType) override
    {
        const automation::CallScope call(*this, u"PartySubType");
        m_partySubType = lngPartySubType;
    }
    bool ShowDeleted() const override { return automation::scopedGet(*this, u"ShowDeleted", m_showDeleted); }
    // A new value reloads the list under it; the same value does nothing.
    void letShowDeleted(bool blnShowDeleted) override;
    qint32 RelatedParty() const override { return automation::scopedGet(*this, u"RelatedParty", m_relatedParty); }
    void letRelatedParty(qint32 lngId) override
    {
        const automation::CallScope call(*this, u"RelatedParty");
        m_relatedParty = lngId;
    }
    qint32 MyRelationShipToType() const override
    {
        return automation::scopedGet(*this, u"MyRelationShipToType", m_myRelationship);
    }
    void letMyRelationShipToType(qint32 lngType) override
    {
        const automation::CallScope call(*this, u"MyRelationShipToType");
        m_myRelationship = lngType;
    }
    qint32 TheirRelationshipToMeType() const override
    {
        return automation::scopedGet(*this, u"TheirRelationshipToMeType", m_theirRelationship);
    }
    void letTheirRelationshipToMeType(qint32 lngType) override
    {
        const automation::CallScope call(*this, u"TheirRelationshipToMeType");
        m_theirRelationship = lngType;
    }
    qint32 Count() const override
    {
        const automation::CallScope call(*this, u"Count");
        return Protocol::Count();
    }
    void Add(std::shared_ptr<_clsParty> NewobjParty) override;
    void Remove(std::shared_ptr<_clsParty> objParty) override;
    void SoftDelete(std::shared_ptr<_clsParty> objParty) override;
    // A 16-bit integer is a position from 1, a 32-bit integer a party id,
    // text a key; anything else, or what the list does not hold, no party.
    std::shared_ptr<_clsParty> Item(const automation::Variant &varItem) const override;
    void Load() override;
    std::shared_ptr<automation::Enumerator> NewEnum() override
    {
        const automation::CallScope call(*this, u"NewEnum");
        return Protocol::NewEnum();
    }
    qint32 GetPartyType(qint32 lngParty) override;
    QString GetPartyText(qint32 lngPartyType) override;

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
    // The sub-select of the relationship filter (its values added to
    // params), or empty text without one.
    QString relationshipSelection(QList<automation::Variant> &params) const;
    // The columns of one sub-table as a load reads them, each looked up by
    // name once per load rather than once per party.
    struct SubRowReader
    {
        explicit SubRowReader(const std::vector<ColumnBinding<clsParty>> &columns);
        const std::vector<ColumnBinding<clsParty>> &bindings;
        service::Column id;
        std::vector<service::Column> columns;
    };
    void readSubRow(clsParty &party, ado::Recordset &rs, SubRowReader &reader);
    void closeSubTables();
    // The list's own party of an interface pointer: nothing is a missing
    // object, an object of another class a type mismatch.
    static std::shared_ptr<clsParty> own(const std::shared_ptr<_clsParty> &party);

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
