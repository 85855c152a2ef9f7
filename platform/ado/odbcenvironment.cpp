#include "platform/ado/odbcenvironment.h"

#include "platform/ado/adolog.h"

#include <sqlext.h>

#include <mutex>

namespace ado {

SQLHENV OdbcEnvironment::handle()
{
    static SQLHENV env = SQL_NULL_HENV;
    static std::once_flag once;
    std::call_once(once, [] {
        SQLHENV h = SQL_NULL_HENV;
        if (SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h) != SQL_SUCCESS)
            return;
        if (!SQL_SUCCEEDED(SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
            qCWarning(adoLog)
                << "The ODBC environment did not take ODBC version 3; drivers may answer as for version 2.";
        env = h;
    });
    return env;
}

} // namespace ado
