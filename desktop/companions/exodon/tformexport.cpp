#include "desktop/companions/exodon/tformexport.h"

#include "desktop/auxlink/auxlinktypelibrary.h"
#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "platform/shell/programfolder.h"
#include "services/quarry/core/identifiers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace exodon {

using automation::Object;

TStatusForm::TStatusForm(QWidget *parent) : QDialog(parent), m_log(new QListWidget(this))
{
    setObjectName(QStringLiteral("TStatusForm"));
    setWindowTitle(QStringLiteral("Export Results"));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_log);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    resize(520, 360);
}

void TStatusForm::setLog(const QStringList &log)
{
    m_log->clear();
    m_log->addItems(log);
}

TSplashForm::TSplashForm() : m_info(new QLabel(this))
{
    setObjectName(QStringLiteral("TSplashForm"));
    setWindowFlags(Qt::SplashScreen);
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Tarvel Template Exporter"), this);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(m_info);
    resize(360, 120);
}

void TSplashForm::step(const QString &text)
{
    m_info->setText(text);
    QApplication::processEvents();
}

TFormExport::TFormExport(QWidget *parent)
    : QWidget(parent), m_list(new QTreeWidget(this)), m_export(new QPushButton(QStringLiteral("&Export"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)), m_status(new TStatusForm(this))
{
    setObjectName(QStringLiteral("TFormExport"));
    setWindowTitle(QStringLiteral("Tarvel Template Exporter"));
    m_list->setHeaderLabels({QStringLiteral("Template Title")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setStretchLastSection(true);
    m_export->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    resize(420, 380);

    // An export needs a template: its file's properties name the first.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_export->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_export, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { exportSelected(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    load();
}

TFormExport::~TFormExport() = default;

void TFormExport::load()
{
    TSplashForm splash;
    splash.show();
    splash.step(QStringLiteral("Loading DLL.."));
    frame::ErrorHandler::guard(QStringLiteral("Loading DLL.."),
                               [&] { m_aids = Object::create(auxlink::ids::QELMAids); });
    frame::ErrorHandler::guard(QStringLiteral("Loading Template List.."), [&] {
        const frame::BusyScope busy(this);
        splash.step(QStringLiteral("Creating Template List.."));
        m_templates = Object::create(quarry::clsid::clsTemplateList);
        m_templates.call("Create");
        m_templates.let("LoadAll", true);
        splash.step(QStringLiteral("Loading Template List.."));
        m_templates.call("Load");
        splash.step(QStringLiteral("Loading Template Browser.."));
        const qint32 count = m_templates.get("Count").toInt32();
        for (qint32 i = 1; i <= count; ++i) {
            const Object templ(m_templates.get("ItemWithIndex", {qint16(i)}));
            auto *row = new QTreeWidgetItem(m_list, {templ.get("Title").toString()});
            row->setData(0, Qt::UserRole, templ.get("Id").toInt32());
        }
    });
    frame::ErrorHandler::guard(QStringLiteral("Loading Field List.."), [&] {
        splash.step(QStringLiteral("Loading Field List.."));
        m_definitions = Object::create(quarry::clsid::clsAvailableFieldList);
        m_definitions.call("Create");
        m_definitions.call("Load");
    });
}

QList<SelectedTemplate> TFormExport::selectedTemplates() const
{
    QList<SelectedTemplate> selected;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_list->topLevelItem(i);
        if (row->isSelected())
            selected.append({row->data(0, Qt::UserRole).toInt(), row->text(0)});
    }
    return selected;
}

QString TFormExport::initialFolder()
{
    const QString folder = shell::programFolder();
    return QFileInfo(folder).isWritable() ? folder : QDir::homePath();
}

void TFormExport::exportSelected()
{
    m_root.reset();
    m_log.clear();
    const QList<SelectedTemplate> selected = selectedTemplates();
    if (selected.isEmpty())
        return;

    frame::FileDialogRequest request;
    request.initialFolder = initialFolder();
    request.defaultExtension = QStringLiteral("qlx");
    request.filter = QStringLiteral("Tarvel Export Files|*.qlx");
    request.overwritePrompt = request.createPrompt = request.pathMustExist = true;
    const std::optional<QString> fileName = frame::StandardDialogs::saveFile(request, this);
    if (!fileName || fileName->isEmpty())
        return;
    m_log << QStringLiteral("Saving export to ") + *fileName + u'.';
    const std::optional<QString> author = frame::StandardDialogs::input(QStringLiteral("Enter Authors Name"),
                                                                        QStringLiteral("What is your name?"), QString(),
                                                                        this);
    if (!author || author->isEmpty())
        return;

    {
        const frame::BusyScope busy(this);
        Exporter exporter(m_templates, m_definitions, m_aids);
        m_root = exporter.write(*fileName, *author, selected, m_log);
    }
    m_status->setLog(m_log);
    frame::ModalDialogs::exec(*m_status);
}

void TFormExport::closeEvent(QCloseEvent *event)
{
    m_root.reset();
    event->accept();
}

} // namespace exodon
