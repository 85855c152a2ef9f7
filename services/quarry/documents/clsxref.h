#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

namespace quarry {

class clsXRefList;

// One cross reference: a named bookmark in the stored document of a
// template, its row of table XRef. Document and Bookmark write through the
// list that holds it; Title only stores and reaches the row with the next
// write.
class clsXRef : public ListItem<clsXRef, clsXRefList>
{
public:
    clsXRef();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    qint32 Document() const { return m_document; }
    void letDocument(qint32 value);
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    QString Bookmark() const { return m_bookmark; }
    void letBookmark(const QString &value);

    // Component-internal: the list numbers the cross reference.
    void setId(qint32 id) { m_id = id; }

private:
    void setValues();

    qint32 m_id = 0;
    qint32 m_document = 0;
    QString m_title;
    QString m_bookmark;
};

} // namespace quarry
