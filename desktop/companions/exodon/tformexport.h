#pragma once

#include "desktop/companions/exodon/exporter.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace exodon {

// "Export Results": the export's log, one line a row.
class TStatusForm : public QDialog
{
public:
    explicit TStatusForm(QWidget *parent = nullptr);
    void setLog(const QStringList &log);
    QListWidget *logList() const { return m_log; }

private:
    QListWidget *m_log;
};

// The start-up window: one line saying what is being loaded.
class TSplashForm : public QWidget
{
public:
    TSplashForm();
    void step(const QString &text);

private:
    QLabel *m_info;
};

// The main window: every template of the data service by title, several
// of which are exported together.
class TFormExport : public QWidget
{
public:
    explicit TFormExport(QWidget *parent = nullptr);
    ~TFormExport() override;

    QTreeWidget *templateList() const { return m_list; }
    QPushButton *exportButton() const { return m_export; }
    TStatusForm *statusForm() const { return m_status; }
    // The last export's log.
    const QStringList &log() const { return m_log; }

    // "&Export": asks for the file and the author, writes the file and
    // shows the log.
    void exportSelected();
    // Where the save dialog starts: the program's folder when it may be
    // written to, else the home folder.
    static QString initialFolder();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    QList<SelectedTemplate> selectedTemplates() const;

    QTreeWidget *m_list;
    QPushButton *m_export;
    QPushButton *m_cancel;
    TStatusForm *m_status;
    automation::Object m_aids;
    automation::Object m_templates;
    automation::Object m_definitions;
    // The last export's file, held open until the next export or the end.
    std::unique_ptr<docfile::TDocFileStorage> m_root;
    QStringList m_log;
};

} // namespace exodon
