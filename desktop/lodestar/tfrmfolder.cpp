#include "desktop/lodestar/tfrmfolder.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/hosting/propertybag.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/catalogue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;

namespace {

// The master-list group of the folder types (envZYNFolderType).
constexpr qint32 FolderTypeGroup = 1027;

} // namespace

TfrmFolder::TfrmFolder(Catalogue &catalogue, QWidget *parent) : QDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("frmFolder"));
    setWindowTitle(QStringLiteral("Folder"));
    setModal(true);
    auto *grid = new QGridLayout(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtFolderName"));
    auto *nameLabel = new QLabel(QStringLiteral("&Name"), this);
    nameLabel->setBuddy(m_name);
    m_index = new frame::SpinEdit(this);
    m_index->setObjectName(QStringLiteral("sdtFolderIndex"));
    m_index->setMinimumWidth(64);
    auto *indexLabel = new QLabel(QStringLiteral("&Index:"), this);
    indexLabel->setBuddy(m_index);

    m_type = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, this);
    tessel::PropertyBag bag;
    bag.put(QStringLiteral("Group"), FolderTypeGroup);
    bag.put(QStringLiteral("EnableEdit"), false);
    bag.put(QStringLiteral("FormCaption"), QStringLiteral("Folder Type"));
    bag.put(QStringLiteral("GroupDescription"), QStringLiteral("Folder Type"));
    m_type->hosted().load(bag);
    m_type->widget()->setObjectName(QStringLiteral("ctlFolderType"));
    m_typeLabel = new QLabel(QStringLiteral("&Type"), this);
    m_typeLabel->setObjectName(QStringLiteral("lblType"));
    m_typeLabel->setBuddy(m_type->widget());

    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(indexLabel, 1, 0);
    grid->addWidget(m_index, 1, 1);
    grid->addWidget(m_typeLabel, 2, 0);
    grid->addWidget(m_type->widget(), 2, 1, 1, 2);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    connect(m_ok, &QPushButton::clicked, this, ErrorHandler::handled([this] { ok(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_index, &frame::SpinEdit::changed, this, [this] { frame::ClampSpinEdit(m_index); });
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
