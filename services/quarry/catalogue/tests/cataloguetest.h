#pragma once

#include "services/quarry/documentmodel/tests/documentmodeltest.h"

#include <QList>
#include <QPair>
#include <QString>

namespace quarry::testing {

// The catalogue's cases on a real database: the document model's fixture
// (a fresh data source, rows put in through the catalogue of either engine)
// with the rows of products, folders and tasks.
class CatalogueTest : public DocumentModelTest
{
protected:
    struct FolderRow
    {
        qint32 id = 1;
        QString title;
        qint32 type = envZYNFolderDocument;
        qint32 parent = 0;
        qint32 product = 1;
        qint32 ordering = 1;
    };
    void insertFolder(const FolderRow &f)
    {
        insertRow(QStringLiteral("Folder"), {{"Id", f.id},
                                             {"Title", f.title},
                                             {"Type", f.type},
                                             {"Parent", f.parent},
                                             {"Product", f.product},
                                             {"Ordering", f.ordering}});
    }
    void insertProduct(qint32 id, const QString &title, qint32 ordering, qint32 type = 0)
    {
        insertRow(QStringLiteral("Product"), {{"Id", id}, {"Title", title}, {"Type", type}, {"Ordering", ordering}});
    }

    // The stored Ordering of each row of a table, by id: "id:ordering ..."
    // in the order of the ids.
    QString orderings(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        const auto rs = connection()->Execute(QStringLiteral("Select Id, Ordering From %1 Where %2 Order By Id")
                                                  .arg(connection()->quoteIdentifier(table), where));
        QStringList pairs;
        for (; !rs->Eof(); rs->MoveNext())
            pairs << QStringLiteral("%1:%2").arg(rs->Fields(0).Value().toInt32()).arg(rs->Fields(1).Value().toInt32());
        return pairs.join(u' ');
    }
    qint32 storedNumber(const QString &table, const QString &column, qint32 id)
    {
        const auto v = stored(table, column, QStringLiteral("Id = ?"), {id});
        return v && !v->isNull() ? v->toInt32() : -999;
    }
};

} // namespace quarry::testing
