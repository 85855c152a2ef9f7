#pragma once

#include "platform/automation/object.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTreeWidget;

namespace vellum {

// Global cross-reference management: every system reference beside the
// item's references, with New, Associate, Remove. The item's list is the
// viewer's own list object, so the reference list shows each change the
// next time it is shown. Made once per run.
class TfrmCrossRefsUtility : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCrossRefsUtility(QWidget *parent = nullptr);
    ~TfrmCrossRefsUtility() override;

    // The item and its list of references (the viewer's).
    void setItem(qint32 itemId, const automation::Object &docXRefs);
    qint32 itemId() const { return m_itemId; }

    void newReference();
    void associate();
    void remove();
    void fillLists();

    QTreeWidget *lvwTemplateRefs() const { return m_systemRefs; }
    QTreeWidget *lvwAssocXrefs() const { return m_docRefs; }
    QPushButton *button(const QString &name) const;
    const automation::Object &xrefList() const { return m_xrefs; }

private:
    static std::optional<qint32> selectedId(QTreeWidget *list);

    automation::Object m_xref;
    automation::Object m_xrefs;
    automation::Object m_templateList;
    automation::Object m_docXRefs;
    qint32 m_itemId = 0;
    QTreeWidget *m_systemRefs;
    QTreeWidget *m_docRefs;
};

} // namespace vellum
