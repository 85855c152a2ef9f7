#pragma once

#include "platform/automation/object.h"
#include "services/common/tests/servicetest.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/parties/clsparty.h"
#include "services/hearth/parties/clspartylist.h"
#include "testsupport/automation/quietfailures.h"

#include <QDateTime>

#include <memory>
#include <vector>

namespace hearth::testing {

// The filters of a party list, as a case gives them.
struct Filters
{
    qint32 type = 0;
    qint32 subType = 0;
    qint32 related = 0;
    qint32 mine = 0;
    qint32 theirs = 0;
    bool showDeleted = false;
};

// The party cases: the data services' fixture with rows of the party tables
// made directly, and party lists made, filtered and loaded by name.
class PartiesTest : public service::testing::ServiceTest
{
protected:
    static QDateTime stamp() { return QDateTime(QDate(2021, 3, 4), QTime(9, 30)); }

    void insertParty(qint32 id, qint32 type, const QString &name, qint32 status = 1)
    {
        execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, LastUpdated, "
                               "LastUpdatedBy) Values (?, ?, ?, ?, ?, ?, ?, ?)"),
                {id, type, name, status, automation::Variant::fromDateTime(stamp()), 0,
                 automation::Variant::fromDateTime(stamp()), 0});
    }
    void insertIndividual(qint32 id, qint32 subType, const QString &first = QString(), const QString &last = QString())
    {
        execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, Nationality, DOB, "
                               "Title, JobTitle, MaritalStatus) Values (?, ?, ?, ?, 0, 0, ?, 0, 0, 0)"),
                {id, subType, first, last, automation::Variant::fromDateTime(stamp())});
    }
    void insertOrganisation(qint32 id, qint32 subType, const QString &trading = QString())
    {
        execute(QStringLiteral("Insert Into Organisation (Id, Type, TradingName, CreditTerms, StartDate, NoEmployees) "
                               "Values (?, ?, ?, 0, ?, 0)"),
                {id, subType, trading, automation::Variant::fromDateTime(stamp())});
    }
    // The sample data's rows of the contact tables, as the set-up seeds them.
    void insertSampleContacts()
    {
        insertSample({"Party", "Individual", "Organisation", "Phone", "CommPath", "Address", "PartyRelationShip"});
    }
    void insertRelationship(qint32 first, qint32 second, qint32 relationship)
    {
        execute(QStringLiteral("Insert Into PartyRelationShip (PartyId1, PartyId2, Relationship) Values (?, ?, ?)"),
                {first, second, relationship});
    }

    static automation::Object newParty()
    {
        const automation::Object party(std::make_shared<clsParty>());
        party.call("Create");
        return party;
    }
    static automation::Object loadedList(const Filters &f = Filters())
    {
        const automation::Object list(std::make_shared<clsPartyList>());
        list.call("Create");
        list.let("PartyType", f.type);
        list.let("PartySubType", f.subType);
        list.let("RelatedParty", f.related);
        list.let("MyRelationShipToType", f.mine);
        list.let("TheirRelationshipToMeType", f.theirs);
        // A new ShowDeleted reloads the list itself; a Load after it would
        // meet the parties it holds already.
        list.let("ShowDeleted", f.showDeleted);
        if (!f.showDeleted)
            list.call("Load");
        return list;
    }
    // The ids of the parties a list holds, by position.
    static std::vector<qint32> ids(const automation::Object &list)
    {
        std::vector<qint32> result;
        const qint32 count = list.get("Count").toInt32();
        for (qint32 i = 1; i <= count; ++i)
            result.push_back(automation::Object(list.get("Item", {qint16(i)})).get("Id").toInt32());
        return result;
    }
    qint32 rows(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("Select count(*) From ") + table + QStringLiteral(" Where ") + where)->toInt32();
    }
    automation::Variant column(const QString &sql) { return scalar(sql).value_or(automation::Variant()); }
};

} // namespace hearth::testing
