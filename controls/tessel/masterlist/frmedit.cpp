#include "controls/tessel/masterlist/frmedit.h"

#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/core/twips.h"
#include "controls/tessel/masterlist/typeentries.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "services/quarry/core/identifiers.h"
#include "services/quarry/masterlists/_clstype.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace tessel {

namespace {

template <typename W>
W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmEdit::frmEdit()
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(QStringLiteral("Master List"));
    setFixedSize(pxSize(4440, 5064));
    m_label = place(new QLabel(QStringLiteral("Value to Add:"), this), "lblValueText", 300, 240, 960, 192);
    // Our fonts run wider than the ones the sizes were drawn for: a label
    // keeps its whole caption.
    m_label->resize(m_label->size().expandedTo(m_label->sizeHint()));
    m_value = place(new QLineEdit(this), "txtValue", 300, 600, 2292, 288);
    m_types = place(new QListWidget(this), "lstTypes", 300, 1260, 2292, 3312);
    m_types->setSortingEnabled(true);
    m_add = place(new QPushButton(QStringLiteral("&Add .."), this), "cmdAdd", 3000, 240, 1215, 360);
    m_remove = place(new QPushButton(QStringLiteral("&Remove"), this), "cmdRemove", 3000, 900, 1215, 360);
    m_close = place(new QPushButton(QStringLiteral("&Close"), this), "cmdClose", 3000, 4320, 1215, 360);
    for (QPushButton *button : {m_add, m_remove, m_close})
        button->setAutoDefault(false);
    QWidget::setTabOrder(m_value, m_types);
    QWidget::setTabOrder(m_types, m_add);
    QWidget::setTabOrder(m_add, m_remove);
    QWidget::setTabOrder(m_remove, m_close);

    connect(m_add, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { add(); }));
    connect(m_remove, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { remove(); }));
    connect(m_close, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { close(); }));
    connect(m_types, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_filling && m_allowRemove && !m_types->selectedItems().isEmpty())
            m_remove->setEnabled(true);
    });
    new FocusWatch(this, m_value, {}, [this] {
        if (m_allowRemove && m_types->selectedItems().isEmpty())
            m_remove->setEnabled(false);
    });
}

void frmEdit::prepare()
{
    m_value->clear();
    fillEntries();
    m_remove->setEnabled(false);
    m_addedId = -1;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmEdit::fillEntries()
{
    const bool wasFilling = std::exchange(m_filling, true);
    m_types->clear();
    if (m_list) {
        forEachEntry(*m_list, [&](quarry::_clsType &entry) {
            auto *row = new QListWidgetItem(entry.Title());
            row->setData(Qt::UserRole, entry.Id());
            m_types->addItem(row);
        });
    }
    m_filling = wasFilling;
}

void frmEdit::message(const QString &text)
{
    frame::MessageRequest request;
    request.icon = frame::MessageIcon::None;
    request.caption = windowTitle();
    request.text = text;
    frame::MessageBoxes::show(request, this);
}

void frmEdit::add()
{
    const QString value = m_value->text();
    if (value.isEmpty()) {
        message(QStringLiteral(" Please Enter a Value To Add "));
        m_value->setFocus();
        return;
    }
    bool duplicate = false;
    if (m_list)
        forEachEntry(*m_list, [&](quarry::_clsType &entry) { duplicate = duplicate || entry.Title() == value; });
    if (duplicate) {
        message(QStringLiteral(" Duplicate Values are Not Allowed "));
        m_value->setFocus();
        m_value->selectAll();
        return;
    }
    if (!m_list)
        return;
    auto entry = createService<quarry::_clsType>(quarry::clsid::clsType);
    entry->Create();
    entry->letTitle(value);
    entry->letCode(QStringLiteral("USR"));
    m_list->Add(entry);
    // An entry the service did not store is never handed back.
    const qint32 id = entry->Id();
    const bool stored = id >= 1 && m_list->ItemWithId(id) == entry;
    fillEntries();
    if (!stored)
        throw automation::Error(automation::Error::Failed, QStringLiteral("Tessel.frmEdit"),
                                QCoreApplication::translate("tessel::frmEdit", "The entry could not be added."));
    m_addedId = id;
}

void frmEdit::remove()
{
    QListWidgetItem *row = m_types->currentItem();
    if (!row || !row->isSelected()) {
        message(QStringLiteral(" Select An Item To Remove From List "));
        return;
    }
    frame::MessageRequest request;
    request.icon = frame::MessageIcon::None;
    request.caption = windowTitle();
    request.text = QStringLiteral("Are Yo sure you Wish to Remove Selected Item");
    request.buttons = {frame::MessageButton::Yes, frame::MessageButton::No};
    request.defaultButton = frame::MessageButton::Yes;
    request.escapeButton = frame::MessageButton::No;
    if (frame::MessageBoxes::show(request, this) != frame::MessageButton::Yes)
        return;
    const qint32 id = row->data(Qt::UserRole).toInt();
    if (!m_list)
        return;
    if (auto entry = m_list->ItemWithId(id)) {
        if (m_addedId == entry->Id())
            m_addedId = 0;
        m_list->Remove(entry);
    }
    fillEntries();
    m_remove->setEnabled(false);
}

void frmEdit::close()
{
    m_list.reset();
    accept();
}

} // namespace tessel
