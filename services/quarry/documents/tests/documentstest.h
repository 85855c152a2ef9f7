#pragma once

#include "services/quarry/documentmodel/tests/documentmodeltest.h"

#include <QByteArray>

namespace quarry::testing {

// The cases of documents, templates, the glossary, cross references and
// links: the document model's fixture with helpers for their rows.
class DocumentsTest : public DocumentModelTest
{
protected:
    void insertGlossary(qint32 id, const QString &title,
                        const automation::Variant &content = automation::Variant::null())
    {
        insertRow(QStringLiteral("Glossary"), {{"Id", id}, {"Title", title}, {"Content", content}});
    }
    void insertXRef(qint32 id, const QString &title, qint32 document, const automation::Variant &bookmark)
    {
        insertRow(QStringLiteral("XRef"),
                  {{"Id", id}, {"Title", title}, {"Document", document}, {"Bookmark", bookmark}});
    }
    void insertLink(const QString &table, qint32 id, qint32 document)
    {
        insertRow(table, {{"Id", id}, {"Document", document}});
    }
    struct DocumentRow
    {
        qint32 id = 1;
        QString title = QStringLiteral("Letter");
        qint32 type = 0;
        qint32 status = 1;
        qint32 version = 1;
        qint32 author = 42;
        qint32 lastUpdatedBy = 42;
        qint32 parent = 1;
        automation::Variant content = automation::Variant::null();
    };
    void insertDocument(const DocumentRow &d)
    {
        insertRow(QStringLiteral("Document"), {{"Id", d.id},
                                               {"Title", d.title},
                                               {"Type", d.type},
                                               {"Status", d.status},
                                               {"Version", d.version},
                                               {"Author", d.author},
                                               {"LastUpdatedBy", d.lastUpdatedBy},
                                               {"Parent", d.parent},
                                               {"Content", d.content}});
    }
    // The bytes of a stored document, or "<null>".
    QByteArray storedContent(qint32 id)
    {
        const auto v = stored(QStringLiteral("Document"), QStringLiteral("Content"), QStringLiteral("Id = ?"), {id});
        if (!v)
            return "<no row>";
        return v->isNull() ? QByteArray("<null>") : v->toBytes();
    }
    qint32 documentNumber(qint32 id, const QString &column)
    {
        const auto v = stored(QStringLiteral("Document"), column, QStringLiteral("Id = ?"), {id});
        return v ? v->toInt32() : -999;
    }
    QString documentText(qint32 id, const QString &column)
    {
        const auto v = stored(QStringLiteral("Document"), column, QStringLiteral("Id = ?"), {id});
        if (!v)
            return QStringLiteral("<no row>");
        return v->isNull() ? QStringLiteral("<null>") : v->toString();
    }
    // Bytes that tell their own positions apart.
    static QByteArray pattern(qsizetype size, char salt = 0)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 7 + i / 251 + salt) & 0xff);
        return bytes;
    }
};

} // namespace quarry::testing
