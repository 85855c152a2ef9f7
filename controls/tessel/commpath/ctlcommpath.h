#pragma once

#include "controls/tessel/commpath/_ctlcommpath.h"
#include "controls/tessel/core/control.h"
#include "controls/tessel/hosting/controlsite.h"

#include "platform/automation/automatable.h"
#include "services/hearth/details/_clscommpath.h"

#include <QString>

#include <memory>
#include <vector>

class QLineEdit;

namespace tessel {

// The communication-path control: one party's paths (e-mail, web and the
// like), one type at a time, in a type drop-down and a box; every change
// goes straight into Hearth's clsCommPath of the path in hand.
class ctlCommPath : public automation::Automatable<ctlCommPath>, public ControlCore, public _ctlCommPath
{
public:
    static const automation::ClassInfo &automationClass();

    ctlCommPath();
    ~ctlCommPath() override;

    // _ctlCommPath
    qint32 CommPathGroup() const override;
    void letCommPathGroup(qint32 value) override;
    qint32 CommPathType() const override;
    void letCommPathType(qint32 value) override;
    qint32 Party() const override;
    void letParty(qint32 value) override;

protected:
    void onLoad(const PropertyBag &bag) override;
    void onSave(PropertyBag &bag) override;
    void onResize() override;
    void onCommit() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    void loadPaths();
    void releaseList();
    void typeChosen(qint32 type);
    void newPath(qint32 position, qint32 type);
    void leave();
    void doubleClicked();
    void setBoxText(const QString &text);
    void ensurePosition(qint32 position);
    std::shared_ptr<hearth::_clsCommPath> currentPath() const;

    std::unique_ptr<ControlSite> m_commType;
    QLineEdit *m_path;
    std::shared_ptr<hearth::_clsCommPathList> m_list;
    qint32 m_party = 0;
    qint32 m_pathGroup = 0;
    qint32 m_pathType = 0;
    qint32 m_currentId = 0;
    QString m_storedText;
    QString m_typedText;
    // By the path's position in the list: its id and its type. They grow
    // as paths are added, however many.
    std::vector<qint32> m_ids;
    std::vector<qint32> m_types;
};

} // namespace tessel
