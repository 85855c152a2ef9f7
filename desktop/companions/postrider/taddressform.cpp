#include "desktop/companions/postrider/taddressform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/object.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/parties/_clsparty.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace postrider {

namespace {

// Every path of a row after the first, which the row shows.
constexpr int PathsRole = Qt::UserRole;

QTreeWidget *addressList(QWidget *parent, const QString &name)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("@Mail Address")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->resizeSection(0, 170);
    return list;
}

} // namespace

TAddressForm::TAddressForm(QWidget *parent)
    : QDialog(parent), lvwAvailable(addressList(this, QStringLiteral("lvwAvailable"))),
      lvwSelected(addressList(this, QStringLiteral("lvwSelected"))),
      btnAccept(new QPushButton(QStringLiteral("&Accept"), this)),
      btnCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("TAddressForm"));
    setWindowTitle(QStringLiteral("Quick Address Book"));
    auto *lists = new QHBoxLayout;
    for (auto [caption, list] :
         {std::pair{QStringLiteral("Available:"), lvwAvailable}, std::pair{QStringLiteral("Selected:"), lvwSelected}}) {
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(caption, this));
        column->addWidget(list);
        lists->addLayout(column);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(640, 360);

    connect(lvwAvailable, &QTreeWidget::itemDoubleClicked, this,
            frame::ErrorHandler::handled([this](QTreeWidgetItem *item, int) { moveToSelected(item); }));
    connect(btnAccept, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { acceptSelection(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    m_parties = automation::Object::create(hearth::clsid::clsPartyList).as<hearth::_clsPartyList>();
    m_parties->Create();
    m_parties->letShowDeleted(false);
    m_parties->Load();
    FillAddressList();
}

TAddressForm::~TAddressForm()
{
    if (m_parties)
        m_parties->Destroy();
}

void TAddressForm::showEvent(QShowEvent *event)
{
    frame::ErrorHandler::runHandled([this] { FillAddressList(); });
    QDialog::showEvent(event);
}

void TAddressForm::FillAddressList()
{
    lvwAvailable->clear();
    lvwSelected->clear();
    m_result.clear();
    const qint32 count = m_parties->Count();
    for (qint32 position = 1; position <= count; ++position) {
        const std::shared_ptr<hearth::_clsParty> party = m_parties->Item(automation::Variant(qint16(position)));
        auto *row = new QTreeWidgetItem(lvwAvailable);
        if (!party)
            continue;
        const std::shared_ptr<hearth::_clsCommPathList> paths = party->CommPathList();
        const qint32 pathCount = paths ? paths->Count() : 0;
        if (pathCount == 0)
            continue;
        row->setText(0, party->FullName());
        QStringList titles;
        for (qint32 i = 1; i <= pathCount; ++i)
            if (const auto path = paths->Item(automation::Variant(qint16(i))))
                titles.append(path->Title());
        row->setText(1, titles.value(0));
        row->setData(0, PathsRole, titles);
    }
}

void TAddressForm::moveToSelected(QTreeWidgetItem *item)
{
    if (!item)
        return;
    auto *selected = new QTreeWidgetItem(lvwSelected, {item->text(0), item->text(1)});
    selected->setData(0, PathsRole, item->data(0, PathsRole));
    delete item;
}

void TAddressForm::acceptSelection()
{
    QStringList firstPaths;
    for (int i = 0; i < lvwSelected->topLevelItemCount(); ++i)
        firstPaths.append(lvwSelected->topLevelItem(i)->text(1));
    m_result = firstPaths.join(u';');
    accept();
}

} // namespace postrider
