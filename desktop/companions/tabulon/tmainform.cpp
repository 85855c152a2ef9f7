#include "desktop/companions/tabulon/tmainform.h"

#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "platform/shell/programfolder.h"
#include "platform/spreadsheet/sheet.h"
#include "services/quarry/core/identifiers.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tabulon {

using automation::Object;
using automation::Variant;
using frame::MessageBoxes;

namespace {

const QString Yes = QStringLiteral("Yes");
const QString NoticeMarker = QStringLiteral("ShowRep.txt");

QTreeWidget *newList(QWidget *parent, const QStringList &headers)
{
    auto *list = new QTreeWidget(parent);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    return list;
}

// Each column as wide as its widest text, so that no name shows cut short.
void fitColumns(QTreeWidget *list)
{
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
}

QPushButton *newButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(text);
    return button;
}

QString shortDateOf(const Variant &value)
{
    if (value.isEmptyOrNull())
        return {};
    return QLocale().toString(value.toDateTime().date(), QLocale::ShortFormat);
}

qint32 count(const Object &list)
{
    return list.get("Count").toInt32();
}

Object item(const Object &list, qint32 position)
{
    return Object(list.get("ItemWithIndex", {qint16(position)}));
}

QString noticeText()
{
    return QCoreApplication::translate(
        "tabulon::TMainForm",
        "<p><b>How to build a report</b></p>"
        "<p>1. Make a new report or open one you saved.</p>"
        "<p>2. On the Templates page choose the template whose documents you report on.</p>"
        "<p>3. On the Fields page double-click the fields the report shows.</p>"
        "<p>4. On the Field Order page put them in the order of the report's columns.</p>"
        "<p>5. On the Preview page give the report a title, look at its rows and export it to a sheet.</p>"
        "<p>Save keeps the report's template, fields, order and title for next time.</p>");
}

} // namespace

TFormProperties::TFormProperties(QWidget *parent)
    : QDialog(parent), m_title(new QLabel(this)), m_created(new QLabel(this)), m_accessed(new QLabel(this)),
      m_documents(new QLabel(this)), m_fields(new QLabel(this))
{
    setObjectName(QStringLiteral("TFormProperties"));
    setWindowTitle(QStringLiteral("Template Properties"));
    auto *layout = new QVBoxLayout(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Created:"), m_created);
    form->addRow(QStringLiteral("Accessed:"), m_accessed);
    form->addRow(QStringLiteral("Documents:"), m_documents);
    form->addRow(QStringLiteral("Fields:"), m_fields);
    layout->addLayout(form);
    auto *ok = newButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void TFormProperties::show(const Object &templ)
{
    m_title->setText(templ.get("Title").toString());
    m_created->setText(shortDateOf(templ.get("Created")));
    m_accessed->setText(shortDateOf(templ.get("LastUpdated")));
    m_fields->setText(QString::number(count(Object(templ.get("FieldList")))));
    m_documents->setText(QString::number(count(Object(templ.get("DocumentList")))));
    frame::ModalDialogs::exec(*this);
}

TOpenForm::TOpenForm(QWidget *parent)
    : QDialog(parent),
      m_list(newList(this, {QStringLiteral("Report Title"), QStringLiteral("Created"), QStringLiteral("Modified")})),
      m_open(newButton(QStringLiteral("&Open"), this)), m_delete(newButton(QStringLiteral("&Delete"), this))
{
    setObjectName(QStringLiteral("TOpenForm"));
    setWindowTitle(QStringLiteral("Open Report"));
    auto *cancel = newButton(QStringLiteral("&Cancel"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_open);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    m_open->setEnabled(false);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_open->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { m_open->click(); });
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_delete, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] {
                const auto rows = m_list->selectedItems();
                if (rows.isEmpty() || !m_root || !MessageBoxes::confirm(QStringLiteral("Delete Report. Are You Sure?")))
                    return;
                if (onDelete)
                    onDelete(rows.first()->text(0));
                deleteReport(*m_root, rows.first()->text(0));
                fill();
            }));
    resize(420, 320);
}

void TOpenForm::fill()
{
    m_list->clear();
    if (!m_root)
        return;
    for (const QString &name : reportNames(*m_root))
        new QTreeWidgetItem(m_list, {name});
}

std::optional<QString> TOpenForm::choose(docfile::TDocFileStorage &root)
{
    m_root = &root;
    fill();
    const int result = frame::ModalDialogs::exec(*this);
    const auto rows = m_list->selectedItems();
    m_root = nullptr;
    if (result != QDialog::Accepted || rows.isEmpty())
        return std::nullopt;
    return rows.first()->text(0);
}

TMainForm::TMainForm(const QString &folder, QWidget *parent)
    : QMainWindow(parent), m_folder(folder.isEmpty() ? shell::programFolder() : folder)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Tarvel Report Builder"));
    buildPages();
    buildActions();
    m_properties = new TFormProperties(this);
    m_openForm = new TOpenForm(this);
    m_openForm->onDelete = [this](const QString &name) {
        // The open report goes before its storage does.
        if (m_report && name.compare(m_reportName, Qt::CaseInsensitive) == 0) {
            m_report.reset();
            m_reportName.clear();
            m_save->setEnabled(false);
            m_saveAs->setEnabled(false);
        }
    };
    m_notice = new frame::TInfoForm(this);
    m_notice->setHintText(noticeText());
    resize(640, 480);

    const frame::BusyScope busy(this);
    frame::ErrorHandler::guard(QStringLiteral("Template list not loaded"), [this] { loadTemplates(); });
    openReportFile();
}

TMainForm::~TMainForm() = default;

QPushButton *TMainForm::button(const QString &text) const
{
    return findChild<QPushButton *>(text);
}

void TMainForm::buildPages()
{
    m_pages = new QTabWidget(this);
    setCentralWidget(m_pages);

    auto *templates = new QWidget;
    m_templateList = newList(templates, {QStringLiteral("Template Name"), QStringLiteral("ID")});
    auto *properties = newButton(QStringLiteral("&Properties"), templates);
    auto *layout = new QVBoxLayout(templates);
    layout->addWidget(m_templateList);
    layout->addWidget(properties, 0, Qt::AlignRight);
    m_pages->addTab(templates, QStringLiteral("Templates"));

    auto *fields = new QWidget;
    m_fieldList = newList(fields, {QStringLiteral("Field Name"), QStringLiteral("Selected")});
    auto *selectAll = newButton(QStringLiteral("Select &All"), fields);
    auto *unselectAll = newButton(QStringLiteral("&Un-Select All"), fields);
    layout = new QVBoxLayout(fields);
    layout->addWidget(m_fieldList);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(selectAll);
    row->addWidget(unselectAll);
    layout->addLayout(row);
    m_pages->addTab(fields, QStringLiteral("Fields"));

    auto *order = new QWidget;
    m_orderList = newList(order, {QStringLiteral("Field Name")});
    auto *up = newButton(QStringLiteral("Move &Up"), order);
    auto *down = newButton(QStringLiteral("Move &Down"), order);
    up->setEnabled(false);
    down->setEnabled(false);
    layout = new QVBoxLayout(order);
    layout->addWidget(m_orderList);
    row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(up);
    row->addWidget(down);
    layout->addLayout(row);
    m_pages->addTab(order, QStringLiteral("Field Order"));

    auto *preview = new QWidget;
    m_titleGroup = new QGroupBox(QStringLiteral("Report Title"), preview);
    m_title = new QLineEdit(m_titleGroup);
    // The edit stays 25 pixels narrower than its group, however wide.
    auto *titleLayout = new QHBoxLayout(m_titleGroup);
    titleLayout->setContentsMargins(9, 4, 10, 8);
    titleLayout->addWidget(m_title);
    m_preview = newList(preview, {});
    auto *exportButton = newButton(QStringLiteral("&Export"), preview);
    layout = new QVBoxLayout(preview);
    layout->addWidget(m_titleGroup);
    layout->addWidget(m_preview);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
    m_pages->addTab(preview, QStringLiteral("Preview"));

    connect(m_templateList, &QTreeWidget::itemClicked, this,
            frame::ErrorHandler::handled(
                [this](QTreeWidgetItem *row, int) { setCurrentTemplate(row->text(1).toInt()); }));
    connect(properties, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { showProperties(); }));
    const auto markAll = [this](const QString &mark) {
        for (int i = 0; i < m_fieldList->topLevelItemCount(); ++i)
            m_fieldList->topLevelItem(i)->setText(1, mark);
    };
    connect(selectAll, &QPushButton::clicked, this, [markAll] { markAll(Yes); });
    connect(unselectAll, &QPushButton::clicked, this, [markAll] { markAll(QString()); });
    connect(m_fieldList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) { toggleSelected(row); });
    connect(m_orderList, &QTreeWidget::currentItemChanged, this, [this, up, down](QTreeWidgetItem *row) {
        const int at = row ? m_orderList->indexOfTopLevelItem(row) : -1;
        up->setEnabled(at > 0);
        down->setEnabled(at >= 0 && at < m_orderList->topLevelItemCount() - 1);
    });
    connect(up, &QPushButton::clicked, this, [this] { moveOrder(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveOrder(1); });
    connect(exportButton, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { exportReport(); }));
    connect(m_pages, &QTabWidget::currentChanged, this,
            frame::ErrorHandler::handled([this](int page) { pageChanged(page); }));
}

void TMainForm::buildActions()
{
    m_new = new QAction(QStringLiteral("&New Report..."), this);
    m_new->setToolTip(QStringLiteral("New Report"));
    m_open = new QAction(QStringLiteral("&Open..."), this);
    m_open->setToolTip(QStringLiteral("Open Existing Report Report"));
    m_save = new QAction(QStringLiteral("&Save"), this);
    m_save->setToolTip(QStringLiteral("Save Report"));
    m_save->setEnabled(false);
    m_saveAs = new QAction(QStringLiteral("Save &As"), this);
    m_saveAs->setVisible(false);
    m_saveAs->setEnabled(false);
    auto *exitAction = new QAction(QStringLiteral("E&xit"), this);
    auto *help = new QAction(QStringLiteral("&Contents"), this);
    help->setToolTip(QStringLiteral("Help"));
    auto *index = new QAction(QStringLiteral("&Index"), this);
    auto *about = new QAction(QStringLiteral("&About..."), this);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({m_new, m_open, m_save, m_saveAs});
    file->addSeparator();
    file->addAction(exitAction);
    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addActions({help, index, about});
    QToolBar *bar = addToolBar(QStringLiteral("Report Builder"));
    bar->setObjectName(QStringLiteral("Report Builder"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction *action : {m_new, m_open, m_save, help}) {
        QAction *tool = bar->addAction(action->toolTip());
        tool->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, tool, [action, tool] { tool->setEnabled(action->isEnabled()); });
        connect(tool, &QAction::triggered, action, &QAction::trigger);
    }

    connect(m_new, &QAction::triggered, this, frame::ErrorHandler::handled([this] { newReport(); }));
    connect(m_open, &QAction::triggered, this, frame::ErrorHandler::handled([this] { openReport(); }));
    connect(m_save, &QAction::triggered, this, frame::ErrorHandler::handled([this] { saveReport(); }));
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(help, &QAction::triggered, this, [this] { frame::ShowHelp(this); });
    connect(index, &QAction::triggered, this, [this] { frame::ShowHelp(this); });
    connect(about, &QAction::triggered, this, [this] {
        frame::ShowAbout(this, QStringLiteral("About Tarvel Report Builder"), QStringLiteral("Report Builder"),
                         QStringLiteral("1.0"));
    });
}

void TMainForm::loadTemplates()
{
    m_templates = Object::create(quarry::clsid::clsTemplateList);
    m_templates.call("Create");
    m_templates.let("WithFields", true);
    m_templates.let("LoadAll", true);
    m_templates.call("Load");
    const qint32 n = count(m_templates);
    for (qint32 i = 1; i <= n; ++i) {
        const Object templ = item(m_templates, i);
        new QTreeWidgetItem(m_templateList, {templ.get("Title").toString(), QString::number(templ.get("Id").toInt32())});
    }
    fitColumns(m_templateList);
}

void TMainForm::openReportFile()
{
    const QString path = m_folder + u'/' + ReportFileName;
    QString error;
    m_root = tabulon::openReportFile(path, &error);
    if (m_root)
        return;
    // Without its file the program still previews and exports; reports
    // can be neither made, opened nor saved, and the user is told why.
    for (QAction *action : {m_new, m_open, m_save})
        action->setEnabled(false);
    MessageBoxes::warning(QCoreApplication::translate("tabulon::TMainForm",
                                                      "The report file %1 cannot be used: %2\rReports cannot be "
                                                      "made, opened or saved.")
                              .arg(path, error));
}

void TMainForm::setCurrentTemplate(qint32 id)
{
    m_current = Object(m_templates.get("ItemWithId", {id}));
}

qint32 TMainForm::currentTemplateId() const
{
    return m_current.isNothing() ? 0 : m_current.get("Id").toInt32();
}

void TMainForm::showProperties()
{
    const auto rows = m_templateList->selectedItems();
    if (rows.isEmpty()) {
        MessageBoxes::information(QStringLiteral("Please Select A Template."));
        return;
    }
    setCurrentTemplate(rows.first()->text(1).toInt());
    if (!m_current.isNothing())
        m_properties->show(m_current);
}

bool TMainForm::leavePage(int page)
{
    if (page == TemplatesPage)
        return chooseTemplateRow();
    if (page == FieldsPage && m_orderFor != m_fieldsFor) {
        fillOrder();
        m_orderFor = m_fieldsFor;
    }
    return true;
}

bool TMainForm::chooseTemplateRow()
{
    const auto rows = m_templateList->selectedItems();
    if (rows.isEmpty()) {
        MessageBoxes::information(QStringLiteral("Please Select A Template."));
        return false;
    }
    const qint32 id = rows.first()->text(1).toInt();
    if (id == currentTemplateId() && m_fieldsFor == id)
        return true;
    setCurrentTemplate(id);
    if (m_current.isNothing() || count(Object(m_current.get("FieldList"))) < 1) {
        MessageBoxes::information(QStringLiteral("This Template Has No Fields To Report On."));
        return false;
    }
    if (count(Object(m_current.get("DocumentList"))) < 1)
        MessageBoxes::information(QStringLiteral("This Template Has No Documents To Report On."));
    if (m_fieldsFor != id) {
        fillFields();
        m_fieldsFor = id;
    }
    return true;
}

void TMainForm::pageChanged(int page)
{
    if (m_turning)
        return;
    const auto turnTo = [this](int to) {
        m_turning = true;
        m_pages->setCurrentIndex(to);
        m_turning = false;
        m_page = to;
    };
    if (!leavePage(m_page)) {
        turnTo(m_page);
        return;
    }
    m_page = page;
    if (page != PreviewPage)
        return;
    if (m_current.isNothing()) {
        MessageBoxes::information(QStringLiteral(" Please select a template first."));
        turnTo(TemplatesPage);
    } else if (m_orderList->topLevelItemCount() == 0) {
        MessageBoxes::information(QStringLiteral(" Please select some fields."));
        turnTo(FieldsPage);
    } else {
        buildPreview();
    }
}

void TMainForm::fillFields()
{
    m_fieldList->clear();
    const Object fields(m_current.get("FieldList"));
    const qint32 n = count(fields);
    for (qint32 i = 1; i <= n; ++i) {
        const Object field = item(fields, i);
        auto *row = new QTreeWidgetItem(m_fieldList, {field.get("Prompt").toString(), QString()});
        row->setData(0, Qt::UserRole, field.get("Id").toInt32());
    }
    fitColumns(m_fieldList);
}

void TMainForm::fillOrder()
{
    m_orderList->clear();
    for (int i = 0; i < m_fieldList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *field = m_fieldList->topLevelItem(i);
        if (field->text(1) != Yes)
            continue;
        auto *row = new QTreeWidgetItem(m_orderList, {field->text(0)});
        row->setData(0, Qt::UserRole, field->data(0, Qt::UserRole));
    }
}

void TMainForm::toggleSelected(QTreeWidgetItem *row)
{
    row->setText(1, row->text(1) == Yes ? QString() : Yes);
    m_orderFor = 0;
}

void TMainForm::moveOrder(int by)
{
    QTreeWidgetItem *row = m_orderList->currentItem();
    if (!row)
        return;
    const int at = m_orderList->indexOfTopLevelItem(row);
    QTreeWidgetItem *other = m_orderList->topLevelItem(at + by);
    if (!other)
        return;
    const QString name = row->text(0);
    const QVariant id = row->data(0, Qt::UserRole);
    row->setText(0, other->text(0));
    row->setData(0, Qt::UserRole, other->data(0, Qt::UserRole));
    other->setText(0, name);
    other->setData(0, Qt::UserRole, id);
    m_orderList->setCurrentItem(other);
}

void TMainForm::buildPreview()
{
    const frame::BusyScope busy(this);
    m_preview->clear();
    QStringList headers{QString()};
    for (int i = 0; i < m_orderList->topLevelItemCount(); ++i)
        headers << m_orderList->topLevelItem(i)->text(0);
    m_preview->setColumnCount(int(headers.size()));
    m_preview->setHeaderLabels(headers);
    m_preview->setColumnWidth(0, 32);
    const Object documents(m_current.get("DocumentList"));
    const qint32 n = count(documents);
    for (qint32 d = 1; d <= n; ++d) {
        const Object fields(item(documents, d).get("FieldList"));
        const qint32 fieldCount = count(fields);
        QStringList values;
        for (qsizetype c = 1; c < headers.size(); ++c) {
            QString value;
            for (qint32 f = 1; f <= fieldCount; ++f) {
                const Object field = item(fields, f);
                if (field.get("Prompt").toString().compare(headers[c], Qt::CaseInsensitive) == 0) {
                    const Variant v = field.get("Value");
                    value = v.isEmptyOrNull() ? QString() : v.toString();
                    break;
                }
            }
            values << value;
        }
        auto *row = new QTreeWidgetItem(m_preview, QStringList{QString::number(d)} + values);
        Q_UNUSED(row);
    }
}

void TMainForm::exportReport()
{
    {
        const frame::BusyScope busy(this);
        m_sheet = std::make_unique<spreadsheet::SheetObject>(QStringLiteral("Report"));
        spreadsheet::Application &app = m_sheet->Application();
        spreadsheet::Range title = app.Cells(1, 1);
        title.setValue(m_title->text());
        title.font().setSize(12);
        title.font().setBold(true);
        const int columns = m_preview->columnCount();
        for (int c = 1; c < columns; ++c) {
            spreadsheet::Range header = app.Cells(3, c);
            header.setValue(m_preview->headerItem()->text(c));
            header.font().setBold(true);
            header.CurrentRegion().EntireColumn().AutoFit();
        }
        for (int r = 0; r < m_preview->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = m_preview->topLevelItem(r);
            for (int k = 1; k < columns; ++k)
                app.Cells(r + 5, k).setValue(row->text(k));
        }
    }
    try {
        m_sheet->Application().setVisible(true);
    } catch (const spreadsheet::Error &e) {
        MessageBoxes::error(e.message());
    }
}

void TMainForm::newReport()
{
    if (!m_root)
        return;
    for (;;) {
        const std::optional<QString> name = frame::StandardDialogs::input(QStringLiteral("New Report"),
                                                                          QStringLiteral("Report Name?"), QString(),
                                                                          this);
        if (!name || name->isEmpty())
            return;
        if (name->size() > MaxReportName) {
            MessageBoxes::warning(QStringLiteral("That name is too long. Max 20 letters."));
            continue;
        }
        if (const QString problem = reportNameProblem(*name); !problem.isEmpty()) {
            MessageBoxes::warning(problem);
            continue;
        }
        for (const QString &existing : reportNames(*m_root))
            if (existing.compare(*name, Qt::CaseInsensitive) == 0) {
                MessageBoxes::warning(QStringLiteral("A report already exists with that name!"));
                return;
            }
        m_report.reset();
        m_report = createReport(*m_root, *name);
        if (!m_report) {
            MessageBoxes::error(m_root->LastError());
            return;
        }
        m_reportName = *name;
        m_save->setEnabled(true);
        return;
    }
}

void TMainForm::saveReport()
{
    if (!m_root || !m_report)
        return;
    Report content;
    content.templateId = currentTemplateId();
    content.title = m_title->text();
    for (int i = 0; i < m_fieldList->topLevelItemCount(); ++i)
        if (m_fieldList->topLevelItem(i)->text(1) == Yes)
            content.selectedFields << m_fieldList->topLevelItem(i)->text(0);
    for (int i = 0; i < m_orderList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_orderList->topLevelItem(i);
        content.orderedFields.append({row->text(0), row->data(0, Qt::UserRole).toInt()});
    }
    QString error;
    if (!tabulon::saveReport(*m_root, *m_report, content, &error))
        MessageBoxes::error(error);
}

void TMainForm::openReport()
{
    if (!m_root)
        return;
    const std::optional<QString> name = m_openForm->choose(*m_root);
    if (!name)
        return;
    m_report.reset();
    m_reportName.clear();
    m_save->setEnabled(false);
    m_saveAs->setEnabled(false);
    m_report = tabulon::openReport(*m_root, *name);
    if (!m_report) {
        MessageBoxes::information(QStringLiteral("Failed to open report \"") + *name + QStringLiteral("\"."));
        return;
    }
    m_reportName = *name;
    m_save->setEnabled(true);
    m_saveAs->setEnabled(true);
    const Report content = readReport(*m_report);
    const auto close = [this] {
        m_report.reset();
        m_reportName.clear();
        m_save->setEnabled(false);
        m_saveAs->setEnabled(false);
    };
    if (content.templateId == 0) {
        close();
        return;
    }
    setCurrentTemplate(content.templateId);
    if (m_current.isNothing()) {
        // The report's template is gone from the list.
        MessageBoxes::information(QStringLiteral("This Template Has No Fields To Report On."));
        close();
        return;
    }
    const QString title = m_current.get("Title").toString();
    for (int i = 0; i < m_templateList->topLevelItemCount(); ++i)
        if (m_templateList->topLevelItem(i)->text(0) == title) {
            m_templateList->setCurrentItem(m_templateList->topLevelItem(i));
            break;
        }
    m_fieldsFor = m_orderFor = content.templateId;
    fillFields();
    m_title->setText(content.title);
    for (const QString &selected : content.selectedFields)
        for (int i = 0; i < m_fieldList->topLevelItemCount(); ++i)
            if (m_fieldList->topLevelItem(i)->text(0) == selected) {
                m_fieldList->topLevelItem(i)->setText(1, Yes);
                break;
            }
    m_orderList->clear();
    for (const OrderedField &field : content.orderedFields) {
        auto *row = new QTreeWidgetItem(m_orderList, {field.name});
        row->setData(0, Qt::UserRole, field.id);
    }
}

void TMainForm::showNotice()
{
    if (m_noticeShowing)
        return;
    QFile marker(m_folder + u'/' + NoticeMarker);
    if (marker.open(QIODevice::ReadOnly))
        return;
    m_noticeShowing = true;
    frame::ModalDialogs::exec(*m_notice);
    m_noticeShowing = false;
    if (m_notice->CheckBox1()->isChecked()) {
        QFile write(m_folder + u'/' + NoticeMarker);
        if (write.open(QIODevice::WriteOnly | QIODevice::Truncate))
            write.write("YES\r\n");
    }
    // Closing the notice gives this window back its activation; that one
    // is not the user's and does not show the notice again.
    m_noticeJustClosed = true;
    QTimer::singleShot(500, this, [this] { m_noticeJustClosed = false; });
}

bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (m_noticeJustClosed)
            m_noticeJustClosed = false;
        else
            QTimer::singleShot(0, this, [this] { frame::ErrorHandler::runHandled([this] { showNotice(); }); });
    }
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    m_report.reset();
    m_root.reset();
    event->accept();
}

} // namespace tabulon
