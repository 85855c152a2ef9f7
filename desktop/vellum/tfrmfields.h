#pragma once

#include "platform/automation/object.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace tessel {
class ControlSite;
}

namespace vellum {

// "Insert an available field": the field definitions in a list (page 1),
// one chosen with Select, or a new one written on page 2 (Add, then OK).
// The dialog closes with Yes and the chosen definition, or with Cancel.
class TfrmFields : public QDialog
{
    Q_OBJECT
public:
    // The result of a dialog closed with a definition chosen.
    static constexpr int Yes = 6;

    explicit TfrmFields(QWidget *parent = nullptr);
    ~TfrmFields() override;

    // The definition chosen with Select.
    const automation::Object &chosen() const { return m_chosen; }

    // The buttons' actions.
    void select();
    void add();
    void properties();
    void cancel();
    void tableChosen();
    void okNew();
    void cancelNew();
    void moveUp();
    void moveDown();

    // Page 1.
    QStackedWidget *pages() const { return m_pages; }
    QWidget *listPage() const { return m_listPage; }
    QWidget *definitionPage() const { return m_definitionPage; }
    QTreeWidget *lvwFields() const { return m_list; }
    QPushButton *btnProperties() const { return m_properties; }
    QPushButton *btnAdd() const { return m_add; }
    QPushButton *btnCancel() const { return m_cancel; }
    QPushButton *btnSelect() const { return m_select; }
    // Page 2.
    tessel::ControlSite *ctlType() const { return m_type.get(); }
    tessel::ControlSite *ctlSource() const { return m_source.get(); }
    QLineEdit *txtDelimiter() const { return m_delimiter; }
    QLineEdit *txtSize() const { return m_size; }
    QLineEdit *txtInitialDisplay() const { return m_initialDisplay; }
    QComboBox *cboTable() const { return m_table; }
    QListWidget *lstFields() const { return m_fields; }
    QListWidget *lstSelected() const { return m_selected; }
    QPushButton *btnUp() const { return m_up; }
    QPushButton *btnDown() const { return m_down; }
    QPlainTextEdit *memHelp() const { return m_help; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancelNew() const { return m_cancelNew; }

    static inline const QString DefaultHelp = QStringLiteral(
        "This is the field help shown to the user. Please key in something useful.");

private:
    void loadDefinitions();
    void fillList();
    void fillTables();
    void clearDefinitionPage();
    void sourceChanged();
    qint32 chosenSource() const;
    void loadColumns(qint32 group);
    void moveColumn(QListWidgetItem *item);
    void showDefinition(const automation::Object &definition);

    automation::Object m_definitions;
    automation::Object m_groups;
    automation::Object m_columns;
    automation::Object m_chosen;
    qint32 m_tableId = -1;

    QStackedWidget *m_pages;
    QWidget *m_listPage;
    QWidget *m_definitionPage;
    QTreeWidget *m_list;
    QPushButton *m_properties;
    QPushButton *m_add;
    QPushButton *m_cancel;
    QPushButton *m_select;
    std::unique_ptr<tessel::ControlSite> m_type;
    std::unique_ptr<tessel::ControlSite> m_source;
    QLineEdit *m_delimiter;
    QLineEdit *m_size;
    QLineEdit *m_initialDisplay;
    QComboBox *m_table;
    QListWidget *m_fields;
    QListWidget *m_selected;
    QPushButton *m_up;
    QPushButton *m_down;
    QPlainTextEdit *m_help;
    QPushButton *m_ok;
    QPushButton *m_cancelNew;
};

} // namespace vellum
