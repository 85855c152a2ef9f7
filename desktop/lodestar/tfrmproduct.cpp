#include "desktop/lodestar/tfrmproduct.h"

#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/catalogue.h"

#include <QLineEdit>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;

namespace {

// The master-list group of the product types (envZYNProductType).
constexpr qint32 ProductTypeGroup = 1010;

} // namespace

TfrmProduct::TfrmProduct(Catalogue &catalogue, QWidget *parent)
    : CatalogueItemDialog(catalogue,
                          {QStringLiteral("frmProduct"), QStringLiteral("Product"), QStringLiteral("edtProductName"),
                           QStringLiteral("Name:"), QStringLiteral("sdtProductIndex"), QStringLiteral("Index:"),
                           QStringLiteral("zynProductType"), QStringLiteral("Product Type:"), ProductTypeGroup,
                           QStringLiteral("Product Type")},
                          parent)
{}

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
