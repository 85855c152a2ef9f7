#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace ado {

// The ODBC data source entries (odbc.ini), read and written by the layer
// itself. The driver manager caches what it once read of these files for
// the life of the process, so the layer resolves a data source here, fresh
// at every Open, and hands the driver its attributes directly: an entry
// that is added, changed or removed takes effect at the next Open.
class OdbcIni
{
public:
    using Attributes = QList<QPair<QString, QString>>;

    // The user's file: $ODBCINI, else ~/.odbc.ini.
    static QString userFile();
    // The system file: $ODBCSYSINI/odbc.ini, else /etc/odbc.ini.
    static QString systemFile();

    // The attributes of a data source (section names compared without
    // regard to case), from the user's file first, then the system's.
    static std::optional<Attributes> dataSource(const QString &name);
    static std::optional<Attributes> readSection(const QString &file, const QString &name);

    // Writes an entry (replacing one of that name) into a file, by default
    // the user's; throws automation::Error when the file cannot be written.
    // The file is written whole, 0600 whatever the umask (a linked file
    // where its link leads), in folders made 0700. A file that another user
    // owns or that group or others may write is refused, here and when read:
    // an entry names the driver library every program opening it loads.
    static void writeDataSource(const QString &name, const Attributes &attributes, const QString &file = QString());
    // Removes an entry; false when there was none.
    static bool removeDataSource(const QString &name, const QString &file = QString());
};

} // namespace ado
