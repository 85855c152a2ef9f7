#include "desktop/vellum/tfrmcrossrefsutility.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/vellum/tfrmnewxref.h"
#include "services/quarry/core/identifiers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;

namespace {

QTreeWidget *referenceList(const QString &name, const QString &title, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels({title, QStringLiteral("ID"), QStringLiteral("Bookmark Name")});
    list->setColumnHidden(1, true);
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, 180);
    return list;
}

void fill(QTreeWidget *list, const Object &references)
{
    list->clear();
    const qint32 count = references.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i) {
        const Object r(references.get("ItemWithIndex", {qint16(i)}));
        new QTreeWidgetItem(list, {r.get("Title").toString(), QString::number(r.get("ID").toInt32()),
                                   r.get("Bookmark").toString()});
    }
}

} // namespace

TfrmCrossRefsUtility::TfrmCrossRefsUtility(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCrossRefsUtility"));
    setWindowTitle(QStringLiteral("20091"));
    resize(600, 360);
    m_systemRefs = referenceList(QStringLiteral("lvwTemplateRefs"), QStringLiteral("System References"), this);
    m_docRefs = referenceList(QStringLiteral("lvwAssocXrefs"), QStringLiteral("Document References"), this);
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_systemRefs);
    lists->addWidget(m_docRefs);
    auto *buttons = new QHBoxLayout;
    const std::pair<const char *, const char *> names[] = {{"btnNew", "20040"},
                                                           {"btnAssociate", "20093"},
                                                           {"btnRemove", "20118"},
                                                           {"btnClose", "20120"}};
    for (const auto &[name, caption] : names) {
        auto *b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        if (QLatin1String(name) == QLatin1String("btnClose"))
            buttons->addStretch(1);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    frame::TranslateForm(this);

    m_xref = Object::create(quarry::clsid::clsXRef);
    m_xref.call("Create");
    m_xrefs = Object::create(quarry::clsid::clsXRefList);
    m_xrefs.call("Create");
    m_xrefs.call("Load");
    m_templateList = Object::create(quarry::clsid::clsTemplateList);
    m_templateList.call("Create");
    m_templateList.let("LoadAll", true);
    m_templateList.call("Load");

    const auto on = [this](const char *name, auto f) {
        connect(button(QLatin1String(name)), &QPushButton::clicked, this, ErrorHandler::handled(f));
    };
    on("btnNew", [this] { newReference(); });
    on("btnAssociate", [this] { associate(); });
    on("btnRemove", [this] { remove(); });
    on("btnClose", [this] { done(QDialog::Accepted); });
}

TfrmCrossRefsUtility::~TfrmCrossRefsUtility()
{
    ErrorHandler::runHandled([this] {
        ErrorHandler::guardOrRaise(
            QStringLiteral("m_varTemplateList.Destroy and/or m_varDocXRefs.Drestroy failed"),
            [this] { m_templateList.call("Destroy"); }, ErrorHandler::Join::CarriageReturn, this);
    });
}

QPushButton *TfrmCrossRefsUtility::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void TfrmCrossRefsUtility::setItem(qint32 itemId, const Object &docXRefs)
{
    m_itemId = itemId;
    m_docXRefs = docXRefs;
    fillLists();
}

void TfrmCrossRefsUtility::fillLists()
{
    ErrorHandler::guardOrRaise(
        QStringLiteral("lvwTemplateRefs.Items.Clear etc. etc. failed"), [this] { fill(m_systemRefs, m_xrefs); },
        ErrorHandler::Join::CarriageReturn, this);
    ErrorHandler::guardOrRaise(
        QStringLiteral("lvwAssocXrefs.Items.Clear; etc. etc. failed"), [this] { fill(m_docRefs, m_docXRefs); },
        ErrorHandler::Join::CarriageReturn, this);
}

std::optional<qint32> TfrmCrossRefsUtility::selectedId(QTreeWidget *list)
{
    const QTreeWidgetItem *item = list->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->text(1).toInt();
}

void TfrmCrossRefsUtility::newReference()
{
    std::unique_ptr<TfrmNewXRef> dialog;
    ErrorHandler::guardOrRaise(
        QStringLiteral("frmNewXRef := TfrmNewXRef.Create(Self) failed"),
        [&] { dialog = std::make_unique<TfrmNewXRef>(this); }, ErrorHandler::Join::CarriageReturn, this);
    if (frame::ModalDialogs::exec(*dialog) != QDialog::Accepted)
        return;
    // The dialog added the reference through a list of its own.
    m_xrefs.call("Load");
    fillLists();
}

void TfrmCrossRefsUtility::associate()
{
    const std::optional<qint32> id = selectedId(m_systemRefs);
    // An item the window was not given has no links; a reference the item
    // has already is not linked twice (a second row would survive a Remove).
    if (!id || m_itemId == 0 || m_docXRefs.isNothing() || !Object(m_docXRefs.get("ItemWithId", {*id})).isNothing())
        return;
    const Object link = Object::create(quarry::clsid::clsDocXref);
    link.call("Create");
    link.let("ID", *id);
    m_docXRefs.call("Add", {link});
    fillLists();
}

void TfrmCrossRefsUtility::remove()
{
    const std::optional<qint32> id = selectedId(m_docRefs);
    if (!id || m_itemId == 0 || m_docXRefs.isNothing())
        return;
    m_docXRefs.call("Remove", {m_docXRefs.get("ItemWithId", {*id})});
    fillLists();
}

} // namespace vellum
