#pragma once

#include <QLoggingCategory>

namespace registry {

// "tarvel.registry": what the store clears (a link or a stranger's file at
// its temporary or lock name) and what it refuses (a file of another user,
// one others may write, a lock held too long). Off unless asked for, e.g.
// QT_LOGGING_RULES="tarvel.registry=true". Messages name files, never a
// value's content: settings hold passwords.
Q_DECLARE_LOGGING_CATEGORY(lcRegistry)

} // namespace registry
