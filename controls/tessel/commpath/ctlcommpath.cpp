#include "controls/tessel/commpath/ctlcommpath.h"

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
constexpr int kWidth = 4044;
constexpr int kHeight = 540;
constexpr int kTop = 120;
constexpr int kTypeWidth = 1512;
constexpr int kPartHeight = 300;
constexpr int kMinBoxWidth = 2472;

// Calls back on a double-click on the watched widget; the watch belongs to
// owner, as a FocusWatch does.
class DoubleClickWatch : public QObject
{
public:
    DoubleClickWatch(QObject *owner, QObject *watched, std::function<void()> f)
        : QObject(owner), m_watched(watched), m_f(std::move(f))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_watched && event->type() == QEvent::MouseButtonDblClick)
            m_f();
        return false;
    }

private:
    QObject *m_watched;
    std::function<void()> m_f;
};

} // namespace

const automation::ClassInfo &ctlCommPath::automationClass()
{
    using M = automation::Members<ctlCommPath>;
    using C = ctlCommPath;
    static const automation::ClassInfo info(typeLibrary(), u"ctlCommPath",
                                            {
                                                M::get("CommPathGroup", &C::CommPathGroup).id(commpath::CommPathGroup),
                                                M::let("CommPathGroup", &C::letCommPathGroup),
                                                M::get("CommPathType", &C::CommPathType).id(commpath::CommPathType),
                                                M::let("CommPathType", &C::letCommPathType),
                                                M::get("Party", &C::Party).id(commpath::Party),
                                                M::let("Party", &C::letParty),
                                            },
                                            {M::implements<_ctlCommPath>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlCommPath::ctlCommPath() : ControlCore(&commPathEvents())
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlCommPath"));
    m_commType = hostMasterList(w, "ctlCommType", 1021, false, QStringLiteral("CommPath Type"),
                                [this](qint32 id) { typeChosen(id); });
    m_path = new QLineEdit(w);
    m_path->setObjectName(QStringLiteral("txtPath"));

    // The create step.
    {
        const FlagScope busy(m_busy);
        setExtent(kWidth, kHeight);
        m_commType->hosted().resizeTwips(kTypeWidth, kPartHeight);
        m_commType->widget()->move(0, px(kTop));
    }
    m_path->setGeometry(px(kTypeWidth + 60), px(kTop), px(kWidth - (kTypeWidth + 120)), px(kPartHeight));
    m_commType->widget()->show();

    // Every change of the box's text that the control does not make while
    // busy is the typed text, the control's own settings included.
    QObject::connect(m_path, &QLineEdit::textChanged, context(), [this](const QString &text) {
        if (!m_busy)
            m_typedText = text;
    });
    new FocusWatch(context(), m_path, [this] { frame::ErrorHandler::runHandled([this] { leave(); }); });
    new DoubleClickWatch(context(), m_path, [this] { frame::ErrorHandler::runHandled([this] { doubleClicked(); }); });
}

ctlCommPath::~ctlCommPath()
{
    endOfLife();
}

qint32 ctlCommPath::CommPathGroup() const
{
    checkAlive();
    return m_pathGroup;
}

void ctlCommPath::letCommPathGroup(qint32 value)
{
    checkAlive();
    m_pathGroup = value;
    announce(commpath::CommPathGroup);
}

qint32 ctlCommPath::CommPathType() const
{
    checkAlive();
    return m_pathType;
}

void ctlCommPath::letCommPathType(qint32 value)
{
    checkAlive();
    m_pathType = value;
    announce(commpath::CommPathType);
}

qint32 ctlCommPath::Party() const
{
    checkAlive();
    return m_party;
}

void ctlCommPath::letParty(qint32 value)
{
    checkAlive();
    // A path typed and not yet left goes into the party it was typed for.
    onCommit();
    m_party = value;
    loadPaths();
}

void ctlCommPath::onLoad(const PropertyBag &bag)
{
    letCommPathType(bag.read(u"CommPathType", qint32(1)).toInt32());
    letCommPathGroup(bag.read(u"CommPathGroup", qint32(1021)).toInt32());
    if (m_commType->get(masterlist::ListCount).toInt32() == 0)
        m_commType->let(masterlist::Group, m_pathGroup);
    const FlagScope busy(m_busy);
    m_commType->let(masterlist::Id, m_pathType);
}

void ctlCommPath::onSave(PropertyBag &bag)
{
    bag.write(QStringLiteral("CommPathType"), m_pathType, qint32(1));
    bag.write(QStringLiteral("CommPathGroup"), m_pathGroup, qint32(1021));
}

void ctlCommPath::onResize()
{
    if (m_busy)
        return;
    const int width = std::max(extentWidth(), kTypeWidth + kMinBoxWidth);
    if (width != extentWidth() || extentHeight() != kHeight)
        setExtent(width, kHeight);
    m_commType->hosted().resizeTwips(kTypeWidth, kPartHeight);
    m_path->resize(px(width - (kTypeWidth + 60)), m_path->height());
}

void ctlCommPath::onCommit()
{
    // The box would still lose the focus: hosts switch parties and end from
    // menus, which take none.
    if (m_list && QApplication::focusWidget() == m_path)
        leave();
}

void ctlCommPath::onDestroy()
{
    releaseList();
}

void ctlCommPath::releaseList()
{
    if (auto list = std::exchange(m_list, nullptr))
        list->Destroy();
}

void ctlCommPath::setBoxText(const QString &text)
{
    m_path->setText(text);
}

void ctlCommPath::ensurePosition(qint32 position)
{
    if (position >= qint32(m_ids.size())) {
        m_ids.resize(std::size_t(position) + 6, 0);
        m_types.resize(std::size_t(position) + 6, 0);
    }
}

std::shared_ptr<hearth::_clsCommPath> ctlCommPath::currentPath() const
{
    if (!m_list || m_currentId < 1)
        return nullptr;
    return m_list->Item(automation::Variant(m_currentId));
}

void ctlCommPath::loadPaths()
{
    const FlagScope busy(m_busy);
    m_currentId = 0;
    m_storedText.clear();
    setBoxText(QString());
    releaseList();
    m_ids.clear();
    m_types.clear();
    if (m_party < 1)
        return;
    auto list = createService<hearth::_clsCommPathList>(hearth::clsid::clsCommPathList);
    list->Create();
    list->letParty(m_party);
    list->Load();
    m_list = list;
    const qint32 n = list->Count();
    m_ids.assign(std::size_t(std::max(n, 0)) + 6, 0);
    m_types.assign(m_ids.size(), 0);
    for (qint32 i = 1; i <= n; ++i) {
        const auto path = list->Item(automation::Variant(qint16(i)));
        if (!path)
            continue;
        if (i == 1) {
            m_commType->let(masterlist::Id, path->CommPathType());
            m_storedText = path->Title();
            setBoxText(m_storedText);
            m_currentId = path->Id();
        }
        m_ids[std::size_t(i - 1)] = path->Id();
        m_types[std::size_t(i - 1)] = path->CommPathType();
    }
}

void ctlCommPath::typeChosen(qint32 type)
{
    if (m_busy || !m_list)
        return;
    const qint32 count = m_list->Count();
    bool matched = false;
    for (qint32 p = 0; p < count && p < qint32(m_types.size()); ++p) {
        if (m_types[std::size_t(p)] != type)
            continue;
        if (const auto path = m_list->Item(automation::Variant(qint16(p + 1)))) {
            m_storedText = path->Title();
            setBoxText(m_storedText);
            m_currentId = path->Id();
            matched = true;
        }
    }
    if (matched)
        return;
    // A text typed while no path was in hand survives the creation of its
    // path; a shown one goes.
    if (m_storedText == m_typedText)
        setBoxText(QString());
    newPath(count, type);
}

void ctlCommPath::newPath(qint32 position, qint32 type)
{
    ensurePosition(position);
    if (m_ids[std::size_t(position)] >= 1) {
        if (const auto path = currentPath())
            path->letCommPathType(type);
        return;
    }
    m_path->setFocus(Qt::OtherFocusReason);
    auto path = createService<hearth::_clsCommPath>(hearth::clsid::clsCommPath);
    path->Create();
    path->letCommPathType(type);
    m_list->Add(path);
    // A path the service did not insert is never bound: the box keeps no
    // path in hand and writes nothing.
    const qint32 id = path->Id();
    if (id < 1 || m_list->Item(automation::Variant(id)) != path) {
        m_currentId = 0;
        throw automation::Error(automation::Error::Failed, source(),
                                QCoreApplication::translate("tessel::ctlCommPath", "The path could not be added."));
    }
    m_types[std::size_t(position)] = type;
    m_ids[std::size_t(position)] = id;
    m_currentId = id;
}

void ctlCommPath::leave()
{
    if (!m_list) {
        setBoxText(QString());
        return;
    }
    if (m_path->text() == m_storedText)
        return;
    const qint32 chosen = m_commType->get(masterlist::Id).toInt32();
    if (chosen < 1)
        m_commType->let(masterlist::Id, qint32(1));
    else if (m_currentId < 1)
        m_commType->let(masterlist::Id, chosen);
    // No path in hand (the type is no entry, or the path was refused):
    // nothing is written and the text stays for another try.
    const auto path = currentPath();
    if (!path)
        return;
    m_storedText = m_path->text();
    path->letTitle(m_storedText);
}

void ctlCommPath::doubleClicked()
{
    if (!m_list) {
        setBoxText(QString());
        return;
    }
    if (!m_path->text().isEmpty())
        raise(event::CommPathSelected, {m_path->text()});
}

} // namespace tessel
