#include "gtestbed.h"

#include "testbedtypelibrary.h"
#include "threadstate.h"

#include "platform/automation/error.h"
#include "platform/automation/members.h"

#include <stdexcept>

namespace testbed {

const automation::ClassInfo &gTestbed::automationClass()
{
    using M = automation::Members<gTestbed>;
    static const automation::ClassInfo info(typeLibrary(), u"gTestbed",
                                            {
                                                M::method("FindAmpersand", &gTestbed::FindAmpersand,
                                                          {"strString", "intIndex"}),
                                                M::method("Swap", &gTestbed::Swap, {"strFirst", "strSecond"}),
                                                M::get("ThreadToken", &gTestbed::ThreadToken),
                                                M::get("WidgetsMadeOnThread", &gTestbed::WidgetsMadeOnThread),
                                                M::get("ReleasedThreadStates", &gTestbed::ReleasedThreadStates),
                                                M::method("Raise", &gTestbed::Raise, {"lngNumber", "strDescription"}),
                                                M::method("Crash", &gTestbed::Crash),
                                                M::method("MakeList", &gTestbed::MakeList),
                                            });
    return info;
}

bool gTestbed::FindAmpersand(const QString &strString, qint16 &intIndex) const
{
    for (qsizetype i = 0; i < strString.size(); ++i) {
        if (strString[i] == u'&' && (i + 1 >= strString.size() || strString[i + 1] != u'&')) {
            intIndex = qint16(i + 1);
            return true;
        }
    }
    return false;
}

qint32 gTestbed::ThreadToken() const
{
    return ThreadState::current()->token;
}

qint32 gTestbed::WidgetsMadeOnThread() const
{
    return ThreadState::current()->widgetsMade;
}

qint32 gTestbed::ReleasedThreadStates() const
{
    return ThreadState::released();
}

void gTestbed::Raise(qint32 lngNumber, const QString &strDescription) const
{
    throw automation::Error(lngNumber, QString(), strDescription);
}

void gTestbed::Crash() const
{
    throw std::runtime_error("the widget store is on fire");
}

std::shared_ptr<clsWidgetList> gTestbed::MakeList() const
{
    auto list = std::make_shared<clsWidgetList>();
    list->Create();
    for (const char *title : {"one", "two", "three"}) {
        auto item = std::make_shared<clsWidget>();
        item->Create();
        item->letTitle(QString::fromUtf8(title));
        list->Add(item);
    }
    return list;
}

} // namespace testbed
