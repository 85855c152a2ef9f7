#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace database {

// The set-up program's commands:
//   datasource [--sample] [--database-file PATH]
//   datasource --postgres [--host H] [--port P] [--admin-user U]
//              [--admin-database D] [--database D] [--role R] [--sample]
//   show
//   register [--unregister]
// Each returns the program's exit code: 0 done, 1 failed, 2 wrong usage.
class SetupCommand
{
public:
    SetupCommand(QTextStream &out, QTextStream &err, QString programFolder);

    int run(const QStringList &arguments);

    // The server libraries that register looks for in the programs' folder.
    static const QStringList ServerLibraries;
    // The word processor's server library: registering it also registers
    // the ".doc" document class "Word.Document.8" with the library as its
    // server, as programs look the word processor up.
    static const QString WordServerLibrary;

private:
    int datasource(const QStringList &arguments);
    int show(const QStringList &arguments);
    int registerLibraries(const QStringList &arguments);
    int usage(const QString &problem);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_programFolder;
};

} // namespace database
