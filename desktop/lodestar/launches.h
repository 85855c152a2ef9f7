#pragma once

#include <QString>

namespace lodestar {

// The navigator edits nothing itself: these start the program that does,
// with a command line naming the record ("Vellum.exe 12 5 DOCUMENT"). None
// waits, checks the result or shows anything when the program cannot be
// started.

// The viewer for a template (parent: its folder's id) or a document
// (parent: its template's id), " DEVELOPER" added for the maintenance
// user. Nothing for an id of 0 or less.
void LaunchViewer(bool isTemplate, qint32 itemId, qint32 parentId);
// The task editor for a task, or 0 for a new one.
void LaunchTaskEditor(qint32 taskId);
// The appraisal editor: "BuildTemplate" template 0, "NewAppraisal" employee
// template, "EditAppraisal" appraisal party.
void LaunchAppraisalEditor(const QString &verb, qint32 first, qint32 second);
// The contact editor: "NewEmployee" 0, "EditContact" id ...
void LaunchContactEditor(const QString &verb, qint32 partyId);
// The report builder, without arguments.
void LaunchReportBuilder();
// The import program for a document folder. The folder is remembered: the
// templates-changed report that the import sends reloads that folder.
void LaunchImporter(qint32 folderId, const QString &folderKey);
// The document folder the import program was last started for (empty: none).
QString LastImportFolder();
void ForgetImportFolder();

// The Party of an appraisal (0 when there is no such appraisal). Deleted
// appraisals are included: a deleted one is listed, and opened, while Show
// Deleted is on.
qint32 PartyOfAppraisal(qint32 appraisalId);

} // namespace lodestar
