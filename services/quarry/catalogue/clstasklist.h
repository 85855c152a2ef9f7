#pragma once

#include "services/quarry/catalogue/clstask.h"
#include "services/quarry/catalogue/sharedlist.h"

namespace quarry {

// Every task of table Task, by start date, shared by several holders on one
// thread (SharedList). There is no
// public Update: a task's lets write its row through UpdateRow. Party only
// stores: the list selects every task whatever it holds.
class clsTaskList : public SharedList<clsTaskList, clsTask>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::TaskKeyToString;

    clsTaskList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create and Destroy are
    // SharedList's; Count, ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty
    // and NewEnum the protocol's).
    qint32 Party() const { return m_party; }
    void letParty(qint32 value) { m_party = value; }
    void Add(std::shared_ptr<clsTask> NewobjTask);
    void Remove(std::shared_ptr<clsTask> objTask);
    void Load();

    // Component-internal, each ending quietly: the task's row (every column
    // but Id and Comment), and its Comment read from and written to the row
    // in pieces, or emptied.
    void UpdateRow(const std::shared_ptr<clsTask> &task);
    void ReadComment(const std::shared_ptr<clsTask> &task);
    void WriteComment(const std::shared_ptr<clsTask> &task);
    // The task's stored Comment made Null: what an empty text leaves.
    void EmptyComment(const std::shared_ptr<clsTask> &task);

    // The protocol's hook: Destroy leaves Party as it was.
    void setDefaults() {}

private:
    qint32 m_party = 0;
};

} // namespace quarry
