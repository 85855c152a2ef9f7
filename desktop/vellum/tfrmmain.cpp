#include "desktop/vellum/tfrmmain.h"

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/errors/reportederror.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "desktop/vellum/crossrefcommands.h"
#include "desktop/vellum/fieldcommands.h"
#include "desktop/vellum/glossarycommands.h"
#include "desktop/vellum/tfrmprogressbar.h"
#include "desktop/wordhelpers/tempdocfile.h"
#include "desktop/wordhelpers/textlists.h"
#include "desktop/wordhelpers/wordinstallation.h"
#include "platform/automation/error.h"
#include "platform/shell/programfolder.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "services/quarry/core/identifiers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace vellum {

using automation::Object;
using automation::Variant;
using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

int g_applicationTag = 0;
QString g_noticeFolder;
TfrmMain::UpdateFault g_updateFault;

// The transfer library's class, created by its id.
const QString AuxlinkClassId = QStringLiteral("{708042ED-8F70-11D2-9329-00C0DFE69018}");

QString text(const char *source)
{
    return QCoreApplication::translate("vellum::TfrmMain", source);
}

// The Save As dialog: the home folder in place of "c:\\", and RTF files
// offered beside ".doc", as the document is RTF whatever its name.
frame::FileDialogRequest saveAsRequest()
{
    frame::FileDialogRequest request;
    request.kind = frame::FileDialogKind::Save;
    request.caption = QStringLiteral("Save Document As...");
    request.filter = QStringLiteral("Word Documents|*.doc;*.rtf");
    request.defaultExtension = QStringLiteral("doc");
    request.initialFolder = QDir::homePath();
    request.overwritePrompt = true;
    request.pathMustExist = true;
    return request;
}

// A value as one line of the grid: a carriage return becomes "," in a
// multi-line field and a blank otherwise, line feeds go.
QString oneLine(QString value, bool multiLine)
{
    value.replace(u'\r', multiLine ? QStringLiteral(",") : QStringLiteral(" "));
    value.remove(u'\n');
    return value;
}

// The hint of the Notice window: how a document is edited here.
QString noticeHint()
{
    return text("<p><b>Editing a document</b></p>"
                "<p>To edit the document, select <b>File</b>, then <b>Open For Edit</b>.</p>"
                "<p>To fill in its fields, select the <b>Fields</b> tab and enter the values.</p>"
                "<p>Click <b>Update</b> to transfer the values to the document.</p>");
}

} // namespace

int applicationTag()
{
    return g_applicationTag;
}

void setApplicationTag(int tag)
{
    g_applicationTag = tag;
}

QString TfrmMain::noticeFolder()
{
    return g_noticeFolder.isEmpty() ? shell::programFolder() : g_noticeFolder;
}

void TfrmMain::setNoticeFolder(const QString &folder)
{
    g_noticeFolder = folder;
}

QString TfrmMain::captionFor(const QString &title)
{
    return QStringLiteral("Tarvel Vellum - [ ") + title + QStringLiteral(" ]");
}

TfrmMain::TfrmMain(const QStringList &words, QWidget *parent) : QMainWindow(parent), m_words(words)
{
    buildWindow();
    m_glossaryCommands = new GlossaryCommands(*this);
    m_crossRefCommands = new CrossRefCommands(*this);
    // A failed step has shown its box already; the window runs with what
    // was made so far, and no exception leaves the constructor.
    ErrorHandler::runHandled([this] { formCreate(); });
}

TfrmMain::~TfrmMain()
{
    // Nothing is committed while the window goes.
    m_hidingEditors = true;
    for (QObject *watched : {static_cast<QObject *>(m_mskText), static_cast<QObject *>(m_cboGrid),
                             static_cast<QObject *>(m_cboGrid->lineEdit()), static_cast<QObject *>(m_cboMasterList)})
        watched->removeEventFilter(this);
    for (const Object *list : {&m_varDocGlossaryList, &m_xrefList, &m_fieldList}) {
        if (list->isNothing())
            continue;
        try {
            list->call("Destroy");
        } catch (const std::exception &e) {
            qWarning("vellum: a list's Destroy failed: %s", e.what());
        }
    }
    delete m_progress;
    if (!m_tempFileName.isEmpty())
        QFile::remove(m_tempFileName);
}

// ---- The window as designed ---------------------------------------------------

QAction *TfrmMain::addAction(const QString &name, const QString &caption)
{
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    return a;
}

QAction *TfrmMain::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

QToolButton *TfrmMain::toolButton(const QString &name) const
{
    QAction *a = action(name);
    for (QToolBar *bar : {m_mainToolbar, m_devToolbar}) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(a)))
            return button;
    }
    return nullptr;
}

void TfrmMain::buildWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(DefaultCaption);
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));
    resize(768, 429);

    // Main toolbar.
    m_mainToolbar = new QToolBar(QStringLiteral("Main"), this);
    m_mainToolbar->setObjectName(QStringLiteral("tbMain"));
    m_mainToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *btnFileOpen = addAction(QStringLiteral("btnFileOpen"), QStringLiteral("Open For Edit"));
    QAction *btnFileClose = addAction(QStringLiteral("btnFileClose"), QStringLiteral("Close"));
    QAction *btnPrintPreview = addAction(QStringLiteral("btnPrintPreview"), QStringLiteral("Print Preview Document"));
    QAction *btnBack = addAction(QStringLiteral("btnBack"), QStringLiteral("Back"));
    QAction *btnForward = addAction(QStringLiteral("btnForward"), QStringLiteral("Forward"));
    QAction *btnOnOffGlossary = addAction(QStringLiteral("btnOnOffGlossary"), QStringLiteral("20278"));
    btnOnOffGlossary->setCheckable(true);
    QAction *btnUpdateFields = addAction(QStringLiteral("btnUpdateFields"), QStringLiteral("20279"));
    btnUpdateFields->setToolTip(QStringLiteral("Update all fields."));
    QAction *btnGlossarySearch = addAction(QStringLiteral("btnGlossarySearch"), QStringLiteral("Glossary"));
    QAction *btnReferences = addAction(QStringLiteral("btnReferences"), QStringLiteral("20280"));
    btnFileOpen->setEnabled(false);
    btnFileClose->setEnabled(false);
    btnGlossarySearch->setEnabled(false);
    for (QAction *a : {btnFileOpen, btnFileClose, btnPrintPreview, btnBack, btnForward, btnOnOffGlossary,
                       btnUpdateFields, btnGlossarySearch, btnReferences})
        m_mainToolbar->addAction(a);
    addToolBar(Qt::TopToolBarArea, m_mainToolbar);

    // Development toolbar: docks at the top only, shown in development mode.
    m_devToolbar = new QToolBar(QStringLiteral("Development"), this);
    m_devToolbar->setObjectName(QStringLiteral("tbDevelopment"));
    m_devToolbar->setAllowedAreas(Qt::TopToolBarArea);
    m_devToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *btnFields = addAction(QStringLiteral("btnFields"), QStringLiteral("20275"));
    m_fieldMenu = new QMenu(this);
    m_fieldMenu->setObjectName(QStringLiteral("pmnFields"));
    m_fieldMenu->addAction(addAction(QStringLiteral("mnuNewDocField"), QStringLiteral("&New Field...")));
    m_fieldMenu->addAction(addAction(QStringLiteral("mnuDelDocField"), QStringLiteral("20303")));
    m_fieldMenu->addAction(addAction(QStringLiteral("mniFieldMaintenance"), QStringLiteral("Field &Maintenance...")));
    btnFields->setMenu(m_fieldMenu);
    m_devToolbar->addAction(btnFields);
    if (auto *b = qobject_cast<QToolButton *>(m_devToolbar->widgetForAction(btnFields)))
        b->setPopupMode(QToolButton::InstantPopup);
    m_devToolbar->addAction(addAction(QStringLiteral("btnGlsry"), QStringLiteral("20276")));
    m_devToolbar->addAction(addAction(QStringLiteral("btnRefs"), QStringLiteral("20277")));
    addToolBarBreak();
    addToolBar(Qt::TopToolBarArea, m_devToolbar);
    m_devToolbar->hide();

    // Menus.
    m_fileMenu = menuBar()->addMenu(QStringLiteral("20300"));
    m_fileMenu->setObjectName(QStringLiteral("mnuFile"));
    QAction *mniOpen = addAction(QStringLiteral("mniOpen"), QStringLiteral("20270"));
    QAction *mniClose = addAction(QStringLiteral("mniClose"), QStringLiteral("20271"));
    QAction *mniClseEdit = addAction(QStringLiteral("mniClseEdit"), QStringLiteral("20272"));
    mniClseEdit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *mniSaveAs = addAction(QStringLiteral("mniSaveAs"), QStringLiteral("Save &As..."));
    QAction *mniExit = addAction(QStringLiteral("mniExit"), QStringLiteral("30033"));
    mniClose->setEnabled(false);
    mniClseEdit->setEnabled(false);
    m_fileMenu->addActions({mniOpen, mniClose, mniClseEdit, mniSaveAs});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(mniExit);
    m_goMenu = menuBar()->addMenu(QStringLiteral("&Go"));
    m_goMenu->setObjectName(QStringLiteral("mnuGo"));
    QAction *mniBack = addAction(QStringLiteral("mniBack"), QStringLiteral("&Back"));
    QAction *mniForward = addAction(QStringLiteral("mniForward"), QStringLiteral("&Forward"));
    m_goMenu->addActions({mniBack, mniForward});
    m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    QAction *mniContents = addAction(QStringLiteral("mniContents"), QStringLiteral("&Contents"));
    QAction *mniIndex = addAction(QStringLiteral("mniIndex"), QStringLiteral("&Index"));
    QAction *mniAbout = addAction(QStringLiteral("mniAbout"), QStringLiteral("&About..."));
    m_helpMenu->addActions({mniContents, mniIndex, mniAbout});

    // Pages: the fields grid and the document.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcMain"));
    m_fieldsPage = new QWidget;
    m_fieldsPage->setObjectName(QStringLiteral("tshFields"));
    m_grid = new QTableWidget(2, 3, m_fieldsPage);
    m_grid->setObjectName(QStringLiteral("sgrdFields"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The bullet column is 15 pixels wide, narrower than a header section's
    // usual least width.
    m_grid->horizontalHeader()->setMinimumSectionSize(1);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *fieldsLayout = new QVBoxLayout(m_fieldsPage);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addWidget(m_grid);
    m_documentPage = new QWidget;
    m_documentPage->setObjectName(QStringLiteral("tshDocument"));
    m_container = new word::DocumentContainer(m_documentPage);
    m_container->setObjectName(QStringLiteral("olcDocument"));
    auto *documentLayout = new QVBoxLayout(m_documentPage);
    documentLayout->setContentsMargins(0, 0, 0, 0);
    documentLayout->addWidget(m_container);
    m_pages->addTab(m_fieldsPage, QStringLiteral("Fields"));
    m_pages->addTab(m_documentPage, QStringLiteral("Document"));
    setCentralWidget(m_pages);

    // The value editors, hidden until a value cell is selected; each keeps
    // the row it edits in its "row" property.
    m_mskText = new QLineEdit(m_grid->viewport());
    m_mskText->setObjectName(QStringLiteral("mskText"));
    m_cboGrid = new QComboBox(m_grid->viewport());
    m_cboGrid->setObjectName(QStringLiteral("cboGrid"));
    m_cboGrid->setEditable(true);
    // A typed text is the field's value, never a new entry of the list.
    m_cboGrid->setInsertPolicy(QComboBox::NoInsert);
    m_cboMasterList = new QComboBox(m_grid->viewport());
    m_cboMasterList->setObjectName(QStringLiteral("cboMasterList"));
    for (QWidget *editor : {static_cast<QWidget *>(m_mskText), static_cast<QWidget *>(m_cboGrid),
                            static_cast<QWidget *>(m_cboMasterList)}) {
        editor->hide();
        editor->installEventFilter(this);
    }
    m_cboGrid->lineEdit()->installEventFilter(this);
    connect(m_cboMasterList, &QComboBox::activated, this,
            ErrorHandler::handled([this](int index) { masterEntryChosen(index); }));
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (!m_selecting && !m_filling)
            ErrorHandler::runHandled([&] { openEditor(row, column); });
    });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (!openEditorWidget())
            ErrorHandler::runHandled([&] { openEditor(row, column); });
    });
    // Delete applies to the row last selected, when it shows a field, and
    // only while viewing: it works on the stored file.
    connect(m_fieldMenu, &QMenu::aboutToShow, this, [this] {
        const QTableWidgetItem *name = m_currentRow > 0 ? m_grid->item(m_currentRow, 1) : nullptr;
        action(QStringLiteral("mnuDelDocField"))->setEnabled(!m_editing && name && !name->text().isEmpty());
    });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("stbMain"));
    statusBar()->addWidget(m_status, 1);

    // What the commands do; every slot runs under the general handler.
    const auto on = [this](QAction *a, auto f) { connect(a, &QAction::triggered, this, ErrorHandler::handled(f)); };
    on(btnFileOpen, [this] { openForEdit(); });
    on(mniOpen, [this] { openForEdit(); });
    on(btnFileClose, [this] { closeDocument(); });
    on(mniClose, [this] { closeDocument(); });
    on(mniClseEdit, [this] { closeDocument(); });
    on(mniSaveAs, [this] { saveAs(); });
    on(mniExit, [this] { close(); });
    on(btnPrintPreview, [this] { printPreview(); });
    on(btnBack, [this] { goBack(true); });
    on(btnForward, [this] { goForward(true); });
    on(mniBack, [this] { goBack(false); });
    on(mniForward, [this] { goForward(false); });
    on(mniContents, [this] { showHelpContents(); });
    on(mniIndex, [this] { showHelpContents(); });
    on(mniAbout, [this] { showAbout(); });
    on(btnUpdateFields, [this] { updateFields(); });
    connect(m_pages, &QTabWidget::currentChanged, this, ErrorHandler::handled([this] { pageChanged(); }));
    // The columns follow the grid's size and the user's resizing.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_container, &word::DocumentContainer::documentChanged, this, [this] { m_documentChanged = true; });
    m_fieldCommands = new FieldCommands(this);
}

// ---- Creation and the command line ---------------------------------------------

void TfrmMain::formCreate()
{
    ErrorHandler::guardOrRaise(QStringLiteral("Failed: varGlobalFunction := CogQELM.Create"),
                               [this] { m_varGlobalFunction = Object::create(quarry::clsid::gQELM); });
    m_blankFiller = QStringLiteral(" ___________________ ");
    QString serverPath;
    wordhelpers::WordInstallation::WordServerPath(serverPath);
    m_versionName = wordhelpers::WordInstallation::versionName();

    m_varDocGlossaryList = Object::create(quarry::clsid::clsDocGlossaryList);
    m_xrefList = Object::create(quarry::clsid::clsXRefList);
    m_fieldList = Object::create(quarry::clsid::clsFieldList);
    m_availableField = Object::create(quarry::clsid::clsAvailableField);
    m_field = Object::create(quarry::clsid::clsField);
    m_varDocGlossaryList.call("Create");
    m_xrefList.call("Create");
    m_fieldList.call("Create");

    frame::TranslateForm(this);
    m_pages->setCurrentWidget(m_documentPage);

    processCommandLine();

    if (m_listPosition == 0 && m_line.form == CommandLine::Form::Item)
        setApplicationTag(EndWithoutRunning);
}

void TfrmMain::processCommandLine()
{
    if (m_started)
        return;
    m_started = true;

    m_grid->setColumnWidth(0, 15);
    // Before the first show the grid has no size of its own yet: the width
    // it gets in the window as designed.
    const int gridWidth = m_grid->isVisible() ? m_grid->width() : width() - 8;
    const int half = (gridWidth - 15) / 2;
    m_grid->setColumnWidth(1, half);
    m_grid->setColumnWidth(2, half);
    // The fixed header row, drawn as a header.
    for (const auto &[column, caption] :
         {std::pair{1, QStringLiteral("Name:")}, std::pair{2, QStringLiteral("Value:")}}) {
        auto *cell = new QTableWidgetItem(caption);
        cell->setBackground(palette().button());
        cell->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(0, column, cell);
    }
    setStatus(QStringLiteral("Initializing..."));

    m_line = CommandLine::parse(m_words);
    if (m_line.form == CommandLine::Form::None) {
        m_goMenu->menuAction()->setVisible(true);
        MessageBoxes::information(QStringLiteral("No Document Supplied. Entering Development Mode..."), this);
        setBackForwardEnabled(false, false);
        m_developmentMode = true;
        m_devToolbar->setVisible(true);
        return;
    }
    if (m_line.form == CommandLine::Form::Unusable) {
        // The navigator never writes these; nothing can be opened from them.
        MessageBoxes::error(text("The command line \"%1\" does not name an item: it needs the item's id, "
                                 "its parent's id and the kind of list.")
                                .arg(m_words.join(u' ')),
                            this);
        setApplicationTag(EndWithoutRunning);
        return;
    }
    m_itemId = m_line.itemId;
    m_parentId = m_line.parentId;
    m_listKind = m_line.kind;
    m_developmentMode = m_line.developmentMode;
    m_devToolbar->setVisible(m_developmentMode);

    ErrorHandler::guardOrRaise(QStringLiteral("Unable to initialise \"Auxlink.dll\"..."),
                               [this] { m_aids = Object::create(AuxlinkClassId); });
    ErrorHandler::guardOrRaise(QStringLiteral("Unable to initialise clsDocument class..."), [this] { openList(); });

    if (m_listPosition == 0) {
        MessageBoxes::information(QStringLiteral(
                                      "This Document no longer exists. Please refresh the view (F5) in the Lodestar."),
                                  this);
        m_container->closeObject();
        setApplicationTag(EndWithoutRunning);
        return;
    }
    setStatus(QStringLiteral("Creating Document..."));
    m_status->repaint();
    loadItem();
    m_holdsDocument = true;
}

void TfrmMain::openList()
{
    m_template = Object::create(quarry::clsid::clsTemplate);
    m_document = Object::create(quarry::clsid::clsDocument);
    QAction *update = action(QStringLiteral("btnUpdateFields"));
    if (m_listKind == CommandLine::Template) {
        m_folder = Object::create(quarry::clsid::clsFolder);
        m_folder.let("ID", m_parentId);
        m_currentList = Object(m_folder.get("TemplateList"));
        m_documentMode = false;
        update->setEnabled(false);
    } else if (m_listKind == CommandLine::Document) {
        m_template.call("CreateStandAlone", {m_parentId});
        m_currentList = Object(m_template.get("DocumentList"));
        m_documentMode = true;
        update->setEnabled(true);
    } else {
        MessageBoxes::error(QStringLiteral("List type invalid"), this);
    }
    m_listCount = m_currentList.get("Count").toInt16();
    m_listPosition = 0;
    for (qint16 i = 1; i <= m_listCount; ++i) {
        m_currentItem = Object(m_currentList.get("ItemWithIndex", {i}));
        if (m_currentItem.get("ID").toInt32() == m_itemId) {
            m_listPosition = i;
            break;
        }
    }
}

// ---- Load, show and store ------------------------------------------------------

void TfrmMain::loadItem()
{
    setStatus(QStringLiteral("Reading Document"));
    m_status->repaint();
    if (m_itemId == 0)
        return;
    setStatus(QStringLiteral("Loading Document..."));
    m_status->repaint();

    m_content = m_currentItem.get("Content");
    m_varDocFields = Object(m_currentItem.get("FieldList"));
    action(QStringLiteral("btnUpdateFields"))->setEnabled(m_varDocFields.get("Count").toInt32() > 0);
    m_varDocGlossaryList = Object(m_currentItem.get("GlossaryList"));
    m_xrefList = Object(m_currentItem.get("XRefList"));

    m_tempFileName = wordhelpers::TempDocFile::TempDocFileName(QStringLiteral("doc"));
    m_container->destroyObject();
    QString reason;
    // The content read above is the item's as it stands: one read per load.
    if (m_aids.call("DocFromVariant", {m_content, m_tempFileName}).toBool()) {
        // Content the engine cannot read (a file imported in another
        // format) leaves the container empty: it has nothing to store back.
        if (!m_container->createObjectFromFile(m_tempFileName)) {
            reason = m_container->errorString();
            m_tempFileName.clear();
        }
    } else {
        MessageBoxes::error(QStringLiteral("  Document: [ERROR] Unable To Retrieve ") + m_tempFileName
                                + QStringLiteral("."),
                            this);
        m_tempFileName.clear();
    }
    m_documentChanged = false;

    setStatus(QString());
    if (!m_tempFileName.isEmpty()) {
        fillGrid();
    } else {
        const QString failed = QStringLiteral("Unable to create the document ole object...");
        MessageBoxes::error(reason.isEmpty() ? failed : ErrorHandler::stepText(reason, failed), this);
    }
}

void TfrmMain::storeBack()
{
    if (m_listPosition <= 0)
        return;
    // The last load left no document (the file or the engine failed): there
    // is nothing to write, and the stored content stays as it is.
    if (m_tempFileName.isEmpty() || !m_container->hasObject())
        return;
    ErrorHandler::guardOrRaise(
        QString(),
        [this] {
            if (!m_container->updateObject() || !m_container->saveAsDocument(m_tempFileName))
                throw std::runtime_error(m_container->errorString().toStdString());
            if (m_documentMode || m_developmentMode) {
                m_content = m_aids.call("DocToVariant", {m_tempFileName});
                m_currentItem.let("Content", m_content);
            }
            m_container->closeObject();
            m_documentChanged = false;
        },
        ErrorHandler::Join::CarriageReturn, this);
}

void TfrmMain::reload()
{
    ErrorHandler::guardOrRaise(
        QStringLiteral("olcDocument.DestroyObject - m_blnDocIsDirty := True"), [this] { m_container->destroyObject(); },
        ErrorHandler::Join::CarriageReturn, this);
    if (!m_container->createObjectFromFile(m_tempFileName))
        throw std::runtime_error(m_container->errorString().toStdString());
    m_documentChanged = false;
}

void TfrmMain::setEditingState(bool editing)
{
    m_editing = editing;
    for (const char *name : {"btnFileOpen", "mniOpen", "mnuDelDocField", "btnOnOffGlossary"})
        action(QLatin1String(name))->setEnabled(!editing);
    for (const char *name :
         {"btnFileClose", "mniClose", "mniClseEdit", "btnGlossarySearch", "mnuNewDocField", "mniFieldMaintenance"})
        action(QLatin1String(name))->setEnabled(editing);
}

void TfrmMain::openForEdit()
{
    setEditingState(true);
    // A value being typed is kept, as leaving the editor keeps it.
    commitEditor();
    hideEditors();
    m_pages->setCurrentWidget(m_documentPage);
    if (m_container->hasObject())
        m_container->doVerb(word::DocumentContainer::Verb::Show);
}

void TfrmMain::closeDocument()
{
    storeBack();
    setEditingState(false);
}

void TfrmMain::saveAs()
{
    const std::optional<QString> chosen = frame::StandardDialogs::saveFile(saveAsRequest(), this);
    if (!chosen || chosen->isEmpty())
        return;
    const QString name = *chosen;
    ErrorHandler::guardOrRaise(
        QStringLiteral("Saving Document as ") + name + QStringLiteral("."),
        [&] {
            if (!m_container->saveAsDocument(name))
                throw std::runtime_error(m_container->errorString().toStdString());
        },
        ErrorHandler::Join::CarriageReturn, this);
    MessageBoxes::information(QStringLiteral("Document Saved As: ") + name + QStringLiteral("."), this);
}

void TfrmMain::printPreview()
{
    const Object wordBasic = Object::create(QStringLiteral("Word.Basic"));
    wordBasic.call("FileOpen", {m_tempFileName});
    wordBasic.call("FilePrintPreview");
    wordBasic.call("AppMaximize");
}

// ---- Back and Forward ----------------------------------------------------------

void TfrmMain::setBackForwardEnabled(bool back, bool forward)
{
    action(QStringLiteral("btnBack"))->setEnabled(back);
    action(QStringLiteral("mniBack"))->setEnabled(back);
    action(QStringLiteral("btnForward"))->setEnabled(forward);
    action(QStringLiteral("mniForward"))->setEnabled(forward);
}

void TfrmMain::goForward(bool busy)
{
    std::optional<frame::BusyScope> scope;
    if (busy)
        scope.emplace(this);
    // Edits of the shown document are kept, as closing keeps them.
    if (m_documentChanged)
        storeBack();
    ++m_listPosition;
    if (m_listPosition > m_listCount)
        setBackForwardEnabled(true, false);
    else
        showAtPosition();
    afterStep();
}

void TfrmMain::goBack(bool busy)
{
    std::optional<frame::BusyScope> scope;
    if (busy)
        scope.emplace(this);
    if (m_documentChanged)
        storeBack();
    --m_listPosition;
    if (m_listPosition > 0)
        showAtPosition();
    else
        setBackForwardEnabled(false, true);
    afterStep();
}

void TfrmMain::showAtPosition()
{
    setBackForwardEnabled(true, true);
    m_currentItem = Object(m_currentList.get("ItemWithIndex", {qint16(m_listPosition)}));
    m_itemId = m_currentItem.get("ID").toInt32();
    setWindowTitle(captionFor(m_currentItem.get("Title").toString()));
    loadItem();
}

void TfrmMain::afterStep()
{
    hideEditors();
    layoutColumns();
    if (m_pages->currentWidget() == m_fieldsPage && m_grid->rowCount() > 1)
        selectValueCell(1);
}

// ---- Fields page ---------------------------------------------------------------

void TfrmMain::fillGrid()
{
    // The busy state is the hourglass alone: the fill handles no events, so
    // nothing could reach a disabled window meanwhile, and disabling and
    // enabling it would repaint every widget of the window for nothing. The
    // cells' changes come together in one repaint of the grid's viewport.
    frame::ShowHourglass(true);
    m_filling = true;
    const auto filled = qScopeGuard([this] {
        m_filling = false;
        frame::ShowHourglass(false);
    });
    // Cells keep their items: replacing the current cell's item would move
    // the grid's current cell.
    const auto setCell = [this](int r, int c, const QString &text) {
        if (QTableWidgetItem *item = m_grid->item(r, c))
            item->setText(text);
        else
            m_grid->setItem(r, c, new QTableWidgetItem(text));
    };
    for (int r = 1; r < m_grid->rowCount(); ++r) {
        for (int c = 1; c < m_grid->columnCount(); ++c)
            setCell(r, c, QString());
    }
    const qint32 count = m_varDocFields.isNothing() ? 0 : m_varDocFields.get("Count").toInt32();
    const int fieldsTab = m_pages->indexOf(m_fieldsPage);
    const auto showTab = [&](bool visible) {
        if (m_pages->isTabVisible(fieldsTab) != visible)
            m_pages->setTabVisible(fieldsTab, visible);
    };
    if (count > 0) {
        showTab(true);
        m_grid->setRowCount(count + 1);
        for (qint32 i = 1; i <= count; ++i) {
            const Object field(m_varDocFields.get("ItemWithIndex", {qint16(i)}));
            const bool master = field.get("Source").toInt32() == 2 && field.get("IsMaster").toBool();
            setCell(i, 0, master ? QStringLiteral("\u2022") : QString());
            setCell(i, 1, field.get("Prompt").toString());
            setCell(i, 2, oneLine(field.get("Value").toString(), field.get("IsMultiLine").toBool()));
        }
    } else if (m_developmentMode) {
        showTab(true);
        m_grid->setColumnCount(3);
        m_grid->setRowCount(2);
    } else {
        showTab(false);
    }
    // The header row cannot be selected.
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        if (QTableWidgetItem *item = m_grid->item(0, c))
            item->setFlags(Qt::ItemIsEnabled);
    }
}

void TfrmMain::layoutColumns()
{
    int rowsHeight = 3;
    for (int r = 0; r < m_grid->rowCount(); ++r)
        rowsHeight += m_grid->rowHeight(r) + 1;
    const int s = rowsHeight > m_grid->height() ? 20 : 0;
    const int width = m_grid->width();
    const int w0 = m_grid->columnWidth(0);
    const int w1 = m_grid->columnWidth(1);
    if (width - w0 - s - 30 < w1)
        m_grid->setColumnWidth(1, width - (w0 + s + 30));
    else
        m_grid->setColumnWidth(2, width - (w0 + w1 + s + 10));
    // The editors cover the value column; their places are the grid's own
    // (they are children of its viewport).
    for (QWidget *editor : {static_cast<QWidget *>(m_mskText), static_cast<QWidget *>(m_cboGrid),
                            static_cast<QWidget *>(m_cboMasterList)}) {
        QRect r = editor->geometry();
        r.setLeft(m_grid->columnViewportPosition(2));
        r.setWidth(m_grid->columnWidth(2) + 2);
        editor->setGeometry(r);
    }
}

// ---- Value editors -------------------------------------------------------------

QString TfrmMain::maskFor(qint32 fieldType, bool *known)
{
    // Qt's notation: "0" an optional digit, other characters literals kept
    // in the text, after ";" the character shown for an empty position.
    if (known)
        *known = true;
    switch (fieldType) {
    case 1:
    case 6:
    case 7:
        return QString();
    case 2:
    case 3:
        return QStringLiteral("00000000;_");
    case 4:
        return QStringLiteral("00/00/0000;_");
    case 5:
        return QStringLiteral("\u00a300000000.00;_");
    case 8:
        return QStringLiteral("00%;_");
    case 9:
        return QStringLiteral("00:00;_");
    default:
        if (known)
            *known = false;
        return QString();
    }
}

QWidget *TfrmMain::openEditorWidget() const
{
    for (QWidget *editor : {static_cast<QWidget *>(m_mskText), static_cast<QWidget *>(m_cboGrid),
                            static_cast<QWidget *>(m_cboMasterList)}) {
        // Open even while its page is not shown (the page just changed).
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

void TfrmMain::hideEditors()
{
    // Hiding takes the focus away; that is no commit.
    m_hidingEditors = true;
    const auto done = qScopeGuard([this] { m_hidingEditors = false; });
    // The focus goes back to the grid itself: left to the focus chain, the
    // grid would take it as a Tab and move its current cell.
    QWidget *focused = QApplication::focusWidget();
    for (QWidget *editor : {static_cast<QWidget *>(m_mskText), static_cast<QWidget *>(m_cboGrid),
                            static_cast<QWidget *>(m_cboMasterList)}) {
        if (focused && (focused == editor || editor->isAncestorOf(focused)))
            m_grid->setFocus(Qt::OtherFocusReason);
    }
    m_mskText->hide();
    m_cboGrid->hide();
    m_cboMasterList->hide();
}

void TfrmMain::placeEditor(QWidget *editor, int row)
{
    editor->setProperty("row", row);
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, 2));
    editor->setGeometry(cell.left(), cell.top(), m_grid->columnWidth(2) + 2, cell.height());
}

void TfrmMain::selectValueCell(int row)
{
    {
        m_selecting = true;
        const auto done = qScopeGuard([this] { m_selecting = false; });
        m_grid->setCurrentCell(row, 2);
    }
    openEditor(row, 2);
}

tessel::ControlSite &TfrmMain::masterListControl()
{
    if (!m_ctlMasterList) {
        m_ctlMasterList = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, m_fieldsPage);
        m_ctlMasterList->hosted().initNew();
        m_ctlMasterList->widget()->setObjectName(QStringLiteral("ctlMasterList"));
        m_ctlMasterList->widget()->hide();
    }
    return *m_ctlMasterList;
}

void TfrmMain::openEditor(int row, int column)
{
    if (row < 1 || column < 2 || row >= m_grid->rowCount())
        return;
    if (m_varDocFields.isNothing() || m_varDocFields.get("Count").toInt32() == 0)
        return;
    hideEditors();
    m_currentField = Object(m_varDocFields.get("ItemWithIndex", {qint16(row)}));
    m_currentRow = row;
    const QTableWidgetItem *cell = m_grid->item(row, 2);
    const QString cellText = cell ? cell->text() : QString();
    const qint32 source = m_currentField.get("Source").toInt32();
    switch (source) {
    case 1: {
        placeEditor(m_mskText, row);
        bool known = true;
        const QString mask = maskFor(m_currentField.get("FieldType").toInt32(), &known);
        if (!known)
            MessageBoxes::warning(QStringLiteral("Case not accounted for."), this);
        m_mskText->setInputMask(mask);
        m_mskText->clear();
        m_emptyMaskText = m_mskText->text();
        m_mskText->setText(cellText);
        // As the user enters the edit: all of it selected, typing replaces it.
        m_mskText->selectAll();
        m_mskText->raise();
        m_mskText->show();
        m_mskText->setFocus();
        break;
    }
    case 4: {
        placeEditor(m_cboMasterList, row);
        m_cboMasterList->clear();
        m_masterKeys.clear();
        m_masterKeyIndex = -1;
        m_cboMasterList->show();
        m_cboMasterList->setFocus();
        const qint32 table = m_currentField.get("FieldTable").toInt32();
        if (table > 0) {
            tessel::ControlSite &control = masterListControl();
            control.let(tessel::masterlist::Group, table);
            const QString value = m_currentField.get("Value").toString();
            const qint32 id = value.isEmpty() ? 0
                                              : m_varGlobalFunction.call("GetMasterListId", {table, value}).toInt32();
            control.let(tessel::masterlist::Id, id);
            fillMasterList(control.get(tessel::masterlist::ListContents).toString());
            m_cboMasterList->setCurrentIndex(
                m_cboMasterList->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
            m_masterKeyIndex = m_cboMasterList->currentIndex();
        } else {
            MessageBoxes::error(QStringLiteral(
                                    "The Field Table property is returning a value which is not greater than 0"),
                                this);
        }
        break;
    }
    case 2:
        m_mskText->setProperty("row", row);
        m_cboMasterList->setProperty("row", row);
        fillSelection(m_currentField);
        placeEditor(m_cboGrid, row);
        m_cboGrid->setEditText(cellText);
        m_cboGrid->raise();
        m_cboGrid->show();
        m_cboGrid->setFocus();
        break;
    case 3:
        break;
    default:
        MessageBoxes::error(QStringLiteral("Invalid Field Source"), this);
        break;
    }
}

void TfrmMain::fillSelection(const Object &field)
{
    m_cboGrid->clear();
    m_gridKeys.clear();
    const Object listed(m_varDocFields.get("ItemWithID", {field.get("ID").toInt32()}));
    const bool multiLine = listed.get("IsMultiLine").toBool();
    const Object selection(listed.get("SelectionList"));
    const qint32 count = selection.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i) {
        const Object entry(selection.get("ItemWithIndex", {qint16(i)}));
        m_cboGrid->addItem(oneLine(entry.get("RecordValue").toString(), multiLine));
        m_gridKeys << QString::number(entry.get("ID").toInt32());
    }
}

void TfrmMain::fillMasterList(const QString &contents)
{
    // "<id>title#" for each entry.
    const QStringList pieces = contents.left(contents.size() - 1).split(u'#');
    for (const QString &piece : pieces) {
        const QString entry = piece.mid(1);
        const qsizetype close = entry.indexOf(u'>');
        if (close < 0) {
            MessageBoxes::error(QStringLiteral("Contents of master list is corrupt"), this);
            return;
        }
        m_masterKeys << entry.left(close);
        m_cboMasterList->addItem(entry.mid(close + 1));
    }
}

void TfrmMain::masterEntryChosen(int index)
{
    m_masterKeyIndex = index;
    bool numeric = false;
    const qint32 id = m_masterKeys.value(index).toInt(&numeric);
    if (numeric)
        masterListControl().let(tessel::masterlist::Id, id);
}

void TfrmMain::commitEditor()
{
    QWidget *editor = openEditorWidget();
    if (!editor || m_committing)
        return;
    m_committing = true;
    const auto done = qScopeGuard([this] { m_committing = false; });
    const int row = editor->property("row").toInt();
    const Object field(m_varDocFields.get("ItemWithIndex", {qint16(row)}));
    QTableWidgetItem *cell = m_grid->item(row, 2);
    if (editor == m_cboGrid) {
        setStatus(QStringLiteral("Updating Master Field Information..."));
        const QString value = m_cboGrid->currentText();
        if (cell)
            cell->setText(value);
        const int chosen = m_cboGrid->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (chosen >= 0)
            field.let("MasterID", m_gridKeys.value(chosen).toInt());
        field.let("Value", value);
        setStatus(QString());
    } else {
        QString value = editor == m_mskText ? m_mskText->text() : m_cboMasterList->currentText();
        // A mask with nothing typed shows only its literals: no value.
        if (editor == m_mskText && !m_mskText->inputMask().isEmpty() && value == m_emptyMaskText)
            value.clear();
        if (cell)
            cell->setText(value);
        field.let("Value", value);
        setStatus(QString());
        m_grid->show();
        m_grid->setEnabled(true);
    }
    hideEditors();
    // A master's choice has reached its dependants: the grid shows them.
    fillGrid();
}

bool TfrmMain::editorKey(QWidget *editor, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A drop-down's own list or another window taking the focus is no
        // leaving of the editor.
        if (!m_hidingEditors && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
            && !editor->isHidden())
            ErrorHandler::runHandled([this] { commitEditor(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        ErrorHandler::runHandled([this] { commitEditor(); });
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        ErrorHandler::runHandled([&] {
            const int row = editor->property("row").toInt();
            commitEditor();
            const int last = m_grid->rowCount() - 1;
            int next = back ? row - 1 : row + 1;
            if (next > last)
                next = 1;
            if (next < 1)
                next = last;
            selectValueCell(next);
        });
        return true;
    }
    return false;
}

void TfrmMain::pageChanged()
{
    commitEditor();
    if (m_pages->currentWidget() != m_fieldsPage)
        return;
    hideEditors();
    layoutColumns();
    if (m_grid->rowCount() > 1)
        selectValueCell(1);
    storeBack();
    setEditingState(false);
}

// ---- Update -------------------------------------------------------------------

void TfrmMain::setUpdateFault(UpdateFault fault)
{
    g_updateFault = std::move(fault);
}

QString TfrmMain::documentValue(QString value, bool multiLine, const QString &delimiter, const QString &blank)
{
    value = oneLine(value, multiLine);
    if (value.isEmpty())
        value = blank;
    if (!multiLine)
        return value;
    // Each piece a paragraph of its own, all but the last ending with ",".
    QStringList pieces = wordhelpers::TextLists::SplitText(value, delimiter);
    for (QString &piece : pieces) {
        qsizetype blanks = 0;
        while (blanks < piece.size() && piece.at(blanks) == u' ')
            ++blanks;
        piece.remove(0, blanks);
    }
    return pieces.join(QStringLiteral(",\r"));
}

void TfrmMain::updateFields()
{
    commitEditor();
    updateAllFields();
    storeBack();
    setEditingState(false);
}

void TfrmMain::updateAllFields()
{
    // Every way out, a failure's too, ends the busy state and hides the
    // progress window.
    frame::BusyScope busy(this);
    const qint32 count = m_varDocFields.isNothing() ? 0 : m_varDocFields.get("Count").toInt32();
    TfrmProgressBar *progress = progressWindow();
    progress->start(QStringLiteral("Updating Document..."), count + 1);
    const auto hide = qScopeGuard([progress] { progress->hide(); });

    // The work is done on the temporary file and the view reloaded from
    // it: what was typed into the document since it was stored goes into
    // the file first.
    if (m_documentChanged && m_container->hasObject()) {
        if (!m_container->updateObject() || !m_container->saveAsDocument(m_tempFileName))
            throw std::runtime_error(m_container->errorString().toStdString());
    }

    const bool wordBasic = m_versionName == wordhelpers::WordInstallation::Word95;
    Object wb, app, document, formFields;
    QStringList bookmarkNames;
    QStringList formFieldNames;
    if (wordBasic) {
        wb = Object::create(QStringLiteral("Word.Basic"));
        wb.call("FileOpen", {m_tempFileName});
    } else {
        app = Object::create(QStringLiteral("Word.Application"));
        Object(app.get("Documents")).call("Open", {m_tempFileName});
        document = Object(app.get("ActiveDocument"));
        formFields = Object(document.get("FormFields"));
        const Object bookmarks(document.get("Bookmarks"));
        const qint32 marks = bookmarks.get("Count").toInt32();
        for (qint32 i = 1; i <= marks; ++i)
            bookmarkNames << Object(bookmarks.get("Item", {i})).get("Name").toString();
        // The form fields' names, read once: writing a result renames none,
        // so the first field of a name stays where this list found it.
        const qint32 fields = formFields.get("Count").toInt32();
        for (qint32 j = 1; j <= fields; ++j)
            formFieldNames << Object(formFields.get("Item", {j})).get("Name").toString();
    }

    const auto fault = [](UpdateStep step, qint16 field) {
        if (g_updateFault)
            g_updateFault(step, field);
    };
    const auto join = ErrorHandler::Join::CarriageReturn;
    try {
        for (qint16 i = 1; i <= count; ++i) {
            QStringList names;
            QString value;
            bool multiLine = false;
            QString delimiter;
            ErrorHandler::guardOrRaise(
                QStringLiteral("Searching through fields has failed. Please close and restart the application."),
                [&] {
                    fault(UpdateStep::Read, i);
                    const Object field(m_varDocFields.get("ItemWithIndex", {i}));
                    names = wordhelpers::TextLists::SplitText(field.get("Bookmark").toString(), QStringLiteral("#"));
                    multiLine = field.get("IsMultiLine").toBool();
                    delimiter = field.get("Delimiter").toString();
                    value = oneLine(field.get("Value").toString(), multiLine);
                    if (value.isEmpty())
                        value = m_blankFiller;
                },
                join, this);
            if (multiLine)
                ErrorHandler::guardOrRaise(
                    QStringLiteral(
                        "Converting multi-line fields has failed. Please close and restart the application."),
                    [&] {
                        fault(UpdateStep::Convert, i);
                        value = documentValue(value, true, delimiter, m_blankFiller);
                    },
                    join, this);
            ErrorHandler::guardOrRaise(
                QStringLiteral("Updating of bookmarks has failed. Please close and restart the application."),
                [&] {
                    fault(UpdateStep::Bookmarks, i);
                    for (const QString &name : names) {
                        if (wordBasic) {
                            // A bookmark that is no longer there is skipped.
                            try {
                                wb.call("EditGoto", {automation::named(QStringLiteral("Destination"), name)});
                                wb.call("FormFieldOptions", {automation::named(QStringLiteral("Name"), name),
                                                             automation::named(QStringLiteral("TextDefault"), value),
                                                             automation::named(QStringLiteral("StatText"), QString())});
                            } catch (const std::exception &) {
                            }
                            continue;
                        }
                        if (!bookmarkNames.contains(name))
                            continue;
                        const qsizetype at = formFieldNames.indexOf(name);
                        if (at >= 0)
                            Object(formFields.get("Item", {qint32(at + 1)})).let("Result", value);
                    }
                },
                join, this);
            fault(UpdateStep::Advance, i);
            progress->stepIt();
        }
    } catch (const frame::ReportedError &) {
        throw;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        ErrorHandler::reportStep(
            error, QStringLiteral("Updating of document fields has failed. Please close and restart the application."),
            join, this);
        throw frame::ReportedError(ErrorHandler::messageOf(error));
    }

    if (wordBasic) {
        wb.call("FileSave");
        wb.call("FileClose");
    } else {
        document.call("Save");
        document.call("Close", {qint16(0)});
        app.call("Quit");
    }
    reload();
}

// ---- Window events, help, About, progress --------------------------------------

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ErrorHandler::runHandled([this] {
        if (m_listPosition > 0) {
            setEditingState(false);
            setWindowTitle(captionFor(m_currentItem.get("Title").toString()));
            layoutColumns();
        }
    });
    m_noticeArmed = true;
}

bool TfrmMain::event(QEvent *event)
{
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && m_noticeArmed) {
        m_noticeArmed = false;
        ErrorHandler::runHandled([this] { showNotice(); });
    }
    return result;
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *editor = nullptr;
    if (watched == m_mskText || watched == m_cboMasterList)
        editor = static_cast<QWidget *>(watched);
    else if (watched == m_cboGrid || watched == m_cboGrid->lineEdit())
        editor = m_cboGrid;
    if (editor && editorKey(editor, event))
        return true;
    if ((watched == m_grid && event->type() == QEvent::Resize)
        || (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonRelease))
        layoutColumns();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::showNotice()
{
    const QString marker = QDir(noticeFolder()).filePath(NoticeFile);
    QFile file(marker);
    if (file.open(QIODevice::ReadOnly))
        return;
    frame::TInfoForm notice(this);
    notice.setHintText(noticeHint());
    frame::ModalDialogs::exec(notice);
    if (notice.CheckBox1()->isChecked()) {
        // Failing to write the marker only means the notice shows again.
        QFile out(marker);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write("YES\n");
    }
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A store back that fails has shown its box; the window stays, so that
    // nothing edited is lost.
    const bool stored = ErrorHandler::runHandled([this] {
        storeBack();
        setEditingState(false);
    });
    if (stored)
        event->accept();
    else
        event->ignore();
}

void TfrmMain::showAbout()
{
    if (!m_aboutForm)
        m_aboutForm = new frame::TAboutForm(this);
    frame::ModalDialogs::exec(*m_aboutForm);
}

void TfrmMain::showHelpContents()
{
    frame::ShowHelp(this);
}

TfrmProgressBar *TfrmMain::progressWindow()
{
    if (!m_progress)
        ErrorHandler::guardOrRaise(
            QStringLiteral("Form failed to create"), [this] { m_progress = new TfrmProgressBar(this); },
            ErrorHandler::Join::CarriageReturn, this);
    return m_progress;
}

QString TfrmMain::statusText() const
{
    return m_status->text();
}

void TfrmMain::setStatus(const QString &message)
{
    m_status->setText(message);
    emit statusChanged(message);
}

} // namespace vellum
