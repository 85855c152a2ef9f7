#include "desktop/lodestar/launches.h"

#include "desktop/frame/globals/constants.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/lodestar/navigatorstate.h"
#include "platform/automation/object.h"

namespace lodestar {

namespace {

QString number(qint32 value)
{
    return QString::number(value);
}

QString &importFolder()
{
    static QString key;
    return key;
}

} // namespace

void LaunchViewer(bool isTemplate, qint32 itemId, qint32 parentId)
{
    if (itemId <= 0)
        return;
    QStringList arguments{number(itemId), number(parentId),
                          isTemplate ? QStringLiteral("TEMPLATE") : QStringLiteral("DOCUMENT")};
    if (NavigatorState::DeveloperMode)
        arguments << QStringLiteral("DEVELOPER");
    frame::StartProgram(frame::ViewerProgram, arguments);
}

void LaunchTaskEditor(qint32 taskId)
{
    frame::StartProgram(frame::TaskEditorFolder + frame::TaskEditorProgram, {number(taskId)});
}

void LaunchAppraisalEditor(const QString &verb, qint32 first, qint32 second)
{
    frame::StartProgram(frame::AppraisalEditorFolder + frame::AppraisalEditorProgram,
                        {verb, number(first), number(second)});
}

void LaunchContactEditor(const QString &verb, qint32 partyId)
{
    frame::StartProgram(frame::ContactEditorFolder + frame::ContactEditorProgram, {verb, number(partyId)});
}

void LaunchReportBuilder()
{
    frame::StartProgram(frame::ReportBuilderProgram);
}

void LaunchImporter(qint32 folderId, const QString &folderKey)
{
    importFolder() = folderKey;
    // Started from the programs' folder, as every program of the suite is.
    frame::StartProgram(frame::ImportProgram, {number(folderId)});
}

QString LastImportFolder()
{
    return importFolder();
}

void ForgetImportFolder()
{
    importFolder().clear();
}

qint32 PartyOfAppraisal(qint32 appraisalId)
{
    const automation::Object list = automation::Object::create(QStringLiteral("Quarry.clsAppraisalList"));
    list.call("Create");
    list.let("ListType", qint32(frame::ListTypeAppraisals));
    list.let("LoadAll", true);
    list.let("ShowDeleted", true);
    list.call("Load");
    const automation::Object appraisal(list.call("ItemWithId", {appraisalId}));
    const qint32 party = appraisal.isNothing() ? 0 : appraisal.get("Party").toInt32();
    list.call("Destroy");
    return party;
}

} // namespace lodestar
