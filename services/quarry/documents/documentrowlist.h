#pragma once

#include "services/common/findid.h"
#include "services/quarry/core/listprotocol.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documents/longcolumn.h"

#include <QDate>
#include <QDateTime>

namespace quarry {

// What the template list and the document list share: rows of table
// Document below one parent (ParentId: 0 on a new list, -1 after Destroy),
// one row set from Load to Destroy through which every held item writes,
// and the transfer of the items' stored files through it.
template <typename Derived, typename Item>
class DocumentRowList : public ListProtocol<Derived, Item>
{
public:
    qint32 ParentId() const { return m_parentId; }
    void letParentId(qint32 value) { m_parentId = value; }

    // Component-internal: the stored file of the row with that id, read in
    // pieces (Null for an id of -1 or an empty file).
    automation::Variant ReadContent(qint32 id)
    {
        if (id == -1)
            return automation::Variant::null();
        ado::Recordset &rs = rows();
        service::findId(rs, id);
        return LongColumn::read(rs, QStringLiteral("Content"));
    }

    // Component-internal: writes the held item's stored file into its row,
    // the first piece replacing what the row held. Nothing is written for
    // an id the list does not hold, for a file without bytes, or for a file
    // the row holds already (read from it and not set since, or never read:
    // writing it back would store the same bytes).
    void WriteContent(qint32 id)
    {
        if (id == -1)
            return;
        const std::shared_ptr<Item> item = this->ItemWithId(id);
        if (!item || item->contentClean() || item->heldContent().isNull())
            return;
        const automation::Variant content = item->heldContent();
        const std::optional<qint64> length = LongColumn::byteLength(content);
        if (!length || *length < 1)
            return;
        ado::Recordset &rs = rows();
        service::findId(rs, id);
        LongColumn::append(rs, QStringLiteral("Content"), content);
        rs.Update();
        item->setContentClean(true);
    }

protected:
    ado::Recordset &rows()
    {
        if (!this->m_recordset)
            throw automation::Error::objectVariableNotSet();
        return *this->m_recordset;
    }

    // The date that Update writes as LastUpdated: today, no time of day.
    static QDateTime today() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

    qint32 m_parentId = 0;
};

} // namespace quarry
