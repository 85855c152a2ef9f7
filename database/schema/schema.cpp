#include "database/schema/schema.h"

#include "database/schema/tables.h"

namespace database {

const QString Schema::VersionTable = QStringLiteral("SchemaVersion");

namespace {

// The case-insensitive collation of PostgreSQL text columns: ICU's root
// locale at strength 2 ignores case but not accents, like NOCASE on SQLite.
// Nondeterministic collations do not support LIKE, which none of the
// suite's SQL uses.
const char *const pgCollation = "tarvel_nocase";
// Domains whose names tell the database layer what a column holds (the
// layer reads the declared type names from the catalogue): yes/no columns
// hold -1 and 0 in a 16-bit integer, currency columns four decimal places.
const char *const pgYesNoDomain = "yesno";
const char *const pgCurrencyDomain = "currency";

// The hidden identity of a keyless table's rows: the name the database
// layer finds a row by and never shows as a field.
const QString rowIdentityName = QStringLiteral("tarvel_rowid");

bool isReserved(const QString &name)
{
    // Names of the schema that either engine reserves.
    static const QStringList reserved{QStringLiteral("table")};
    return reserved.contains(name, Qt::CaseInsensitive);
}

QString defaultClause(const ColumnDef &c, Engine engine)
{
    switch (c.defaultKind) {
    case ColumnDef::Default::None:
        return QString();
    case ColumnDef::Default::Number:
        return QStringLiteral(" DEFAULT %1").arg(c.defaultNumber);
    case ColumnDef::Default::Now:
        // Local time, whole seconds, as ISO text on SQLite so that it sorts.
        return engine == Engine::SQLite ? QStringLiteral(" DEFAULT (datetime('now','localtime'))")
                                        : QStringLiteral(" DEFAULT LOCALTIMESTAMP(0)");
    }
    return QString();
}

std::vector<TableDef> makeTables()
{
    std::vector<TableDef> all = suiteTables();
    all.push_back({Schema::VersionTable,
                   0,
                   {{QStringLiteral("Id"), ColumnKind::Integer}, {QStringLiteral("Version"), ColumnKind::Integer}},
                   {QStringLiteral("Id")}});
    return all;
}

} // namespace

const std::vector<TableDef> &Schema::tables()
{
    static const std::vector<TableDef> all = makeTables();
    return all;
}

QString Schema::identifier(const QString &name, Engine engine)
{
    const QString stored = engine == Engine::PostgreSQL ? name.toLower() : name;
    if (isReserved(name))
        return QLatin1Char('"') + stored + QLatin1Char('"');
    return stored;
}

QString Schema::columnType(ColumnKind kind, Engine engine)
{
    const bool lite = engine == Engine::SQLite;
    const QString pgText = QStringLiteral(" COLLATE ") + QLatin1String(pgCollation);
    switch (kind) {
    case ColumnKind::Integer:
        return lite ? QStringLiteral("INTEGER") : QStringLiteral("integer");
    case ColumnKind::YesNo:
        // The type name tells the database layer that the column is a
        // yes/no column holding -1 and 0 (a column the SQLite driver
        // reports as a bit column, BOOLEAN, would be written 1 and 0).
        return lite ? QStringLiteral("YESNO") : QLatin1String(pgYesNoDomain);
    case ColumnKind::Text:
        return lite ? QStringLiteral("VARCHAR(255) COLLATE NOCASE") : QStringLiteral("varchar(255)") + pgText;
    case ColumnKind::LongText:
        return lite ? QStringLiteral("TEXT COLLATE NOCASE") : QStringLiteral("text") + pgText;
    case ColumnKind::LongBinary:
        // BLOB would be reported as a short binary column.
        return lite ? QStringLiteral("LONGVARBINARY") : QStringLiteral("bytea");
    case ColumnKind::Date:
        return lite ? QStringLiteral("DATETIME") : QStringLiteral("timestamp(0)");
    case ColumnKind::Currency:
        return lite ? QStringLiteral("CURRENCY") : QLatin1String(pgCurrencyDomain);
    }
    return QString();
}

QString Schema::createTable(const TableDef &table, Engine engine)
{
    QStringList parts;
    for (const ColumnDef &c : table.columns) {
        // PostgreSQL's varchar without a length is still reported as short
        // text; a longer limit would be reported as long text, read row by
        // row.
        const QString type = c.unbounded && c.kind == ColumnKind::Text && engine == Engine::PostgreSQL
                                 ? QStringLiteral("varchar COLLATE ") + QLatin1String(pgCollation)
                                 : columnType(c.kind, engine);
        QString part = identifier(c.name, engine) + QLatin1Char(' ') + type;
        if (c.notNull() || table.primaryKey.contains(c.name))
            part += QStringLiteral(" NOT NULL");
        part += defaultClause(c, engine);
        parts << part;
    }
    if (table.rowIdentity) {
        // Numbered by the database on insert and never changed afterwards.
        parts << rowIdentityName
                     + (engine == Engine::SQLite ? QStringLiteral(" INTEGER PRIMARY KEY")
                                                 : QStringLiteral(" bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY"));
    }
    if (!table.primaryKey.isEmpty()) {
        QStringList key;
        for (const QString &k : table.primaryKey)
            key << identifier(k, engine);
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(key.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(identifier(table.name, engine), parts.join(QStringLiteral(", ")));
}

QString Schema::createCollation()
{
    return QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, "
                          "locale = 'und-u-ks-level2', deterministic = false)")
        .arg(QLatin1String(pgCollation));
}

QList<QPair<QString, QString>> Schema::domains()
{
    return {{QLatin1String(pgYesNoDomain), QStringLiteral("smallint")},
            {QLatin1String(pgCurrencyDomain), QStringLiteral("numeric(19,4)")}};
}

QString Schema::insertTypeRows(Engine engine, int rows)
{
    QStringList values;
    for (int i = 0; i < rows; ++i)
        values << QStringLiteral("(?, ?, ?, ?)");
    return QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES %6 ON CONFLICT DO NOTHING")
        .arg(identifier(QStringLiteral("Type"), engine), identifier(QStringLiteral("Id"), engine),
             identifier(QStringLiteral("Grp"), engine), identifier(QStringLiteral("Title"), engine),
             identifier(QStringLiteral("Code"), engine), values.join(QStringLiteral(", ")));
}

QString Schema::insertVersion(Engine engine)
{
    return QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (1, ?) ON CONFLICT DO NOTHING")
        .arg(identifier(VersionTable, engine), identifier(QStringLiteral("Id"), engine),
             identifier(QStringLiteral("Version"), engine));
}

QString Schema::selectVersion(Engine engine)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1")
        .arg(identifier(QStringLiteral("Version"), engine), identifier(VersionTable, engine),
             identifier(QStringLiteral("Id"), engine));
}

} // namespace database
