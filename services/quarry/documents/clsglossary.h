#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

#include <QString>

namespace quarry {

class clsGlossaryList;

// One entry of the shared glossary: its row of table Glossary. Title writes
// through the list that holds the entry; the text (Content) is read from the
// row on its first read, and written through only once it has been read, so
// that a text set before is written by the next Update.
class clsGlossary : public ListItem<clsGlossary, clsGlossaryList>
{
public:
    clsGlossary();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    automation::Variant Content();
    void letContent(const automation::Variant &value);

    // Component-internal: the list numbers the entry and fills its text
    // from the row without writing.
    void setId(qint32 id) { m_id = id; }
    void setStoredContent(const automation::Variant &value) { m_content = value; }
    // What the entry holds, without reading the row.
    const automation::Variant &heldContent() const { return m_content; }

private:
    void setValues();

    qint32 m_id = 0;
    QString m_title;
    automation::Variant m_content;
    bool m_contentRead = false;
};

} // namespace quarry
