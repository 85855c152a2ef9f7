#pragma once

#include <QString>
#include <QStringView>

namespace automation {

class Dispatch;

// The call in progress, as lower layers name it in their traces: the class
// as the type library names it ("clsTypeList") and the member ("Load").
struct CallFrame
{
    QString className;
    QString memberName;
};

// The frame is the thread's own; it holds its names until the thread's next
// currentCall().
// The innermost late- or early-bound call in progress on this thread, or nullptr.
const CallFrame *currentCall();

// One call in progress on this thread, from its start to its end. Dispatch
// opens one for every late-bound call (by name or by dispatch id). An
// early-bound call is a plain C++ call the layer never sees, so a class
// opens one at the top of each member of its early-bound interface:
//
//     QString clsWidget::Title() const
//     {
//         const automation::CallScope call(*this, u"Title");
//         return m_title;
//     }
//
// It records the object and a view of the member's name (the member
// table's own string, or a literal), so opening one allocates nothing and
// costs the thread check and two stores; currentCall() looks up the class
// and copies the names only when asked.
class CallScope
{
public:
    // A call of memberName on object: fails (Error::WrongThread) on any
    // thread but the object's own, as a late-bound call does.
    CallScope(const Dispatch &object, QStringView memberName);
    ~CallScope();

    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;

private:
    friend class Dispatch;
    friend const CallFrame *currentCall();

    struct Checked
    {};
    // A call whose thread the caller has checked.
    CallScope(const Dispatch &object, QStringView memberName, Checked) noexcept;

    const Dispatch *m_object;
    QStringView m_memberName;
    const CallScope *m_outer;
};

// The body of an early-bound getter that returns a member as it stands: the
// call checked and recorded as CallScope does, then the value.
//
//     qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
template <typename T>
T scopedGet(const Dispatch &object, QStringView memberName, const T &value)
{
    const CallScope call(object, memberName);
    return value;
}

} // namespace automation
