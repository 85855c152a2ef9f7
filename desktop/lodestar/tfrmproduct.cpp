#include "desktop/lodestar/tfrmproduct.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/hosting/propertybag.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/catalogue.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;

namespace {

// The master-list group of the product types (envZYNProductType).
constexpr qint32 ProductTypeGroup = 1010;

} // namespace

TfrmProduct::TfrmProduct(Catalogue &catalogue, QWidget *parent) : QDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("frmProduct"));
    setWindowTitle(QStringLiteral("Product"));
    setModal(true);
    auto *grid = new QGridLayout(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtProductName"));
    auto *nameLabel = new QLabel(QStringLiteral("Name:"), this);
    nameLabel->setBuddy(m_name);
    m_index = new frame::SpinEdit(this);
    m_index->setObjectName(QStringLiteral("sdtProductIndex"));
    m_index->setMinimumWidth(64);
    auto *indexLabel = new QLabel(QStringLiteral("Index:"), this);
    indexLabel->setBuddy(m_index);

    m_type = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, this);
    tessel::PropertyBag bag;
    bag.put(QStringLiteral("Group"), ProductTypeGroup);
    bag.put(QStringLiteral("EnableEdit"), false);
    bag.put(QStringLiteral("FormCaption"), QStringLiteral("Product Type"));
    bag.put(QStringLiteral("GroupDescription"), QStringLiteral("Product Type"));
    m_type->hosted().load(bag);
    m_type->widget()->setObjectName(QStringLiteral("zynProductType"));
    auto *typeLabel = new QLabel(QStringLiteral("Product Type:"), this);
    typeLabel->setBuddy(m_type->widget());

    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(indexLabel, 1, 0);
    grid->addWidget(m_index, 1, 1);
    grid->addWidget(typeLabel, 2, 0);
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

TfrmProduct::~TfrmProduct() = default;

void TfrmProduct::setAdd(int position)
{
    m_mode = Mode::Add;
    m_position = position;
    m_productKey.clear();
}

void TfrmProduct::setEdit(const QString &productKey, int position)
{
    m_mode = Mode::Edit;
    m_productKey = productKey;
    m_position = position;
}

int TfrmProduct::index() const
{
    return m_index->value();
}

QString TfrmProduct::name() const
{
    return m_name->text();
}

void TfrmProduct::showEvent(QShowEvent *event)
{
    ErrorHandler::runHandled([this] {
        frame::TranslateForm(this);
        // The limits after the translation, which resets them.
        const int count = int(m_catalogue.products().size());
        m_index->setMinimum(1);
        if (m_mode == Mode::Add) {
            m_index->setMaximum(count + 1);
            m_name->clear();
            m_type->let(tessel::masterlist::Id, qint32(1));
            m_index->setValue(m_position);
        } else {
            m_index->setMaximum(count);
            const Object product = m_catalogue.product(m_productKey);
            m_name->setText(product.get("Title").toString());
            m_index->setValue(m_position);
            m_type->let(tessel::masterlist::Id, product.get("ProductType").toInt32());
        }
    });
    QDialog::showEvent(event);
}

void TfrmProduct::ok()
{
    if (m_name->text().isEmpty()) {
        frame::MessageBoxes::error(QStringLiteral("The name has been left blank. Please Re-enter"), this);
        return;
    }
    const qint32 type = m_type->get(tessel::masterlist::Id).toInt32();
    const QString title = m_name->text();
    const qint32 ordering = m_index->value();
    if (m_mode == Mode::Add) {
        Object product;
        ErrorHandler::guardOrRaise(QStringLiteral("Product upadte or add failed. Re-enter properties"), [&] {
            product = Object::create(QStringLiteral("Quarry.clsProduct"));
            product.call("Create");
        });
        product.let("Title", title);
        product.let("ProductType", type);
        product.let("Ordering", ordering);
        m_catalogue.productList().call("Add", {Variant(product)});
        m_productKey = m_catalogue.global().call("ProductKeyToString", {product.get("Id").toInt32()}).toString();
        m_mode = Mode::Edit;
    } else {
        // Each write through a fresh look-up, as the list may have moved on.
        m_catalogue.product(m_productKey).let("Title", title);
        m_catalogue.product(m_productKey).let("ProductType", type > 0 ? type : 1);
        m_catalogue.product(m_productKey).let("Ordering", ordering);
    }
    accept();
}

} // namespace lodestar
