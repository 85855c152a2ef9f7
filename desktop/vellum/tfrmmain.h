#pragma once

#include "desktop/frame/windows/taboutform.h"
#include "desktop/vellum/commandline.h"
#include "desktop/vellum/tfrmprogressbar.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;

namespace word {
class DocumentContainer;
}
namespace tessel {
class ControlSite;
}

namespace vellum {

class FieldCommands;
class GlossaryCommands;
class CrossRefCommands;

// The application's tag: EndWithoutRunning when the main window's creation
// found nothing to show, so the program ends without running.
inline constexpr int EndWithoutRunning = 99;
int applicationTag();
void setApplicationTag(int tag);

// The viewer's main window: one template or document of a list in the
// embedded word-processor view (Document page), its fields (Fields page),
// stepping through the list, storing the document back into the data
// service. Creating the window processes the command line (the words after
// the program's name) and loads the item it names.
//
// The data service's objects are created by class id and called by name;
// the document moves between its Content and a temporary file through the
// transfer library.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(const QStringList &words, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Where "Show.txt" is looked for and made: the programs' folder unless
    // a test points elsewhere (an empty folder restores the default).
    static QString noticeFolder();
    static void setNoticeFolder(const QString &folder);
    static inline const QString NoticeFile = QStringLiteral("Show.txt");

    static inline const QString DefaultCaption = QStringLiteral("Tarvel Document Viewer");
    static QString captionFor(const QString &title);

    // The program's About window (the window makes its own when none is given).
    void setAboutForm(frame::TAboutForm *form) { m_aboutForm = form; }

    // Loads the current item: its Content through a new temporary file into
    // the view, its fields into the grid.
    void loadItem();
    // Commands, as the menus and buttons run them.
    void openForEdit();
    void closeDocument();
    void storeBack();
    void reload();
    void saveAs();
    void printPreview();
    void goBack(bool busy = false);
    void goForward(bool busy = false);
    void showAbout();
    // "Update": commits the open editor, writes every field's value into the
    // document (updateAllFields), stores it back, returns to viewing.
    void updateFields();
    // Writes every field's value at each of its bookmarks, through a word
    // processor instance of its own on the temporary file, and reloads the
    // view from the file.
    void updateAllFields();
    // The steps of the update's loop, where a test makes one fail.
    enum class UpdateStep { Read, Convert, Bookmarks, Advance };
    using UpdateFault = std::function<void(UpdateStep step, qint16 field)>;
    static void setUpdateFault(UpdateFault fault);
    // A field's value as the document receives it.
    static QString documentValue(QString value, bool multiLine, const QString &delimiter, const QString &blank);
    void showHelpContents();
    // The progress window, made on first use and kept.
    TfrmProgressBar *progressWindow();

    // State set by the command line and the loads.
    const CommandLine &commandLine() const { return m_line; }
    qint32 itemId() const { return m_itemId; }
    qint32 parentId() const { return m_parentId; }
    QString listKind() const { return m_listKind; }
    bool developmentMode() const { return m_developmentMode; }
    bool documentMode() const { return m_documentMode; }
    qint32 listPosition() const { return m_listPosition; }
    qint16 listCount() const { return m_listCount; }
    bool holdsDocument() const { return m_holdsDocument; }
    QString tempFileName() const { return m_tempFileName; }
    const automation::Variant &content() const { return m_content; }
    // Whether the shown document changed since its load or last store.
    bool documentChanged() const { return m_documentChanged; }
    bool editing() const { return m_editing; }
    QString versionName() const { return m_versionName; }
    QString blankValueFiller() const { return m_blankFiller; }
    QString statusText() const;

    const automation::Object &globalFunction() const { return m_varGlobalFunction; }
    const automation::Object &currentItem() const { return m_currentItem; }
    const automation::Object &currentList() const { return m_currentList; }
    const automation::Object &docFields() const { return m_varDocFields; }
    // The item's glossary links and cross references as its load read them,
    // and the transfer library.
    const automation::Object &docGlossaryList() const { return m_varDocGlossaryList; }
    const automation::Object &xrefList() const { return m_xrefList; }
    const automation::Object &aids() const { return m_aids; }
    GlossaryCommands *glossaryCommands() const { return m_glossaryCommands; }
    CrossRefCommands *crossRefCommands() const { return m_crossRefCommands; }

    word::DocumentContainer *olcDocument() const { return m_container; }
    QTabWidget *pages() const { return m_pages; }
    QWidget *fieldsPage() const { return m_fieldsPage; }
    QWidget *documentPage() const { return m_documentPage; }
    QTableWidget *sgrdFields() const { return m_grid; }
    QToolBar *mainToolbar() const { return m_mainToolbar; }
    QToolBar *developmentToolbar() const { return m_devToolbar; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *goMenu() const { return m_goMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QMenu *fieldMenu() const { return m_fieldMenu; }
    // A tool button or menu item by its name (btnFileOpen, mniClose ...).
    QAction *action(const QString &name) const;
    QToolButton *toolButton(const QString &name) const;

    // Fields page: fill the grid from the item's fields, lay out its columns.
    void fillGrid();
    void layoutColumns();
    void hideEditors();
    // Selects a row's value cell and opens the editor its field's source asks for.
    void selectValueCell(int row);
    // Writes the open editor's text into its field; nothing when none is open.
    void commitEditor();
    // The value editors over the grid: typed values, database selections
    // (the ids of their entries in gridKeys), master-list entries (ids in
    // masterKeys) with the hidden master-list control that reads them.
    QLineEdit *mskText() const { return m_mskText; }
    QComboBox *cboGrid() const { return m_cboGrid; }
    QComboBox *cboMasterList() const { return m_cboMasterList; }
    const QStringList &gridKeys() const { return m_gridKeys; }
    const QStringList &masterKeys() const { return m_masterKeys; }
    int masterKeyIndex() const { return m_masterKeyIndex; }
    tessel::ControlSite *ctlMasterList() const { return m_ctlMasterList.get(); }
    int currentRow() const { return m_currentRow; }
    // The input mask of a typed value by its field type; known is false for
    // a type the viewer has no rule for.
    static QString maskFor(qint32 fieldType, bool *known = nullptr);
    // The development field menu's commands: new and deleted fields, field
    // maintenance.
    FieldCommands *fieldCommands() const { return m_fieldCommands; }

signals:
    // The status bar's text changed (each step of a load names itself).
    void statusChanged(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FieldCommands;
    void buildWindow();
    QAction *addAction(const QString &name, const QString &text);
    void formCreate();
    void processCommandLine();
    void openList();
    void setEditingState(bool editing);
    void setBackForwardEnabled(bool back, bool forward);
    void showAtPosition();
    void afterStep();
    void pageChanged();
    void showNotice();
    void setStatus(const QString &text);
    void openEditor(int row, int column);
    void placeEditor(QWidget *editor, int row);
    QWidget *openEditorWidget() const;
    void fillSelection(const automation::Object &field);
    void fillMasterList(const QString &contents);
    void masterEntryChosen(int index);
    bool editorKey(QWidget *editor, QEvent *event);
    tessel::ControlSite &masterListControl();

    QStringList m_words;
    CommandLine m_line;

    // Data-service objects, held for the window's life.
    automation::Object m_varGlobalFunction;
    automation::Object m_aids;
    automation::Object m_varDocGlossaryList;
    automation::Object m_xrefList;
    automation::Object m_fieldList;
    automation::Object m_availableField;
    automation::Object m_field;
    automation::Object m_folder;
    automation::Object m_template;
    automation::Object m_document;
    automation::Object m_currentItem;
    automation::Object m_currentList;
    automation::Object m_varDocFields;

    qint32 m_itemId = 0;
    qint32 m_parentId = 0;
    QString m_listKind;
    bool m_developmentMode = false;
    bool m_documentMode = false;
    qint32 m_listPosition = 0;
    qint16 m_listCount = 0;
    bool m_started = false;
    bool m_holdsDocument = false;
    bool m_editing = false;
    bool m_documentChanged = false;
    bool m_noticeArmed = true;
    QString m_tempFileName;
    automation::Variant m_content;
    QString m_versionName;
    QString m_blankFiller;

    QTabWidget *m_pages = nullptr;
    QWidget *m_fieldsPage = nullptr;
    QWidget *m_documentPage = nullptr;
    QTableWidget *m_grid = nullptr;
    word::DocumentContainer *m_container = nullptr;
    QToolBar *m_mainToolbar = nullptr;
    QToolBar *m_devToolbar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_goMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_fieldMenu = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_mskText = nullptr;
    QComboBox *m_cboGrid = nullptr;
    QComboBox *m_cboMasterList = nullptr;
    QStringList m_gridKeys;
    QStringList m_masterKeys;
    int m_masterKeyIndex = -1;
    std::unique_ptr<tessel::ControlSite> m_ctlMasterList;
    automation::Object m_currentField;
    int m_currentRow = 0;
    // What the masked edit shows as its text when nothing was typed: its
    // literals only.
    QString m_emptyMaskText;
    bool m_committing = false;
    bool m_hidingEditors = false;
    bool m_selecting = false;
    bool m_filling = false;
    QPointer<frame::TAboutForm> m_aboutForm;
    QPointer<TfrmProgressBar> m_progress;
    FieldCommands *m_fieldCommands = nullptr;
    GlossaryCommands *m_glossaryCommands = nullptr;
    CrossRefCommands *m_crossRefCommands = nullptr;
};

} // namespace vellum
