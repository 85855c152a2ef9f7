#include "desktop/lodestar/itemcommands.h"

#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/lodestar/launches.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/tfrmmain.h"
#include "desktop/lodestar/tfrmnewappraisal.h"
#include "platform/automation/object.h"

#include <QAction>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <memory>

namespace lodestar {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

constexpr int DeletedStatus = 3;
constexpr int RestoredStatus = 1;

void destroyQuietly(const Object &list)
{
    if (!list.isNothing())
        list.call("Destroy");
}

// A list of the data service made for one operation, destroyed when it
// ends, also when the operation fails.
class OneTimeList
{
public:
    explicit OneTimeList(const QString &progId) : m_list(Object::create(progId)) { m_list.call("Create"); }
    ~OneTimeList()
    {
        ErrorHandler::runHandled([this] { destroyQuietly(m_list); });
    }
    OneTimeList(const OneTimeList &) = delete;
    OneTimeList &operator=(const OneTimeList &) = delete;
    const Object &operator*() const { return m_list; }
    const Object *operator->() const { return &m_list; }

private:
    Object m_list;
};

// Removes an item of a list for good when it is deleted already, soft
// deletes it otherwise.
void removeOrSoftDelete(const Object &list, const Object &item)
{
    if (item.isNothing())
        return;
    if (item.get("Status").toInt32() == DeletedStatus)
        list.call("Remove", {Variant(item)});
    else
        list.call("SoftDelete", {Variant(item)});
}

int partyTypeOf(int kind)
{
    switch (kind) {
    case frame::kindOrganisations:
        return 1;
    case frame::kindContacts:
        return 2;
    default:
        return 3;
    }
}

// The party list of a line's kind and the appraisal list of its kind, loaded
// with the deleted rows when Show Deleted is on, as Delete and Restore use
// them.
void loadParties(const Object &list, int kind)
{
    list.let("PartyType", qint32(partyTypeOf(kind)));
    list.let("ShowDeleted", NavigatorState::ShowDeleted);
    list.call("Load");
}

void loadAppraisals(const Object &list, int kind)
{
    list.let("ListType",
             qint32(kind == frame::kindAppraisals ? frame::ListTypeAppraisals : frame::ListTypeAppraisalTemplates));
    list.let("ShowDeleted", NavigatorState::ShowDeleted);
    list.let("LoadAll", true);
    list.call("Load");
}

} // namespace

// The editor of a line's caption: it hands every confirmed text to the
// commands, unchanged ones included (a rename to the same name is refused
// as a duplicate), and writes nothing into the list itself.
class ItemCommands::CaptionDelegate : public QStyledItemDelegate
{
public:
    CaptionDelegate(ItemCommands *commands, QObject *parent) : QStyledItemDelegate(parent), m_commands(commands) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            m_commands->m_editing = true;
        return editor;
    }
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        m_commands->m_editing = false;
        // Only the Rename command makes a caption editable, once.
        if (QTreeWidgetItem *line = index.isValid() ? m_commands->m_list->topLevelItem(index.row()) : nullptr)
            line->setFlags(line->flags() & ~Qt::ItemIsEditable);
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *edit = qobject_cast<QLineEdit *>(editor);
        QTreeWidget *list = m_commands->m_list;
        QTreeWidgetItem *line = index.isValid() ? list->topLevelItem(index.row()) : nullptr;
        if (!edit || !line)
            return;
        const QString text = edit->text();
        ErrorHandler::runHandled([&] { m_commands->captionEdited(line, text); });
    }

private:
    ItemCommands *m_commands;
};

ItemCommands::ItemCommands(TfrmMain *window) : QObject(window), m_window(window), m_list(window->lsvDocuments())
{
    bind();
}

ItemCommands::~ItemCommands() = default;

void ItemCommands::bind()
{
    const auto on = [this](const char *name, auto slot) {
        if (QAction *a = m_window->action(QString::fromLatin1(name)))
            connect(a, &QAction::triggered, this, ErrorHandler::handled(slot));
    };
    for (const char *name : {"mnuFileNew", "tbNew", "pmnuListNew", "pmnuTreeUserNew"})
        on(name, [this] { New(); });
    for (const char *name : {"mnuFileOpen", "tbOpen"})
        on(name, [this] { OpenSelection(); });
    on("pmnuTreeUserOpen", [this] {
        QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
        if (!node)
            return;
        Open(TfrmMain::kindOf(node), node->data(0, TfrmMain::KeyRole).toString(),
             node->parent() ? m_window->absoluteIndex(node->parent()) : -1);
    });
    for (const char *name : {"mnuFileRename", "pmnuListRename"})
        on(name, [this] { Rename(); });
    for (const char *name : {"mnuFileDelete", "tbDelete", "pmnuListDelete"})
        on(name, [this] { Delete(); });
    for (const char *name : {"mnuFileRestore", "pmnuListRestore"})
        on(name, [this] { Restore(); });
    for (const char *name : {"mnuFileReportBuilder", "tbReport"})
        on(name, [] { LaunchReportBuilder(); });

    connect(m_window, &TfrmMain::openRequested, this,
            ErrorHandler::handled([this](int kind, const QString &id, int index) { Open(kind, id, index); }));
    connect(m_window, &TfrmMain::newRequested, this, ErrorHandler::handled([this] { New(); }));
    connect(m_window, &TfrmMain::templatesChangedReported, this, ErrorHandler::handled([this] { TemplatesChanged(); }));

    QTreeWidget *list = m_window->lsvDocuments();
    m_delegate = new CaptionDelegate(this, list);
    list->setItemDelegateForColumn(0, m_delegate);
    // The Delete key belongs to the list alone: as a shortcut of the window
    // it would fire inside the caption's editor too.
    list->installEventFilter(this);
}

bool ItemCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The window may be partly gone: its list's last events come while its
    // widgets are deleted.
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        if (isIdle())
            ErrorHandler::runHandled([this] { Delete(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QTreeWidgetItem *ItemCommands::selectedLine() const
{
    const QList<QTreeWidgetItem *> selected = m_window->lsvDocuments()->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QString ItemCommands::productKey() const
{
    const QListWidget *group = m_window->currentGroupList();
    return group ? group->property("key").toString() : QString();
}

QString ItemCommands::shownFolderKey() const
{
    return m_window->treeFolderKey();
}

QString ItemCommands::folderKeyOf(QTreeWidgetItem *node) const
{
    if (node && node->parent())
        return node->parent()->data(0, TfrmMain::KeyRole).toString();
    return shownFolderKey();
}

Object ItemCommands::templateOf(QTreeWidgetItem *templateNode) const
{
    const Object folder = m_window->catalogue().folder(productKey(), folderKeyOf(templateNode));
    if (folder.isNothing())
        return Object();
    const Object templates(folder.get("TemplateList"));
    if (templates.isNothing())
        return Object();
    return Object(templates.call("ItemWithKey", {templateNode->data(0, TfrmMain::KeyRole).toString()}));
}

void ItemCommands::refill()
{
    m_window->tmeTreeView()->stop();
    m_window->FillItemList(m_window->trvFolderList()->currentItem());
}

// ---- Open ---------------------------------------------------------------

void ItemCommands::Open(int kind, const QString &id, int parentIndex)
{
    if (kind == kindCreateNew) {
        New();
        return;
    }
    const Catalogue &catalogue = m_window->catalogue();
    const auto parentKey = [&] {
        const QStringList &keys = m_window->KeyHolders();
        // A template at the top of the tree sits in the product-bar folder.
        return parentIndex >= 0 && parentIndex < keys.size() ? keys[parentIndex] : shownFolderKey();
    };
    const frame::BusyScope busy(m_window);
    switch (kind) {
    case frame::kindTemplate:
        LaunchViewer(true, catalogue.stringToKey(id), catalogue.stringToKey(parentKey()));
        break;
    case frame::kindDocument:
        LaunchViewer(false, catalogue.stringToKey(id), catalogue.stringToKey(parentKey()));
        break;
    case frame::kindTasks:
        LaunchTaskEditor(id.toInt());
        break;
    case frame::kindAppraisals:
        LaunchAppraisalEditor(frame::VerbEditAppraisal, id.toInt(), PartyOfAppraisal(id.toInt()));
        break;
    case frame::kindOrganisations:
        LaunchContactEditor(frame::VerbEditOrganisation, id.toInt());
        break;
    case frame::kindContacts:
        LaunchContactEditor(frame::VerbEditContact, id.toInt());
        break;
    case frame::kindEmployees:
        LaunchContactEditor(frame::VerbEditEmployee, id.toInt());
        break;
    case frame::kindAppraisalTemplates:
        LaunchAppraisalEditor(frame::VerbBuildTemplate, id.toInt(), 0);
        break;
    default:
        MessageBoxes::error(QStringLiteral("Case not accounted for"), m_window);
    }
}

void ItemCommands::OpenSelection()
{
    if (QTreeWidgetItem *line = selectedLine()) {
        QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
        Open(line->data(0, TfrmMain::KindRole).toInt(), line->text(m_window->lsvDocuments()->columnCount() - 1),
             node ? m_window->absoluteIndex(node) : -1);
        return;
    }
    QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
    if (node && TfrmMain::kindOf(node) == frame::kindTemplate)
        Open(frame::kindTemplate, node->data(0, TfrmMain::KeyRole).toString(),
             node->parent() ? m_window->absoluteIndex(node->parent()) : -1);
}

// ---- New ----------------------------------------------------------------

void ItemCommands::New()
{
    QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
    if (!node)
        return;
    switch (TfrmMain::kindOf(node)) {
    case frame::kindFolder:
        node->setExpanded(!node->isExpanded());
        break;
    case frame::kindTemplate:
        newDocument(node);
        break;
    case frame::kindEmployees:
        LaunchContactEditor(frame::VerbNewEmployee, 0);
        break;
    case frame::kindContacts:
        LaunchContactEditor(frame::VerbNewContact, 0);
        break;
    case frame::kindOrganisations:
        LaunchContactEditor(frame::VerbNewOrganisation, 0);
        break;
    case frame::kindTasks:
        LaunchTaskEditor(0);
        break;
    case frame::kindAppraisalTemplates:
        newAppraisalTemplate();
        break;
    case frame::kindAppraisals:
        newAppraisal();
        break;
    default:
        MessageBoxes::error(QStringLiteral("Case not accounted for"), m_window);
    }
}

void ItemCommands::newDocument(QTreeWidgetItem *templateNode)
{
    const Catalogue &catalogue = m_window->catalogue();
    const QString templateKey = templateNode->data(0, TfrmMain::KeyRole).toString();
    // The titles are checked against the node's own lines: a double click
    // stops the selection timer, and the list may still show another node.
    refill();

    Object document;
    ErrorHandler::guardOrRaise(
        QStringLiteral("varDocument := CoClsDocument.Create"),
        [&] {
            document = Object::create(QStringLiteral("Quarry.clsDocument"));
            document.call("Create");
        },
        ErrorHandler::Join::CarriageReturn, m_window);
    const Object varTemplate = templateOf(templateNode);
    if (varTemplate.isNothing())
        return;
    varTemplate.let("ShowDeleted", NavigatorState::ShowDeleted);

    const QString templateTitle = varTemplate.get("Title").toString();
    QTreeWidget *list = m_window->lsvDocuments();
    const auto taken = [list](const QString &title) {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == title)
                return true;
        }
        return false;
    };
    QString title = QStringLiteral("Copy of ") + templateTitle;
    for (int n = 2; taken(title); ++n)
        title = QStringLiteral("Copy (%1) of ").arg(n) + templateTitle;

    const Variant today = Variant::fromDate(QDate::currentDate());
    document.let("Title", title);
    document.let("Created", today);
    document.let("Parent", catalogue.stringToKey(templateKey));
    document.let("DocumentType", qint32(0));
    document.let("Status", qint32(1));
    document.let("Version", qint32(100));
    document.let("LastUpdated", today);

    const Object documents(varTemplate.get("DocumentList"));
    documents.call("Add", {Variant(document)});
    const qint32 id = document.get("Id").toInt32();
    const Object stored(documents.call("ItemWithId", {id}));
    if (!stored.isNothing()) {
        stored.let("Content", varTemplate.get("Content"));
        stored.set("FieldList", varTemplate.get("FieldList"));
        stored.set("XRefList", varTemplate.get("XRefList"));
        stored.set("GlossaryList", varTemplate.get("GlossaryList"));
    }
    refill();
    LaunchViewer(false, id, catalogue.stringToKey(templateKey));
}

void ItemCommands::newAppraisalTemplate()
{
    const std::optional<QString> name = frame::StandardDialogs::input(QStringLiteral("New appraisal template"),
                                                                      QStringLiteral("Enter name of new template"),
                                                                      QStringLiteral("New Template"), m_window);
    if (!name)
        return;
    qint32 id = 0;
    {
        OneTimeList list(QStringLiteral("Quarry.clsAppraisalList"));
        list->let("ListType", qint32(frame::ListTypeAppraisalTemplates));
        list->let("LoadAll", true);
        list->call("Load");
        const Object appraisal = Object::create(QStringLiteral("Quarry.clsAppraisal"));
        appraisal.call("Create");
        appraisal.let("AppraisalType", qint32(1));
        appraisal.let("Title", *name);
        list->call("Add", {Variant(appraisal)});
        id = appraisal.get("Id").toInt32();
    }
    // The appraisal editor's change report fills the list again.
    LaunchAppraisalEditor(frame::VerbBuildTemplate, id, 0);
}

void ItemCommands::newAppraisal()
{
    std::unique_ptr<TfrmNewAppraisal> dialog;
    ErrorHandler::guardOrRaise(
        QStringLiteral("New appraisal connot be created"),
        [&] { dialog = std::make_unique<TfrmNewAppraisal>(m_window); }, ErrorHandler::Join::CarriageReturn, m_window);
    if (frame::ModalDialogs::exec(*dialog) == QDialog::Accepted)
        LaunchAppraisalEditor(frame::VerbNewAppraisal, dialog->EmployeeId(), dialog->TemplateId());
}

// ---- Rename -------------------------------------------------------------

void ItemCommands::Rename()
{
    QTreeWidgetItem *line = selectedLine();
    if (!line)
        return;
    if (line->data(0, TfrmMain::KindRole).toInt() != frame::kindDocument) {
        MessageBoxes::information(QStringLiteral("This item cannot be renamed"), m_window);
        return;
    }
    QTreeWidget *list = m_window->lsvDocuments();
    line->setFlags(line->flags() | Qt::ItemIsEditable);
    list->setCurrentItem(line, 0);
    list->editItem(line, 0);
}

void ItemCommands::captionEdited(QTreeWidgetItem *line, const QString &text)
{
    QTreeWidget *list = m_window->lsvDocuments();
    const QString old = line->text(0);
    // The edited line still carries its old caption: an unchanged text is a
    // duplicate too.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == text) {
            MessageBoxes::error(QStringLiteral("Cannot rename ") + old
                                    + QStringLiteral(": An item with the name you specified already exists. Specify "
                                                     "a different name"),
                                m_window);
            line->setText(0, old);
            return;
        }
    }
    QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
    if (!node || TfrmMain::kindOf(node) != frame::kindTemplate)
        return;
    const Object varTemplate = templateOf(node);
    if (varTemplate.isNothing())
        return;
    varTemplate.let("ShowDeleted", NavigatorState::ShowDeleted);
    const Object documents(varTemplate.get("DocumentList"));
    const QString key = line->text(list->columnCount() - 1);
    const Object document(documents.call("ItemWithKey", {key}));
    if (document.isNothing())
        return;
    document.let("Title", text);
    line->setText(0, text);
}

// ---- Delete and Restore -------------------------------------------------

std::optional<ItemCommands::Line> ItemCommands::confirmedLine(const QString &verb) const
{
    QTreeWidgetItem *line = selectedLine();
    if (!line)
        return std::nullopt;
    const QString question = QStringLiteral("Are you sure you want to ") + verb + u' ' + line->text(0)
                             + QStringLiteral(" ?");
    // Read before the question: a change report may refill the list while it is open.
    const Line asked{line->data(0, TfrmMain::KindRole).toInt(), line->text(m_window->lsvDocuments()->columnCount() - 1)};
    if (!MessageBoxes::confirm(question, m_window))
        return std::nullopt;
    return asked;
}

bool ItemCommands::validId(const QString &id, const QString &message) const
{
    if (id.toInt() > 0)
        return true;
    MessageBoxes::error(message, m_window);
    return false;
}

void ItemCommands::Delete()
{
    const std::optional<Line> line = confirmedLine(QStringLiteral("delete"));
    if (!line)
        return;
    {
        const frame::BusyScope busy(m_window);
        deleteLine(line->kind, line->id);
    }
    refill();
}

void ItemCommands::deleteLine(int kind, const QString &id)
{
    switch (kind) {
    case frame::kindTasks: {
        if (!validId(id, QStringLiteral("Invalid task ID passed")))
            return;
        OneTimeList list(QStringLiteral("Quarry.clsTaskList"));
        list->call("Load");
        const Object task(list->call("ItemWithId", {qint32(id.toInt())}));
        if (!task.isNothing())
            list->call("Remove", {Variant(task)});
        return;
    }
    case frame::kindContacts:
    case frame::kindOrganisations:
    case frame::kindEmployees: {
        if (!validId(id, QStringLiteral("Invalid ID passed")))
            return;
        OneTimeList list(QStringLiteral("Hearth.clsPartyList"));
        loadParties(*list, kind);
        // A 32-bit number: Item takes it as an id (a 16-bit one would be a
        // position).
        removeOrSoftDelete(*list, Object(list->get("Item", {qint32(id.toInt())})));
        return;
    }
    case frame::kindAppraisals:
    case frame::kindAppraisalTemplates: {
        if (!validId(id, QStringLiteral("Invalid ID passed")))
            return;
        OneTimeList list(QStringLiteral("Quarry.clsAppraisalList"));
        loadAppraisals(*list, kind);
        removeOrSoftDelete(*list, Object(list->call("ItemWithId", {qint32(id.toInt())})));
        return;
    }
    case frame::kindTemplate:
        // The maintenance user deletes templates from the tree.
        if (!NavigatorState::DeveloperMode)
            MessageBoxes::error(QStringLiteral("You cannot delete templates"), m_window);
        return;
    case frame::kindDocument:
        deleteDocument(id, false);
        return;
    default:
        MessageBoxes::error(QStringLiteral("Case not accounted for"), m_window);
    }
}

void ItemCommands::deleteDocument(const QString &documentKey, bool restore)
{
    QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
    if (!node || TfrmMain::kindOf(node) != frame::kindTemplate)
        return;
    const Object varTemplate = templateOf(node);
    if (varTemplate.isNothing())
        return;
    // Restore too: the template's cached list must hold the deleted
    // documents the line shows.
    varTemplate.let("ShowDeleted", NavigatorState::ShowDeleted);
    const Object documents(varTemplate.get("DocumentList"));
    const Object document(documents.call("ItemWithKey", {documentKey}));
    if (document.isNothing())
        return;
    const bool deleted = document.get("Status").toInt32() == DeletedStatus;
    if (restore) {
        if (deleted)
            document.let("Status", qint32(RestoredStatus));
    } else if (deleted) {
        documents.call("Remove", {Variant(document)});
    } else {
        documents.call("SoftDelete", {Variant(document)});
        document.let("Status", qint32(DeletedStatus));
    }
}

void ItemCommands::Restore()
{
    const std::optional<Line> line = confirmedLine(QStringLiteral("restore"));
    if (!line)
        return;
    restoreLine(line->kind, line->id);
    refill();
}

void ItemCommands::restoreLine(int kind, const QString &id)
{
    switch (kind) {
    case frame::kindAppraisals:
    case frame::kindAppraisalTemplates: {
        OneTimeList list(QStringLiteral("Quarry.clsAppraisalList"));
        loadAppraisals(*list, kind);
        const Object appraisal(list->call("ItemWithId", {qint32(id.toInt())}));
        if (!appraisal.isNothing())
            appraisal.let("Status", qint32(RestoredStatus));
        return;
    }
    case frame::kindDocument:
        deleteDocument(id, true);
        return;
    case frame::kindContacts:
    case frame::kindOrganisations:
    case frame::kindEmployees: {
        if (!validId(id, QStringLiteral("Invalid ID passed")))
            return;
        OneTimeList list(QStringLiteral("Hearth.clsPartyList"));
        loadParties(*list, kind);
        const Object party(list->get("Item", {qint32(id.toInt())}));
        if (!party.isNothing())
            party.let("Status", qint32(RestoredStatus));
        return;
    }
    default:
        MessageBoxes::error(QStringLiteral("This type of item cannot be restored"), m_window);
    }
}

// ---- the change report for templates ------------------------------------

void ItemCommands::TemplatesChanged()
{
    // The folder the import was started for, else the selected document
    // folder; with neither the tree alone is built again.
    QString folderKey = LastImportFolder();
    if (folderKey.isEmpty()) {
        QTreeWidgetItem *node = m_window->trvFolderList()->currentItem();
        if (node && TfrmMain::kindOf(node) == frame::kindFolder)
            folderKey = node->data(0, TfrmMain::KeyRole).toString();
    }
    if (!folderKey.isEmpty()) {
        const Object folder = m_window->catalogue().folder(productKey(), folderKey);
        if (!folder.isNothing())
            Object(folder.get("TemplateList")).call("Load");
    }
    // Built as a click on the folder builds it; no node is selected then.
    if (!shownFolderKey().isEmpty())
        m_window->rebuildTree();
}

} // namespace lodestar
