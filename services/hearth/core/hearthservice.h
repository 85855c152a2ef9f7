#pragma once

#include "platform/ado/connection.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/core/quiet.h"

#include <QString>

#include <utility>

namespace hearth {

// What ties the shared list protocol (services/common) to Hearth: keys are
// gHearth's MakeKey of a list's two-letter prefix, ids its NextId, rows are
// read on the thread's Hearth connection, and members end quietly as
// quiet.h says.
struct HearthService
{
    // A list names the prefix of its keys (u"AC").
    using KeyFunction = const char16_t *;

    static QString key(KeyFunction prefix, qint32 id) { return gHearth::MakeKey(prefix, id); }
    static ado::ConnectionPtr connection() { return gHearth::OpenConnection(); }
    static qint32 nextId(const QString &table, qint32 /*within*/) { return gHearth::NextId(table); }

    template <typename Steps>
    static void quietly(Steps &&steps)
    {
        hearth::quietly(std::forward<Steps>(steps));
    }
};

} // namespace hearth
