#include "desktop/vellum/tfrmfields.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/hosting/propertybag.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/wordhelpers/listlookup.h"
#include "desktop/wordhelpers/textlists.h"
#include "services/quarry/core/identifiers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vellum {

using automation::Object;
using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

enum : qint32 {
    FieldTypeGroup = 1019,
    SourceCodeGroup = 1020,
    DatabaseSource = 2,
};

// The hidden sixth value of a row: the definition's id.
constexpr int IdColumn = 5;

QPushButton *button(const char *caption, QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TfrmFields::TfrmFields(QWidget *parent)
    : QDialog(parent), m_pages(new QStackedWidget(this)), m_listPage(new QWidget), m_definitionPage(new QWidget),
      m_list(new QTreeWidget(m_listPage)), m_properties(button("20058", m_listPage, "btnProperties")),
      m_add(button("20254", m_listPage, "btnAdd")), m_cancel(button("20103", m_listPage, "btnCancel")),
      m_select(button("20255", m_listPage, "btnSelect")), m_delimiter(new QLineEdit(QStringLiteral(","))),
      m_size(new QLineEdit), m_initialDisplay(new QLineEdit), m_table(new QComboBox), m_fields(new QListWidget),
      m_selected(new QListWidget), m_up(button("&Up", nullptr, "btnUp")), m_down(button("&Down", nullptr, "btnDown")),
      m_help(new QPlainTextEdit(DefaultHelp)), m_ok(button("20101", nullptr, "btnOK")),
      m_cancelNew(button("20103", nullptr, "btnCancelNew"))
{
    setObjectName(QStringLiteral("frmFields"));
    setWindowTitle(QStringLiteral("20256"));
    // A tool window that stays on top of the viewer.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);

    // Page 1: the definitions.
    m_list->setObjectName(QStringLiteral("lvwFields"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(6);
    m_list->setHeaderLabels({QStringLiteral("Display"), QStringLiteral("Delimiter"), QStringLiteral("Fields"),
                             QStringLiteral("Table"), QStringLiteral("Source"), QString()});
    m_list->setColumnHidden(IdColumn, true);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
    auto *listLayout = new QVBoxLayout(m_listPage);
    listLayout->addWidget(m_list);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(m_properties);
    listButtons->addStretch();
    for (QPushButton *b : {m_add, m_cancel, m_select})
        listButtons->addWidget(b);
    listLayout->addLayout(listButtons);

    // Page 2: a new definition.
    const auto masterList = [this](qint32 group, const char *caption, const char *description, const char *name) {
        auto site = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, m_definitionPage);
        tessel::PropertyBag bag;
        bag.put(QStringLiteral("Group"), group);
        bag.put(QStringLiteral("FormCaption"), QString::fromLatin1(caption));
        bag.put(QStringLiteral("GroupDescription"), QString::fromLatin1(description));
        bag.put(QStringLiteral("EnableEdit"), false);
        site->hosted().load(bag);
        site->widget()->setObjectName(QString::fromLatin1(name));
        return site;
    };
    m_type = masterList(FieldTypeGroup, "Data Type", "Field Type", "ctlType");
    m_source = masterList(SourceCodeGroup, "Datasource", "Source Code", "ctlSource");
    m_source->onEvent(tessel::iid::__ctlMasterList, [this](const automation::EventDescription &event, auto) {
        if (event.id == tessel::event::ItemSelected)
            sourceChanged();
    });
    m_size->setReadOnly(true);
    m_delimiter->setObjectName(QStringLiteral("txtDelimiter"));
    m_size->setObjectName(QStringLiteral("txtSize"));
    m_initialDisplay->setObjectName(QStringLiteral("txtInitialDisplay"));
    m_table->setObjectName(QStringLiteral("cboTable"));
    m_fields->setObjectName(QStringLiteral("lstFields"));
    m_fields->setSortingEnabled(true);
    m_selected->setObjectName(QStringLiteral("lstSelected"));
    m_help->setObjectName(QStringLiteral("memHelp"));
    auto *grid = new QGridLayout(m_definitionPage);
    int row = 0;
    const auto labelled = [&](const char *caption, QWidget *w) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        grid->addWidget(w, row++, 1, 1, 3);
    };
    labelled("Type:", m_type->widget());
    labelled("Source:", m_source->widget());
    labelled("Delimiter:", m_delimiter);
    labelled("Size:", m_size);
    labelled("Initial Display:", m_initialDisplay);
    labelled("Table:", m_table);
    grid->addWidget(new QLabel(QStringLiteral("Fields:")), row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Selected:")), row++, 2);
    grid->addWidget(m_fields, row, 1, 2, 1);
    grid->addWidget(m_selected, row, 2, 2, 1);
    grid->addWidget(m_up, row++, 3);
    grid->addWidget(m_down, row++, 3);
    labelled("Help Text:", m_help);
    auto *okButtons = new QHBoxLayout;
    okButtons->addStretch();
    okButtons->addWidget(m_ok);
    okButtons->addWidget(m_cancelNew);
    grid->addLayout(okButtons, row, 0, 1, 4);

    m_pages->addWidget(m_listPage);
    m_pages->addWidget(m_definitionPage);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    const auto on = [this](QPushButton *b, auto f) {
        connect(b, &QPushButton::clicked, this, ErrorHandler::handled(f));
    };
    on(m_select, [this] { select(); });
    on(m_add, [this] { add(); });
    on(m_properties, [this] { properties(); });
    on(m_cancel, [this] { cancel(); });
    on(m_ok, [this] { okNew(); });
    on(m_cancelNew, [this] { cancelNew(); });
    on(m_up, [this] { moveUp(); });
    on(m_down, [this] { moveDown(); });
    connect(m_table, &QComboBox::activated, this, ErrorHandler::handled([this] { tableChosen(); }));
    for (QListWidget *l : {m_fields, m_selected})
        connect(l, &QListWidget::itemDoubleClicked, this,
                ErrorHandler::handled([this](QListWidgetItem *item) { moveColumn(item); }));
    frame::TranslateForm(this);
    // After the translation, which would read the size as a caption's number.
    m_size->setText(QStringLiteral("100"));
    resize(560, 400);

    loadDefinitions();
    m_groups = Object::create(quarry::clsid::clsGroupList);
    m_groups.call("Create");
    m_groups.let("TablesOnly", true);
    m_groups.call("Load");
    fillList();
    fillTables();
    sourceChanged();
    m_pages->setCurrentWidget(m_listPage);
}

TfrmFields::~TfrmFields()
{
    try {
        if (!m_definitions.isNothing())
            m_definitions.call("Destroy");
    } catch (const std::exception &e) {
        qWarning("vellum: the definition list's Destroy failed: %s", e.what());
    }
}

void TfrmFields::loadDefinitions()
{
    m_definitions = Object::create(quarry::clsid::clsAvailableFieldList);
    m_definitions.call("Create");
    m_definitions.call("Load");
}

void TfrmFields::fillList()
{
    m_list->clear();
    const qint32 count = m_definitions.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const Object d(m_definitions.get("ItemWithIndex", {i}));
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(0, d.get("InitialDisplay").toString());
        item->setText(1, d.get("FieldDelimiter").toString());
        item->setText(2, d.get("FieldName").toString());
        item->setText(3, d.get("TableText").toString());
        item->setText(4, d.get("SourceText").toString());
        item->setText(IdColumn, QString::number(d.get("ID").toInt32()));
    }
}

void TfrmFields::fillTables()
{
    m_table->clear();
    const qint32 count = m_groups.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i)
        m_table->addItem(Object(m_groups.get("ItemWithIndex", {i})).get("Title").toString());
    m_table->setCurrentIndex(-1);
}

qint32 TfrmFields::chosenSource() const
{
    return m_source->get(tessel::masterlist::Id).toInt32();
}

void TfrmFields::sourceChanged()
{
    // Tables and their columns matter only for values read from the database.
    const bool database = chosenSource() == DatabaseSource;
    for (QWidget *w : {static_cast<QWidget *>(m_table), static_cast<QWidget *>(m_fields),
                       static_cast<QWidget *>(m_selected), static_cast<QWidget *>(m_up), static_cast<QWidget *>(m_down)})
        w->setEnabled(database);
}

// ---- Page 1 --------------------------------------------------------------------

void TfrmFields::select()
{
    const QTreeWidgetItem *row = m_list->currentItem();
    if (!row) {
        MessageBoxes::information(QStringLiteral("WAF001: Please select an existing field."), this);
        return;
    }
    {
        frame::BusyScope busy(this);
        const qint32 id = row->text(IdColumn).toInt();
        if (!m_definitions.isNothing())
            m_definitions.call("Destroy");
        loadDefinitions();
        m_chosen = Object(m_definitions.get("ItemWithId", {id}));
    }
    done(Yes);
}

void TfrmFields::add()
{
    clearDefinitionPage();
    m_pages->setCurrentWidget(m_definitionPage);
}

void TfrmFields::cancel()
{
    reject();
}

void TfrmFields::properties()
{
    const QTreeWidgetItem *row = m_list->currentItem();
    if (!row) {
        MessageBoxes::warning(QStringLiteral("WAF003: You must first select an item"), this);
        return;
    }
    const Object definition(m_definitions.get("ItemWithId", {row->text(IdColumn).toInt()}));
    if (definition.isNothing()) {
        MessageBoxes::warning(QStringLiteral("Cant find it!"), this);
        return;
    }
    showDefinition(definition);
    m_pages->setCurrentWidget(m_definitionPage);
}

void TfrmFields::clearDefinitionPage()
{
    m_initialDisplay->clear();
    m_delimiter->setText(QStringLiteral(","));
    m_help->setPlainText(DefaultHelp);
    m_table->setCurrentIndex(-1);
    m_fields->clear();
    m_selected->clear();
    m_tableId = -1;
}

void TfrmFields::showDefinition(const Object &definition)
{
    clearDefinitionPage();
    m_initialDisplay->setText(definition.get("InitialDisplay").toString());
    const qint32 type = definition.get("FieldType").toInt32();
    const qint32 source = definition.get("Source").toInt32();
    m_type->let(tessel::masterlist::Id, type >= 1 && type <= 7 ? type : 1);
    m_source->let(tessel::masterlist::Id, source >= 1 && source <= 4 ? source : 1);
    m_table->setCurrentIndex(m_table->findText(definition.get("TableText").toString()));
    sourceChanged();
    if (source != DatabaseSource)
        return;
    m_delimiter->setText(definition.get("FieldDelimiter").toString());
    m_tableId = definition.get("Table").toInt32();
    loadColumns(m_tableId);
    // The columns the definition uses, in its order, the others beside them.
    const QStringList ids = wordhelpers::TextLists::SplitText(definition.get("FieldName").toString(), QString());
    for (const QString &id : ids) {
        const Object column(m_columns.get("ItemWithId", {id.toInt()}));
        if (column.isNothing())
            continue;
        const QString title = column.get("Title").toString();
        const QList<QListWidgetItem *> found = m_fields->findItems(title, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty())
            delete m_fields->takeItem(m_fields->row(found.first()));
        m_selected->addItem(title);
    }
}

// ---- Page 2 --------------------------------------------------------------------

void TfrmFields::loadColumns(qint32 group)
{
    m_columns = Object::create(quarry::clsid::clsTypeList);
    m_columns.call("Create");
    m_columns.let("GroupID", group);
    m_columns.call("Load");
    m_fields->clear();
    m_selected->clear();
    const qint32 count = m_columns.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i)
        m_fields->addItem(Object(m_columns.get("ItemWithIndex", {i})).get("Title").toString());
}

void TfrmFields::tableChosen()
{
    m_tableId = wordhelpers::ListLookup::FindIdByTitle(m_table->currentText(), m_groups);
    if (m_tableId == -1)
        MessageBoxes::warning(QStringLiteral("WAF002: Table information not found..."), this);
    loadColumns(m_tableId);
}

void TfrmFields::moveColumn(QListWidgetItem *item)
{
    QListWidget *from = item->listWidget();
    QListWidget *to = from == m_fields ? m_selected : m_fields;
    const QString title = item->text();
    delete from->takeItem(from->row(item));
    to->addItem(title);
}

void TfrmFields::moveUp()
{
    const int row = m_selected->currentRow();
    if (row <= 0)
        return;
    m_selected->insertItem(row - 1, m_selected->takeItem(row));
    m_selected->setCurrentRow(row - 1);
}

void TfrmFields::moveDown()
{
    const int row = m_selected->currentRow();
    if (row < 0 || row >= m_selected->count() - 1)
        return;
    m_selected->insertItem(row + 1, m_selected->takeItem(row));
    m_selected->setCurrentRow(row + 1);
}

void TfrmFields::okNew()
{
    frame::BusyScope busy(this);
    const QString display = m_initialDisplay->text();
    if (display.isEmpty()) {
        MessageBoxes::information(QStringLiteral("WAF002: Please enter an Initial Display for this field."), this);
        return;
    }
    const qint32 type = m_type->get(tessel::masterlist::Id).toInt32();
    const qint32 source = chosenSource();
    const Object definition = Object::create(quarry::clsid::clsAvailableField);
    definition.call("Create");
    definition.let("InitialDisplay", display);
    definition.let("FieldType", type >= 1 && type <= 7 ? type : 1);
    definition.let("Source", source >= 1 && source <= 4 ? source : 1);
    definition.let("FieldDelimiter", m_delimiter->text());
    definition.let("Size", qint32(100));
    definition.let("Comment", m_help->toPlainText().section(u'\n', 0, 0));
    if (source == DatabaseSource) {
        definition.let("Table", m_tableId);
        // The columns' entry ids, as the service reads them: separated by
        // "," whatever the delimiter shown between their values.
        QStringList ids;
        for (int i = 0; i < m_selected->count(); ++i) {
            if (!m_columns.isNothing())
                ids << QString::number(wordhelpers::ListLookup::FindIdByTitle(m_selected->item(i)->text(), m_columns));
        }
        definition.let("FieldName", ids.join(u','));
    }
    m_definitions.call("Add", {definition});
    fillList();
    m_pages->setCurrentWidget(m_listPage);
}

void TfrmFields::cancelNew()
{
    m_pages->setCurrentWidget(m_listPage);
}

} // namespace vellum
