#include "desktop/lodestar/catalogueitemdialog.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/hosting/propertybag.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/widgets/spinedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lodestar {

using frame::ErrorHandler;

CatalogueItemDialog::CatalogueItemDialog(Catalogue &catalogue, const Texts &texts, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    setModal(true);
    auto *grid = new QGridLayout(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(texts.nameWidget);
    auto *nameLabel = new QLabel(texts.nameLabel, this);
    nameLabel->setBuddy(m_name);
    m_index = new frame::SpinEdit(this);
    m_index->setObjectName(texts.indexWidget);
    m_index->setMinimumWidth(64);
    auto *indexLabel = new QLabel(texts.indexLabel, this);
    indexLabel->setBuddy(m_index);

    m_type = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, this);
    tessel::PropertyBag bag;
    bag.put(QStringLiteral("Group"), texts.typeGroup);
    bag.put(QStringLiteral("EnableEdit"), false);
    bag.put(QStringLiteral("FormCaption"), texts.typeCaption);
    bag.put(QStringLiteral("GroupDescription"), texts.typeCaption);
    m_type->hosted().load(bag);
    m_type->widget()->setObjectName(texts.typeWidget);
    m_typeLabel = new QLabel(texts.typeLabel, this);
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

CatalogueItemDialog::~CatalogueItemDialog() = default;

} // namespace lodestar
