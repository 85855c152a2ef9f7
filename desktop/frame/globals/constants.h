#pragma once

#include <QString>

namespace frame {

// Program names as the suite writes them in command lines, each with the
// folder written in front of it: empty, so that programs are started by
// their bare names from the programs' own folder.
inline const QString AppraisalEditorFolder = QString();
inline const QString AppraisalEditorProgram = QStringLiteral("Trellis.exe");
inline const QString ContactEditorFolder = QString();
inline const QString ContactEditorProgram = QStringLiteral("Addrex.exe");
inline const QString TaskEditorFolder = QString();
inline const QString TaskEditorProgram = QStringLiteral("Rotafel.exe");
inline const QString ViewerProgram = QStringLiteral("Vellum.exe");
inline const QString ReportBuilderProgram = QStringLiteral("Tabulon.exe");
inline const QString ImportProgram = QStringLiteral("Intake.exe");
inline const QString SetupProgram = QStringLiteral("Gatewick");

// The command verbs of the appraisal editor and the contact editor.
inline const QString VerbBuildTemplate = QStringLiteral("BuildTemplate");
inline const QString VerbNewAppraisal = QStringLiteral("NewAppraisal");
inline const QString VerbEditAppraisal = QStringLiteral("EditAppraisal");
inline const QString VerbNewEmployee = QStringLiteral("NewEmployee");
inline const QString VerbEditEmployee = QStringLiteral("EditEmployee");
inline const QString VerbNewContact = QStringLiteral("NewContact");
inline const QString VerbEditContact = QStringLiteral("EditContact");
inline const QString VerbNewOrganisation = QStringLiteral("NewOrganisation");
inline const QString VerbEditOrganisation = QStringLiteral("EditOrganisation");

// The navigator's timing and layout.
inline constexpr int SelectionDelay = 500; // ms from the last tree selection change to filling the list
inline constexpr int MinPaneWidth = 35;    // px the product bar and the folder tree keep

// Kinds of the navigator's tree nodes and list items, which are also their
// image indexes. Kind 4, the "Create New" line of a list, is written where
// it is used.
inline constexpr int kindFolder = 0;
inline constexpr int kindOpenFolder = 1;
inline constexpr int kindTemplate = 2;
inline constexpr int kindDocument = 3;
inline constexpr int kindTasks = 5;
inline constexpr int kindAppraisals = 6;
inline constexpr int kindOrganisations = 7;
inline constexpr int kindContacts = 8;
inline constexpr int kindEmployees = 9;
inline constexpr int kindAppraisalTemplates = 10;

// A folder's FolderType: what its sub-folders hold.
inline constexpr int FolderTypeDocuments = 1;
inline constexpr int FolderTypeAppraisals = 2;
inline constexpr int FolderTypeTasks = 3;
inline constexpr int FolderTypeAppraisalTemplates = 4;
inline constexpr int FolderTypeContacts = 5;
inline constexpr int FolderTypeOrganisations = 6;
inline constexpr int FolderTypeEmployees = 7;

// The list types the navigator passes to the appraisal list.
inline constexpr int ListTypeAppraisals = 0;
inline constexpr int ListTypeAppraisalTemplates = 1;

inline const QString NilNodeMessage = QStringLiteral("Node has a value of nil. Function should not have been called");

// The navigator's main window, the address of the change reports, and the
// reports themselves (wParam and lParam 0).
inline const QString NavigatorCaption = QStringLiteral("Tarvel Document Navigator");
inline constexpr quint32 WM_TEMPLATES_CHANGED = 0x905;
inline constexpr quint32 WM_CONTACTS_CHANGED = 0x906;
inline constexpr quint32 WM_APPRAISALS_CHANGED = 0x907;
inline constexpr quint32 WM_TASKS_CHANGED = 0x908;

} // namespace frame
