#pragma once

#include "controls/tessel/core/control.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"

#include "platform/automation/automatable.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include <QString>

#include <memory>

class QComboBox;
class QPushButton;

namespace tessel {

class RowModel;

// The master-list drop-down: the entries of one group of the Type table,
// read through Quarry's clsTypeList, with an edit button that opens the
// master-list editor frmEdit.
class ctlMasterList : public automation::Automatable<ctlMasterList>, public ControlCore, public _ctlMasterList
{
public:
    static const automation::ClassInfo &automationClass();

    ctlMasterList();
    ~ctlMasterList() override;

    // _ctlMasterList
    qint32 Group() const override;
    void letGroup(qint32 value) override;
    qint32 ListCount() override;
    bool EnableEdit() const override;
    void letEnableEdit(bool value) override;
    bool Enabled() const override;
    void letEnabled(bool value) override;
    QString ListContents() const override;
    qint32 Id() const override;
    void letId(qint32 value) override;
    bool AllowRemove() const override;
    void letAllowRemove(bool value) override;
    QString Text() const override;
    void letFormCaption(const QString &value) override;
    QString FormCaption() const override;
    QString GroupDescription() const override;

protected:
    void onInitNew() override;
    void onLoad(const PropertyBag &bag) override;
    void onSave(PropertyBag &bag) override;
    void onResize() override;
    void onCommit() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    void fillList();
    void loadTypeList();
    void applyWritability();
    void releaseTypeList();
    void setGroupDescription(const QString &value);
    void pick();
    void edit();
    void leftCombo();
    void leftEdit();

    QComboBox *m_combo;
    RowModel *m_rows;
    QPushButton *m_edit;
    QWidget *m_focusPart = nullptr;
    std::shared_ptr<quarry::_clsTypeList> m_typeList;
    // The EnableEdit the held list was built with.
    bool m_listWritable = false;
    qint32 m_group = 0;
    bool m_enableEdit = false;
    qint32 m_id = 0;
    QString m_text;
    QString m_formCaption;
    QString m_groupDescription;
    QString m_listContents;
    bool m_allowRemove = false;
};

} // namespace tessel
