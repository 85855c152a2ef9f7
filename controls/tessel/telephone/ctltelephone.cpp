#include "controls/tessel/telephone/ctltelephone.h"

#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/innerdropdown.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/members.h"
#include "services/hearth/core/identifiers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kWidth = 4104;
constexpr int kHeight = 1800;
constexpr int kTop = 120;
constexpr int kLineStep = 420;
constexpr int kTypeLeft = 60;
constexpr int kTypeWidth = 1512;
constexpr int kBoxLeft = 1632;
constexpr int kBoxWidth = 2412;
constexpr int kPartHeight = 300;
constexpr int kBeside = 1692;

} // namespace

const automation::ClassInfo &ctlTelephone::automationClass()
{
    using M = automation::Members<ctlTelephone>;
    using C = ctlTelephone;
    static const automation::ClassInfo info(typeLibrary(), u"ctlTelephone",
                                            {
                                                M::get("Party", &C::Party).id(telephone::Party),
                                                M::let("Party", &C::letParty),
                                                M::get("PhoneGroup", &C::PhoneGroup).id(telephone::PhoneGroup),
                                                M::let("PhoneGroup", &C::letPhoneGroup),
                                                M::get("PhoneType1", &C::PhoneType1).id(telephone::phoneType(0)),
                                                M::let("PhoneType1", &C::letPhoneType1),
                                                M::get("PhoneType2", &C::PhoneType2).id(telephone::phoneType(1)),
                                                M::let("PhoneType2", &C::letPhoneType2),
                                                M::get("PhoneType3", &C::PhoneType3).id(telephone::phoneType(2)),
                                                M::let("PhoneType3", &C::letPhoneType3),
                                                M::get("PhoneType4", &C::PhoneType4).id(telephone::phoneType(3)),
                                                M::let("PhoneType4", &C::letPhoneType4),
                                            },
                                            {M::implements<_ctlTelephone>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlTelephone::ctlTelephone() : ControlCore(nullptr)
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlTelephone"));
    for (int k = 0; k < Lines; ++k) {
        Line &line = m_lines[std::size_t(k)];
        const QByteArray typeName = "ctlPhone" + QByteArray::number(k);
        line.type = hostMasterList(w, typeName.constData(), 1000, false, QStringLiteral("Phone Type"),
                                   [this, k](qint32 id) { typeChosen(k, id); });
        line.type->hosted().resizeTwips(kTypeWidth, kPartHeight);
        line.type->widget()->move(px(kTypeLeft), px(kTop + kLineStep * k));
        line.type->widget()->show();
        line.number = new QLineEdit(w);
        line.number->setObjectName(QStringLiteral("txtNumber%1").arg(k));
        line.number->setGeometry(px(kBoxLeft), px(kTop + kLineStep * k), px(kBoxWidth), px(kPartHeight));
        new FocusWatch(context(), line.number, [this, k] { frame::ErrorHandler::runHandled([this, k] { leave(k); }); });
    }
    setExtent(kWidth, kHeight);
}

ctlTelephone::~ctlTelephone()
{
    endOfLife();
}

qint32 ctlTelephone::Party() const
{
    checkAlive();
    return m_party;
}

void ctlTelephone::letParty(qint32 value)
{
    checkAlive();
    // A number typed and not yet left goes to the party it was typed for.
    onCommit();
    m_party = value;
    loadPhones();
}

qint32 ctlTelephone::PhoneGroup() const
{
    checkAlive();
    return m_phoneGroup;
}

void ctlTelephone::letPhoneGroup(qint32 value)
{
    checkAlive();
    m_phoneGroup = value;
    announce(telephone::PhoneGroup);
}

qint32 ctlTelephone::phoneType(int line) const
{
    checkAlive();
    return m_lineTypes[std::size_t(line)];
}

void ctlTelephone::letPhoneType(int line, qint32 value)
{
    checkAlive();
    m_lineTypes[std::size_t(line)] = value;
    announce(telephone::phoneType(line));
}

void ctlTelephone::onLoad(const PropertyBag &bag)
{
    const FlagScope busy(m_busy);
    letPhoneGroup(bag.read(u"PhoneGroup", qint32(1000)).toInt32());
    for (Line &line : m_lines) {
        if (line.type->get(masterlist::ListCount).toInt32() == 0)
            line.type->let(masterlist::Group, m_phoneGroup);
    }
    for (int k = 1; k <= Lines; ++k) {
        letPhoneType(k - 1, bag.read(QStringLiteral("PhoneType") + QString::number(k), qint32(k)).toInt32());
        m_lines[std::size_t(k - 1)].type->let(masterlist::Id, m_lineTypes[std::size_t(k - 1)]);
    }
}

void ctlTelephone::onSave(PropertyBag &bag)
{
    bag.write(QStringLiteral("PhoneGroup"), m_phoneGroup, qint32(1000));
    for (int k = 1; k <= Lines; ++k)
        bag.write(QStringLiteral("PhoneType") + QString::number(k), m_lineTypes[std::size_t(k - 1)], qint32(k));
}

void ctlTelephone::onResize()
{
    // The height first, then the width as it then is.
    if (extentHeight() != kHeight)
        setExtent(extentWidth(), kHeight);
    const int width = extentWidth();
    const int boxWidth = width < kWidth ? kBoxWidth : width - kBeside;
    layout(boxWidth);
    if (extentWidth() != boxWidth + kBeside || extentHeight() != kHeight)
        setExtent(boxWidth + kBeside, kHeight);
}

void ctlTelephone::layout(int boxWidth)
{
    for (Line &line : m_lines)
        line.number->resize(px(boxWidth), line.number->height());
}

void ctlTelephone::onCommit()
{
    // A box that would still lose the focus: hosts switch parties and end
    // from menus, which take none.
    for (int k = 0; k < Lines; ++k) {
        if (QApplication::focusWidget() == m_lines[std::size_t(k)].number)
            leave(k);
    }
}

void ctlTelephone::onDestroy()
{
    releaseList();
}

void ctlTelephone::releaseList()
{
    if (auto list = std::exchange(m_list, nullptr))
        list->Destroy();
}

qint32 ctlTelephone::rowId(int line) const
{
    return std::size_t(line) < m_rowIds.size() ? m_rowIds[std::size_t(line)] : 0;
}

void ctlTelephone::loadPhones()
{
    const FlagScope busy(m_busy);
    releaseList();
    m_rowIds.clear();
    if (m_party >= 1) {
        auto list = createService<hearth::_clsPhoneList>(hearth::clsid::clsPhoneList);
        list->Create();
        list->letParty(m_party);
        list->Load();
        m_list = list;
        const qint32 count = list->Count();
        m_rowIds.assign(std::size_t(std::max(count, 0)) + 11, 0);
        for (qint32 i = 1; i <= count; ++i) {
            const auto phone = list->Item(automation::Variant(qint16(i)));
            if (!phone)
                continue;
            if (i <= Lines) {
                Line &line = m_lines[std::size_t(i - 1)];
                line.type->let(masterlist::Id, phone->PhoneType());
                m_remembered[std::size_t(i - 1)] = phone->LocalNumber();
                line.number->setText(m_remembered[std::size_t(i - 1)]);
            }
            m_rowIds[std::size_t(i - 1)] = phone->Id();
        }
    }
    // A line without a row shows no number: the party before's would pass
    // for this one's. Its type stays.
    for (int k = 0; k < Lines; ++k) {
        if (rowId(k) < 1) {
            m_lines[std::size_t(k)].number->clear();
            m_remembered[std::size_t(k)].clear();
        }
    }
}

void ctlTelephone::typeChosen(int line, qint32 type)
{
    if (m_busy || !m_list)
        return;
    if (rowId(line) < 1) {
        addPhone(line, type);
        return;
    }
    Line &l = m_lines[std::size_t(line)];
    bool matched = false;
    const qint32 count = m_list->Count();
    for (qint32 i = 1; i <= count; ++i) {
        const auto phone = m_list->Item(automation::Variant(qint16(i)));
        if (!phone || phone->PhoneType() != type)
            continue;
        matched = true;
        l.number->clear();
        {
            const FlagScope busy(m_busy);
            l.type->let(masterlist::Id, phone->PhoneType());
        }
        m_rowIds[std::size_t(line)] = phone->Id();
        m_remembered[std::size_t(line)] = phone->LocalNumber();
        l.number->setText(m_remembered[std::size_t(line)]);
    }
    if (!matched)
        addPhone(line, type);
}

void ctlTelephone::addPhone(int line, qint32 type)
{
    if (!m_list)
        return;
    auto phone = createService<hearth::_clsPhone>(hearth::clsid::clsPhone);
    phone->Create();
    phone->letPhoneType(type);
    m_list->Add(phone);
    // A row the service did not insert is never bound.
    const qint32 id = phone->Id();
    if (id < 1 || m_list->Item(automation::Variant(id)) != phone)
        throw automation::Error(automation::Error::Failed, source(),
                                QCoreApplication::translate("tessel::ctlTelephone", "The number could not be added."));
    if (std::size_t(line) >= m_rowIds.size())
        m_rowIds.resize(std::size_t(line) + 1, 0);
    m_rowIds[std::size_t(line)] = id;
    QLineEdit *number = m_lines[std::size_t(line)].number;
    if (number->text().isEmpty())
        number->setFocus(Qt::OtherFocusReason);
}

void ctlTelephone::leave(int line)
{
    Line &l = m_lines[std::size_t(line)];
    if (!m_list || l.number->text() == m_remembered[std::size_t(line)])
        return;
    const qint32 type = l.type->get(masterlist::Id).toInt32();
    if (type >= 1 && rowId(line) < 1)
        l.type->let(masterlist::Id, type);
    if (type < 1)
        l.type->let(masterlist::Id, qint32(2));
    const qint32 id = rowId(line);
    const auto phone = id >= 1 ? m_list->Item(automation::Variant(id)) : nullptr;
    if (phone) {
        const QString text = l.number->text();
        phone->letLocalNumber(text);
        m_remembered[std::size_t(line)] = text;
    } else {
        l.number->clear();
        m_remembered[std::size_t(line)].clear();
    }
}

} // namespace tessel
