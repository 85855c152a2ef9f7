#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/tests/servicetest.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace quarry::testing {

// The document model's cases on a real database: ServiceTest's fresh data
// source with the suite's schema, and helpers that put in the few contact
// rows, definitions and fields a case needs. Every column name goes through
// the database's catalogue, so the helpers write on either engine.
class DocumentModelTest : public ServiceTest
{
protected:
    // The value of one column of the first row that where selects, or
    // nothing without a row.
    std::optional<automation::Variant> stored(const QString &table, const QString &column, const QString &where,
                                              const QList<automation::Variant> &params = {})
    {
        return scalar(QStringLiteral("Select %1 From %2 Where %3")
                          .arg(connection()->quoteIdentifier(table, column), connection()->quoteIdentifier(table),
                               where),
                      params);
    }
    qint32 rows(const QString &table, const QString &where = QStringLiteral("1 = 1"),
                const QList<automation::Variant> &params = {})
    {
        return scalar(QStringLiteral("Select count(*) From %1 Where %2").arg(connection()->quoteIdentifier(table), where),
                      params)
            ->toInt32();
    }

    // The id of the master-list entry that describes a column of a table.
    qint32 columnEntry(qint32 tableGroup, const QString &column)
    {
        const auto id = scalar(QStringLiteral("Select Id From Type Where Grp = ? And Title = ? And Id <> Grp"),
                               {tableGroup, column});
        return id ? id->toInt32() : 0;
    }
    // A definition's Name: the entry ids of the columns, joined by ",".
    QString columnIds(qint32 tableGroup, const QStringList &columns)
    {
        QStringList ids;
        for (const QString &c : columns)
            ids << QString::number(columnEntry(tableGroup, c));
        return ids.join(u',');
    }

    void insertParty(qint32 id, const QString &name, qint32 status = envZYNPartyCurrent)
    {
        insertRow(QStringLiteral("Party"), {{"Id", id}, {"Type", qint32(2)}, {"Name", name}, {"Status", status}});
    }
    void insertIndividual(qint32 id, const automation::Variant &first, const automation::Variant &last,
                          const automation::Variant &title = automation::Variant::null())
    {
        insertRow(QStringLiteral("Individual"),
                  {{"Id", id}, {"FirstName", first}, {"LastName", last}, {"Title", title}});
    }
    void insertOrganisation(qint32 id, const QString &tradingName)
    {
        insertRow(QStringLiteral("Organisation"), {{"Id", id}, {"TradingName", tradingName}});
    }
    void insertAddress(qint32 id, qint32 party, const automation::Variant &postCode,
                       const automation::Variant &city = automation::Variant::null())
    {
        insertRow(QStringLiteral("Address"), {{"Id", id}, {"PartyId", party}, {"PostCode", postCode}, {"City", city}});
    }

    struct Definition
    {
        qint32 id = 1;
        qint32 type = 1;
        qint32 source = envZYNSourceUser;
        automation::Variant table = qint32(0);
        automation::Variant delimiter = QString();
        automation::Variant name = QString();
        qint32 size = 10;
        automation::Variant initialDisplay = QString();
        automation::Variant comment = QString();
    };
    void insertDefinition(const Definition &d)
    {
        insertRow(QStringLiteral("AvailableField"), {{"Id", d.id},
                                                     {"Type", d.type},
                                                     {"Source", d.source},
                                                     {"Table", d.table},
                                                     {"Delimiter", d.delimiter},
                                                     {"Name", d.name},
                                                     {"Size", d.size},
                                                     {"InitialDisplay", d.initialDisplay},
                                                     {"Comment", d.comment}});
    }
    // A definition reading columns of a table of the database.
    void insertTableDefinition(qint32 id, qint32 tableGroup, const QStringList &columns,
                               const QString &delimiter = QStringLiteral(" "))
    {
        Definition d;
        d.id = id;
        d.source = envZYNSourceDataBase;
        d.table = tableGroup;
        d.name = columnIds(tableGroup, columns);
        d.delimiter = delimiter;
        insertDefinition(d);
    }

    struct FieldRow
    {
        qint32 id = 1;
        qint32 document = 1;
        qint32 definition = 0;
        bool isMaster = false;
        bool isMultiLine = false;
        qint32 masterRecord = 0;
        qint32 party = 0;
        automation::Variant prompt = QString();
        automation::Variant comment = QString();
        automation::Variant bookmark = QString();
        automation::Variant value = QString();
        qint32 parent = 0;
    };
    void insertField(const FieldRow &f)
    {
        insertRow(QStringLiteral("Field"), {{"Id", f.id},
                                            {"DocumentId", f.document},
                                            {"AvailableFieldId", f.definition},
                                            {"IsMaster", f.isMaster},
                                            {"IsMultiLine", f.isMultiLine},
                                            {"MasterRecordId", f.masterRecord},
                                            {"PartyId", f.party},
                                            {"Prompt", f.prompt},
                                            {"Comment", f.comment},
                                            {"Bookmark", f.bookmark},
                                            {"Value", f.value},
                                            {"Parent", f.parent}});
    }
    QString fieldText(qint32 document, qint32 id, const QString &column)
    {
        const auto v = stored(QStringLiteral("Field"), column, QStringLiteral("DocumentId = ? And Id = ?"),
                              {document, id});
        if (!v)
            return QStringLiteral("<no row>");
        return v->isNull() ? QStringLiteral("<null>") : v->toString();
    }
    qint32 fieldNumber(qint32 document, qint32 id, const QString &column)
    {
        const auto v = stored(QStringLiteral("Field"), column, QStringLiteral("DocumentId = ? And Id = ?"),
                              {document, id});
        return v ? v->toInt32() : -999;
    }
};

} // namespace quarry::testing
