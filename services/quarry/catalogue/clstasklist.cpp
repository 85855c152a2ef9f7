#include "services/quarry/catalogue/clstasklist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/common/longcolumn.h"
#include "services/common/titlememo.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

using automation::Variant;

namespace {

// Characters of one piece of a comment.

const QString kComment = QStringLiteral("Comment");

} // namespace

clsTaskList::clsTaskList() = default;

const automation::ClassInfo &clsTaskList::automationClass()
{
    using M = automation::Members<clsTaskList>;
    using L = service::ListMembers<clsTaskList>;
    using C = clsTaskList;
    static const automation::ClassInfo info(typeLibrary(), u"clsTaskList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                M::get("Party", &C::Party),
                                                M::let("Party", &C::letParty),
                                                L::add("NewobjTask"),
                                                L::remove("objTask"),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                L::load(),
                                                // An ordinary property here, not the hidden enumerator.
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

void clsTaskList::Load()
{
    quietly([&] {
        if (m_loaded)
            return;
        service::TitleMemo typeTitles(&sQELM::GetTypeTitle);
        Column party(QStringLiteral("PartyId"));
        Column type(QStringLiteral("Type"));
        Column status(QStringLiteral("Status"));
        Column title(QStringLiteral("Title"));
        Column priority(QStringLiteral("Priority"));
        Column document(QStringLiteral("Document"));
        Column useDate(QStringLiteral("UseDate"));
        Column start(QStringLiteral("Start"));
        Column due(QStringLiteral("Due"));
        Column completed(QStringLiteral("Completed"));
        // The lets only store here: the task is not in the list yet. A Null
        // in any of these columns ends the load at its row.
        loadRows(QStringLiteral("SELECT * FROM Task ORDER by Start"), Updatable, false,
                 [&](clsTask &t, ado::Recordset &rs) {
                     t.letParty(party.number(rs));
                     const qint32 taskType = type.number(rs);
                     t.letTaskType(taskType);
                     t.letStatus(status.number(rs));
                     t.letTitle(title.value(rs).toString());
                     t.letPriority(priority.number(rs));
                     t.letDocument(document.number(rs));
                     t.letUseDate(useDate.value(rs).toBool());
                     t.letStart(start.value(rs).toDateTime());
                     t.letDue(due.value(rs).toDateTime());
                     t.letCompleted(completed.value(rs).toDateTime());
                     t.setTaskTypeText(typeTitles.title(envZYNTaskType, taskType));
                 });
        sQELM::ReleaseCommand();
        m_loaded = true;
    });
}

void clsTaskList::Add(std::shared_ptr<clsTask> NewobjTask)
{
    quietly([&] {
        if (!NewobjTask)
            throw automation::Error::objectVariableNotSet();
        clsTask &t = *NewobjTask;
        // The task becomes this list's own with a new id, whatever it had.
        t.setInList(false);
        t.setOwningList(self());
        t.setId(allocateId(IdAllocation{QStringLiteral("Task")}));
        addRow(
            NewobjTask, IdAllocation{QStringLiteral("Task"), 0, true},
            [](clsTask &item, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(item.Id());
                rs.Fields(QStringLiteral("PartyId")).setValue(item.Party());
                rs.Fields(QStringLiteral("Type")).setValue(item.TaskType());
                rs.Fields(QStringLiteral("Status")).setValue(item.Status());
                rs.Fields(QStringLiteral("Priority")).setValue(item.Priority());
                rs.Fields(QStringLiteral("Document")).setValue(item.Document());
                rs.Fields(QStringLiteral("Title")).setValue(item.Title());
                rs.Fields(QStringLiteral("UseDate")).setValue(item.UseDate());
                rs.Fields(QStringLiteral("Start")).setValue(item.Start());
                rs.Fields(QStringLiteral("Due")).setValue(item.Due());
                rs.Fields(QStringLiteral("Completed")).setValue(item.Completed());
            },
            [&](clsTask &item) {
                item.setTaskTypeText(sQELM::GetTypeTitle(envZYNTaskType, item.TaskType()));
                sQELM::ReleaseCommand();
                WriteComment(NewobjTask);
            });
    });
}

void clsTaskList::Remove(std::shared_ptr<clsTask> objTask)
{
    // The task object is neither destroyed nor let go of.
    quietly([&] { removeRow(objTask); });
}

void clsTaskList::UpdateRow(const std::shared_ptr<clsTask> &task)
{
    quietly([&] {
        updateRow(task, [](clsTask &item, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Type")).setValue(item.TaskType());
            rs.Fields(QStringLiteral("Status")).setValue(item.Status());
            rs.Fields(QStringLiteral("Priority")).setValue(item.Priority());
            rs.Fields(QStringLiteral("Document")).setValue(item.Document());
            rs.Fields(QStringLiteral("Title")).setValue(item.Title());
            rs.Fields(QStringLiteral("UseDate")).setValue(item.UseDate());
            rs.Fields(QStringLiteral("Start")).setValue(item.Start());
            rs.Fields(QStringLiteral("Completed")).setValue(item.Completed());
            rs.Fields(QStringLiteral("Due")).setValue(item.Due());
            rs.Fields(QStringLiteral("PartyId")).setValue(item.Party());
        });
        task->setTaskTypeText(sQELM::GetTypeTitle(envZYNTaskType, task->TaskType()));
    });
}

void clsTaskList::ReadComment(const std::shared_ptr<clsTask> &task)
{
    quietly([&] {
        if (!task)
            throw automation::Error::objectVariableNotSet();
        findRow(*task);
        // Held as read: writing the same text back would change nothing.
        task->setStoredComment(service::longcolumn::readText(m_recordset->Fields(kComment)));
    });
}

void clsTaskList::WriteComment(const std::shared_ptr<clsTask> &task)
{
    quietly([&] {
        if (!task)
            throw automation::Error::objectVariableNotSet();
        const Variant value = task->heldComment();
        const QString text = value.isEmptyOrNull() ? QString() : value.toString();
        if (text.isEmpty())
            return;
        findRow(*task);
        service::longcolumn::writeText(m_recordset->Fields(kComment), text);
        m_recordset->Update();
    });
}

void clsTaskList::EmptyComment(const std::shared_ptr<clsTask> &task)
{
    quietly([&] {
        if (!task)
            throw automation::Error::objectVariableNotSet();
        findRow(*task);
        m_recordset->Fields(kComment).setValue(Variant::null());
        m_recordset->Update();
    });
}

} // namespace quarry
