#pragma once

#include "controls/tessel/core/identifiers.h"

#include <QString>
#include <QUuid>

namespace tessel {

// The dual interface of the party drop-down, members in the type library's
// order.
class _ctlPartyList
{
public:
    static constexpr QUuid interfaceId = iid::_ctlPartyList;

    virtual qint32 PartyType() const = 0;
    virtual void letPartyType(qint32 value) = 0;
    virtual qint32 PartySubType() const = 0;
    virtual void letPartySubType(qint32 value) = 0;
    virtual qint32 Relationship() const = 0;
    virtual void letRelationship(qint32 value) = 0;
    virtual qint32 RelatedParty() const = 0;
    virtual void letRelatedParty(qint32 value) = 0;
    virtual bool First() const = 0;
    virtual void letFirst(bool value) = 0;
    virtual bool Enabled() const = 0;
    virtual void letEnabled(bool value) = 0;
    virtual qint32 Id() const = 0;
    virtual void letId(qint32 value) = 0;
    virtual QString Text() const = 0;

protected:
    ~_ctlPartyList() = default;
};

namespace partylist {
inline constexpr automation::DispId PartyType = dispId(6);
inline constexpr automation::DispId PartySubType = dispId(5);
inline constexpr automation::DispId Relationship = dispId(4);
inline constexpr automation::DispId RelatedParty = dispId(3);
inline constexpr automation::DispId First = dispId(2);
inline constexpr automation::DispId Id = dispId(1);
inline constexpr automation::DispId Text = dispId(0);
} // namespace partylist

} // namespace tessel
