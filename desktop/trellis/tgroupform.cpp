#include "desktop/trellis/tgroupform.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/trellis/pooltext.h"
#include "desktop/trellis/tgrporderform.h"
#include "desktop/trellis/tquestionform.h"
#include "services/quarry/core/identifiers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trellis {

using automation::Object;
using automation::Variant;

namespace {

// Both lists show the question's text and keep its text and line ids.
enum Column { TitleColumn, SourceColumn, LineColumn };

QTreeWidget *questionList(QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Question"), QStringLiteral("Source"), QStringLiteral("Line")});
    list->setColumnHidden(SourceColumn, true);
    list->setColumnHidden(LineColumn, true);
    list->setHeaderHidden(true);
    return list;
}

} // namespace

TGroupForm::TGroupForm(ProgramLists &lists, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_available(questionList(this)), m_attached(questionList(this)),
      m_questionDialog(new TQuestionForm(lists, this)), m_orderDialog(new TGrpOrderForm(this))
{
    setObjectName(QStringLiteral("GroupForm"));
    const auto makeButton = [this](const char *caption) {
        auto *b = new QPushButton(QString::fromLatin1(caption), this);
        m_buttons << b;
        return b;
    };
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Available Questions:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Currently Attached Questions:"), this), 0, 2);
    layout->addWidget(m_available, 1, 0);
    layout->addWidget(m_attached, 1, 2);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (const char *caption : {"&Attach", "&Remove", "&Delete"})
        middle->addWidget(makeButton(caption));
    middle->addStretch();
    layout->addLayout(middle, 1, 1);
    auto *lineButtons = new QHBoxLayout;
    for (const char *caption : {"&New", "&Edit", "Set &Order"})
        lineButtons->addWidget(makeButton(caption));
    lineButtons->addStretch();
    layout->addLayout(lineButtons, 2, 2);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    for (const char *caption : {"&OK", "&Cancel"})
        closing->addWidget(makeButton(caption));
    layout->addLayout(closing, 3, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    const auto on = [this](const char *caption, auto f) {
        connect(button(QString::fromLatin1(caption)), &QPushButton::clicked, this, frame::ErrorHandler::handled(f));
    };
    on("&Attach", [this] { attachQuestion(); });
    on("&Remove", [this] { removeQuestion(); });
    on("&Delete", [this] { deleteQuestion(); });
    on("&New", [this] { newQuestion(); });
    on("&Edit", [this] { editQuestion(); });
    on("Set &Order", [this] { setOrder(); });
    button(QStringLiteral("&OK"))->setDefault(true);
    connect(button(QStringLiteral("&OK")), &QPushButton::clicked, this, &QDialog::accept);
    connect(button(QStringLiteral("&Cancel")), &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 360);
}

QPushButton *TGroupForm::button(const QString &caption) const
{
    for (QPushButton *b : m_buttons) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

int TGroupForm::showFor(const Object &templateLines, qint32 groupLine, qint32 recordId)
{
    m_groupLine = groupLine;
    m_recordId = recordId;
    const Variant group = templateLines.call("ItemWithId", {groupLine});
    if (group.isNothing())
        return QDialog::Rejected;
    m_title = Object(group).get("Title").toString();
    setWindowTitle(captionFor(m_title));
    m_questions = Object(Object(group).get("AppraisalDetailList"));
    refreshBoth();
    return frame::ModalDialogs::exec(*this);
}

QString TGroupForm::questionTitle(const Object &line) const
{
    return poolText(m_lists.textPools[1], line);
}

void TGroupForm::RefreshAttachedQuestions()
{
    m_attached->clear();
    m_attachedSources.clear();
    const qint32 count = m_questions.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const Object line(m_questions.call("ItemWithIndex", {i}));
        const qint32 source = line.get("Source").toInt32();
        m_attachedSources.insert(source);
        new QTreeWidgetItem(m_attached,
                            {questionTitle(line), QString::number(source), QString::number(line.get("ID").toInt32())});
    }
}

void TGroupForm::RefreshAvailableQuestions()
{
    m_available->clear();
    const Object &pool = m_lists.questionPool;
    const qint32 count = pool.get("Count").toInt32();
    QSet<qint32> seen;
    for (qint16 i = 1; i <= count; ++i) {
        const Object line(pool.call("ItemWithIndex", {i}));
        const qint32 source = line.get("Source").toInt32();
        // A text several templates use is offered once.
        const bool shown = seen.contains(source) || m_attachedSources.contains(source);
        seen.insert(source);
        if (shown)
            continue;
        new QTreeWidgetItem(m_available,
                            {questionTitle(line), QString::number(source), QString::number(line.get("ID").toInt32())});
    }
}

void TGroupForm::refreshBoth()
{
    RefreshAttachedQuestions();
    RefreshAvailableQuestions();
}

qint32 TGroupForm::selectedLine(const QTreeWidget *list)
{
    const QTreeWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text(LineColumn).toInt() : 0;
}

void TGroupForm::attachQuestion()
{
    const qint32 id = selectedLine(m_available);
    if (id == 0 || m_questions.isNothing())
        return;
    if (m_questions.get("Count").toInt32() >= MaxQuestions) {
        frame::MessageRequest request;
        request.icon = frame::MessageIcon::None;
        request.text = FiveAttached;
        frame::MessageBoxes::show(request, this);
        return;
    }
    const Variant found = m_lists.questionPool.call("ItemWithId", {id});
    if (found.isNothing())
        return;
    const Object offered(found);
    const auto newLine = [this](const Variant &source, const Variant &ordering, const Variant &parent) {
        const Object line = Object::create(quarry::clsid::clsAppraisalDetail);
        line.call("Create");
        line.let("Parent", parent);
        line.let("Source", source);
        line.let("Ordering", ordering);
        line.let("Appraisal", m_recordId);
        line.let("Weighting", 0);
        return line;
    };
    // The text is shared; the line and its level lines are the group's own.
    const Object question = newLine(offered.get("Source"), 0, m_groupLine);
    m_questions.call("Add", {question});
    const Object levels(offered.get("AppraisalDetailList"));
    const Object copies(question.get("AppraisalDetailList"));
    const qint32 count = levels.get("Count").toInt32();
    for (qint16 i = 1; i <= count; ++i) {
        const Object level(levels.call("ItemWithIndex", {i}));
        copies.call("Add", {newLine(level.get("Source"), level.get("Ordering"), question.get("ID"))});
    }
    refreshBoth();
}

void TGroupForm::removeQuestion()
{
    const qint32 id = selectedLine(m_attached);
    if (id == 0)
        return;
    const Variant line = m_questions.call("ItemWithId", {id});
    if (line.isNothing())
        return;
    m_questions.call("Remove", {line});
    // A question that leaves its last template stays on offer: the pools
    // are read again so that it shows among the available ones at once.
    m_lists.ReloadGroupPools();
    refreshBoth();
}

void TGroupForm::deleteQuestion()
{
    const qint32 id = selectedLine(m_available);
    if (id == 0)
        return;
    const Variant found = m_lists.questionPool.call("ItemWithId", {id});
    if (found.isNothing())
        return;
    // The offered line may be another template's question: ask, naming it.
    const Object line(found);
    if (!frame::MessageBoxes::confirm(QStringLiteral("Are you sure you want to delete ") + questionTitle(line)
                                          + QStringLiteral(" (") + line.get("AppraisalText").toString()
                                          + QStringLiteral(") ?"),
                                      this))
        return;
    m_lists.questionPool.call("Remove", {found});
    refreshBoth();
}

void TGroupForm::newQuestion()
{
    if (m_questions.isNothing() || m_questions.get("Count").toInt32() >= MaxQuestions)
        return;
    m_questionDialog->showNew(m_questions, m_groupLine, m_recordId);
    RefreshAttachedQuestions();
}

void TGroupForm::editQuestion()
{
    const qint32 id = selectedLine(m_attached);
    if (id == 0)
        return;
    const Variant found = m_questions.call("ItemWithId", {id});
    if (found.isNothing())
        return;
    const Object line(found);
    const Variant source = line.get("Source");
    // Only "&OK" writes: the text may be shared with other templates.
    if (m_questionDialog->showEdit(line, m_recordId) == QDialog::Accepted) {
        const Variant text = m_lists.textPools[1].call("ItemWithId", {source});
        if (!text.isNothing())
            Object(text).let("Title", m_questionDialog->questionText());
    }
    RefreshAttachedQuestions();
}

void TGroupForm::setOrder()
{
    if (m_questions.isNothing())
        return;
    m_orderDialog->showFor(m_questions, QStringLiteral("Question Ordering: [") + m_title + u']',
                           QStringLiteral("Attached Question Items:"), m_lists.textPools[1]);
    RefreshAttachedQuestions();
}

} // namespace trellis
