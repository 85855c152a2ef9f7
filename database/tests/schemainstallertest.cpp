#include "database/schema/schemainstaller.h"
#include "database/schema/schema.h"
#include "database/schema/seed.h"
#include "database/schema/tables.h"
#include "platform/ado/ado.h"
#include "platform/automation/error.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/database/schemadatasource.h"

#include "firstversion.h"
#include "tabledump.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using automation::Variant;
using database::Schema;
using database::SchemaInstaller;

ado::RecordsetPtr query(const ado::ConnectionPtr &c, const QString &sql, const QList<Variant> &params = {})
{
    auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, c, ado::adOpenKeyset, ado::adLockOptimistic, -1, params);
    return rs;
}

QStringList column(const ado::RecordsetPtr &rs, const QString &name)
{
    QStringList values;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        values << rs->Fields(name).Value().toString();
    return values;
}

// A fresh database without the schema: the installer's own work.
class SchemaInstallerTest : public testsupport::EngineTest
{};

TEST_P(SchemaInstallerTest, CreatesEveryTableWithItsColumnsAndSeedRows)
{
    const auto result = SchemaInstaller::apply(*connection());
    EXPECT_FALSE(result.versionBefore.has_value());
    EXPECT_EQ(result.tablesCreated, int(Schema::tables().size()));
    EXPECT_EQ(result.typeRowsAdded, int(database::Seed::typeRows().size()));
    EXPECT_EQ(result.indexesCreated, int(Schema::indexes().size()));
    EXPECT_EQ(result.columnsWidened, 0);

    for (const database::TableDef &t : Schema::tables()) {
        ASSERT_TRUE(connection()->tableExists(t.name)) << t.name.toStdString();
        for (const database::ColumnDef &c : t.columns)
            EXPECT_TRUE(connection()->columnExists(t.name, c.name))
                << t.name.toStdString() << "." << c.name.toStdString();
    }
    for (const database::IndexDef &i : Schema::indexes())
        EXPECT_TRUE(SchemaInstaller::indexExists(*connection(), i.name)) << i.name.toStdString();
    EXPECT_FALSE(SchemaInstaller::indexExists(*connection(), "IX_Nothing"));
    EXPECT_EQ(SchemaInstaller::installedVersion(*connection()), Schema::Version);
    const auto rs = query(connection(), "Select Title From Type Where Grp = 2004 And Id = 2004");
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields("Title").Value().toString(), "Document");
}

TEST_P(SchemaInstallerTest, ASecondRunChangesNothing)
{
    SchemaInstaller::apply(*connection());
    execute({"INSERT INTO Product (Id, Title, Type, Ordering) VALUES (1, 'Mine', 0, 1)",
             // A user's own title for a seeded entry stays.
             "UPDATE Type SET Title = 'Mobile' WHERE Grp = 1038 AND Id = 5"});
    const QStringList before = dumpTables(connection());

    const auto again = SchemaInstaller::apply(*connection());
    EXPECT_EQ(again.versionBefore, Schema::Version);
    EXPECT_EQ(again.tablesCreated, 0);
    EXPECT_EQ(again.typeRowsAdded, 0);
    EXPECT_EQ(again.indexesCreated, 0);
    EXPECT_EQ(again.columnsWidened, 0);
    EXPECT_EQ(dumpTables(connection()), before);
}

// A data source of the first version gains the indexes (and on PostgreSQL
// a field's bookmark list loses its limit of 255) and keeps its rows; the
// set-up after that changes nothing.
TEST_P(SchemaInstallerTest, UpgradesADatabaseOfTheFirstVersionKeepingItsRows)
{
    SchemaInstaller::apply(*connection());
    execute({"INSERT INTO Phone (Id, PartyId, Type, LocalNumber) VALUES (1, 5, 1, '7946 0000')",
             "INSERT INTO Field (Id, DocumentId, AvailableFieldId, IsMaster, IsMultiLine, Bookmark) VALUES (1, 3, 0, "
             "0, 0, 'Name')"});
    turnIntoFirstVersion(connection());
    const QStringList before = dumpTables(connection());
    EXPECT_EQ(SchemaInstaller::installedVersion(*connection()), 1);
    EXPECT_FALSE(SchemaInstaller::indexExists(*connection(), "IX_Phone_PartyId"));

    const auto result = SchemaInstaller::apply(*connection());
    EXPECT_EQ(result.versionBefore, 1);
    EXPECT_EQ(result.tablesCreated, 0);
    EXPECT_EQ(result.indexesCreated, int(Schema::indexes().size()));
    EXPECT_EQ(result.columnsWidened, engine() == ado::Engine::PostgreSQL ? 1 : 0);
    EXPECT_EQ(SchemaInstaller::installedVersion(*connection()), Schema::Version);
    for (const database::IndexDef &i : Schema::indexes())
        EXPECT_TRUE(SchemaInstaller::indexExists(*connection(), i.name)) << i.name.toStdString();
    // The rows are as they were; only the version row changed.
    const auto withoutVersion = [](QStringList rows) {
        rows.removeIf([](const QString &row) { return row.startsWith(QStringLiteral("SchemaVersion:")); });
        return rows;
    };
    EXPECT_EQ(withoutVersion(dumpTables(connection())), withoutVersion(before));

    // A bookmark list of 99 copies' names, longer than the old limit.
    QStringList names{"Name"};
    for (int copy = 1; copy <= 99; ++copy)
        names << QStringLiteral("Name_Copy%1").arg(copy);
    const QString bookmarks = names.join('#');
    ASSERT_GT(bookmarks.size(), 255);
    connection()->Execute("UPDATE Field SET Bookmark = ? WHERE DocumentId = 3 AND Id = 1", {Variant(bookmarks)});
    EXPECT_EQ(query(connection(), "SELECT Bookmark FROM Field WHERE DocumentId = 3")->Fields("Bookmark").Value(),
              Variant(bookmarks));

    const auto again = SchemaInstaller::apply(*connection());
    EXPECT_EQ(again.versionBefore, Schema::Version);
    EXPECT_EQ(again.indexesCreated, 0);
    EXPECT_EQ(again.columnsWidened, 0);
}

TEST_P(SchemaInstallerTest, PutsBackMissingSeedRowsAndTables)
{
    SchemaInstaller::apply(*connection());
    execute({"DELETE FROM Type WHERE Grp = 1040", "DROP TABLE Glossary",
             "DROP INDEX " + Schema::identifier("IX_Folder_Product_Parent", engine())});
    const auto result = SchemaInstaller::apply(*connection());
    EXPECT_EQ(result.tablesCreated, 1);
    EXPECT_EQ(result.typeRowsAdded, 4); // the group row and its three statuses
    EXPECT_EQ(result.indexesCreated, 1);
    EXPECT_TRUE(connection()->tableExists("Glossary"));
    EXPECT_TRUE(SchemaInstaller::indexExists(*connection(), "IX_Folder_Product_Parent"));
}

// A build of an index that failed partway on PostgreSQL leaves the index
// in place but unused; the set-up builds it again. (The failure is planted:
// a unique index over a party's two phone numbers.)
TEST(PostgresSchemaInstallerTest, AnIndexLeftInvalidIsBuiltAgain)
{
    testsupport::SchemaDataSource source(ado::Engine::PostgreSQL);
    if (!source.isAvailable())
        TARVEL_MISSING("PostgreSQL is not available: " << qPrintable(source.unavailableReason()));
    const auto c = source.open();
    c->Execute("DROP INDEX ix_phone_partyid");
    c->Execute("INSERT INTO phone (id, partyid, type) VALUES (1, 5, 1), (2, 5, 1)");
    EXPECT_THROW(c->Execute("CREATE UNIQUE INDEX CONCURRENTLY ix_phone_partyid ON phone (partyid)"), automation::Error);
    ASSERT_FALSE(c->Execute("SELECT 1 FROM pg_class WHERE relname = 'ix_phone_partyid' AND relnamespace = "
                            "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())")
                     ->Eof());
    EXPECT_FALSE(SchemaInstaller::indexExists(*c, "IX_Phone_PartyId"));

    EXPECT_EQ(SchemaInstaller::apply(*c).indexesCreated, 1);
    EXPECT_TRUE(SchemaInstaller::indexExists(*c, "IX_Phone_PartyId"));
}

TEST_P(SchemaInstallerTest, RefusesANewerSchemaBeforeChangingAnything)
{
    SchemaInstaller::apply(*connection());
    execute({"UPDATE SchemaVersion SET Version = 99", "DELETE FROM Type WHERE Grp = 1040"});
    try {
        SchemaInstaller::apply(*connection());
        FAIL() << "a newer schema was not refused";
    } catch (const automation::Error &e) {
        EXPECT_TRUE(e.description().contains("99")) << e.what();
    }
    EXPECT_TRUE(query(connection(), "SELECT * FROM Type WHERE Grp = 1040")->Eof());
}

// A set-up that fails partway (a full disk, say) leaves nothing half-made.
// The failure is planted: an object of the last table's name that is not a
// table, so its CREATE TABLE fails after every other table was made.
TEST_P(SchemaInstallerTest, AFailurePartwayLeavesNothingOfTheSchema)
{
    const QString last = Schema::tables().back().name;
    if (engine() == ado::Engine::SQLite)
        execute({"CREATE TABLE Planted (Id INTEGER)", QStringLiteral("CREATE INDEX %1 ON Planted (Id)").arg(last)});
    else
        execute({QStringLiteral("CREATE TYPE %1 AS (Id integer)").arg(Schema::identifier(last, engine()))});

    EXPECT_THROW(SchemaInstaller::apply(*connection()), automation::Error);
    const auto fresh = source().open();
    for (const database::TableDef &t : Schema::tables())
        EXPECT_FALSE(fresh->tableExists(t.name)) << t.name.toStdString();
    if (engine() == ado::Engine::PostgreSQL) {
        EXPECT_TRUE(fresh
                        ->Execute("SELECT 1 FROM pg_type WHERE typname = 'yesno' AND typnamespace = "
                                  "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())")
                        ->Eof());
    }
}

TARVEL_INSTANTIATE_ENGINES(SchemaInstallerTest);

// The schema's behaviour as the services meet it.
class SchemaTest : public testsupport::SchemaEngineTest
{};

TEST_P(SchemaTest, TextComparesWithoutRegardToCase)
{
    const auto rs = query(connection(), "Select Id, Title From Type Where Grp = 1038 And Title = 'in PROGRESS'");
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields("Id").Value().toInt32(), 4);
    EXPECT_EQ(rs->Fields("Title").Value().toString(), "In Progress");
    // The code lookup of the selection lists finds a column by its name in any case.
    const auto code = query(connection(), "Select Code From Type Where Grp = 2001 And Title = 'country'");
    ASSERT_FALSE(code->Eof());
    EXPECT_EQ(code->Fields("Code").Value().toString(), "TY-1014");
}

TEST_P(SchemaTest, TextSortsWithoutRegardToCase)
{
    execute(
        {"INSERT INTO Glossary (Id, Title) VALUES (1, 'beta')", "INSERT INTO Glossary (Id, Title) VALUES (2, 'Alpha')",
         "INSERT INTO Glossary (Id, Title) VALUES (3, 'GAMMA')", "INSERT INTO Glossary (Id, Title) VALUES (4, 'Delta')",
         "INSERT INTO Glossary (Id, Title) VALUES (5, 'ceta')"});
    EXPECT_EQ(column(query(connection(), "SELECT * FROM Glossary ORDER BY Title"), "Title"),
              QStringList({"Alpha", "beta", "ceta", "Delta", "GAMMA"}));
}

TEST_P(SchemaTest, DatabaseSuppliesStatusAndDatesOnInsert)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    execute({"INSERT INTO Document (Id, Title, Type, Version, Author, LastUpdatedBy, Parent) VALUES (1, 'T', 1, 1, 0, "
             "0, 3)",
             "INSERT INTO Appraisal (Id, Title, Type, ReadOnly, Parent, Author, Version, AppraisalFrom, AppraisalTo, "
             "LastUpdatedBy) VALUES (1, 'A', 1, 0, 2, 0, 1, '2024-01-01 00:00:00', '2024-12-31 00:00:00', 0)",
             "INSERT INTO Party (Id, Type, Name, CreatedBy, LastUpdatedBy) VALUES (1, 2, 'Ann Lee', 0, 0)"});
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);

    const struct
    {
        const char *table;
        const char *status;
        int statusValue;
        QStringList dates;
    } cases[] = {
        {"Document", "Status", 1, {"Created", "LastUpdated"}},
        {"Appraisal", "Status", 0, {"Created", "LastUpdated"}},
        {"Party", "Status", 1, {"DateCreated", "LastUpdated"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const auto rs = query(connection(), QStringLiteral("SELECT * FROM %1 WHERE Id = 1").arg(c.table));
        ASSERT_FALSE(rs->Eof());
        EXPECT_EQ(rs->Fields(c.status).Value().toInt32(), c.statusValue);
        for (const QString &d : c.dates) {
            const Variant v = rs->Fields(d).Value();
            ASSERT_EQ(v.type(), Variant::Type::Date) << d.toStdString() << " " << v.debugText().toStdString();
            // Local time, as the programs show it.
            EXPECT_GE(v.toDateTime(), before) << d.toStdString();
            EXPECT_LE(v.toDateTime(), after) << d.toStdString();
        }
    }
    // A template inserted on its own carries no person.
    EXPECT_EQ(query(connection(), "SELECT PartyId FROM Appraisal WHERE Id = 1")->Fields("PartyId").Value().toInt32(),
              -1);
}

TEST_P(SchemaTest, ZeroDateRoundTripsAndSortsFirst)
{
    const auto rs = query(connection(), "SELECT * FROM Task");
    const struct
    {
        int id;
        Variant start;
    } tasks[] = {
        {1, Variant::fromDateTime(QDateTime(QDate(2024, 5, 17), QTime(9, 30)))},
        {2, Variant::date(0)}, // 30 December 1899
        {3, Variant::fromDate(QDate(1900, 1, 1))},
    };
    for (const auto &t : tasks) {
        rs->AddNew();
        rs->Fields("Id").setValue(t.id);
        rs->Fields("Title").setValue("task");
        rs->Fields("UseDate").setValue(false);
        rs->Fields("Start").setValue(t.start);
        rs->Fields("Due").setValue(t.start);
        rs->Fields("Completed").setValue(Variant::date(0));
        rs->Update();
    }
    const auto read = query(connection(), "SELECT * FROM Task ORDER BY Start");
    EXPECT_EQ(column(read, "Id"), QStringList({"2", "3", "1"}));
    read->MoveFirst();
    EXPECT_EQ(read->Fields("Start").Value().toDate(), 0.0);
    EXPECT_EQ(read->Fields("Completed").Value().toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    read->MoveLast();
    EXPECT_EQ(read->Fields("Start").Value().toDateTime(), QDateTime(QDate(2024, 5, 17), QTime(9, 30)));
}

TEST_P(SchemaTest, YesNoColumnsHoldMinusOneAndZero)
{
    const auto rs = query(connection(), "SELECT * FROM Field");
    rs->AddNew();
    rs->Fields("Id").setValue(1);
    rs->Fields("DocumentId").setValue(7);
    rs->Fields("AvailableFieldId").setValue(0);
    rs->Fields("IsMaster").setValue(true);
    rs->Fields("IsMultiLine").setValue(false);
    rs->Update();

    const auto read = query(connection(), "SELECT * FROM Field WHERE DocumentId = 7");
    ASSERT_FALSE(read->Eof());
    EXPECT_EQ(read->Fields("IsMaster").Type(), ado::adBoolean);
    EXPECT_EQ(read->Fields("IsMaster").Value(), Variant(true));
    EXPECT_EQ(read->Fields("IsMultiLine").Value(), Variant(false));
    // Stored as the integers themselves.
    const auto raw = query(connection(), "SELECT count(*) AS n FROM Field WHERE IsMaster = -1 AND IsMultiLine = 0");
    EXPECT_EQ(raw->Fields("n").Value().toInt32(), 1);
}

// The types the database layer reports for the schema's columns.
TEST_P(SchemaTest, ColumnsHaveTheirFieldTypes)
{
    const struct
    {
        const char *table;
        const char *column;
        ado::DataType type;
    } cases[] = {
        {"Type", "Id", ado::adInteger},
        {"Type", "Title", ado::adVarWChar},
        {"Document", "Content", ado::adLongVarBinary},
        {"Document", "Created", ado::adDate},
        {"Address", "AddressText", ado::adLongVarWChar},
        {"Address", "Mailing", ado::adBoolean},
        {"AvailableField", "Table", ado::adInteger},
    };
    for (const auto &c : cases) {
        const auto rs = query(connection(), QStringLiteral("SELECT * FROM %1").arg(c.table));
        EXPECT_EQ(rs->Fields(c.column).Type(), c.type) << c.table << "." << c.column;
    }
}

TEST_P(SchemaTest, CurrencyKeepsFourDecimalPlaces)
{
    const auto rs = query(connection(), "SELECT * FROM Employment");
    rs->AddNew();
    rs->Fields("Id").setValue(1);
    rs->Fields("PartyId").setValue(3);
    rs->Fields("Salary").setValue(Variant::currency(123456789012345)); // 12345678901.2345
    rs->Update();
    const auto read = query(connection(), "SELECT Salary FROM Employment WHERE Id = 1");
    EXPECT_EQ(read->Fields("Salary").Value().toCurrency(), 123456789012345);
}

TEST_P(SchemaTest, ReservedColumnTableIsWritten)
{
    const auto rs = query(connection(), "SELECT * FROM AvailableField");
    rs->AddNew();
    rs->Fields("Id").setValue(1);
    rs->Fields("Type").setValue(1);
    rs->Fields("Source").setValue(2);
    rs->Fields("Table").setValue(2010);
    rs->Fields("Size").setValue(100);
    rs->Fields("InitialDisplay").setValue("Name");
    rs->Update();
    rs->Fields("Table").setValue(2011);
    rs->Update();
    EXPECT_EQ(query(connection(), "SELECT * FROM AvailableField WHERE Id = 1")->Fields("Table").Value().toInt32(), 2011);
}

TEST_P(SchemaTest, LinkTablesHoldTheSameRowTwice)
{
    execute({"INSERT INTO DocGlossary (Id, Document) VALUES (4, 9)",
             "INSERT INTO DocGlossary (Id, Document) VALUES (4, 9)",
             "Insert into PartyRelationShip (PartyId1,PartyId2,Relationship) Values(1,2,7)",
             "Insert into PartyRelationShip (PartyId1,PartyId2,Relationship) Values(1,2,7)"});
    const auto rs = query(connection(), "SELECT * FROM DocGlossary WHERE Document = 9");
    ASSERT_EQ(rs->RecordCount(), 2);
    rs->Delete();
    EXPECT_EQ(query(connection(), "SELECT * FROM DocGlossary")->RecordCount(), 1);
    EXPECT_EQ(query(connection(),
                    "Select PartyId2 As Party From PartyRelationShip Where PartyId1 = 1 And Relationship = 7")
                  ->RecordCount(),
              2);
}

TEST_P(SchemaTest, LinkRowsKeepTheirIdentityAcrossWritesOfOtherRowSets)
{
    execute({"INSERT INTO DocXRef (Id, Document) VALUES (4, 9)", "INSERT INTO DocXRef (Id, Document) VALUES (4, 9)"});
    const auto first = query(connection(), "SELECT * FROM DocXRef WHERE Document = 9 Order By Id");
    const auto second = query(connection(), "SELECT * FROM DocXRef WHERE Document = 9 Order By Id");
    // The hidden identity is no field of the row set.
    EXPECT_EQ(first->FieldCount(), 2);
    // Both row sets write the same row, the last writer winning; the other
    // row is left alone, and a row the database numbered is deleted by it.
    first->Fields("Id").setValue(5);
    first->Update();
    second->Fields("Id").setValue(6);
    second->Update();
    EXPECT_EQ(column(query(connection(), "SELECT * FROM DocXRef Order By Id"), "Id"), (QStringList{"4", "6"}));
    execute({"INSERT INTO DocGlossary (Id, Document) VALUES (7, 9)"});
    const auto links = query(connection(), "SELECT * FROM DocGlossary");
    links->AddNew();
    links->Fields("Id").setValue(8);
    links->Fields("Document").setValue(9);
    links->Update();
    links->Fields("Document").setValue(10);
    links->Update();
    links->Delete();
    EXPECT_EQ(column(query(connection(), "SELECT * FROM DocGlossary"), "Id"), (QStringList{"7"}));
}

TARVEL_INSTANTIATE_ENGINES(SchemaTest);

// The lists of the services find an owner's rows through its index, in
// place of a scan of the whole table, as SQLite plans their texts.
TEST(SqliteQueryPlanTest, ListsOfAnOwnerSearchItsIndex)
{
    testsupport::SchemaDataSource source(ado::Engine::SQLite);
    const auto c = source.open();
    const struct
    {
        const char *sql;
        int params;
        const char *index;
    } cases[] = {
        {"Select * From Account Where PartyId = ? Order by Type", 1, "IX_Account_PartyId"},
        {"Select * From Phone Where PartyId = ? Order by Id", 1, "IX_Phone_PartyId"},
        {"Select * From CommPath Where PartyId = ? Order by Type", 1, "IX_CommPath_PartyId"},
        {"Select * From Employment Where PartyId = ? Order by StartDate", 1, "IX_Employment_PartyId"},
        {"Select * From Address Where PartyId = ? Order by Type", 1, "IX_Address_PartyId"},
        {"Select * From Skill Where PartyId = ? Order by Id", 1, "IX_Skill_PartyId"},
        {"Select PartyId2 As Party From PartyRelationShip Where PartyId1 = ? And Relationship = ?", 2,
         "IX_PartyRelationShip_PartyId1_Relationship"},
        {"Select PartyId1 As Party From PartyRelationShip Where PartyId2 = ? And Relationship = ?", 2,
         "IX_PartyRelationShip_PartyId2_Relationship"},
        {"SELECT * FROM Field Where DocumentId = ? ORDER by Id", 1, "sqlite_autoindex_Field_1"},
        {"SELECT * FROM Document Where Type = 0 AND Parent = ? ORDER by Title", 1, "IX_Document_Type_Parent"},
        {"SELECT * FROM DocGlossary Where Document = ?", 1, "IX_DocGlossary_Document"},
        {"SELECT * FROM DocXRef Where Document = ?", 1, "IX_DocXRef_Document"},
        {"SELECT * FROM Type Where Grp = ? AND Grp <> Id ORDER By Title", 1, "sqlite_autoindex_Type_1"},
        {"SELECT * From Folder Where Parent = ? ORDER By Ordering, Title", 1, "IX_Folder_Parent"},
        {"SELECT * FROM Folder Where Product = ? ORDER by Parent, Ordering, Title", 1, "IX_Folder_Product_Parent"},
        {"SELECT * FROM Appraisal WHERE Type = 1 AND Parent = ? AND Status <> 3 ORDER by Title", 1,
         "IX_Appraisal_Parent"},
        {"SELECT * FROM Appraisal WHERE Type = 0 AND PartyId = ? ORDER by Title", 1, "IX_Appraisal_PartyId"},
        {"SELECT * FROM AppraisalDetail Where Appraisal = ? AND Parent = ? ORDER By Ordering", 2,
         "IX_AppraisalDetail_Appraisal_Parent"},
        {"Select count(*) AS NumberOfOccurances From AppraisalDetail Where Source = ?", 1, "IX_AppraisalDetail_Source"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.sql);
        const QList<Variant> params(k.params, Variant(qint32(7)));
        QStringList plan;
        for (auto rs = c->Execute(QStringLiteral("EXPLAIN QUERY PLAN ") + k.sql, params); !rs->Eof(); rs->MoveNext())
            plan << rs->Fields("detail").Value().toString();
        EXPECT_TRUE(plan.join('\n').contains(QStringLiteral("INDEX %1 (").arg(k.index)))
            << plan.join('\n').toStdString();
    }
}

} // namespace
