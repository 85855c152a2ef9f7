#pragma once

#include "desktop/companions/tabulon/reportfile.h"
#include "platform/automation/object.h"

#include <QDialog>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace frame {
class TInfoForm;
}
namespace spreadsheet {
class SheetObject;
}

namespace tabulon {

// "Template Properties": one template's title, dates and counts.
class TFormProperties : public QDialog
{
public:
    explicit TFormProperties(QWidget *parent = nullptr);
    void show(const automation::Object &templ);
    QLabel *title() const { return m_title; }
    QLabel *created() const { return m_created; }
    QLabel *accessed() const { return m_accessed; }
    QLabel *documents() const { return m_documents; }
    QLabel *fields() const { return m_fields; }

private:
    QLabel *m_title;
    QLabel *m_created;
    QLabel *m_accessed;
    QLabel *m_documents;
    QLabel *m_fields;
};

// "Open Report": the reports of the file, opened or deleted by name.
class TOpenForm : public QDialog
{
public:
    explicit TOpenForm(QWidget *parent = nullptr);
    // The chosen report's name, or none for Cancel.
    std::optional<QString> choose(docfile::TDocFileStorage &root);
    QTreeWidget *list() const { return m_list; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *deleteButton() const { return m_delete; }
    // Called with a report's name before its storage is destroyed.
    std::function<void(const QString &)> onDelete;

private:
    void fill();
    docfile::TDocFileStorage *m_root = nullptr;
    QTreeWidget *m_list;
    QPushButton *m_open;
    QPushButton *m_delete;
};

// The report builder's main window: a template, the fields to report,
// their order, and a preview of one row per document, sent to a sheet.
class TMainForm : public QMainWindow
{
public:
    enum Page { TemplatesPage, FieldsPage, OrderPage, PreviewPage };

    // The report file in the given folder (the program's by default).
    explicit TMainForm(const QString &folder = QString(), QWidget *parent = nullptr);
    ~TMainForm() override;

    QTabWidget *pages() const { return m_pages; }
    QTreeWidget *templateList() const { return m_templateList; }
    QTreeWidget *fieldList() const { return m_fieldList; }
    QTreeWidget *orderList() const { return m_orderList; }
    QTreeWidget *preview() const { return m_preview; }
    QLineEdit *titleEdit() const { return m_title; }
    QGroupBox *titleGroup() const { return m_titleGroup; }
    QPushButton *button(const QString &text) const;
    QAction *saveAction() const { return m_save; }
    QAction *newAction() const { return m_new; }
    QAction *openAction() const { return m_open; }
    TOpenForm *openForm() const { return m_openForm; }
    TFormProperties *propertiesForm() const { return m_properties; }
    spreadsheet::SheetObject *sheet() const { return m_sheet.get(); }
    bool hasReportFile() const { return m_root != nullptr; }
    const QString &reportName() const { return m_reportName; }

    void newReport();
    void saveReport();
    void openReport();
    void exportReport();
    void showProperties();
    void toggleSelected(QTreeWidgetItem *row);
    void moveOrder(int by);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPages();
    void buildActions();
    void loadTemplates();
    void openReportFile();
    bool leavePage(int page);
    void pageChanged(int page);
    bool chooseTemplateRow();
    void fillFields();
    void fillOrder();
    void buildPreview();
    void showNotice();
    void setCurrentTemplate(qint32 id);
    qint32 currentTemplateId() const;

    QString m_folder;
    QTabWidget *m_pages = nullptr;
    QTreeWidget *m_templateList = nullptr;
    QTreeWidget *m_fieldList = nullptr;
    QTreeWidget *m_orderList = nullptr;
    QTreeWidget *m_preview = nullptr;
    QGroupBox *m_titleGroup = nullptr;
    QLineEdit *m_title = nullptr;
    QAction *m_new = nullptr;
    QAction *m_open = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    TFormProperties *m_properties = nullptr;
    TOpenForm *m_openForm = nullptr;
    frame::TInfoForm *m_notice = nullptr;

    automation::Object m_templates;
    automation::Object m_current;
    std::unique_ptr<docfile::TDocFileStorage> m_root;
    std::unique_ptr<docfile::TDocFileStorage> m_report;
    QString m_reportName;
    std::unique_ptr<spreadsheet::SheetObject> m_sheet;
    // The template whose fields fill the Fields page, and the one whose
    // selection fills the Field Order page (0: none).
    qint32 m_fieldsFor = 0;
    qint32 m_orderFor = 0;
    int m_page = TemplatesPage;
    bool m_turning = false;
    bool m_noticeShowing = false;
    bool m_noticeJustClosed = false;
};

} // namespace tabulon
