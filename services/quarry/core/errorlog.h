#pragma once

#include <QString>

namespace quarry {

// The service's error log "zyndberror.txt" in the process's current folder:
// the only trace a failure of the service leaves, written when the database
// connection cannot be opened. Each failure appends one five-line block; the
// file is never cut. The folder may be one that others write: a link at the
// log's name is not followed, a log of another user is refused, and a new
// log is made 0600.
//
// None of these end quietly: a log that cannot be written makes LogError
// throw, and the failure travels to whoever was logging.
class ErrorLog
{
public:
    static const QString FileName; // "zyndberror.txt"

    // Appends the block of the error being handled on this thread
    // (automation::HandledError): its number, source and description, and
    // the location made of module and procedure.
    static void LogError(const QString &module, const QString &procedure);
    // module + "->" + procedure + "[Version " + VersionText() + "]"
    static QString ErrorLocation(const QString &module, const QString &procedure);
    // The service's version: major.minor.revision.
    static QString VersionText();
};

} // namespace quarry
