#include "desktop/vellum/crossrefcommands.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/vellum/tfrmcrossrefsutility.h"
#include "desktop/vellum/tfrmjump.h"
#include "desktop/vellum/tfrmmain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;

TfrmCrossRefs::TfrmCrossRefs(TfrmMain &main, QWidget *parent) : QDialog(parent), m_main(main)
{
    setObjectName(QStringLiteral("frmCrossRefs"));
    setWindowTitle(QStringLiteral("20277"));
    resize(360, 280);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvwRefList"));
    m_list->setHeaderLabels({QStringLiteral("Title")});
    m_list->setRootIsDecorated(false);
    m_open = new QPushButton(QStringLiteral("30079"), this);
    m_open->setObjectName(QStringLiteral("btnOpen"));
    m_close = new QPushButton(QStringLiteral("20120"), this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_open);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    frame::TranslateForm(this);
    m_open->setEnabled(false);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_open->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_open, &QPushButton::clicked, this, ErrorHandler::handled([this] { openSelected(); }));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, ErrorHandler::handled([this] { openSelected(); }));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    m_list->installEventFilter(this);
    fill();
}

TfrmJump *TfrmCrossRefs::jump() const
{
    return m_jump;
}

void TfrmCrossRefs::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ErrorHandler::runHandled([this] { fill(); });
    // The keys go to the list first: the arrows choose, Enter opens.
    m_list->setFocus();
}

bool TfrmCrossRefs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ErrorHandler::runHandled([this] { openSelected(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCrossRefs::fill()
{
    ErrorHandler::guardOrRaise(
        QStringLiteral("lvwRefList.Items.Clear etc."),
        [this] {
            m_list->clear();
            const Object &references = m_main.xrefList();
            const qint32 count = references.get("Count").toInt32();
            for (qint32 i = 1; i <= count; ++i) {
                const Object r(references.get("ItemWithIndex", {qint16(i)}));
                auto *item = new QTreeWidgetItem(m_list, {r.get("Title").toString()});
                item->setData(0, DocumentRole, r.get("ReferencedDocument").toInt32());
                item->setData(0, BookmarkRole, r.get("Bookmark").toString());
            }
            m_open->setEnabled(false);
        },
        ErrorHandler::Join::CarriageReturn, this);
}

void TfrmCrossRefs::openSelected()
{
    const QList<QTreeWidgetItem *> chosen = m_list->selectedItems();
    if (chosen.isEmpty())
        return;
    const QTreeWidgetItem *entry = chosen.first();
    if (!m_jump)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"), [this] { m_jump = new TfrmJump(m_main.aids(), this); },
            ErrorHandler::Join::CarriageReturn, this);
    m_jump->setWindowTitle(QStringLiteral("Document Reference: ") + entry->text(0) + u'.');
    m_jump->setReference(entry->data(0, DocumentRole).toInt(), entry->data(0, BookmarkRole).toString());
    frame::ModalDialogs::exec(*m_jump);
}

CrossRefCommands::CrossRefCommands(TfrmMain &main) : QObject(&main), m_main(main)
{
    setObjectName(QStringLiteral("crossRefCommands"));
    connect(m_main.action(QStringLiteral("btnReferences")), &QAction::triggered, this,
            ErrorHandler::handled([this] { showReferences(); }));
    connect(m_main.action(QStringLiteral("btnRefs")), &QAction::triggered, this,
            ErrorHandler::handled([this] { manage(); }));
    m_main.action(QStringLiteral("btnReferences"))->setToolTip(QStringLiteral("Show list of references"));
    m_main.action(QStringLiteral("btnRefs"))->setToolTip(QStringLiteral("Reference Control Menu"));
}

TfrmCrossRefsUtility *CrossRefCommands::utility() const
{
    return m_utility;
}

void CrossRefCommands::showReferences()
{
    if (!m_references)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"), [this] { m_references = new TfrmCrossRefs(m_main, &m_main); },
            ErrorHandler::Join::CarriageReturn, &m_main);
    frame::ModalDialogs::exec(*m_references);
}

void CrossRefCommands::manage()
{
    if (!m_utility)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"), [this] { m_utility = new TfrmCrossRefsUtility(&m_main); },
            ErrorHandler::Join::CarriageReturn, &m_main);
    m_utility->setItem(m_main.itemId(), m_main.xrefList());
    frame::ModalDialogs::exec(*m_utility);
}

} // namespace vellum
