#include "services/quarry/bench/benchdatasource.h"

#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "platform/automation/variant.h"

namespace quarrybench {

BenchDataSource::BenchDataSource() : connection(source.open()) {}

ado::RecordsetPtr BenchDataSource::openRows(const QString &sql, ado::CursorType cursorType, ado::LockType lockType) const
{
    const auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, connection, cursorType, lockType, -1);
    return rs;
}

QString BenchDataSource::numbers()
{
    if (!hasDigits) {
        connection->Execute(QStringLiteral("Create Table Digit (D Integer)"));
        for (qint32 digit = 0; digit < 10; ++digit)
            connection->Execute(QStringLiteral("Insert Into Digit (D) Values (?)"), {digit});
        hasDigits = true;
    }
    return QStringLiteral("(Select 1 + a.D + 10 * b.D + 100 * c.D + 1000 * d.D As n From Digit a, Digit b, Digit c, "
                          "Digit d) As s");
}

void BenchDataSource::addEmployees(int count)
{
    const QString rows = numbers();
    const auto date = automation::Variant::date(40000);
    connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, "
                                       "LastUpdated, LastUpdatedBy) Select n, 3, 'Employee ' || n, 1, ?, 1, ?, 1 "
                                       "From %1 Where n <= %2")
                            .arg(rows)
                            .arg(count),
                        {date, date});
    connection->Execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, "
                                       "Nationality, DOB, Title, JobTitle, MaritalStatus, InsuranceNumber) Select "
                                       "n, 0, 'Employee', 'N' || n, 1, 1, ?, 1, 1, 1, '' From %1 Where n <= %2")
                            .arg(rows)
                            .arg(count),
                        {date});
}

void BenchDataSource::registerLibraries(std::initializer_list<const char *> files)
{
    for (const char *file : files)
        automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                          + QString::fromLatin1(file));
}

} // namespace quarrybench
