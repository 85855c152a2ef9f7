#include "desktop/lodestar/tfrmfolder.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/catalogue.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;

namespace {

// The master-list group of the folder types (envZYNFolderType).
constexpr qint32 FolderTypeGroup = 1027;

} // namespace

TfrmFolder::TfrmFolder(Catalogue &catalogue, QWidget *parent)
    : CatalogueItemDialog(catalogue,
                          {QStringLiteral("frmFolder"), QStringLiteral("Folder"), QStringLiteral("edtFolderName"),
                           QStringLiteral("&Name"), QStringLiteral("sdtFolderIndex"), QStringLiteral("&Index:"),
                           QStringLiteral("ctlFolderType"), QStringLiteral("&Type"), FolderTypeGroup,
                           QStringLiteral("Folder Type")},
                          parent)
{
    m_typeLabel->setObjectName(QStringLiteral("lblType"));
}

TfrmFolder::~TfrmFolder() = default;

void TfrmFolder::setAdd(const QString &productKey, qint32 parent, int position)
{
    m_mode = Mode::Add;
    m_productKey = productKey;
    m_parent = parent;
    m_position = position;
    m_folderKey.clear();
}

void TfrmFolder::setEdit(const QString &productKey, qint32 parent, const QString &folderKey, int position)
{
    m_mode = Mode::Edit;
    m_productKey = productKey;
    m_parent = parent;
    m_folderKey = folderKey;
    m_position = position;
}

int TfrmFolder::siblings() const
{
    const Object product = m_catalogue.product(m_productKey);
    if (product.isNothing())
        return 0;
    const Object folders(product.get("FolderList"));
    const qint32 n = folders.get("Count").toInt32();
    int count = 0;
    for (qint32 i = 1; i <= n; ++i) {
        if (Object(folders.get("ItemWithIndex", {qint16(i)})).get("Parent").toInt32() == m_parent)
            ++count;
    }
    return count;
}

void TfrmFolder::showEvent(QShowEvent *event)
{
    ErrorHandler::runHandled([this] {
        frame::TranslateForm(this);
        const bool subFolder = m_parent != 0;
        m_type->widget()->setVisible(!subFolder);
        m_typeLabel->setVisible(!subFolder);
        if (!subFolder)
            m_type->let(tessel::DispIdEnabled, m_mode == Mode::Add);
        // The limits after the translation, which resets them.
        m_index->setMinimum(1);
        m_index->setMaximum(std::max(1, siblings() + (m_mode == Mode::Add ? 1 : 0)));
        m_index->setValue(m_position);
        if (m_mode == Mode::Add) {
            m_name->clear();
            if (!subFolder)
                m_type->let(tessel::masterlist::Id, qint32(1));
        } else {
            const Object folder = m_catalogue.folder(m_productKey, m_folderKey);
            m_name->setText(folder.get("Title").toString());
            m_index->setValue(folder.get("Ordering").toInt32());
            m_type->let(tessel::masterlist::Id, folder.get("FolderType").toInt32());
        }
    });
    QDialog::showEvent(event);
}

void TfrmFolder::ok()
{
    const QString title = m_name->text();
    const qint32 ordering = m_index->value();
    if (m_mode == Mode::Add) {
        // A sub-folder holds what its parent's kind of folder holds: it takes
        // the parent's type, the box being hidden for it.
        qint32 type = m_type->get(tessel::masterlist::Id).toInt32();
        if (m_parent != 0) {
            const Object parent =
                m_catalogue.folder(m_productKey, m_catalogue.global().call("FolderKeyToString", {m_parent}).toString());
            if (!parent.isNothing())
                type = parent.get("FolderType").toInt32();
        }
        Object folder;
        ErrorHandler::guardOrRaise(QStringLiteral("Folder upadte or add failed. Re-enter properties"), [&] {
            folder = Object::create(QStringLiteral("Quarry.clsFolder"));
            folder.call("Create");
        });
        folder.let("Title", title);
        folder.let("Parent", m_parent);
        folder.let("Product", m_catalogue.stringToKey(m_productKey));
        folder.let("FolderType", type);
        folder.let("Ordering", ordering);
        const Object product = m_catalogue.product(m_productKey);
        Object(product.get("FolderList")).call("Add", {Variant(folder)});
        m_folderKey = m_catalogue.global().call("FolderKeyToString", {folder.get("Id").toInt32()}).toString();
        m_mode = Mode::Edit;
    } else {
        // The type is not written: a folder keeps what it holds.
        const auto folder = [this] { return m_catalogue.folder(m_productKey, m_folderKey); };
        folder().let("Title", title);
        folder().let("Parent", m_parent);
        folder().let("Product", m_catalogue.stringToKey(m_productKey));
        folder().let("Ordering", ordering);
    }
    accept();
}

} // namespace lodestar
