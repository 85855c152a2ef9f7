#include "desktop/vellum/tfrmfieldmaint.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/vellum/fieldcommands.h"
#include "desktop/vellum/tfrmmain.h"
#include "desktop/wordhelpers/textlists.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;
using frame::MessageBoxes;
using wordhelpers::TextLists;

namespace {

const QString Hash = QStringLiteral("#");

// A node's text: "(" + bookmark + ") " + prompt; the bookmark's 13
// characters follow the parenthesis, the prompt begins at the 17th.
QString nodeText(const QString &bookmark, const QString &prompt)
{
    return u'(' + bookmark + QStringLiteral(") ") + prompt;
}
QString nodeBookmark(const QTreeWidgetItem *node)
{
    return node->text(0).mid(1, 13);
}

} // namespace

TfrmFieldMaint::TfrmFieldMaint(FieldCommands *commands, QWidget *parent)
    : QDialog(parent), m_commands(commands), m_pages(new QTabWidget(this)), m_tree(new QTreeWidget),
      m_finish(new QPushButton(QStringLiteral("&Finish"))), m_goto(new QPushButton(QStringLiteral("&Goto"))),
      m_remove(new QPushButton(QStringLiteral("&Remove"))), m_copy(new QPushButton(QStringLiteral("&Copy")))
{
    setObjectName(QStringLiteral("frmFieldMaint"));
    setWindowTitle(QStringLiteral("Field Maintenance"));
    m_tree->setObjectName(QStringLiteral("tvwFields"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(m_tree);
    m_pages->addTab(page, QStringLiteral("Fields"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_goto, m_remove, m_copy})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_finish);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // Escape rejects the dialog as Finish closes it.
    connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_goto, &QPushButton::clicked, this, ErrorHandler::handled([this] { goTo(); }));
    connect(m_remove, &QPushButton::clicked, this, ErrorHandler::handled([this] { remove(); }));
    connect(m_copy, &QPushButton::clicked, this, ErrorHandler::handled([this] { copy(); }));
    resize(420, 360);
}

void TfrmFieldMaint::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ErrorHandler::runHandled([this] { buildTree(); });
}

void TfrmFieldMaint::buildTree()
{
    m_tree->clear();
    auto *root = new QTreeWidgetItem(m_tree, {RootText});
    const Object fields = m_commands->mainWindow()->docFields();
    const qint32 count = fields.isNothing() ? 0 : fields.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const Object field(fields.get("ItemWithIndex", {i}));
        const QString prompt = field.get("Prompt").toString();
        const QStringList names = TextLists::SplitText(field.get("Bookmark").toString(), Hash);
        if (names.isEmpty())
            continue;
        auto *node = new QTreeWidgetItem(root, {nodeText(names.first(), prompt)});
        for (qsizetype c = 1; c < names.size(); ++c)
            new QTreeWidgetItem(node, {nodeText(names.at(c), prompt)});
    }
    m_tree->expandAll();
}

qint16 TfrmFieldMaint::fieldIndexOf(const QString &ownName) const
{
    const Object fields = m_commands->mainWindow()->docFields();
    const qint32 count = fields.isNothing() ? 0 : fields.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const QStringList names =
            TextLists::SplitText(Object(fields.get("ItemWithIndex", {i})).get("Bookmark").toString(), Hash);
        if (!names.isEmpty() && names.first() == ownName)
            return i;
    }
    return 0;
}

qint16 TfrmFieldMaint::presentFieldIndexOf(const QString &ownName)
{
    const qint16 index = fieldIndexOf(ownName);
    if (index == 0)
        MessageBoxes::warning(QStringLiteral("The field of bookmark ") + ownName
                                  + QStringLiteral(" is no longer there. Please close and reopen Field Maintenance."),
                              this);
    return index;
}

QString TfrmFieldMaint::nextCopyName(const QStringList &names)
{
    if (names.isEmpty())
        return QString();
    const int number = names.last().mid(1, 2).toInt() + 1;
    if (number > 99)
        return QString();
    return u'b' + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + names.first().mid(3);
}

void TfrmFieldMaint::goTo()
{
    const QTreeWidgetItem *node = m_tree->currentItem();
    if (!node) {
        MessageBoxes::warning(QStringLiteral("Please select a field to goto."), this);
        return;
    }
    if (!node->text(0).startsWith(u'(')) {
        MessageBoxes::warning(QStringLiteral("Please select a field to GoTo."), this);
        return;
    }
    m_commands->postGotoBookmark(nodeBookmark(node));
}

void TfrmFieldMaint::copy()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node) {
        MessageBoxes::warning(QStringLiteral("Please Select A Field To Copy."), this);
        return;
    }
    const QString own = nodeBookmark(node);
    if (!own.startsWith(QStringLiteral("b00"))) {
        MessageBoxes::warning(QStringLiteral("You May Only Make A Copy Of A Parent Field."), this);
        return;
    }
    MessageBoxes::warning(node->text(0).mid(16), this);
    // The field is found by its own bookmark: fields made from one
    // definition share a prompt.
    const qint16 index = presentFieldIndexOf(own);
    if (index == 0)
        return;
    const Object fields = m_commands->mainWindow()->docFields();
    const Object field(fields.get("ItemWithIndex", {index}));
    QStringList names = TextLists::SplitText(field.get("Bookmark").toString(), Hash);
    const QString copyName = nextCopyName(names);
    if (copyName.isEmpty()) {
        // Copy numbers have two digits.
        MessageBoxes::warning(QStringLiteral("This field has 99 copies already; no more can be made."), this);
        return;
    }
    names << copyName;
    field.let("Bookmark", TextLists::JoinText(names, Hash));
    fields.call("Update", {field});
    const QString prompt = field.get("Prompt").toString();
    new QTreeWidgetItem(node, {nodeText(copyName, prompt)});
    node->setExpanded(true);
    m_commands->postInsertFormField(copyName, prompt);
}

void TfrmFieldMaint::remove()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (!node) {
        MessageBoxes::warning(QStringLiteral("Please Select Something."), this);
        return;
    }
    if (!node->text(0).startsWith(u'(')) {
        MessageBoxes::warning(QStringLiteral("Please Select A Field To Remove."), this);
        return;
    }
    const QString name = nodeBookmark(node);
    if (name.startsWith(QStringLiteral("b00"))) {
        MessageBoxes::warning(QStringLiteral("You Cannot Remove Parent Fields On This Screen."), this);
        return;
    }
    // The copy belongs to the field of its parent node.
    const QString own = node->parent() ? nodeBookmark(node->parent()) : QString();
    const qint16 index = presentFieldIndexOf(own);
    if (index == 0)
        return;
    m_commands->postClearBookmark(name);
    const Object fields = m_commands->mainWindow()->docFields();
    const Object field(fields.get("ItemWithIndex", {index}));
    QStringList names = TextLists::SplitText(field.get("Bookmark").toString(), Hash);
    names.removeOne(name);
    field.let("Bookmark", TextLists::JoinText(names, Hash));
    fields.call("Update", {field});
    delete node;
}

} // namespace vellum
