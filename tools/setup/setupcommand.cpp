#include "tools/setup/setupcommand.h"

#include "database/datasource/datasource.h"
#include "platform/automation/error.h"

#include <QDir>
#include <QFileInfo>

#include "platform/automation/serverlibrary.h"
#include "platform/registry/registry.h"

#include <exception>

namespace database {

const QStringList SetupCommand::ServerLibraries{
    QStringLiteral("libquarry.so"), QStringLiteral("libhearth.so"), QStringLiteral("libtessel.so"),
    QStringLiteral("libauxlink.so"), QStringLiteral("libwordserver.so")};

const QString SetupCommand::WordServerLibrary = QStringLiteral("libwordserver.so");

namespace {

const char usageText[] =
    "usage: tarvel-setup datasource [--sample] [--database-file PATH]\n"
    "       tarvel-setup datasource --postgres [--host HOST] [--port PORT] [--admin-user USER]\n"
    "                    [--admin-database DB] [--database DB] [--role ROLE] [--sample]\n"
    "       tarvel-setup show\n"
    "       tarvel-setup register [--unregister]\n"
    "\n"
    "datasource  creates or upgrades the data source qelm: the database, its entry in your\n"
    "            ODBC configuration, the schema and the master lists. --sample adds a little\n"
    "            sample data when the tables are empty. The PostgreSQL administrator's password\n"
    "            is taken from PGPASSWORD or ~/.pgpass.\n"
    "show        prints every table of the data source with its row count.\n"
    "register    registers the suite's server libraries found beside this program.\n";

// Takes the value of an option that needs one; empty when it is missing.
std::optional<QString> takeValue(const QStringList &arguments, qsizetype *i)
{
    if (*i + 1 >= arguments.size() || arguments[*i + 1].startsWith(QLatin1String("--")))
        return std::nullopt;
    ++*i;
    return arguments[*i];
}

// The word processor's presence, as programs look it up: the ".doc"
// document class and the server registered for it.
const QString kDocClassKey = QStringLiteral("SOFTWARE\\Classes\\.doc");
const QString kWordDocumentClass = QStringLiteral("Word.Document.8");
const QString kWordClassKey = QStringLiteral("SOFTWARE\\Classes\\Word.Document.8");
const QString kWordServerKey = kWordClassKey + QStringLiteral("\\protocol\\StdFileEditing\\Server");

void writeWordProcessorPresence(const QString &serverPath)
{
    registry::Registry::standard().transaction([&](registry::Tree &tree) {
        tree.writeValue(registry::Hive::LocalMachine, kDocClassKey, QString(), kWordDocumentClass);
        tree.writeValue(registry::Hive::LocalMachine, kWordClassKey, QString(), QStringLiteral("Document"));
        tree.writeValue(registry::Hive::LocalMachine, kWordServerKey, QString(), serverPath);
    });
}

// Removes the presence only where it is still this library's.
void removeWordProcessorPresence(const QString &serverPath)
{
    registry::Registry::standard().transaction([&](registry::Tree &tree) {
        const auto server = tree.readValue(registry::Hive::LocalMachine, kWordServerKey, QString());
        if (!server || server->type() != registry::ValueType::String || server->toString() != serverPath)
            return;
        tree.deleteKey(registry::Hive::LocalMachine, kWordClassKey);
        const auto docClass = tree.readValue(registry::Hive::LocalMachine, kDocClassKey, QString());
        if (docClass && docClass->type() == registry::ValueType::String && docClass->toString() == kWordDocumentClass)
            tree.deleteKey(registry::Hive::LocalMachine, kDocClassKey);
    });
}

QString errorText(const std::exception &e)
{
    if (const auto *a = dynamic_cast<const automation::Error *>(&e))
        return a->description();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

SetupCommand::SetupCommand(QTextStream &out, QTextStream &err, QString programFolder)
    : m_out(out), m_err(err), m_programFolder(std::move(programFolder))
{
}

int SetupCommand::usage(const QString &problem)
{
    if (!problem.isEmpty())
        m_err << "tarvel-setup: " << problem << "\n";
    m_err << usageText;
    m_err.flush();
    return 2;
}

int SetupCommand::run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usage(QStringLiteral("a command is needed"));
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("help")) {
        m_out << usageText;
        m_out.flush();
        return 0;
    }
    int code = 0;
    try {
        if (command == QLatin1String("datasource"))
            code = datasource(rest);
        else if (command == QLatin1String("show"))
            code = show(rest);
        else if (command == QLatin1String("register"))
            code = registerLibraries(rest);
        else
            code = usage(QStringLiteral("unknown command \"%1\"").arg(command));
    } catch (const std::exception &e) {
        m_out.flush();
        m_err << "tarvel-setup " << command << ": " << errorText(e) << "\n";
        code = 1;
    }
    m_out.flush();
    m_err.flush();
    return code;
}

int SetupCommand::datasource(const QStringList &arguments)
{
    DataSource::Options options;
    DataSource::PostgresServer server;
    bool postgres = false;
    bool serverOption = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--sample")) {
            options.sample = true;
            continue;
        }
        if (a == QLatin1String("--postgres")) {
            postgres = true;
            continue;
        }
        QString *target = nullptr;
        if (a == QLatin1String("--host"))
            target = &server.host;
        else if (a == QLatin1String("--admin-user"))
            target = &server.adminUser;
        else if (a == QLatin1String("--admin-database"))
            target = &server.adminDatabase;
        else if (a == QLatin1String("--database"))
            target = &server.database;
        else if (a == QLatin1String("--role"))
            target = &server.role;
        else if (a == QLatin1String("--database-file"))
            target = &options.databaseFile;
        else if (a != QLatin1String("--port"))
            return usage(QStringLiteral("unknown option \"%1\"").arg(a));

        const auto value = takeValue(arguments, &i);
        if (!value || value->isEmpty())
            return usage(QStringLiteral("%1 needs a value").arg(a));
        if (a == QLatin1String("--port")) {
            bool ok = false;
            server.port = value->toInt(&ok);
            if (!ok || server.port < 1 || server.port > 65535)
                return usage(QStringLiteral("--port needs a port number, not \"%1\"").arg(*value));
        } else {
            *target = *value;
        }
        if (a != QLatin1String("--database-file"))
            serverOption = true;
    }
    if (serverOption && !postgres)
        return usage(QStringLiteral("the server options go with --postgres"));
    if (postgres && !options.databaseFile.isEmpty())
        return usage(QStringLiteral("--database-file is for the embedded database, not --postgres"));
    if (postgres) {
        server.adminPassword = qEnvironmentVariable("PGPASSWORD");
        options.postgres = server;
    }

    DataSource::setUp(options, [this](const QString &line) {
        m_out << line << "\n";
        m_out.flush();
    });
    return 0;
}

int SetupCommand::show(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usage(QStringLiteral("show takes no options"));
    const DataSource::Contents contents = DataSource::contents();
    m_out << "Data source " << DataSource::Name << ": " << engineName(contents.engine) << ", "
          << contents.location << "\n";
    m_out << "Schema version: "
          << (contents.schemaVersion ? QString::number(*contents.schemaVersion) : QStringLiteral("none"))
          << "\n";
    qsizetype width = 0;
    for (const auto &t : contents.tables)
        width = std::max(width, t.table.size());
    for (const auto &t : contents.tables) {
        m_out << t.table.leftJustified(width + 2)
              << (t.rows ? QString::number(*t.rows) : QStringLiteral("missing")) << "\n";
    }
    return 0;
}

int SetupCommand::registerLibraries(const QStringList &arguments)
{
    bool unregister = false;
    for (const QString &a : arguments) {
        if (a == QLatin1String("--unregister"))
            unregister = true;
        else
            return usage(QStringLiteral("unknown option \"%1\"").arg(a));
    }
    const QDir folder(m_programFolder);
    int found = 0;
    int failed = 0;
    for (const QString &name : ServerLibraries) {
        const QString path = folder.filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        ++found;
        // One library that cannot be registered does not keep the others out.
        try {
            if (unregister)
                automation::unregisterServerLibrary(path);
            else
                automation::registerServerLibrary(path);
            m_out << (unregister ? "Unregistered " : "Registered ") << path << "\n";
            if (name == WordServerLibrary) {
                const QString absolute = QFileInfo(path).absoluteFilePath();
                if (unregister) {
                    removeWordProcessorPresence(absolute);
                } else {
                    writeWordProcessorPresence(absolute);
                    m_out << "Registered the word processor for \".doc\" documents (" << kWordDocumentClass
                          << ")\n";
                }
            }
        } catch (const std::exception &e) {
            ++failed;
            m_err << "tarvel-setup register: " << path << ": " << errorText(e) << "\n";
        }
    }
    if (found == 0)
        m_out << "No server library found in " << folder.absolutePath() << ".\n";
    return failed > 0 ? 1 : 0;
}

} // namespace database
