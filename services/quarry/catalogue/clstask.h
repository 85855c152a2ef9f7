#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace quarry {

class clsTaskList;

// One task: a row of table Task. The lets of its columns (Party aside, which
// only stores and reaches the row with the next write) store the value and
// write the whole row through the task list that holds the task; Comment is
// read on first use and written when set, in pieces.
//
// Unlike the service's other members, the task's accessors let a failure of
// their own reach the caller (a let on a task whose list is gone); the list
// routines they call end quietly, so a failed write returns normally.
class clsTask : public ListItem<clsTask, clsTaskList>
{
public:
    clsTask();
    ~clsTask() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    qint32 Party() const { return m_party; }
    void letParty(qint32 value);
    qint32 TaskType() const { return m_taskType; }
    void letTaskType(qint32 value);
    QString TaskTypeText() const { return m_taskTypeText; }
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    bool UseDate() const { return m_useDate; }
    void letUseDate(bool value);
    // Never Null: a task without a stored text answers the empty text.
    automation::Variant Comment();
    // Null is never written: the stored text stays. An empty text empties
    // the stored one.
    void letComment(const automation::Variant &value);
    qint32 Status() const { return m_status; }
    void letStatus(qint32 value);
    qint32 Priority() const { return m_priority; }
    void letPriority(qint32 value);
    qint32 Document() const { return m_document; }
    void letDocument(qint32 value);
    QDateTime Start() const { return m_start; }
    void letStart(const QDateTime &value);
    QDateTime Due() const { return m_due; }
    void letDue(const QDateTime &value);
    QDateTime Completed() const { return m_completed; }
    void letCompleted(const QDateTime &value);

    // Component-internal, set by the task list; none writes to the database.
    void setId(qint32 id) { m_id = id; }
    void setTaskTypeText(const QString &value) { m_taskTypeText = value; }
    // The comment as the list read it from the row, held without writing.
    void setStoredComment(const automation::Variant &value) { m_comment = value; }
    // The comment as held, Null when it was never read or set.
    const automation::Variant &heldComment() const { return m_comment; }

    // The zero of the automation date type, 30 December 1899: the dates of
    // a new task.
    static QDateTime zeroDate();

private:
    void setDefaults();
    // Writes the task's row through its list while the list holds it.
    void writeRow();
    template <typename T>
    void store(T &member, const T &value)
    {
        member = value;
        writeRow();
    }

    qint32 m_id;
    qint32 m_party;
    qint32 m_taskType;
    qint32 m_status;
    qint32 m_priority;
    qint32 m_document;
    QString m_title;
    bool m_useDate;
    automation::Variant m_comment;
    // Kept by Create and Destroy.
    QDateTime m_start = zeroDate();
    QDateTime m_due = zeroDate();
    QDateTime m_completed = zeroDate();
    QString m_taskTypeText;
};

} // namespace quarry
