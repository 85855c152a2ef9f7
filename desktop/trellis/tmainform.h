#pragma once

#include "desktop/trellis/appraisaldocument.h"
#include "desktop/trellis/commandline.h"
#include "desktop/trellis/model/tappraisal.h"
#include "platform/automation/object.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace tessel {
class ControlSite;
class _ctlName;
} // namespace tessel

namespace word {
class DocumentContainer;
}

namespace trellis {

class ProgramLists;
class TCompetencyRating;
class TWordForm;

// The employee appraisal window: the employee on the contact controls
// (each change written through to the contact service), the review data,
// the competencies with their ratings, and the appraisal document's
// preview. It puts the appraisal on hold, saves it as complete, prints it
// and opens the document in the word processor. For the party verbs it
// shows the person alone, without the appraisal tabs.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    enum Page { General, Details, Other, AppraisalDetails, Competencies, Preview };

    static inline const QString NoAppraiser = QStringLiteral("Please enter an Appraiser for this appraisal.");
    static inline const QString ReadOnlyTemplate = QStringLiteral("This is a READ-ONLY Template.");
    static inline const QString PreviewFirst = QStringLiteral(
        "To save an appraisal as complete, you must first \rselect the \"preview\" tab to generate the "
        "appraisal \rdocument.");
    static inline const QString OleError = QStringLiteral("Error creating OLE Document.");
    static inline const QString AuxlinkStep = QStringLiteral("Unable to initialise \"Auxlink.dll\"...");

    // Gender ids of master-list group 1029 behind the box's two lines.
    static constexpr qint32 GenderMale = 1;
    static constexpr qint32 GenderFemale = 2;
    static int genderIndex(qint32 gender);
    static qint32 genderOfIndex(int index);

    // The window of the command line, its lists loaded already for the
    // appraisal verbs (null for the party verbs). create() answers false
    // when the program is to end (a box said why).
    TMainForm(const CommandLine &line, ProgramLists *lists, const QString &versionName, QWidget *parent = nullptr);
    ~TMainForm() override;
    bool create(qint32 recordId, qint32 partyId);

    // The commands.
    void rate();
    void putOnHold();
    void saveAsComplete();
    void printAppraisal();
    void editDocument();
    void exitProgram();
    void showAbout();

    const automation::Object &currentAppraisal() const { return m_appraisal; }
    TAppraisal *model() const { return m_model.get(); }
    QString tempDocument() const { return m_tempDocument; }
    // What the document is built from, read from the controls now.
    AppraisalDocumentInputs documentInputs();

    QTabWidget *tabs() const { return m_tabs; }
    QTreeWidget *competencyList() const { return m_competencies; }
    word::DocumentContainer *preview() const { return m_preview; }
    // The rating dialog and the word view window, made at their first use:
    // a window that is never rated or edited goes without them.
    TCompetencyRating *ratingDialog();
    TWordForm *wordView();
    tessel::ControlSite *site(const QString &name) const;
    QAction *action(const QString &text) const;
    QToolButton *toolButton(const QString &hint) const;
    QPushButton *rateButton() const { return m_rateButton; }
    QPushButton *editButton() const { return m_editButton; }
    QComboBox *genderBox() const { return m_gender; }
    QDateEdit *periodStart() const { return m_periodStart; }
    QDateEdit *periodEnd() const { return m_periodEnd; }
    QLineEdit *salaryBox() const { return m_salary; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    tessel::ControlSite *host(const QUuid &classId, const QString &name, QWidget *page);
    void bindMasterList(const QString &name, qint32 group, const char *property);
    void bindPartyList(const QString &name, qint32 partyType, qint32 subType, const char *property);
    void firstShowing();
    void fillEmployee();
    void UpdateCompetencyView();
    void tabChanged(int index);
    void showPreview();
    void replacePreview();
    void takePronouns();
    bool appraiserChosen() const;
    void removeUnnamedParty();
    std::shared_ptr<tessel::_ctlName> name() const;
    void letName(const char *property, const automation::Variant &value);

    CommandLine m_line;
    ProgramLists *m_lists;
    QString m_versionName;
    automation::Object m_aids;
    automation::Object m_appraisal;
    std::unique_ptr<TAppraisal> m_model;
    PronounInputs m_pronouns;
    QString m_organisation;
    QString m_tempDocument;
    qint32 m_partyId = 0;
    // The party this run made (a party verb with id 0), for the closing.
    qint32 m_createdParty = 0;
    bool m_shown = false;
    bool m_filling = false;
    bool m_changingTab = false;
    // Ratings given so far, and as many as the last document was built
    // with: a document older than the ratings is not stored as complete.
    quint64 m_ratingChanges = 0;
    quint64 m_documentRatings = 0;
    bool m_documentBuilt = false;

    QTabWidget *m_tabs = nullptr;
    QToolBar *m_toolBar = nullptr;
    QList<QAction *> m_actions;
    QList<QToolButton *> m_toolButtons;
    QTreeWidget *m_competencies = nullptr;
    QPushButton *m_rateButton = nullptr;
    QPushButton *m_editButton = nullptr;
    word::DocumentContainer *m_preview = nullptr;
    QComboBox *m_gender = nullptr;
    QDateEdit *m_dob = nullptr;
    QDateEdit *m_startDate = nullptr;
    QDateEdit *m_endDate = nullptr;
    QDateEdit *m_periodStart = nullptr;
    QDateEdit *m_periodEnd = nullptr;
    QLineEdit *m_insurance = nullptr;
    QLineEdit *m_salary = nullptr;
    QLineEdit *m_holidays = nullptr;
    TCompetencyRating *m_rating = nullptr;
    TWordForm *m_wordView = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<tessel::ControlSite>>> m_sites;
};

} // namespace trellis
