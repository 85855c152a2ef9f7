#pragma once

#include "controls/tessel/core/identifiers.h"

#include <QString>
#include <QUuid>

namespace tessel {

// The dual interface of the master-list drop-down, members in the type
// library's order (FormCaption's let before its get).
class _ctlMasterList
{
public:
    static constexpr QUuid interfaceId = iid::_ctlMasterList;

    virtual qint32 Group() const = 0;
    virtual void letGroup(qint32 value) = 0;
    virtual qint32 ListCount() = 0;
    virtual bool EnableEdit() const = 0;
    virtual void letEnableEdit(bool value) = 0;
    virtual bool Enabled() const = 0;
    virtual void letEnabled(bool value) = 0;
    virtual QString ListContents() const = 0;
    virtual qint32 Id() const = 0;
    virtual void letId(qint32 value) = 0;
    virtual bool AllowRemove() const = 0;
    virtual void letAllowRemove(bool value) = 0;
    virtual QString Text() const = 0;
    virtual void letFormCaption(const QString &value) = 0;
    virtual QString FormCaption() const = 0;
    virtual QString GroupDescription() const = 0;

protected:
    ~_ctlMasterList() = default;
};

// Its dispatch ids.
namespace masterlist {
inline constexpr automation::DispId Group = dispId(8);
inline constexpr automation::DispId ListCount = dispId(7);
inline constexpr automation::DispId EnableEdit = dispId(6);
inline constexpr automation::DispId ListContents = dispId(5);
inline constexpr automation::DispId Id = dispId(4);
inline constexpr automation::DispId AllowRemove = dispId(3);
inline constexpr automation::DispId Text = dispId(2);
inline constexpr automation::DispId FormCaption = dispId(1);
inline constexpr automation::DispId GroupDescription = dispId(0);
} // namespace masterlist

} // namespace tessel
