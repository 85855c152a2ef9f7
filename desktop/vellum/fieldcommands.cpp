#include "desktop/vellum/fieldcommands.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/vellum/tfrmfieldmaint.h"
#include "desktop/vellum/tfrmfieldproperties.h"
#include "desktop/vellum/tfrmfields.h"
#include "desktop/vellum/tfrmmain.h"
#include "desktop/wordhelpers/textlists.h"
#include "desktop/wordhelpers/wordinstallation.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "services/quarry/core/identifiers.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>

#include <stdexcept>

namespace vellum {

using automation::named;
using automation::Object;
using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

FieldCommands::Clock g_clock;

} // namespace

FieldCommands::FieldCommands(TfrmMain *main) : QObject(main), m_main(main)
{
    const auto on = [this](const char *name, auto f) {
        connect(m_main->action(QLatin1String(name)), &QAction::triggered, this, ErrorHandler::handled(f));
    };
    on("mnuNewDocField", [this] { newField(); });
    on("mnuDelDocField", [this] { deleteField(); });
    on("mniFieldMaintenance", [this] { fieldMaintenance(); });
}

FieldCommands::~FieldCommands()
{
    delete m_fields;
    delete m_properties;
    delete m_maintenance;
}

TfrmFields *FieldCommands::fieldsForm() const
{
    return m_fields;
}

TfrmFieldProperties *FieldCommands::propertiesForm() const
{
    return m_properties;
}

TfrmFieldMaint *FieldCommands::maintenanceForm() const
{
    return m_maintenance;
}

QString FieldCommands::bookmarkName(const QDateTime &at)
{
    return QStringLiteral("b00") + at.toString(QStringLiteral("ddMMHHmmss"));
}

void FieldCommands::setClock(Clock clock)
{
    g_clock = std::move(clock);
}

QDateTime FieldCommands::now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

// ---- New field -----------------------------------------------------------------

void FieldCommands::newField()
{
    if (!m_fields)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"), [this] { m_fields = new TfrmFields(m_main); },
            ErrorHandler::Join::CarriageReturn, m_main);
    if (frame::ModalDialogs::exec(*m_fields) != TfrmFields::Yes)
        return;
    const Object definition = m_fields->chosen();
    const QString initialDisplay = definition.get("InitialDisplay").toString();
    const bool database = definition.get("Source").toInt32() == 2;

    if (!m_properties)
        m_properties = new TfrmFieldProperties(m_main);
    m_properties->prepare(m_main->docFields(), initialDisplay, database);
    if (frame::ModalDialogs::exec(*m_properties) != TfrmFieldProperties::Yes)
        return;

    const QString bookmark = m_properties->bookmarkName();
    const QString prompt = m_properties->prompt().isEmpty() ? initialDisplay : m_properties->prompt();
    const Object field = Object::create(quarry::clsid::clsField);
    field.call("Create");
    field.let("Bookmark", bookmark);
    field.let("Document", m_main->itemId());
    field.let("AvailableFieldID", definition.get("ID"));
    field.let("IsMaster", m_properties->isParent());
    field.let("IsMultiLine", m_properties->multiLine());
    field.let("Prompt", prompt);
    field.let("Parent", m_properties->parentId());
    ErrorHandler::guardOrRaise(
        QStringLiteral("Failure in adding new Document Field - varDocFields.Add(varNewField)"),
        [&] { m_main->docFields().call("Add", {field}); }, ErrorHandler::Join::CarriageReturn, m_main);

    insertFormField(bookmark, prompt);
    m_main->storeBack();
    m_main->setEditingState(false);
    m_main->fillGrid();
}

// ---- Remove field --------------------------------------------------------------

void FieldCommands::deleteField()
{
    const int row = m_main->currentRow();
    const QTableWidgetItem *name = row > 0 ? m_main->sgrdFields()->item(row, 1) : nullptr;
    if (!name || name->text().isEmpty() || m_main->editing())
        return;
    const Object fields = m_main->docFields();
    const Object field(fields.get("ItemWithIndex", {qint16(row)}));
    const QString bookmark = field.get("Bookmark").toString();
    if (bookmark.contains(u'#')) {
        MessageBoxes::warning(QStringLiteral("This field has copies. Please remove them first."), m_main);
        return;
    }
    // A field that others take their values from: removed, its id would
    // be given to the next new field, which would then pass its record on
    // to them.
    const qint32 id = field.get("ID").toInt32();
    const qint32 count = fields.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        if (Object(fields.get("ItemWithIndex", {i})).get("Parent").toInt32() == id) {
            MessageBoxes::warning(QStringLiteral("This field has dependent fields. Please remove them first."), m_main);
            return;
        }
    }
    if (!MessageBoxes::confirm(QStringLiteral("Are you sure you wish to delete the field with initial display of: ")
                                   + field.get("InitialDisplay").toString() + QStringLiteral(", and Bookmark named; ")
                                   + bookmark,
                               m_main))
        return;

    m_main->setStatus(QStringLiteral("Deleting Field Details..."));
    const QString file = m_main->tempFileName();
    Object wb;
    ErrorHandler::guardOrRaise(
        QStringLiteral("Unable to initialise a Microsoft WordBasic Object..."),
        [&] {
            wb = Object::create(m_main->versionName() == wordhelpers::WordInstallation::Word95
                                    ? QStringLiteral("Word.Basic")
                                    : QStringLiteral("Word.Application.WordBasic"));
        },
        ErrorHandler::Join::CarriageReturn, m_main);
    // The form field goes only when its bookmark is there: EditGoTo of a
    // missing one would fail, and EditClear delete whatever is selected.
    wb.call("FileOpen", {file});
    QStringList names;
    const qint32 marks = wb.call("CountBookmarks").toInt32();
    for (qint32 i = 1; i <= marks; ++i)
        names << wb.call("BookMarkName", {i}).toString();
    wb.call("FileClose");
    if (names.contains(bookmark)) {
        wb.call("FileOpen", {file});
        wb.call("EditGoto", {named(QStringLiteral("Destination"), bookmark)});
        wb.call("EditClear");
        wb.call("FileSave");
        wb.call("FileClose");
    }

    fields.call("Remove", {field});
    m_main->reload();
    m_main->fillGrid();
    m_main->setStatus(QString());
}

// ---- Field maintenance and the queued calls ------------------------------------

void FieldCommands::fieldMaintenance()
{
    if (!m_maintenance)
        m_maintenance = new TfrmFieldMaint(this, m_main);
    frame::ModalDialogs::exec(*m_maintenance);
}

Object FieldCommands::embeddedWordBasic() const
{
    const automation::ObjectRef document = m_main->olcDocument()->automationObject();
    if (!document)
        throw std::runtime_error(m_main->olcDocument()->errorString().toStdString());
    return Object(Object(Object(document).get("Application")).get("WordBasic"));
}

void FieldCommands::gotoBookmark(const QString &name)
{
    // A bookmark no longer there leaves the cursor where it was.
    try {
        embeddedWordBasic().call("EditGoTo", {named(QStringLiteral("Destination"), name)});
    } catch (const std::exception &) {
    }
}

void FieldCommands::clearBookmark(const QString &name)
{
    const Object wb = embeddedWordBasic();
    try {
        wb.call("EditGoTo", {named(QStringLiteral("Destination"), name)});
    } catch (const std::exception &) {
        // Nothing went to the bookmark: clearing now would delete the
        // user's own selection.
        return;
    }
    wb.call("EditClear");
}

void FieldCommands::insertFormField(const QString &name, const QString &prompt)
{
    embeddedWordBasic().call("InsertFormField",
                             {named(QStringLiteral("Name"), name), named(QStringLiteral("Enable"), qint16(1)),
                              named(QStringLiteral("TextType"), qint16(0)),
                              named(QStringLiteral("TextWidth"), QStringLiteral("0")),
                              named(QStringLiteral("TextDefault"), prompt),
                              named(QStringLiteral("TextFormat"), QString()), named(QStringLiteral("Type"), qint16(0)),
                              named(QStringLiteral("OwnHelp"), qint16(0)), named(QStringLiteral("HelpText"), name),
                              named(QStringLiteral("OwnStat"), qint16(0)),
                              named(QStringLiteral("StatText"), QString())});
}

void FieldCommands::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(m_main, ErrorHandler::handled(std::move(call)), Qt::QueuedConnection);
}

void FieldCommands::postGotoBookmark(const QString &name)
{
    post([this, name] { gotoBookmark(name); });
}

void FieldCommands::postClearBookmark(const QString &name)
{
    post([this, name] { clearBookmark(name); });
}

void FieldCommands::postInsertFormField(const QString &name, const QString &prompt)
{
    post([this, name, prompt] { insertFormField(name, prompt); });
}

} // namespace vellum
