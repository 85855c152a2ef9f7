#include "clswidget.h"

#include "clswidgetlist.h"
#include "threadstate.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"

#include <atomic>

namespace testbed {

namespace {
std::atomic<int> g_alive{0};
}

const automation::ClassInfo &clsWidget::automationClass()
{
    using M = automation::Members<clsWidget>;
    static const automation::ClassInfo info(typeLibrary(), u"clsWidget",
                                            {
                                                M::method("Create", &clsWidget::Create),
                                                M::method("Destroy", &clsWidget::Destroy),
                                                M::get("Id", &clsWidget::Id),
                                                M::get("Title", &clsWidget::Title),
                                                M::let("Title", &clsWidget::letTitle),
                                                M::get("Weight", &clsWidget::Weight),
                                                M::let("Weight", &clsWidget::letWeight),
                                                M::get("Created", &clsWidget::Created),
                                                M::let("Created", &clsWidget::letCreated),
                                                M::get("Due", &clsWidget::Due),
                                                M::let("Due", &clsWidget::letDue),
                                                M::get("Visible", &clsWidget::Visible),
                                                M::let("Visible", &clsWidget::letVisible),
                                                M::get("Flag", &clsWidget::Flag),
                                                M::let("Flag", &clsWidget::letFlag),
                                                M::get("Price", &clsWidget::Price),
                                                M::let("Price", &clsWidget::letPrice),
                                                M::get("Rank", &clsWidget::Rank),
                                                M::let("Rank", &clsWidget::letRank),
                                                M::get("Shape", &clsWidget::Shape),
                                                M::let("Shape", &clsWidget::letShape),
                                                M::get("Content", &clsWidget::Content),
                                                M::let("Content", &clsWidget::letContent),
                                                M::get("Tag", &clsWidget::Tag, {"intIndex"}),
                                                M::let("Tag", &clsWidget::letTag, {"intIndex"}),
                                                M::get("Owner", &clsWidget::Owner),
                                                M::get("Partner", &clsWidget::Partner),
                                                M::set("Partner", &clsWidget::setPartner),
                                                M::method("Describe", &clsWidget::Describe, {"strPrefix", "intWidth"}),
                                                M::method("Pad", &clsWidget::Pad,
                                                          {"strText", automation::Param("intWidth", qint16(8)),
                                                           automation::Param("strFill", ".")}),
                                                M::method("Echo", &clsWidget::Echo, {"varValue"}),
                                            },
                                            {M::implements<_clsWidget>()});
    return info;
}

clsWidget::clsWidget()
{
    ++g_alive;
    ++ThreadState::current()->widgetsMade;
}

clsWidget::~clsWidget()
{
    --g_alive;
}

void clsWidget::Create()
{
    const automation::CallScope call(*this, u"Create");
    m_id = -1;
    m_title.clear();
    m_weight = 0;
    m_owner.reset();
}

void clsWidget::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    Create();
    m_partner.reset();
}

qint32 clsWidget::Id() const
{
    const automation::CallScope call(*this, u"Id");
    return m_id;
}

QString clsWidget::Title() const
{
    const automation::CallScope call(*this, u"Title");
    return m_title;
}

void clsWidget::letTitle(const QString &value)
{
    const automation::CallScope call(*this, u"Title");
    m_title = value;
}

double clsWidget::Weight() const
{
    const automation::CallScope call(*this, u"Weight");
    return m_weight;
}

void clsWidget::letWeight(double value)
{
    const automation::CallScope call(*this, u"Weight");
    m_weight = value;
}

QString clsWidget::Tag(qint16 intIndex) const
{
    const auto it = m_tags.find(intIndex);
    return it == m_tags.end() ? QString() : it->second;
}

void clsWidget::letTag(qint16 intIndex, const QString &value)
{
    m_tags[intIndex] = value;
}

QString clsWidget::Describe(const QString &strPrefix, std::optional<qint16> intWidth) const
{
    QString text = strPrefix + m_title;
    if (intWidth)
        text = text.leftJustified(*intWidth, u' ');
    return text;
}

QString clsWidget::Pad(const QString &strText, qint16 intWidth, const QString &strFill) const
{
    return strText.leftJustified(intWidth, strFill.isEmpty() ? QChar(u' ') : strFill.front());
}

int clsWidget::alive()
{
    return g_alive;
}

} // namespace testbed
