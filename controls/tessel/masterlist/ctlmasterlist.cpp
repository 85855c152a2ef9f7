#include "controls/tessel/masterlist/ctlmasterlist.h"

#include "controls/tessel/core/dialoginstance.h"
#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/rowmodel.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/masterlist/frmedit.h"
#include "controls/tessel/masterlist/typeentries.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/members.h"
#include "services/quarry/core/identifiers.h"

#include <QComboBox>
#include <QFont>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kHeight = 300;
constexpr int kMinWidth = 1300;
constexpr int kButtonWidth = 252;
constexpr int kButtonHeight = 278;
constexpr int kGap = 48;

} // namespace

const automation::ClassInfo &ctlMasterList::automationClass()
{
    using M = automation::Members<ctlMasterList>;
    using C = ctlMasterList;
    static const automation::ClassInfo info(typeLibrary(), u"ctlMasterList",
                                            {
                                                M::get("Group", &C::Group).id(masterlist::Group),
                                                M::let("Group", &C::letGroup),
                                                M::get("ListCount", &C::ListCount).id(masterlist::ListCount),
                                                M::get("EnableEdit", &C::EnableEdit).id(masterlist::EnableEdit),
                                                M::let("EnableEdit", &C::letEnableEdit),
                                                M::get("Enabled", &C::Enabled).id(DispIdEnabled),
                                                M::let("Enabled", &C::letEnabled),
                                                M::get("ListContents", &C::ListContents).id(masterlist::ListContents),
                                                M::get("Id", &C::Id).id(masterlist::Id),
                                                M::let("Id", &C::letId),
                                                M::get("AllowRemove", &C::AllowRemove).id(masterlist::AllowRemove),
                                                M::let("AllowRemove", &C::letAllowRemove),
                                                M::get("Text", &C::Text).id(masterlist::Text),
                                                M::let("FormCaption", &C::letFormCaption).id(masterlist::FormCaption),
                                                M::get("FormCaption", &C::FormCaption),
                                                M::get("GroupDescription", &C::GroupDescription)
                                                    .id(masterlist::GroupDescription),
                                            },
                                            {M::implements<_ctlMasterList>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlMasterList::ctlMasterList() : ControlCore(&masterListEvents())
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlMasterList"));
    m_combo = new QComboBox(w);
    m_combo->setObjectName(QStringLiteral("cboMasterList"));
    m_combo->setEditable(false);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_rows = new RowModel(m_combo);
    m_combo->setModel(m_rows);
    m_edit = new QPushButton(QStringLiteral("_"), w);
    m_edit->setObjectName(QStringLiteral("cmdEdit"));
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    m_edit->setFont(font);
    m_edit->setFocusPolicy(Qt::StrongFocus);

    // The create step: sized with busy set, so that the resize rule stays idle.
    {
        const FlagScope busy(m_busy);
        setExtent(kMinWidth, kHeight);
        m_edit->resize(pxSize(kButtonWidth, kButtonHeight));
    }
    const int comboWidth = extentWidth() - kButtonWidth - kGap;
    m_combo->setGeometry(0, 0, px(comboWidth), px(kHeight));
    m_edit->move(px(comboWidth + kGap), 0);

    // User picks arrive through activated; a selection the control makes
    // itself is raised by the control.
    QObject::connect(m_combo, &QComboBox::activated, context(), frame::ErrorHandler::handled([this] { pick(); }));
    QObject::connect(m_edit, &QPushButton::clicked, context(), frame::ErrorHandler::handled([this] { edit(); }));
    // The part that holds the focus, also while a popup or another window
    // has it: the window going takes it from that part.
    new FocusWatch(
        context(), m_combo,
        [this] {
            m_focusPart = nullptr;
            frame::ErrorHandler::runHandled([this] { leftCombo(); });
        },
        [this] { m_focusPart = m_combo; });
    new FocusWatch(
        context(), m_edit,
        [this] {
            m_focusPart = nullptr;
            frame::ErrorHandler::runHandled([this] { leftEdit(); });
        },
        [this] { m_focusPart = m_edit; });
}

ctlMasterList::~ctlMasterList()
{
    endOfLife();
}

qint32 ctlMasterList::Group() const
{
    checkAlive();
    return m_group;
}

void ctlMasterList::letGroup(qint32 value)
{
    checkAlive();
    m_group = value;
    announce(masterlist::Group);
    fillList();
}

qint32 ctlMasterList::ListCount()
{
    checkAlive();
    if (!m_typeList)
        fillList();
    if (!m_typeList)
        throw automation::Error::objectVariableNotSet(source());
    return m_typeList->Count();
}

bool ctlMasterList::EnableEdit() const
{
    checkAlive();
    return m_enableEdit;
}

void ctlMasterList::letEnableEdit(bool value)
{
    checkAlive();
    m_enableEdit = value;
    announce(masterlist::EnableEdit);
    m_edit->setVisible(value);
    onResize();
}

bool ctlMasterList::Enabled() const
{
    checkAlive();
    return surface()->isEnabled();
}

void ctlMasterList::letEnabled(bool value)
{
    checkAlive();
    surface()->setEnabled(value);
    announce(DispIdEnabled);
}

QString ctlMasterList::ListContents() const
{
    checkAlive();
    return m_listContents;
}

qint32 ctlMasterList::Id() const
{
    checkAlive();
    return m_id;
}

void ctlMasterList::letId(qint32 value)
{
    checkAlive();
    m_id = value;
    announce(masterlist::Id);
    fillList();
}

bool ctlMasterList::AllowRemove() const
{
    checkAlive();
    return m_allowRemove;
}

void ctlMasterList::letAllowRemove(bool value)
{
    checkAlive();
    m_allowRemove = value;
    announce(masterlist::AllowRemove);
}

QString ctlMasterList::Text() const
{
    checkAlive();
    return m_text;
}

void ctlMasterList::letFormCaption(const QString &value)
{
    checkAlive();
    m_formCaption = value;
    announce(masterlist::FormCaption);
}

QString ctlMasterList::FormCaption() const
{
    checkAlive();
    return m_formCaption;
}

QString ctlMasterList::GroupDescription() const
{
    checkAlive();
    return m_groupDescription;
}

void ctlMasterList::setGroupDescription(const QString &value)
{
    m_groupDescription = value;
    announce(masterlist::GroupDescription);
}

void ctlMasterList::onInitNew()
{
    letEnableEdit(true);
    letAllowRemove(false);
    letGroup(-1);
    letFormCaption(QStringLiteral("Master List"));
}

void ctlMasterList::onLoad(const PropertyBag &bag)
{
    letGroup(bag.read(u"Group", qint32(-1)).toInt32());
    letEnableEdit(bag.read(u"EnableEdit", true).toBool());
    letFormCaption(bag.read(u"FormCaption", QStringLiteral("Master List")).toString());
    setGroupDescription(bag.read(u"GroupDescription", QString()).toString());
    letAllowRemove(bag.read(u"AllowRemove", false).toBool());
    if (m_group > 0) {
        // Built afresh so that it takes the loaded EnableEdit; the list the
        // Group write built is destroyed first. A list the Group write built
        // with that EnableEdit already is that list: it is kept, and what
        // the build sets is set from it, so the group is read once.
        if (m_typeList && m_typeList->GroupId() == m_group && m_listWritable == m_enableEdit) {
            applyWritability();
            setGroupDescription(m_typeList->Description());
        } else {
            releaseTypeList();
            loadTypeList();
        }
        fillList();
    }
    m_id = 0;
    m_text.clear();
}

void ctlMasterList::onSave(PropertyBag &bag)
{
    bag.write(QStringLiteral("Group"), m_group, qint32(-1));
    bag.write(QStringLiteral("EnableEdit"), m_enableEdit, true);
    bag.write(QStringLiteral("FormCaption"), m_formCaption, QStringLiteral("Master List"));
    bag.write(QStringLiteral("GroupDescription"), m_groupDescription, QString());
    bag.write(QStringLiteral("AllowRemove"), m_allowRemove, false);
}

void ctlMasterList::onResize()
{
    if (m_busy)
        return;
    const int width = std::max(extentWidth(), kMinWidth);
    if (width != extentWidth() || extentHeight() != kHeight)
        setExtent(width, kHeight);
    if (m_enableEdit) {
        const int comboWidth = width - 300;
        m_combo->setGeometry(0, 0, px(comboWidth), px(kHeight));
        m_edit->move(px(comboWidth + kGap), 0);
    } else {
        m_combo->setGeometry(0, 0, px(width), px(kHeight));
    }
}

void ctlMasterList::onCommit()
{
    // The window going takes the focus from the part that holds it.
    QWidget *part = std::exchange(m_focusPart, nullptr);
    if (part == m_edit)
        leftEdit();
    else if (part == m_combo)
        leftCombo();
}

void ctlMasterList::onDestroy()
{
    releaseTypeList();
}

void ctlMasterList::releaseTypeList()
{
    if (auto list = std::exchange(m_typeList, nullptr))
        list->Destroy();
}

void ctlMasterList::loadTypeList()
{
    auto list = createService<quarry::_clsTypeList>(quarry::clsid::clsTypeList);
    list->Create();
    list->letGroupId(m_group);
    applyWritability();
    list->letReadOnly(!m_enableEdit);
    list->Load();
    m_typeList = list;
    m_listWritable = m_enableEdit;
    setGroupDescription(list->Description());
}

void ctlMasterList::applyWritability()
{
    m_edit->setEnabled(m_enableEdit);
    m_edit->setVisible(m_enableEdit);
}

void ctlMasterList::fillList()
{
    m_listContents.clear();
    if (m_typeList) {
        if (m_group >= 1 && m_group != m_typeList->GroupId()) {
            releaseTypeList();
            loadTypeList();
        }
    } else if (m_group >= 1) {
        loadTypeList();
    }
    if (!m_typeList) {
        m_rows->clear();
        return;
    }

    std::vector<RowModel::Row> rows;
    rows.reserve(std::size_t(std::max<qint32>(m_typeList->Count(), 0)));
    forEachEntry(*m_typeList, [&](quarry::_clsType &entry) {
        const qint32 id = entry.Id();
        QString title = entry.Title();
        m_listContents.append(u'<').append(QString::number(id)).append(u'>').append(title).append(u'#');
        rows.push_back(RowModel::Row{std::move(title), id});
    });
    // The drop-down is sorted by title, as the user reads it, letter case
    // aside; the service's order mostly is that order already.
    const auto byTitle = [](const RowModel::Row &a, const RowModel::Row &b) {
        return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
    };
    if (!std::is_sorted(rows.begin(), rows.end(), byTitle))
        std::stable_sort(rows.begin(), rows.end(), byTitle);
    int selected = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == m_id) {
            selected = int(i);
            m_text = rows[i].title;
            break;
        }
    }
    {
        const QSignalBlocker quiet(m_combo);
        m_rows->reset(std::move(rows));
        m_combo->setCurrentIndex(selected);
    }
    // Selecting the row counts as a pick: every write of Id or Group that
    // finds its entry raises ItemSelected.
    if (selected >= 0)
        pick();
}

void ctlMasterList::pick()
{
    const int row = m_combo->currentIndex();
    if (m_typeList && row >= 0) {
        m_id = m_combo->itemData(row).toInt();
        m_text = m_combo->itemText(row);
        raise(event::ItemSelected, {m_id, m_text});
    } else {
        m_id = 0;
        m_text.clear();
    }
}

void ctlMasterList::edit()
{
    checkAlive();
    if (!m_typeList)
        return;
    frmEdit &editor = dialogInstance<frmEdit>();
    editor.setEntryList(m_typeList);
    editor.setWindowTitle(m_formCaption);
    editor.setAllowRemove(m_allowRemove);
    editor.prepare();
    frame::ModalDialogs::exec(editor);
    const qint32 added = editor.AddedId();
    if (added >= 1)
        m_id = added;
    fillList();
}

void ctlMasterList::leftCombo()
{
    if (!m_edit->isEnabledTo(surface()))
        raise(event::OnExit, {});
}

void ctlMasterList::leftEdit()
{
    raise(event::OnExit, {});
}

} // namespace tessel
