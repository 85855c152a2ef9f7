#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

#include <QString>

namespace quarry {

class clsAppraisalSourceList;

// One reusable text of the appraisal lines: a row of table AppraisalSource,
// a section heading, a question or an auto text that many lines may show.
// Its text (column Content) is read through the list that loaded or added
// it and written there when Title changes; its other values are written
// only by the list's Add.
class clsAppraisalSource : public ListItem<clsAppraisalSource, clsAppraisalSourceList>
{
public:
    clsAppraisalSource();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    // Back to the defaults of Create; the owning list is kept.
    void Destroy();
    qint32 Id() const { return m_id; }
    qint32 SourceType() const { return m_sourceType; }
    void letSourceType(qint32 value);
    // The title of the kind in master-list group 1005, looked up while empty
    // and kept once found.
    QString TypeText();
    bool ReadOnly() const { return m_readOnly; }
    void letReadOnly(bool value);
    // The text: read from the row on the first get of an attached text that
    // holds none; a let on an attached text whose row is known is written.
    automation::Variant Title();
    void letTitle(const automation::Variant &value);

    // Component-internal, writing nothing: set by the list.
    void setId(qint32 id) { m_id = id; }
    void setTitle(const automation::Variant &text) { m_title = text; }
    // Attached: a list added or loaded the text. The text is known once its
    // row's content has been read or written, so that a let may replace it.
    void setAttached(bool textKnown)
    {
        setInList(true);
        m_textKnown = textKnown;
    }
    const automation::Variant &heldTitle() const { return m_title; }

private:
    void setDefaults();

    qint32 m_id;
    qint32 m_sourceType;
    QString m_typeText;
    bool m_readOnly;
    automation::Variant m_title;
    bool m_textKnown;
};

} // namespace quarry
