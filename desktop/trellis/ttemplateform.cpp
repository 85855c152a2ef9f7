#include "desktop/trellis/ttemplateform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/messaging/windowreceiver.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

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
      m_totalLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TemplateForm"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Attached Competency Groups:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Available Competency Groups:"), this), 0, 1);
    layout->addWidget(m_attached, 1, 0);
    layout->addWidget(m_available, 1, 1);
    layout->addWidget(m_totalLabel, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    for (const auto &[caption, hint] : Buttons) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        b->setToolTip(QString::fromLatin1(hint));
        buttons->addWidget(b);
        m_buttons << b;
    }
    layout->addLayout(buttons, 3, 0, 1, 2);
    connect(button(QStringLiteral("&OK")), &QPushButton::clicked, this, ErrorHandler::handled([this] { okClicked(); }));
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
    for (qint16 i = 1; i <= count; ++i) {
        const Object group(pool.call("ItemWithIndex", {i}));
        if (group.get("Appraisal").toInt32() == m_recordId)
            continue;
        new QTreeWidgetItem(m_available, {group.get("Title").toString(), QString::number(group.get("Source").toInt32()),
                                          QString::number(group.get("Id").toInt32()),
                                          u'(' + group.get("AppraisalText").toString() + u')'});
    }
}

void TTemplateForm::RefreshGroupLists()
{
    RefreshAttachedGroups();
    RefreshAvailableGroups();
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
