#include "desktop/lodestar/tfrmproperties.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/codetables.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/catalogue.h"
#include "desktop/lodestar/navigatorstate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;

namespace {

// The word processor's blank document, in the current folder (the data
// folder, where the set-up writes it).
const QString BlankDocument = QStringLiteral("Blank.doc");

Variant today()
{
    return Variant::fromDate(QDate::currentDate());
}

} // namespace

TfrmProperties::TfrmProperties(Catalogue &catalogue, QWidget *parent) : QDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("Properties"));
    setModal(true);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcProperties"));
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const auto box = [&](QLineEdit *&edit, const char *name, const char *caption, int row) {
        edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        auto *label = new QLabel(QString::fromLatin1(caption), page);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
    };
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("edtName"));
    grid->addWidget(m_name, 0, 0, 1, 3);
    box(m_type, "edtDocumentType", "Type:", 1);
    box(m_location, "edtLocationFolderName", "Location:", 2);
    box(m_created, "edtCreated", "Created:", 3);
    box(m_modified, "edtModified", "Modified:", 4);
    box(m_version, "edtVersionNumber", "Version:", 5);
    grid->addWidget(new QLabel(QStringLiteral("Attributes:"), page), 6, 0);
    m_deleted = new QCheckBox(QStringLiteral("&Deleted:"), page);
    m_deleted->setObjectName(QStringLiteral("chkDeleted"));
    m_deleted->setLayoutDirection(Qt::RightToLeft);
    m_complete = new QCheckBox(QStringLiteral("&Complete:"), page);
    m_complete->setObjectName(QStringLiteral("chkComplete"));
    m_complete->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(m_deleted, 6, 1);
    grid->addWidget(m_complete, 6, 2);
    m_index = new frame::SpinEdit(page);
    m_index->setObjectName(QStringLiteral("sdtIndex"));
    m_indexLabel = new QLabel(QStringLiteral("Index:"), page);
    m_indexLabel->setBuddy(m_index);
    grid->addWidget(m_indexLabel, 7, 0);
    grid->addWidget(m_index, 7, 1);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(2, 1);
    m_pages->addTab(page, QStringLiteral("General"));

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    resize(360, 330);

    connect(m_deleted, &QCheckBox::toggled, this, [this](bool on) { m_complete->setEnabled(!on); });
    connect(m_ok, &QPushButton::clicked, this, ErrorHandler::handled([this] { ok(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmProperties::setItem(const Item &item)
{
    m_item = item;
    m_newTemplateKey.clear();
}

int TfrmProperties::status() const
{
    if (m_deleted->isChecked())
        return 3;
    return m_complete->isChecked() ? 2 : 1;
}

Object TfrmProperties::item() const
{
    if (isNewTemplate())
        return Object();
    const Object folder = m_catalogue.folder(m_item.productKey, m_item.folderKey);
    if (folder.isNothing())
        return Object();
    const Object templ(Object(folder.get("TemplateList")).call("ItemWithKey", {m_item.templateKey}));
    if (!m_item.isDocument || templ.isNothing())
        return templ;
    // The line was listed as the list shows deleted documents or not, from
    // the rows as they are now: the template's list is read afresh alike (a
    // change of ShowDeleted drops what it holds).
    templ.let("ShowDeleted", !NavigatorState::ShowDeleted);
    templ.let("ShowDeleted", NavigatorState::ShowDeleted);
    return Object(Object(templ.get("DocumentList")).call("ItemWithKey", {m_item.itemKey}));
}

void TfrmProperties::showEvent(QShowEvent *event)
{
    ErrorHandler::runHandled([this] {
        frame::TranslateForm(this);
        const bool developer = NavigatorState::DeveloperMode;
        m_name->setReadOnly(!developer);
        m_name->setFrame(developer);
        // Read-only, it looks like a caption: the button face, no border.
        QPalette palette = QPalette();
        if (!developer)
            palette.setBrush(QPalette::Base, palette.brush(QPalette::Button));
        m_name->setPalette(palette);
        m_cancel->setText(developer ? QStringLiteral("&Cancel") : QStringLiteral("Cancel"));
        m_index->hide();
        m_indexLabel->hide();
        m_index->setValue(m_item.position);
        m_deleted->setChecked(false);
        m_complete->setChecked(false);
        m_complete->setEnabled(true);
        if (isNewTemplate())
            return;
        const Object shown = item();
        if (shown.isNothing())
            return;
        m_type->setText(
            frame::DocumentTypeName(shown.get(m_item.isDocument ? "DocumentType" : "TemplateType").toInt32()));
        const QString title = shown.get("Title").toString();
        m_name->setText(title);
        m_location->setText(title);
        m_created->setText(ShortDate(shown.get("Created")));
        m_modified->setText(ShortDate(shown.get("LastUpdated")));
        m_version->setText(
            QLocale().toString(shown.get("Version").toDouble() / 100.0, 'f', QLocale::FloatingPointShortest));
        const int status = shown.get("Status").toInt32();
        m_deleted->setChecked(status == 3);
        m_complete->setChecked(status == 2);
    });
    QDialog::showEvent(event);
}

void TfrmProperties::applyFields(const Object &item) const
{
    item.let("Title", m_name->text());
    if (m_item.isDocument) {
        item.let("DocumentType", qint32(0));
        item.let("Parent", m_catalogue.stringToKey(m_item.templateKey));
    } else {
        item.let("TemplateType", qint32(1));
        item.let("Parent", m_catalogue.stringToKey(m_item.folderKey));
    }
    item.let("Status", qint32(status()));
    item.let("Version", qint32(100));
    item.let("LastUpdated", today());
}

void TfrmProperties::ok()
{
    if (isNewTemplate()) {
        Object templ;
        Object aids;
        ErrorHandler::guardOrRaise(QStringLiteral("Folder upadte or add failed. Re-enter properties"), [&] {
            templ = Object::create(QStringLiteral("Quarry.clsTemplate"));
            templ.call("Create");
            aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
        });
        templ.let("Created", today());
        // A template without its content would open as nothing: without the
        // blank document none is added.
        Variant content;
        ErrorHandler::guardOrRaise(QCoreApplication::translate("lodestar::TfrmProperties",
                                                               "The template has not been added."),
                                   [&] { content = aids.call("DocToVariant", {BlankDocument}); });
        templ.let("Content", content);
        applyFields(templ);
        const Object folder = m_catalogue.folder(m_item.productKey, m_item.folderKey);
        Object(folder.get("TemplateList")).call("Add", {Variant(templ)});
        m_newTemplateKey = m_catalogue.global().call("TemplateKeyToString", {templ.get("Id").toInt32()}).toString();
        // A second OK writes this template, not another new one.
        m_item.itemKey = m_item.templateKey = m_newTemplateKey;
    } else {
        const Object shown = item();
        if (!shown.isNothing())
            applyFields(shown);
    }
    accept();
}

} // namespace lodestar
