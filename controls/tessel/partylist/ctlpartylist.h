#pragma once

#include "controls/tessel/core/control.h"
#include "controls/tessel/partylist/_ctlpartylist.h"

#include "platform/automation/automatable.h"
#include "services/hearth/parties/_clsparty.h"

#include <QString>

#include <memory>

class QComboBox;

namespace tessel {

class RowModel;

// The party drop-down: the parties of a type (and sub type), or those
// related to a party, read through Hearth's clsPartyList; a name typed that
// matches no pick becomes a new party.
class ctlPartyList : public automation::Automatable<ctlPartyList>, public ControlCore, public _ctlPartyList
{
public:
    static const automation::ClassInfo &automationClass();

    ctlPartyList();
    ~ctlPartyList() override;

    // _ctlPartyList
    qint32 PartyType() const override;
    void letPartyType(qint32 value) override;
    qint32 PartySubType() const override;
    void letPartySubType(qint32 value) override;
    qint32 Relationship() const override;
    void letRelationship(qint32 value) override;
    qint32 RelatedParty() const override;
    void letRelatedParty(qint32 value) override;
    bool First() const override;
    void letFirst(bool value) override;
    bool Enabled() const override;
    void letEnabled(bool value) override;
    qint32 Id() const override;
    void letId(qint32 value) override;
    QString Text() const override;

protected:
    void onInitNew() override;
    void onLoad(const PropertyBag &bag) override;
    void onSave(PropertyBag &bag) override;
    void onResize() override;
    void onCommit() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    void buildList();
    void fillList();
    void releaseList();
    void pick();
    void typed(const QString &text);
    void leave();
    void addTypedParty();

    QComboBox *m_combo;
    RowModel *m_rows;
    std::shared_ptr<hearth::_clsPartyList> m_list;
    std::shared_ptr<hearth::_clsParty> m_newParty;
    qint32 m_partyType = 0;
    qint32 m_partySubType = 0;
    qint32 m_relatedParty = 0;
    qint32 m_relationship = 0;
    bool m_first = false;
    qint32 m_id = 0;
    QString m_chosenName;
    QString m_text;
    // The text was edited since the last pick or fill: Qt keeps the old
    // row's index while the user types, so this is "no row is selected".
    bool m_edited = false;
};

} // namespace tessel
