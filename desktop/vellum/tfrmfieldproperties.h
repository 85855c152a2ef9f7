#pragma once

#include "platform/automation/object.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vellum {

// "Field Properties" of a new field: its prompt, its generated bookmark
// name and, for a definition that reads the database, whether it is a
// master, refers to a master field of the item, or stands alone, and
// whether its value spans several lines. OK checks what was entered and
// closes with Yes only when every check passed.
class TfrmFieldProperties : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Yes = 6;

    explicit TfrmFieldProperties(QWidget *parent = nullptr);

    // Before each showing: the item's field list (its bookmarks are the
    // names in use, its masters the parents offered), the definition's
    // display text as the old and new prompt, "I am a stand-alone field",
    // the database options enabled for a definition that reads the database.
    void prepare(const automation::Object &fields, const QString &initialDisplay, bool database);

    // The checks of OK, each failure in a warning box; true when none failed.
    bool check();
    void accept() override;

    QString prompt() const;
    QString bookmarkName() const;
    bool isParent() const;
    bool multiLine() const;
    // The master field's id of a field that refers to one; 0 for none.
    qint32 parentId() const { return m_parentId; }
    // The bookmark names of the item's fields when the dialog was shown.
    const QStringList &namesInUse() const { return m_namesInUse; }
    // The ids of the parent drop-down's entries.
    const QList<qint32> &parentIds() const { return m_parentIds; }

    QLineEdit *txtOldPrompt() const { return m_oldPrompt; }
    QLineEdit *txtNewPrompt() const { return m_newPrompt; }
    QLineEdit *txtBookmark() const { return m_bookmark; }
    QGroupBox *grpFieldType() const { return m_typeGroup; }
    QRadioButton *optRefer() const { return m_refer; }
    QRadioButton *optStandAlone() const { return m_standAlone; }
    QCheckBox *chkParent() const { return m_parent; }
    QGroupBox *grpParent() const { return m_parentGroup; }
    QComboBox *cboParent() const { return m_parents; }
    QCheckBox *chkMultiline() const { return m_multiLine; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void referChanged();
    void fillParents();

    automation::Object m_docFields;
    QStringList m_namesInUse;
    QList<qint32> m_parentIds;
    qint32 m_parentId = 0;
    bool m_database = false;

    QLineEdit *m_oldPrompt;
    QLineEdit *m_newPrompt;
    QLineEdit *m_bookmark;
    QGroupBox *m_typeGroup;
    QRadioButton *m_refer;
    QRadioButton *m_standAlone;
    QCheckBox *m_parent;
    QGroupBox *m_parentGroup;
    QComboBox *m_parents;
    QCheckBox *m_multiLine;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace vellum
