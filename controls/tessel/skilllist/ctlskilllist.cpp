#include "controls/tessel/skilllist/ctlskilllist.h"

#include "controls/tessel/core/dialoginstance.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/skilllist/frmskillselect.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/members.h"
#include "services/hearth/core/identifiers.h"
#include "services/quarry/core/identifiers.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kTop = 120;
constexpr int kLineStep = 675;
constexpr int kWidth = 5872;
constexpr int kPictureSize = 810;

// The skill-type group: its entries are the kinds, each entry's id the
// group of that kind's skills.
constexpr qint32 kSkillTypes = 1012;

QPixmap placeholder()
{
    QPixmap pixmap(px(800), px(800));
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < 3; ++i)
        painter.fillRect(px(120), px(160 + 220 * i), px(560), px(100), Qt::lightGray);
    return pixmap;
}

} // namespace

const automation::ClassInfo &ctlSkillList::automationClass()
{
    using M = automation::Members<ctlSkillList>;
    using C = ctlSkillList;
    static const automation::ClassInfo info(typeLibrary(), u"ctlSkillList",
                                            {
                                                M::let("Party", &C::letParty).id(skilllist::Party),
                                                M::get("Party", &C::Party),
                                                M::get("AllowRemove", &C::AllowRemove).id(skilllist::AllowRemove),
                                                M::let("AllowRemove", &C::letAllowRemove),
                                                M::let("Group1", &C::letGroup1).id(skilllist::group(0)),
                                                M::get("Group1", &C::Group1),
                                                M::let("Group2", &C::letGroup2).id(skilllist::group(1)),
                                                M::get("Group2", &C::Group2),
                                                M::let("Group3", &C::letGroup3).id(skilllist::group(2)),
                                                M::get("Group3", &C::Group3),
                                                M::let("Group4", &C::letGroup4).id(skilllist::group(3)),
                                                M::get("Group4", &C::Group4),
                                                M::let("Group5", &C::letGroup5).id(skilllist::group(4)),
                                                M::get("Group5", &C::Group5),
                                            },
                                            {M::implements<_ctlSkillList>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

ctlSkillList::ctlSkillList() : ControlCore(nullptr)
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlSkillList"));
    QFont tahoma(QStringLiteral("Tahoma"));
    for (int k = 0; k < Lines; ++k) {
        Line &line = m_lines[std::size_t(k)];
        line.description = new QLabel(QStringLiteral("Skill Description :"), w);
        line.description->setObjectName(QStringLiteral("lblSkillDesc%1").arg(k));
        line.text = new QLabel(w);
        line.text->setObjectName(QStringLiteral("lblTextDesc%1").arg(k));
        line.text->setFrameShape(QFrame::Box);
        line.text->setBackgroundRole(QPalette::Base);
        line.text->setAutoFillBackground(true);
        line.text->setWordWrap(true);
        line.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        line.edit = new QPushButton(QStringLiteral("_"), w);
        line.edit->setObjectName(QStringLiteral("cmdEdit%1").arg(k));
        line.edit->setFont(tahoma);
        QObject::connect(line.edit, &QPushButton::clicked, context(),
                         frame::ErrorHandler::handled([this, k] { edit(k); }));
        line.description->hide();
        line.text->hide();
        line.edit->hide();
    }
    m_picture = new QLabel(w);
    m_picture->setObjectName(QStringLiteral("imgInit"));
    m_picture->setPixmap(placeholder());
    m_picture->setGeometry(px(5), px(5), px(800), px(800));

    // The kind titles, read once.
    auto kinds = createService<quarry::_clsTypeList>(quarry::clsid::clsTypeList);
    kinds->Create();
    kinds->letGroupId(kSkillTypes);
    kinds->Load();
    m_kinds = kinds;
    const FlagScope busy(m_busy);
    setExtent(kPictureSize, kPictureSize);
}

ctlSkillList::~ctlSkillList()
{
    endOfLife();
}

void ctlSkillList::letParty(qint32 value)
{
    checkAlive();
    m_party = value;
    loadSkills();
}

qint32 ctlSkillList::Party() const
{
    checkAlive();
    return m_party;
}

bool ctlSkillList::AllowRemove() const
{
    checkAlive();
    return m_allowRemove;
}

void ctlSkillList::letAllowRemove(bool value)
{
    checkAlive();
    m_allowRemove = value;
    announce(skilllist::AllowRemove);
}

qint32 ctlSkillList::group(int line) const
{
    checkAlive();
    return m_groups[std::size_t(line)];
}

void ctlSkillList::letGroup(int line, qint32 value)
{
    checkAlive();
    m_groups[std::size_t(line)] = value;
    if (value >= 1) {
        const auto kind = m_kinds ? m_kinds->ItemWithId(value) : nullptr;
        if (!kind)
            throw automation::Error(automation::Error::Failed, source(),
                                    QCoreApplication::translate("tessel::ctlSkillList", "%1 is no kind of skill.")
                                        .arg(value));
        m_lines[std::size_t(line)].description->setText(kind->Title());
    }
    onResize();
    announce(skilllist::group(line));
}

void ctlSkillList::onInitNew()
{
    letAllowRemove(false);
}

void ctlSkillList::onLoad(const PropertyBag &bag)
{
    for (int k = 1; k <= Lines; ++k)
        letGroup(k - 1, bag.read(QStringLiteral("Group") + QString::number(k), qint32(0)).toInt32());
    letAllowRemove(bag.read(u"AllowRemove", false).toBool());
}

void ctlSkillList::onSave(PropertyBag &bag)
{
    for (int k = 1; k <= Lines; ++k)
        bag.write(QStringLiteral("Group") + QString::number(k), m_groups[std::size_t(k - 1)], qint32(0));
    bag.write(QStringLiteral("AllowRemove"), m_allowRemove, false);
}

int ctlSkillList::countGroups() const
{
    int count = 0;
    for (qint32 g : m_groups)
        count += g >= 1 ? 1 : 0;
    return count;
}

void ctlSkillList::onResize()
{
    const int count = countGroups();
    if (count == m_laidOutCount && QSize(extentWidth(), extentHeight()) == m_laidOutSize)
        return;
    if (m_groups[0] == 0) {
        m_picture->setGeometry(px(5), px(5), m_picture->width(), m_picture->height());
        m_picture->show();
        setExtent(kPictureSize, kPictureSize);
        return;
    }
    m_picture->hide();
    int top = kTop;
    for (int k = 0; k < Lines; ++k) {
        Line &line = m_lines[std::size_t(k)];
        const bool used = m_groups[std::size_t(k)] >= 1;
        line.description->setVisible(used);
        line.text->setVisible(used);
        line.edit->setVisible(used);
        if (!used)
            continue;
        line.description->setGeometry(0, px(top), px(1500), px(300));
        line.text->setGeometry(px(1560), px(top), px(4000), px(555));
        line.edit->setGeometry(px(5620), px(top), px(252), px(278));
        top += kLineStep;
    }
    setExtent(kWidth, kTop + kLineStep * count);
    m_laidOutCount = count;
    m_laidOutSize = QSize(extentWidth(), extentHeight());
}

void ctlSkillList::onDestroy()
{
    releaseSkillList();
    if (auto kinds = std::exchange(m_kinds, nullptr))
        kinds->Destroy();
}

void ctlSkillList::releaseSkillList()
{
    if (auto list = std::exchange(m_skillList, nullptr))
        list->Destroy();
}

void ctlSkillList::loadSkills()
{
    releaseSkillList();
    if (m_party <= 0)
        return;
    auto list = createService<hearth::_clsSkillList>(hearth::clsid::clsSkillList);
    list->Create();
    list->letParty(m_party);
    list->Load();
    m_skillList = list;
    const qint32 count = list->Count();
    for (int k = 0; k < Lines; ++k) {
        qint32 id = 0;
        QString text;
        for (qint32 i = 1; i <= count; ++i) {
            const auto skill = list->Item(automation::Variant(qint16(i)));
            if (skill && skill->SkillType() == m_groups[std::size_t(k)]) {
                id = skill->Id();
                text = skill->SkillListText();
            }
        }
        m_rowIds[std::size_t(k)] = id;
        m_lines[std::size_t(k)].text->setText(text);
    }
}

void ctlSkillList::edit(int line)
{
    checkAlive();
    if (!m_skillList)
        return;
    std::shared_ptr<hearth::_clsSkill> skill;
    if (m_rowIds[std::size_t(line)] < 1) {
        skill = createService<hearth::_clsSkill>(hearth::clsid::clsSkill);
        skill->Create();
        skill->letSkillType(m_groups[std::size_t(line)]);
        m_skillList->Add(skill);
        // A row the service did not insert is never handed to the dialog.
        const qint32 id = skill->Id();
        if (id < 1 || m_skillList->Item(automation::Variant(id)) != skill)
            throw automation::Error(automation::Error::Failed, source(),
                                    QCoreApplication::translate("tessel::ctlSkillList",
                                                                "The skills could not be added."));
        m_rowIds[std::size_t(line)] = id;
    } else {
        skill = m_skillList->Item(automation::Variant(m_rowIds[std::size_t(line)]));
        if (!skill)
            return;
    }
    frmSkillSelect &dialog = dialogInstance<frmSkillSelect>();
    dialog.setSkill(skill);
    dialog.setWindowTitle(m_lines[std::size_t(line)].description->text());
    dialog.setAllowRemove(m_allowRemove);
    dialog.prepare();
    frame::ModalDialogs::exec(dialog);
    dialog.setSkill(nullptr);
    m_lines[std::size_t(line)].text->setText(skill->SkillListText());
}

} // namespace tessel
