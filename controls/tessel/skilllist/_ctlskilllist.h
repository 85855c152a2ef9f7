#pragma once

#include "controls/tessel/core/identifiers.h"

#include "platform/automation/object.h"

#include <QUuid>

#include <vector>

namespace tessel {

// The dual interface of the skill-list control, members in the type
// library's order (each let before its get, AllowRemove's get first).
class _ctlSkillList
{
public:
    static constexpr QUuid interfaceId = iid::_ctlSkillList;

    virtual void letParty(qint32 value) = 0;
    virtual qint32 Party() const = 0;
    virtual bool AllowRemove() const = 0;
    virtual void letAllowRemove(bool value) = 0;
    virtual void letGroup1(qint32 value) = 0;
    virtual qint32 Group1() const = 0;
    virtual void letGroup2(qint32 value) = 0;
    virtual qint32 Group2() const = 0;
    virtual void letGroup3(qint32 value) = 0;
    virtual qint32 Group3() const = 0;
    virtual void letGroup4(qint32 value) = 0;
    virtual qint32 Group4() const = 0;
    virtual void letGroup5(qint32 value) = 0;
    virtual qint32 Group5() const = 0;

protected:
    ~_ctlSkillList() = default;
};

// The property page's interface has no members.
class _proGroup
{
public:
    static constexpr QUuid interfaceId = iid::_proGroup;

protected:
    ~_proGroup() = default;
};

// How a host opens a property page on the controls it selected (there is
// no design environment: a program or a test opens it on one control). The
// page reads the controls' properties by name when the selection changes
// and writes them back when the changes are applied.
class PropertyPage
{
public:
    static constexpr QUuid interfaceId = iid::PropertyPage;

    virtual void setSelection(const std::vector<automation::Object> &controls) = 0;
    virtual void applyChanges() = 0;
    virtual bool isChanged() const = 0;
    // Shows the page modal on the selection (through the frame's one place
    // for modal dialogs); its Apply and OK apply the changes.
    virtual int edit(const automation::Object &control) = 0;

protected:
    ~PropertyPage() = default;
};

namespace skilllist {
inline constexpr automation::DispId Party = dispId(6);
inline constexpr automation::DispId AllowRemove = dispId(5);
// Group1 to Group5: 4 down to 0.
constexpr automation::DispId group(int line)
{
    return dispId(4 - line);
}
} // namespace skilllist

} // namespace tessel
