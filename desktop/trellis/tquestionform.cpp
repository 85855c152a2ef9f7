#include "desktop/trellis/tquestionform.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/trellis/pooltext.h"
#include "services/quarry/core/identifiers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace trellis {

using automation::Object;

namespace {

// The kinds of text row, as the pools are numbered.
constexpr int QuestionKind = 2;
constexpr int LevelKind = 3;

} // namespace

TQuestionForm::TQuestionForm(ProgramLists &lists, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_question(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("QuestionForm"));
    setWindowTitle(Caption);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Question:"), this));
    layout->addWidget(m_question);
    auto *levels = new QGroupBox(QStringLiteral("Auto-Texts"), this);
    auto *grid = new QGridLayout(levels);
    for (int k = 1; k <= Levels; ++k) {
        auto *box = new QLineEdit(levels);
        box->setObjectName(QStringLiteral("Level%1").arg(k));
        grid->addWidget(new QLabel(QStringLiteral("%1.").arg(k), levels), k - 1, 0);
        grid->addWidget(box, k - 1, 1);
        m_levels << box;
    }
    layout->addWidget(levels);
    auto *help = new QGridLayout;
    help->addWidget(new QLabel(QStringLiteral("Embed Keys:"), this), 0, 0);
    help->addWidget(new QLabel(QStringLiteral("#N = Name, #G = His/Her, #H = He/She, #P = Him/Her."), this), 0, 1);
    help->addWidget(new QLabel(QStringLiteral("Example:"), this), 1, 0);
    help->addWidget(new QLabel(QStringLiteral("#N is a very good worker."), this), 1, 1);
    help->setColumnStretch(1, 1);
    layout->addLayout(help);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    // Tab goes down the boxes in order, then to the buttons.
    QList<QWidget *> order{m_question};
    for (QLineEdit *box : m_levels)
        order << box;
    order << m_ok << m_cancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { accept(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 330);
}

QString TQuestionForm::questionText() const
{
    return m_question->text();
}

int TQuestionForm::showNew(const Object &groupQuestions, qint32 groupLine, qint32 recordId)
{
    m_mode = Mode::New;
    m_groupQuestions = groupQuestions;
    m_groupLine = groupLine;
    m_recordId = recordId;
    m_questionLine = Object();
    return activate();
}

int TQuestionForm::showEdit(const Object &questionLine, qint32 recordId)
{
    m_mode = Mode::Edit;
    m_groupQuestions = Object();
    m_questionLine = questionLine;
    m_recordId = recordId;
    return activate();
}

int TQuestionForm::activate()
{
    m_question->clear();
    for (QLineEdit *box : m_levels)
        box->clear();
    if (m_mode == Mode::Edit) {
        // Read from the pools, which hold what an earlier edit of this run
        // wrote: the lines still know the texts they first read.
        m_question->setText(poolText(m_lists.textPools[QuestionKind - 1], m_questionLine));
        const Object levels(m_questionLine.get("AppraisalDetailList"));
        const qint32 count = std::min<qint32>(levels.get("Count").toInt32(), Levels);
        for (qint16 k = 1; k <= count; ++k)
            m_levels[k - 1]->setText(
                poolText(m_lists.textPools[LevelKind - 1], Object(levels.call("ItemWithIndex", {k}))));
    }
    m_question->setFocus();
    return frame::ModalDialogs::exec(*this);
}

void TQuestionForm::accept()
{
    // An edit is refused the same way: the service keeps a stored text that
    // an empty one would replace, and the lists would show the empty one.
    if (questionText().isEmpty()) {
        frame::MessageBoxes::ask(NoQuestion, {frame::MessageButton::Ok}, this);
        return;
    }
    if (m_mode == Mode::New)
        addQuestion();
    else
        SaveQuestionLevels();
    QDialog::accept();
}

Object TQuestionForm::addLine(const Object &lines, int kind, const QString &text, qint32 parent, qint32 ordering)
{
    const Object row = Object::create(quarry::clsid::clsAppraisalSource);
    row.call("Create");
    row.let("SourceType", kind);
    row.let("Title", text);
    m_lists.textPools[std::size_t(kind - 1)].call("Add", {row});
    const Object line = Object::create(quarry::clsid::clsAppraisalDetail);
    line.call("Create");
    line.let("Appraisal", m_recordId);
    line.let("Source", row.get("ID"));
    line.let("Parent", parent);
    line.let("Ordering", ordering);
    line.let("Weighting", 0);
    lines.call("Add", {line});
    return line;
}

void TQuestionForm::addQuestion()
{
    const Object question = addLine(m_groupQuestions, QuestionKind, questionText(), m_groupLine, 0);
    const Object levels(question.get("AppraisalDetailList"));
    const qint32 id = question.get("ID").toInt32();
    for (int k = 1; k <= Levels; ++k)
        addLine(levels, LevelKind, m_levels[k - 1]->text(), id, k);
}

void TQuestionForm::SaveQuestionLevels()
{
    const Object levels(m_questionLine.get("AppraisalDetailList"));
    const qint32 count = levels.get("Count").toInt32();
    const qint32 id = m_questionLine.get("ID").toInt32();
    const Object &pool = m_lists.textPools[LevelKind - 1];
    for (qint16 k = 1; k <= Levels; ++k) {
        const QString text = m_levels[k - 1]->text();
        if (k > count) {
            // A question made elsewhere with fewer levels gets the rest
            // here, so that what was typed into their boxes is kept.
            addLine(levels, LevelKind, text, id, k);
            continue;
        }
        const Object level(levels.call("ItemWithIndex", {k}));
        const automation::Variant row = pool.call("ItemWithId", {level.get("Source")});
        if (!row.isNothing())
            Object(row).let("Title", text);
    }
}

} // namespace trellis
