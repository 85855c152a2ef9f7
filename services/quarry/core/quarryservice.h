#pragma once

#include "platform/ado/connection.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/threadstate.h"

#include <QString>

#include <utility>

namespace quarry {

// What ties the shared list protocol (services/common) to Quarry: keys and
// ids come from the thread's gQELM, rows are read on its connection, and
// members end quietly as quiet.h says.
struct QuarryService
{
    // A list names the gQELM member that makes its keys.
    using KeyFunction = QString (gQELM::*)(qint32);

    static QString key(KeyFunction keyFunction, qint32 id) { return (ThreadState::qelm().*keyFunction)(id); }
    static ado::ConnectionPtr connection() { return ThreadState::qelm().Connection(); }
    static qint32 nextId(const QString &table, qint32 within) { return ThreadState::qelm().GetNextId(table, within); }

    template <typename Steps>
    static void quietly(Steps &&steps)
    {
        quarry::quietly(std::forward<Steps>(steps));
    }
};

} // namespace quarry
