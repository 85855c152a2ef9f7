#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

class QCommandLineOption;
class QCommandLineParser;

namespace setup {

// The set-up program's commands:
//   datasource [--sample] [--database-file PATH]
//   datasource --postgres [--host H] [--port P] [--admin-user U]
//              [--admin-database D] [--database D] [--role R] [--sample]
//   show
//   register [--unregister]
//   day-code
// Each returns the program's exit code: 0 done, 1 failed, 2 wrong usage.
class SetupCommand
{
public:
    // programFolder: where register looks for the server libraries.
    SetupCommand(QTextStream &out, QTextStream &err, QString programFolder);

    // The arguments after the program's name.
    int run(const QStringList &arguments);

private:
    int runCommand(const QString &command, const QStringList &arguments);
    int datasource(const QStringList &arguments);
    int show(const QStringList &arguments);
    int registerLibraries(const QStringList &arguments);
    int registerEach(bool unregister);
    int dayCode(const QStringList &arguments);
    int organisation(const QStringList &arguments);

    // Reads a command's options (its help option added): an exit code when
    // the command is done with them (0 after the help, 2 after wrong usage),
    // nothing when it goes on.
    std::optional<int> parseOptions(const QString &command, QCommandLineParser &parser,
                                    const QList<QCommandLineOption> &options, const QStringList &arguments,
                                    qsizetype positionals = 0);
    int help();
    int usage(const QString &problem);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_programFolder;
};

} // namespace setup
