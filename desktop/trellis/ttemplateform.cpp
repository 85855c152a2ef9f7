#include "desktop/trellis/ttemplateform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/trellis/pooltext.h"
#include "desktop/trellis/tgroupform.h"
#include "desktop/trellis/tgrporderform.h"
#include "desktop/trellis/tnewtemplateform.h"
#include "desktop/trellis/tweightingsform.h"
#include "services/quarry/core/identifiers.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <stdexcept>

namespace trellis {

using automation::Object;
using frame::ErrorHandler;
using frame::MessageBoxes;

namespace {

// Columns of the two group lists; the ids are kept in hidden columns.
enum AttachedColumn { AttachedTitle, AttachedWeight, AttachedSource, AttachedLine };
enum AvailableColumn { AvailableTitle, AvailableSource, AvailableLine, AvailableAppraisal };

const char *const Buttons[][2] = {
    {"&New", "Add a new competency group"},
    {"&Remove", "Remove selected group from template"},
    {"&Attach", "Attach selected competency group to current template"},
    {"&Weightings", "Maintain weightings"},
    {"&Questions", "Maintain group questions"},
    {"&Delete", ""},
    {"&Set Order", ""},
    {"&OK", "Exit program"},
};

QTreeWidget *groupList(const QStringList &headers, QList<int> hidden, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    for (int column : hidden)
        list->setColumnHidden(column, true);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    return list;
}

} // namespace

TTemplateForm::TTemplateForm(const CommandLine &line, ProgramLists &lists, QWidget *parent)
    : QWidget(parent), m_lists(lists),
      m_attached(groupList({QStringLiteral("Competency Name"), QStringLiteral("Weight"), QStringLiteral("Source"),
                            QStringLiteral("Line")},
                           {AttachedSource, AttachedLine}, this)),
      m_available(groupList({QStringLiteral("Competency Name"), QStringLiteral("Source"), QStringLiteral("Line"),
                             QStringLiteral("Appraisal")},
                            {AvailableSource, AvailableLine}, this)),
      m_totalLabel(new QLabel(this)), m_panelTitle(new QLabel(this)), m_nameDialog(new TNewTemplateForm(this)),
      m_weightingsDialog(new TWeightingsForm(this)), m_orderDialog(new TGrpOrderForm(this)),
      m_groupDialog(new TGroupForm(lists, this))
{
    setObjectName(QStringLiteral("TemplateForm"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Attached Competency Groups:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Available Competency Groups:"), this), 0, 1);
    layout->addWidget(m_attached, 1, 0);
    layout->addWidget(m_available, 1, 1);
    auto *panel = new QVBoxLayout;
    QFont bold = m_panelTitle->font();
    bold.setBold(true);
    m_panelTitle->setFont(bold);
    panel->addWidget(m_panelTitle);
    for (int i = 0; i < 5; ++i) {
        m_panelQuestions << new QLabel(this);
        panel->addWidget(m_panelQuestions.last());
    }
    layout->addLayout(panel, 2, 0, 1, 2);
    layout->addWidget(m_totalLabel, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (const auto &[caption, hint] : Buttons) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setToolTip(QString::fromLatin1(hint));
        buttons->addWidget(b);
        m_buttons << b;
    }
    layout->addLayout(buttons, 4, 0, 1, 2);
    const auto on = [this](const char *caption, auto f) {
        connect(button(QString::fromLatin1(caption)), &QPushButton::clicked, this, ErrorHandler::handled(f));
    };
    on("&OK", [this] { okClicked(); });
    on("&New", [this] { newGroup(); });
    on("&Attach", [this] { attachGroup(); });
    on("&Remove", [this] { removeGroup(); });
    on("&Delete", [this] { deleteGroup(); });
    on("&Weightings", [this] { editWeightings(); });
    on("&Set Order", [this] { setOrder(); });
    on("&Questions", [this] { editQuestions(); });
    connect(m_attached, &QTreeWidget::itemClicked, this, ErrorHandler::handled([this] {
                const qint32 id = selectedLine(m_attached, AttachedLine);
                if (id != 0 && !m_appraisal.isNothing())
                    showGroup(Object(lines().call("ItemWithId", {id})));
            }));
    connect(m_available, &QTreeWidget::itemClicked, this, ErrorHandler::handled([this] {
                const qint32 id = selectedLine(m_available, AvailableLine);
                if (id != 0)
                    showGroup(Object(m_lists.sectionPool.call("ItemWithId", {id})));
            }));
    resize(640, 420);
    create(line);
}

TTemplateForm::~TTemplateForm()
{
    frame::SendToNavigator(frame::WM_APPRAISALS_CHANGED);
}

QPushButton *TTemplateForm::button(const QString &caption) const
{
    for (QPushButton *b : m_buttons) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

void TTemplateForm::create(const CommandLine &line)
{
    if (line.words.size() < 2) {
        frame::MessageRequest request;
        request.icon = frame::MessageIcon::None;
        request.text = NoTemplateId;
        MessageBoxes::show(request, this);
        return;
    }
    qint32 party = 0;
    QString error;
    if (!line.convertIds(m_recordId, party, error))
        throw std::runtime_error(error.toStdString());
    m_attached->clear();
    m_appraisal = Object(m_lists.appraisalList.call("ItemWithId", {m_recordId}));
    if (m_appraisal.isNothing()) {
        MessageBoxes::information(NoSuchTemplate, this);
        setWindowTitle(captionFor(QStringLiteral("-EMPTY-")));
        return;
    }
    setWindowTitle(captionFor(m_appraisal.get("Title").toString()));
    RefreshGroupLists();
    if (m_appraisal.get("ReadOnly").toBool()) {
        setWindowTitle(windowTitle() + QStringLiteral(" READ ONLY "));
        for (QPushButton *b : m_buttons) {
            if (b->text() != QStringLiteral("&OK"))
                b->setEnabled(false);
        }
    }
}

void TTemplateForm::RefreshAttachedGroups()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_attached->clear();
    const Object lines(m_appraisal.get("AppraisalDetailList"));
    const qint32 count = lines.get("Count").toInt32();
    for (const char *caption : {"&Set Order", "&Weightings", "&Remove", "&Questions"})
        button(QString::fromLatin1(caption))->setEnabled(count > 0);
    m_total = 0;
    for (qint16 i = 1; i <= count; ++i) {
        const Object group(lines.call("ItemWithIndex", {i}));
        const qint32 weighting = group.get("Weighting").toInt32();
        m_total += weighting;
        new QTreeWidgetItem(m_attached, {group.get("Title").toString(), QString::number(weighting),
                                         QString::number(group.get("Source").toInt32()),
                                         QString::number(group.get("Id").toInt32())});
    }
    m_totalLabel->setText(QStringLiteral("Total weighting for this template: ") + QString::number(m_total) + u'%');
    QApplication::restoreOverrideCursor();
}

void TTemplateForm::RefreshAvailableGroups()
{
    m_available->clear();
    const Object &pool = m_lists.sectionPool;
    const qint32 count = pool.get("Count").toInt32();
    // Rows go into the list at once: one insertion, not one per group.
    QList<QTreeWidgetItem *> rows;
    rows.reserve(count);
    QHash<qint32, QString> titles;
    for (qint16 i = 1; i <= count; ++i) {
        const Object group(pool.call("ItemWithIndex", {i}));
        const qint32 appraisal = group.get("Appraisal").toInt32();
        if (appraisal == m_recordId)
            continue;
        rows << new QTreeWidgetItem(QStringList{group.get("Title").toString(),
                                                QString::number(group.get("Source").toInt32()),
                                                QString::number(group.get("Id").toInt32()),
                                                u'(' + templateTitle(group, appraisal, titles) + u')'});
    }
    m_available->addTopLevelItems(rows);
}

QString TTemplateForm::templateTitle(const Object &group, qint32 appraisal, QHash<qint32, QString> &titles) const
{
    const auto known = titles.constFind(appraisal);
    if (known != titles.constEnd())
        return *known;
    // The program holds every template: their titles are here without a
    // query per offered group. A template made after the load is asked by
    // the line.
    QString title;
    const automation::Variant found = appraisal > 0 ? m_lists.appraisalList.call("ItemWithId", {appraisal})
                                                    : automation::Variant();
    if (appraisal > 0 && !found.isNothing())
        title = Object(found).get("Title").toString();
    else
        title = group.get("AppraisalText").toString();
    titles.insert(appraisal, title);
    return title;
}

void TTemplateForm::RefreshGroupLists()
{
    RefreshAttachedGroups();
    RefreshAvailableGroups();
}

Object TTemplateForm::lines() const
{
    return Object(m_appraisal.get("AppraisalDetailList"));
}

qint32 TTemplateForm::selectedLine(const QTreeWidget *list, int column)
{
    const QTreeWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text(column).toInt() : 0;
}

void TTemplateForm::newGroup()
{
    if (m_appraisal.isNothing())
        return;
    const QString name = m_nameDialog->askName(NewGroupCaption, NewGroupPrompt);
    if (name.isEmpty())
        return;
    const Object text = Object::create(quarry::clsid::clsAppraisalSource);
    text.call("Create");
    text.let("SourceType", 1);
    text.let("Title", name);
    m_lists.textPools[0].call("Add", {text});
    const Object line = Object::create(quarry::clsid::clsAppraisalDetail);
    line.call("Create");
    line.let("Appraisal", m_recordId);
    line.let("Source", text.get("ID"));
    line.let("Ordering", 0);
    line.let("Weighting", NewGroupWeighting);
    lines().call("Add", {line});
    RefreshGroupLists();
}

void TTemplateForm::attachGroup()
{
    const qint32 id = selectedLine(m_available, AvailableLine);
    if (id == 0 || m_appraisal.isNothing())
        return;
    const automation::Variant group = m_lists.sectionPool.call("ItemWithId", {id});
    if (group.isNothing())
        return;
    // A copy, with its questions and level texts: the pool's group stays.
    lines().call("Attach", {group});
    RefreshGroupLists();
}

void TTemplateForm::removeGroup()
{
    const qint32 id = selectedLine(m_attached, AttachedLine);
    if (id == 0)
        return;
    const Object attached = lines();
    const automation::Variant group = attached.call("ItemWithId", {id});
    if (group.isNothing())
        return;
    attached.call("Remove", {group});
    m_lists.ReloadGroupPools();
    RefreshGroupLists();
}

void TTemplateForm::deleteGroup()
{
    const qint32 id = selectedLine(m_available, AvailableLine);
    if (id == 0)
        return;
    const automation::Variant found = m_lists.sectionPool.call("ItemWithId", {id});
    if (found.isNothing())
        return;
    // The group may belong to another template: one click must not take it.
    const Object group(found);
    if (!MessageBoxes::confirm(QStringLiteral("Are you sure you want to delete ") + group.get("Title").toString()
                                   + QStringLiteral(" (") + group.get("AppraisalText").toString()
                                   + QStringLiteral(") ?"),
                               this))
        return;
    m_lists.sectionPool.call("Remove", {found});
    m_lists.ReloadGroupPools();
    RefreshAvailableGroups();
}

void TTemplateForm::editWeightings()
{
    if (m_appraisal.isNothing())
        return;
    m_weightingsDialog->showFor(lines());
    RefreshAttachedGroups();
}

void TTemplateForm::setOrder()
{
    if (m_appraisal.isNothing())
        return;
    m_orderDialog->showFor(lines(),
                           QStringLiteral("Competency Ordering: [") + m_appraisal.get("Title").toString() + u']',
                           QStringLiteral("Attached Competency Groups:"));
    RefreshAttachedGroups();
}

void TTemplateForm::editQuestions()
{
    const qint32 id = selectedLine(m_attached, AttachedLine);
    if (id == 0 || m_appraisal.isNothing())
        return;
    m_groupDialog->showFor(lines(), id, m_recordId);
}

void TTemplateForm::showGroup(const Object &group)
{
    m_panelTitle->clear();
    for (QLabel *label : m_panelQuestions)
        label->clear();
    if (group.isNothing())
        return;
    m_panelTitle->setText(group.get("Title").toString());
    const Object questions(group.get("AppraisalDetailList"));
    const qint32 count = std::min<qint32>(questions.get("Count").toInt32(), qint32(m_panelQuestions.size()));
    for (qint16 i = 1; i <= count; ++i)
        m_panelQuestions[i - 1]->setText(poolText(m_lists.textPools[1], Object(questions.call("ItemWithIndex", {i}))));
}

void TTemplateForm::okClicked()
{
    if (m_total == 100) {
        close();
        return;
    }
    MessageBoxes::warning(NotAWhole, this);
}

} // namespace trellis
