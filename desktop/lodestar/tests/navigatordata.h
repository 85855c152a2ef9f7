#pragma once

#include "database/datasource/sampledata.h"
#include "database/schema/schema.h"
#include "desktop/lodestar/tests/navigatortestsupport.h"
#include "platform/automation/serverlibrary.h"
#include "platform/automation/threadslots.h"
#include "testsupport/database/schemadatasource.h"

#include <QDir>

#include <gtest/gtest.h>

namespace lodestartest {

using Row = database::SampleData::Row; // a table, its columns and their values

// The catalogue the tests browse, of their own (the suite's sample data
// grows on its own): two products, the second with an "&" in its title and
// in a folder's; in the first a top-level folder of every type with a
// sub-folder, a template with a document and a deleted one, a document
// folder holding only folders; in the second a document folder with six
// templates and a sub-folder, a task folder with a document sub-folder and
// its template, and a folder of an unknown type with a sub-folder. A
// company, a contact and an employee, a task, an appraisal template and an
// appraisal of the employee.
inline std::vector<Row> testRows()
{
    using automation::Variant;
    const QStringList folder{"Id", "Title", "Type", "Parent", "Product", "Ordering"};
    const QStringList document{"Id", "Title", "Type", "Status", "Version", "Author", "LastUpdatedBy", "Parent"};
    const QStringList party{"Id", "Type", "Name", "Status", "CreatedBy", "LastUpdatedBy"};
    const QStringList individual{"Id",          "Type", "FirstName", "LastName", "Gender",
                                 "Nationality", "DOB",  "Title",     "JobTitle", "MaritalStatus"};
    const Variant dob = Variant::fromDate(QDate(1960, 1, 1));
    std::vector<Row> rows{
        {"Product", {"Id", "Title", "Type", "Ordering"}, {1, "Sample Product", 0, 1}},
        {"Product", {"Id", "Title", "Type", "Ordering"}, {2, "R&D Pack", 0, 2}},
        {"Folder", folder, {1, "Documents", 1, 0, 1, 1}},
        {"Folder", folder, {2, "Letters", 1, 1, 1, 1}},
        {"Folder", folder, {207, "Archive", 1, 1, 1, 2}},
        {"Folder", folder, {208, "Old", 1, 207, 1, 1}},
        {"Folder", folder, {3, "Contacts", 5, 0, 1, 2}},
        {"Folder", folder, {4, "People", 5, 3, 1, 1}},
        {"Folder", folder, {201, "Q&A", 1, 0, 2, 1}},
        {"Folder", folder, {209, "Sub", 1, 201, 2, 1}},
        {"Folder", folder, {202, "Mixed", 3, 0, 2, 2}},
        {"Folder", folder, {203, "Docs in tasks", 1, 202, 2, 1}},
        {"Folder", folder, {205, "Odd", 9, 0, 2, 3}},
        {"Folder", folder, {206, "Under odd", 1, 205, 2, 1}},
        {"Document", document, {1, "Welcome Letter", 1, 1, 1, 3, 3, 2}},
        {"Document", document, {2, "Welcome Letter to Ann Lee", 0, 1, 1, 3, 3, 1}},
        {"Document", document, {210, "Tmpl in tasks", 1, 1, 1, 3, 3, 203}},
        {"Document", document, {211, "Old Letter", 0, 3, 1, 3, 3, 1}},
        {"Party", party, {1, 1, "Sample Trading Ltd", 1, 3, 3}},
        {"Organisation",
         {"Id", "Type", "TradingName", "CreditTerms", "RegNumber", "VatNumber", "StartDate", "NoEmployees"},
         {1, 0, "Sample Trading", 0, "01234567", "GB123456789", Variant::fromDate(QDate(2001, 4, 1)), 12}},
        {"Party", party, {2, 2, "Ann Lee", 1, 3, 3}},
        {"Individual", individual, {2, 0, "Ann", "Lee", 0, 0, dob, 0, 0, 0}},
        {"Party", party, {3, 3, "John Smith", 1, 3, 3}},
        {"Individual", individual, {3, 0, "John", "Smith", 0, 0, dob, 0, 0, 0}},
        {"Task",
         {"Id", "PartyId", "Type", "Status", "Priority", "Document", "Title", "UseDate", "Start", "Due", "Completed",
          "Comment"},
         // Not completed: the day-0 date, as the task editor leaves it.
         {101, 2, 0, 4, 4, 0, "Call Sample Trading about the renewal", true, Variant::fromDate(QDate(2026, 12, 1)),
          Variant::fromDate(QDate(2027, 1, 15)), Variant::date(0), ""}},
        // Due before the first, though its date's text sorts after it.
        {"Task",
         {"Id", "PartyId", "Type", "Status", "Priority", "Document", "Title", "UseDate", "Start", "Due", "Completed",
          "Comment"},
         {102, 3, 0, 5, 2, 0, "Book the meeting room", true, Variant::fromDate(QDate(2026, 12, 2)),
          Variant::fromDate(QDate(2026, 12, 9)), Variant::date(0), ""}},
    };
    const struct
    {
        qint32 id;
        const char *title;
        qint32 type;
        const char *subTitle;
    } typed[] = {
        {101, "Appraisals", 2, "Staff Appraisals"},
        {103, "Tasks", 3, "Open Tasks"},
        {105, "Appraisal Templates", 4, "Annual Reviews"},
        {107, "Organisations", 6, "Customers"},
        {109, "Employees", 7, "Staff"},
    };
    qint32 ordering = 3;
    for (const auto &f : typed) {
        rows.push_back({"Folder", folder, {f.id, f.title, f.type, 0, 1, ordering++}});
        rows.push_back({"Folder", folder, {f.id + 1, f.subTitle, f.type, f.id, 1, 1}});
    }
    const QStringList appraisal{"Id",     "Title",   "Type",   "ReadOnly",      "Parent",      "PartyId",
                                "Author", "Version", "Status", "AppraisalFrom", "AppraisalTo", "LastUpdatedBy"};
    rows.push_back({"Appraisal",
                    appraisal,
                    {101, "Annual Review", 1, false, 106, -1, 3, 1, 0, Variant::date(0), Variant::date(0), 3}});
    rows.push_back({"Appraisal",
                    appraisal,
                    {102, "Annual Review 2026", 0, false, 101, 3, 3, 1, 1, Variant::fromDate(QDate(2026, 1, 1)),
                     Variant::fromDate(QDate(2026, 12, 31)), 3}});
    qint32 id = 201;
    for (const char *title : {"Zeta", "Beta", "Gamma", "Alpha", "Epsilon", "Delta"})
        rows.push_back({"Document", document, {id++, title, 1, 1, 1, 3, 3, 201}});
    return rows;
}

// The navigator's tests over a real data source: the suite's schema with the
// sample data and the rows above, the data service and the contact service
// registered from the build and created by class id as the program does.
class NavigatorDataTest : public testsupport::SchemaEngineTest
{
protected:
    void SetUp() override
    {
        testsupport::SchemaEngineTest::SetUp();
        if (IsSkipped())
            return;
        for (const char *library : {"libquarry.so", "libhearth.so"})
            automation::registerServerLibrary(env.programs.filePath(QString::fromLatin1(library)));
        insert(rows());
        // The navigator is started in the data folder, where the pictures are.
        QDir::setCurrent(data.path());
    }
    // The catalogue the case browses.
    virtual std::vector<Row> rows() const { return testRows(); }

    void TearDown() override
    {
        automation::ThreadSlots::clearCurrentThread();
        QDir::setCurrent(QDir::tempPath());
        testsupport::SchemaEngineTest::TearDown();
    }

    void insert(const std::vector<Row> &rows)
    {
        auto c = connection();
        for (const Row &row : rows) {
            QStringList columns, markers;
            for (const QString &column : row.columns) {
                columns << database::Schema::identifier(column, engine());
                markers << QStringLiteral("?");
            }
            c->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(database::Schema::identifier(row.table, engine()), columns.join(u','),
                                markers.join(u',')),
                       row.values);
        }
    }

    NavigatorEnvironment env;
    testsupport::TempDir data;
};

} // namespace lodestartest
