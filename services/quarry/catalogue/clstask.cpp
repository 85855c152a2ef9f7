#include "services/quarry/catalogue/clstask.h"

#include "platform/automation/error.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/catalogue/clstasklist.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

using automation::Variant;

clsTask::clsTask()
{
    setDefaults();
}

clsTask::~clsTask() = default;

QDateTime clsTask::zeroDate()
{
    return Variant::dateTimeFromDayNumber(0);
}

const automation::ClassInfo &clsTask::automationClass()
{
    using M = automation::Members<clsTask>;
    using C = clsTask;
    static const automation::ClassInfo info(typeLibrary(), u"clsTask",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("Id", &C::Id),
                                                M::get("Party", &C::Party),
                                                M::let("Party", &C::letParty),
                                                M::get("TaskType", &C::TaskType),
                                                M::let("TaskType", &C::letTaskType),
                                                M::get("TaskTypeText", &C::TaskTypeText),
                                                M::get("Title", &C::Title),
                                                M::let("Title", &C::letTitle),
                                                M::get("UseDate", &C::UseDate),
                                                M::let("UseDate", &C::letUseDate),
                                                M::get("Comment", &C::Comment),
                                                M::let("Comment", &C::letComment),
                                                M::get("Status", &C::Status),
                                                M::let("Status", &C::letStatus),
                                                M::get("Priority", &C::Priority),
                                                M::let("Priority", &C::letPriority),
                                                M::get("Document", &C::Document),
                                                M::let("Document", &C::letDocument),
                                                M::get("Start", &C::Start),
                                                M::let("Start", &C::letStart),
                                                M::get("Due", &C::Due),
                                                M::let("Due", &C::letDue),
                                                M::get("Completed", &C::Completed),
                                                M::let("Completed", &C::letCompleted),
                                            }));
    return info;
}

void clsTask::setDefaults()
{
    m_id = 0;
    m_party = 0;
    m_taskType = 0;
    m_status = 0;
    m_priority = 0;
    m_document = 0;
    m_title.clear();
    m_useDate = false;
    m_comment = Variant::null();
    m_taskTypeText.clear();
    detach();
}

void clsTask::Create()
{
    setDefaults();
}

void clsTask::Destroy()
{
    setDefaults();
}

void clsTask::writeRow()
{
    if (!inList())
        return;
    const std::shared_ptr<clsTaskList> list = owningList();
    if (!list)
        throw automation::Error::objectVariableNotSet(QStringLiteral("Quarry.clsTask"));
    list->UpdateRow(self());
}

Variant clsTask::Comment()
{
    quietly([&] {
        if (m_comment.isNull() && inList()) {
            const std::shared_ptr<clsTaskList> list = owningList();
            if (!list)
                throw automation::Error::objectVariableNotSet(QStringLiteral("Quarry.clsTask"));
            list->ReadComment(self());
        }
    });
    // Never Null, also when the read failed.
    if (m_comment.isNull())
        m_comment = QString();
    return m_comment;
}

void clsTask::letComment(const Variant &value)
{
    quietly([&] {
        m_comment = value;
        if (value.isNull()) {
            m_comment = QString();
            return;
        }
        if (!inList())
            return;
        const std::shared_ptr<clsTaskList> list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet(QStringLiteral("Quarry.clsTask"));
        // An empty text is the user's cleared text: the row's goes too, or
        // the text would come back with the next read.
        if (value.isEmptyOrNull() || value.toString().isEmpty())
            list->EmptyComment(self());
        else
            list->WriteComment(self());
    });
}

void clsTask::letParty(qint32 value)
{
    // Not written now: the row gets it with the next write of another value.
    m_party = value;
}
void clsTask::letTaskType(qint32 value)
{
    store(m_taskType, value);
}
void clsTask::letTitle(const QString &value)
{
    store(m_title, value);
}
void clsTask::letUseDate(bool value)
{
    store(m_useDate, value);
}
void clsTask::letStatus(qint32 value)
{
    store(m_status, value);
}
void clsTask::letPriority(qint32 value)
{
    store(m_priority, value);
}
void clsTask::letDocument(qint32 value)
{
    store(m_document, value);
}
void clsTask::letStart(const QDateTime &value)
{
    store(m_start, value);
}
void clsTask::letDue(const QDateTime &value)
{
    store(m_due, value);
}
void clsTask::letCompleted(const QDateTime &value)
{
    store(m_completed, value);
}

} // namespace quarry
