#include "platform/automation/quietly.h"

#include "platform/automation/callcontext.h"

namespace automation {

namespace {

thread_local int t_count = 0;
thread_local QString t_last;

QString traceLine(const Error &error)
{
    const CallFrame *call = currentCall();
    const QString where = call ? call->className + u'.' + call->memberName : QStringLiteral("(direct call)");
    return QStringLiteral("quiet failure in %1: error 0x%2 from \"%3\": %4")
        .arg(where, QString::number(quint32(error.number()), 16).toUpper().rightJustified(8, u'0'), error.source(),
             error.description());
}

} // namespace

int QuietFailures::count()
{
    return t_count;
}

void QuietFailures::reset()
{
    t_count = 0;
    t_last.clear();
}

QString QuietFailures::last()
{
    return t_last;
}

void QuietFailures::record(const QLoggingCategory &category, const Error &error)
{
    ++t_count;
    t_last = traceLine(error);
    qCInfo(category).noquote() << t_last;
}

} // namespace automation
