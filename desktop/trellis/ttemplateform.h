#pragma once

#include "desktop/trellis/commandline.h"
#include "desktop/trellis/programlists.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace trellis {

class TNewTemplateForm;
class TWeightingsForm;
class TGrpOrderForm;
class TGroupForm;

// The template builder's main window: the template's competency groups and
// the groups it could attach, with the total of their weightings. Every
// change goes straight through the data service; its destruction tells the
// navigator that appraisals changed.
class TTemplateForm : public QWidget
{
    Q_OBJECT
public:
    static inline const QString NoTemplateId = QStringLiteral("You must supply a templateID");
    static inline const QString NoSuchTemplate = QStringLiteral("No such Template exists.");
    static inline const QString NotAWhole = QStringLiteral(
        "The weightings on this template do not add up to 100%. This template will be un-usable "
        "for performing an appraisal...");

    // The lists are the program's, loaded for the builder (LoadTemplateLists).
    TTemplateForm(const CommandLine &line, ProgramLists &lists, QWidget *parent = nullptr);
    ~TTemplateForm() override;

    static QString captionFor(const QString &title) { return QStringLiteral("Appraisal Template [") + title + u']'; }

    void RefreshAttachedGroups();
    void RefreshAvailableGroups();
    void RefreshGroupLists();
    // "&OK": the window closes only when the weightings make a whole.
    void okClicked();
    // "&New", "&Attach", "&Remove" and "&Delete" on the selected group.
    void newGroup();
    void attachGroup();
    void removeGroup();
    void deleteGroup();
    // "&Weightings": the weightings dialog, then the attached groups again.
    void editWeightings();
    // "&Set Order": the ordering dialog over the template's groups.
    void setOrder();
    // "&Questions": the group window of the selected group.
    void editQuestions();
    // A clicked group's title and its first five questions in the panel.
    void showGroup(const automation::Object &group);

    static inline const QString NewGroupCaption = QStringLiteral("Add New Competency Group");
    static inline const QString NewGroupPrompt = QStringLiteral("Please enter a name for this new competency...");
    static constexpr qint32 NewGroupWeighting = 10;

    qint32 recordId() const { return m_recordId; }
    qint32 totalWeighting() const { return m_total; }
    const automation::Object &currentAppraisal() const { return m_appraisal; }
    QTreeWidget *attachedGroups() const { return m_attached; }
    QTreeWidget *availableGroups() const { return m_available; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *panelTitle() const { return m_panelTitle; }
    const QList<QLabel *> &panelQuestions() const { return m_panelQuestions; }
    TNewTemplateForm *nameDialog() const { return m_nameDialog; }
    TWeightingsForm *weightingsDialog() const { return m_weightingsDialog; }
    TGrpOrderForm *orderDialog() const { return m_orderDialog; }
    TGroupForm *groupDialog() const { return m_groupDialog; }
    QPushButton *button(const QString &caption) const;

private:
    void create(const CommandLine &line);
    automation::Object lines() const;
    // The title of the template an offered group belongs to, as the list
    // shows it in brackets ("Unattached" for none), remembered for the
    // other groups of the same template in titles.
    QString templateTitle(const automation::Object &group, qint32 appraisal, QHash<qint32, QString> &titles) const;
    // The hidden line id of a list's selected row; 0 when none is selected.
    static qint32 selectedLine(const QTreeWidget *list, int column);

    ProgramLists &m_lists;
    qint32 m_recordId = 0;
    qint32 m_total = 0;
    automation::Object m_appraisal;
    QTreeWidget *m_attached;
    QTreeWidget *m_available;
    QLabel *m_totalLabel;
    QLabel *m_panelTitle;
    QList<QLabel *> m_panelQuestions;
    QList<QPushButton *> m_buttons;
    TNewTemplateForm *m_nameDialog;
    TWeightingsForm *m_weightingsDialog;
    TGrpOrderForm *m_orderDialog;
    TGroupForm *m_groupDialog;
};

} // namespace trellis
