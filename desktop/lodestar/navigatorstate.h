#pragma once

#include <QString>

namespace lodestar {

// The navigator's program-wide flags.
struct NavigatorState
{
    // Set once at the login: the maintenance user logged in. It shows the
    // catalogue maintenance commands.
    static inline bool DeveloperMode = false;
    // View > Show Deleted: the lists include deleted rows.
    static inline bool ShowDeleted = false;
    // The document folder Import Template last started the import program
    // for: the folder whose templates the templates-changed report reloads.
    static inline QString ImportFolderKey;
};

} // namespace lodestar
