#include "desktop/vellum/tfrmnewxref.h"

#include "desktop/frame/dialogs/okcancelrow.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "services/quarry/core/identifiers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;
using frame::MessageBoxes;

TfrmNewXRef::TfrmNewXRef(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewXRef"));
    setWindowTitle(QStringLiteral("New Cross Reference"));
    resize(380, 320);
    m_templates = new QTreeWidget(this);
    m_templates->setObjectName(QStringLiteral("lvwTemplates"));
    m_templates->setHeaderLabels({QStringLiteral("Templates"), QStringLiteral("ID")});
    m_templates->setColumnHidden(1, true);
    m_templates->setRootIsDecorated(false);
    auto *label = new QLabel(QStringLiteral("Bookmark Name:"), this);
    m_bookmark = new QLineEdit(this);
    m_bookmark->setObjectName(QStringLiteral("edtBookmark"));
    label->setBuddy(m_bookmark);
    const frame::OkCancelRow buttons = frame::MakeOkCancelRow(this);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_templates, 1);
    layout->addWidget(label);
    layout->addWidget(m_bookmark);
    layout->addLayout(buttons.row);
    connect(m_ok, &QPushButton::clicked, this, ErrorHandler::handled([this] { accept(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmNewXRef::~TfrmNewXRef()
{
    if (m_templateList.isNothing())
        return;
    try {
        m_templateList.call("Destroy");
        m_xrefs.call("Destroy");
    } catch (const std::exception &e) {
        qWarning("vellum: a list of the new reference's dialog failed to go: %s", e.what());
    }
}

void TfrmNewXRef::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_bookmark->setFocus();
    ErrorHandler::runHandled([this] { prepare(); });
}

void TfrmNewXRef::prepare()
{
    m_docXRef = Object::create(quarry::clsid::clsDocXref);
    m_docXRef.call("Create");
    m_xref = Object::create(quarry::clsid::clsXRef);
    m_xref.call("Create");
    m_xrefs = Object::create(quarry::clsid::clsXRefList);
    m_xrefs.call("Create");
    m_xrefs.call("Load");
    m_templateList = Object::create(quarry::clsid::clsTemplateList);
    m_templateList.call("Create");
    m_templateList.let("LoadAll", true);
    m_templateList.call("Load");
    m_templates->clear();
    const qint32 count = m_templateList.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i) {
        const Object t(m_templateList.get("ItemWithIndex", {qint16(i)}));
        new QTreeWidgetItem(m_templates, {t.get("Title").toString(), QString::number(t.get("ID").toInt32())});
    }
}

void TfrmNewXRef::accept()
{
    const QTreeWidgetItem *chosen = m_templates->currentItem();
    if (chosen && !chosen->isSelected())
        chosen = nullptr;
    if (!chosen || m_bookmark->text().isEmpty()) {
        MessageBoxes::warning(Incomplete, this);
        return;
    }
    bool numbered = false;
    const qint32 templateId = chosen->text(1).toInt(&numbered);
    if (!numbered || templateId <= 0) {
        MessageBoxes::error(QStringLiteral("EXREF002: You must select a Template."), this);
        return;
    }
    // A name of blanks only names no bookmark.
    const QString bookmark = m_bookmark->text().trimmed();
    if (bookmark.isEmpty()) {
        MessageBoxes::error(QStringLiteral("EXREF001: Bookmark name required. Operation Cancelled."), this);
        return;
    }
    m_xref.let("Title", chosen->text(0));
    m_xref.let("Document", templateId);
    m_xref.let("Bookmark", bookmark);
    m_xrefs.call("Add", {m_xref});
    QDialog::accept();
}

} // namespace vellum
