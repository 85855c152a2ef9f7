#include "tools/setup/setupcommand.h"

#include "tools/setup/serverlibraries.h"

#include "database/datasource/datasource.h"
#include "database/datasource/sampledata.h"
#include "desktop/frame/security/dayaccesscode.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/windows/tinfoform.h"
#include "platform/automation/error.h"
#include "platform/automation/serverlibrary.h"
#include "platform/registry/registry.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfwriter.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <exception>

namespace setup {

namespace {

using database::DataSource;

const QString programName = QStringLiteral("tarvel-setup");

// The settings value the About boxes show and the editors print.
const QString OrganisationSetting = QStringLiteral("Company");

const char usageText[] = "usage: tarvel-setup datasource [--sample] [--database-file PATH]\n"
                         "       tarvel-setup datasource --postgres [--host HOST] [--port PORT] [--admin-user USER]\n"
                         "                    [--admin-database DB] [--database DB] [--role ROLE] [--sample]\n"
                         "       tarvel-setup show\n"
                         "       tarvel-setup register [--unregister]\n"
                         "       tarvel-setup day-code\n"
                         "       tarvel-setup organisation [NAME]\n"
                         "       tarvel-setup --help\n"
                         "\n"
                         "datasource  creates or upgrades the data source qelm: the database, its entry in your\n"
                         "            ODBC configuration, the schema and the master lists. --sample adds a little\n"
                         "            sample data when the tables are empty, the sample product's picture and,\n"
                         "            when none is set, the sample organisation's name. The\n"
                         "            PostgreSQL administrator's password is taken from PGPASSWORD or ~/.pgpass.\n"
                         "show        prints every table of the data source with its row count.\n"
                         "register    registers every server library of the suite in this program's folder;\n"
                         "            --unregister removes their registration again. It also makes the suite's\n"
                         "            settings key, where the programs keep the login.\n"
                         "day-code    prints today's code of the navigator's maintenance user \"sysop\". The code\n"
                         "            is made from a secret of this installation, kept in your settings file.\n"
                         "organisation prints the organisation's name, which the About boxes show and the\n"
                         "            appraisal and task editors print; with NAME it sets it.\n";

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("How to use the program."));
}

// The option as the command line spells it, for messages ("-x", "--name").
QString asWritten(const QString &name, const QStringList &arguments)
{
    for (const QString &a : arguments) {
        const QString word = a.section(u'=', 0, 0);
        const qsizetype dashes = word.startsWith(QLatin1String("--")) ? 2 : word.startsWith(u'-') ? 1 : 0;
        if (dashes > 0 && QStringView(word).mid(dashes) == name)
            return word;
    }
    return QStringLiteral("--") + name;
}

// Why the parser refused the command line, in the program's own words.
QString refusal(const QCommandLineParser &parser, const QList<QCommandLineOption> &options, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option \"%1\"").arg(asWritten(unknown.first(), arguments));
    // The parser's other refusal: an option that needs a value ends the line.
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    for (const QCommandLineOption &option : options) {
        const QString name = option.names().constLast();
        if (!option.valueName().isEmpty() && (last == QLatin1String("--") + name || last == u'-' + name))
            return QStringLiteral("%1 needs a value").arg(last);
    }
    return parser.errorText();
}

// An option whose value is none: empty, or the next option taken for it.
QString missingValue(const QCommandLineParser &parser, const QList<QCommandLineOption> &options)
{
    for (const QCommandLineOption &option : options) {
        if (option.valueName().isEmpty() || !parser.isSet(option))
            continue;
        const QString value = parser.value(option);
        if (value.isEmpty() || value.startsWith(QLatin1String("--")))
            return QStringLiteral("--%1 needs a value").arg(option.names().constLast());
    }
    return QString();
}

QCommandLineOption valueOption(const char *name, const char *description, const char *valueName)
{
    return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                              QString::fromLatin1(valueName));
}

// The options of the datasource command.
struct DatasourceOptions
{
    QCommandLineOption sample{QStringLiteral("sample"), QStringLiteral("Adds sample data to empty tables.")};
    QCommandLineOption databaseFile = valueOption("database-file", "The embedded database's file.", "PATH");
    QCommandLineOption postgres{QStringLiteral("postgres"), QStringLiteral("On a shared PostgreSQL server.")};
    QCommandLineOption host = valueOption("host", "The server's host.", "HOST");
    QCommandLineOption port = valueOption("port", "The server's port.", "PORT");
    QCommandLineOption adminUser = valueOption("admin-user", "The server's administrator.", "USER");
    QCommandLineOption adminDatabase = valueOption("admin-database", "The administrator's database.", "DB");
    QCommandLineOption database = valueOption("database", "The suite's database.", "DB");
    QCommandLineOption role = valueOption("role", "The suite's role.", "ROLE");

    QList<QCommandLineOption> server() const { return {host, port, adminUser, adminDatabase, database, role}; }
    QList<QCommandLineOption> all() const { return QList{sample, databaseFile, postgres} + server(); }
};

// The server options given, over the defaults; what is wrong with them, or
// nothing.
QString readServer(const QCommandLineParser &parser, const DatasourceOptions &o, DataSource::PostgresServer *server)
{
    if (parser.isSet(o.port)) {
        const QString value = parser.value(o.port);
        bool ok = false;
        server->port = value.toInt(&ok);
        if (!ok || server->port < 1 || server->port > 65535)
            return QStringLiteral("--port needs a port number, not \"%1\"").arg(value);
    }
    const auto take = [&parser](const QCommandLineOption &option, QString *target) {
        if (parser.isSet(option))
            *target = parser.value(option);
    };
    take(o.host, &server->host);
    take(o.adminUser, &server->adminUser);
    take(o.adminDatabase, &server->adminDatabase);
    take(o.database, &server->database);
    take(o.role, &server->role);
    return QString();
}

// The set-up the command line asks for; what is wrong with it, or nothing.
QString readDatasourceOptions(const QCommandLineParser &parser, const DatasourceOptions &o, DataSource::Options *options)
{
    DataSource::PostgresServer server;
    if (const QString problem = readServer(parser, o, &server); !problem.isEmpty())
        return problem;
    const QList<QCommandLineOption> serverOptions = o.server();
    const bool postgres = parser.isSet(o.postgres);
    const bool serverOption = std::any_of(serverOptions.begin(), serverOptions.end(),
                                          [&parser](const QCommandLineOption &option) { return parser.isSet(option); });
    if (serverOption && !postgres)
        return QStringLiteral("the server options go with --postgres");
    if (postgres && parser.isSet(o.databaseFile))
        return QStringLiteral("--database-file is for the embedded database, not --postgres");
    options->sample = parser.isSet(o.sample);
    options->databaseFile = parser.value(o.databaseFile);
    if (postgres) {
        server.adminPassword = qEnvironmentVariable("PGPASSWORD");
        options->postgres = server;
    }
    return QString();
}

void printContents(QTextStream &out, const DataSource::Contents &contents)
{
    out << "Data source " << DataSource::Name << ": " << database::engineName(contents.engine) << ", "
        << contents.location << "\n";
    out << "Schema version: "
        << (contents.schemaVersion ? QString::number(*contents.schemaVersion) : QStringLiteral("none")) << "\n";
    qsizetype width = 0;
    for (const auto &t : contents.tables)
        width = std::max(width, t.table.size());
    for (const auto &t : contents.tables)
        out << t.table.leftJustified(width + 2) << (t.rows ? QString::number(*t.rows) : QStringLiteral("missing"))
            << "\n";
}

// The picture the navigator shows for a sample product: "<id>.bmp" in the
// data folder, from which the navigator is started. One already there (the
// user's own) stays.
void writeSamplePictures(QTextStream &out)
{
    const QDir folder = QFileInfo(DataSource::defaultDatabaseFile()).absoluteDir();
    for (const database::SampleData::Row &row : database::SampleData::rows()) {
        if (row.table != QLatin1String("Product"))
            continue;
        const QString file = folder.filePath(QString::number(row.values.at(0).toInt32()) + QStringLiteral(".bmp"));
        if (QFileInfo::exists(file))
            continue;
        QImage picture(320, 200, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, 200);
        sky.setColorAt(0, QColor(0x1d, 0x3b, 0x6e));
        sky.setColorAt(1, QColor(0x6d, 0x9b, 0xd1));
        painter.fillRect(picture.rect(), sky);
        // A lodestar over a line of hills.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2f, 0x5d, 0x3a));
        painter.drawEllipse(QRectF(-60, 150, 260, 120));
        painter.drawEllipse(QRectF(140, 140, 260, 140));
        painter.setBrush(QColor(0xff, 0xf3, 0xb0));
        const QPointF star[] = {{160, 30}, {170, 62},  {204, 64}, {176, 82}, {188, 116},
                                {160, 94}, {132, 116}, {144, 82}, {116, 64}, {150, 62}};
        painter.drawPolygon(star, int(std::size(star)));
        painter.end();
        if (picture.save(file, "BMP"))
            out << "Wrote the sample product's picture " << file << ".\n";
    }
}

// The data folder, from which the navigator is started, made where missing
// (the embedded database's set-up made it; a shared server's did not).
QDir dataFolder()
{
    const QDir folder = QFileInfo(DataSource::defaultDatabaseFile()).absoluteDir();
    if (!folder.exists() && QDir().mkpath(folder.path()))
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// Writes a document into the data folder unless a file of that name (the
// user's own) is there already.
void writeDocument(QTextStream &out, const QString &name, const QString &what, const word::Document &document)
{
    const QString file = dataFolder().filePath(name);
    if (QFileInfo::exists(file))
        return;
    QString error;
    if (word::RtfWriter::writeFile(document, file, &error))
        out << "Wrote the " << what << " " << file << ".\n";
    else
        out << "Could not write the " << what << " " << file << ": " << error << "\n";
}

// The blank word-processor document "Blank.doc": a new template starts as a
// copy of it.
void writeBlankDocument(QTextStream &out)
{
    writeDocument(out, QStringLiteral("Blank.doc"), QStringLiteral("blank document"), word::Document());
}

// The navigator's Notice box loads "MainHint.rtf" from the data folder at
// every showing, and reports a missing file each time: the set-up writes the
// box's own hint there.
void writeNavigatorHint(QTextStream &out)
{
    word::Document hint;
    hint.insertText(0, frame::TInfoForm::navigatorHintParagraphs().join(u'\r'), word::CharFormat());
    writeDocument(out, frame::TInfoForm::NavigatorHintFile, QStringLiteral("navigator's hint"), hint);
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
{}

int SetupCommand::help()
{
    m_out << usageText;
    m_out.flush();
    return 0;
}

int SetupCommand::usage(const QString &problem)
{
    if (!problem.isEmpty())
        m_err << programName << ": " << problem << "\n";
    m_err << usageText;
    m_err.flush();
    return 2;
}

std::optional<int> SetupCommand::parseOptions(const QString &command, QCommandLineParser &parser,
                                              const QList<QCommandLineOption> &options, const QStringList &arguments,
                                              qsizetype positionals)
{
    // "-host" is "--host", and an unknown "-bogus" is named whole.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpWanted = helpOption();
    parser.addOption(helpWanted);
    parser.addOptions(options);
    const bool parsed = parser.parse(QStringList{programName} + arguments);
    // A command without options of its own says so for whatever it is given.
    const bool stray = !command.isEmpty() && parser.positionalArguments().size() > positionals;
    if (!command.isEmpty() && options.isEmpty() && (!parsed || stray))
        return usage(QStringLiteral("%1 takes no options").arg(command));
    if (!parsed)
        return usage(refusal(parser, options, arguments));
    if (parser.isSet(helpWanted))
        return help();
    if (stray)
        return usage(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().at(positionals)));
    if (const QString problem = missingValue(parser, options); !problem.isEmpty())
        return usage(problem);
    return std::nullopt;
}

int SetupCommand::run(const QStringList &arguments)
{
    // The command and everything after it are the command's to read.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (const auto done = parseOptions(QString(), parser, {}, arguments))
        return *done;
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usage(QStringLiteral("a command is needed"));
    const QString &command = words.first();
    int code = 1;
    try {
        code = runCommand(command, words.mid(1));
    } catch (const std::exception &e) {
        m_out.flush();
        m_err << programName << ' ' << command << ": " << errorText(e) << "\n";
    }
    m_out.flush();
    m_err.flush();
    return code;
}

int SetupCommand::runCommand(const QString &command, const QStringList &arguments)
{
    if (command == QLatin1String("datasource"))
        return datasource(arguments);
    if (command == QLatin1String("show"))
        return show(arguments);
    if (command == QLatin1String("register"))
        return registerLibraries(arguments);
    if (command == QLatin1String("day-code"))
        return dayCode(arguments);
    if (command == QLatin1String("organisation"))
        return organisation(arguments);
    if (command == QLatin1String("help"))
        return help();
    return usage(QStringLiteral("unknown command \"%1\"").arg(command));
}

int SetupCommand::datasource(const QStringList &arguments)
{
    QCommandLineParser parser;
    const DatasourceOptions o;
    if (const auto done = parseOptions(QStringLiteral("datasource"), parser, o.all(), arguments))
        return *done;
    DataSource::Options options;
    if (const QString problem = readDatasourceOptions(parser, o, &options); !problem.isEmpty())
        return usage(problem);
    DataSource::setUp(options, [this](const QString &line) {
        m_out << line << "\n";
        m_out.flush();
    });
    writeBlankDocument(m_out);
    writeNavigatorHint(m_out);
    if (options.sample) {
        writeSamplePictures(m_out);
        if (frame::ReadRegistryValue(OrganisationSetting).isEmpty()) {
            frame::WriteRegistryValue(OrganisationSetting, database::SampleData::OrganisationName);
            m_out << "Named the organisation \"" << database::SampleData::OrganisationName << "\".\n";
        }
    }
    return 0;
}

int SetupCommand::show(const QStringList &arguments)
{
    QCommandLineParser parser;
    if (const auto done = parseOptions(QStringLiteral("show"), parser, {}, arguments))
        return *done;
    printContents(m_out, DataSource::contents());
    return 0;
}

int SetupCommand::registerLibraries(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption unregister(QStringLiteral("unregister"), QStringLiteral("Removes the registration."));
    if (const auto done = parseOptions(QStringLiteral("register"), parser, {unregister}, arguments))
        return *done;
    return registerEach(parser.isSet(unregister));
}

int SetupCommand::dayCode(const QStringList &arguments)
{
    QCommandLineParser parser;
    if (const auto done = parseOptions(QStringLiteral("day-code"), parser, {}, arguments))
        return *done;
    m_out << frame::BuildDayAccessCode() << "\n";
    return 0;
}

int SetupCommand::organisation(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("The organisation's name."));
    if (const auto done = parseOptions(QStringLiteral("organisation"), parser, {}, arguments, 1))
        return *done;
    const QStringList name = parser.positionalArguments();
    if (name.isEmpty()) {
        m_out << frame::ReadRegistryValue(OrganisationSetting) << "\n";
        return 0;
    }
    if (name.first().trimmed().isEmpty())
        return usage(QStringLiteral("the organisation's name is empty"));
    frame::WriteRegistryValue(OrganisationSetting, name.first());
    return 0;
}

int SetupCommand::registerEach(bool unregister)
{
    if (!unregister) {
        // The programs read their settings from this key and take its absence
        // for a broken installation; an installer makes it.
        const registry::Registry store = registry::Registry::standard();
        const QString settingsKey = QString::fromUtf16(frame::SettingsKeyPath);
        if (!store.keyExists(registry::Hive::LocalMachine, settingsKey))
            store.createKey(registry::Hive::LocalMachine, settingsKey);
    }
    int found = 0;
    int failed = 0;
    // Every library of the suite is built into the programs' folder; those
    // with the register entry are its server libraries.
    for (const QString &path : libraryFiles(m_programFolder)) {
        // One library that cannot be registered does not keep the others out.
        try {
            if (!exportsRegisterEntry(path))
                continue;
            ++found;
            if (unregister)
                automation::unregisterServerLibrary(path);
            else
                automation::registerServerLibrary(path);
            m_out << (unregister ? "Unregistered " : "Registered ") << path << "\n";
        } catch (const std::exception &e) {
            ++failed;
            m_err << programName << " register: " << path << ": " << errorText(e) << "\n";
        }
    }
    if (found == 0 && failed == 0)
        m_out << "No server library found in " << QDir(m_programFolder).absolutePath() << ".\n";
    return failed > 0 ? 1 : 0;
}

} // namespace setup
