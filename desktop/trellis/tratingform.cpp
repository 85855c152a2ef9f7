#include "desktop/trellis/tratingform.h"

#include "desktop/frame/dialogs/modaldialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace trellis {

TCompetencyRating::TCompetencyRating(QWidget *parent)
    : QDialog(parent), m_title(new QLabel(this)), m_score(new QLabel(this)), m_narrative(new QPlainTextEdit(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this))
{
    setObjectName(QStringLiteral("CompetencyRating"));
    setWindowTitle(QStringLiteral("CompetencyRating"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setObjectName(QStringLiteral("lblCompetency"));
    m_score->setObjectName(QStringLiteral("lblScore"));
    m_narrative->setObjectName(QStringLiteral("memNarrative"));
    m_narrative->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    auto *grid = new QGridLayout;
    // The captions over the bars: a position per rating.
    auto *captions = new QHBoxLayout;
    for (const char *caption : {"n/a", "1", "2", "3", "4", "5"}) {
        auto *label = new QLabel(QString::fromLatin1(caption), this);
        label->setAlignment(Qt::AlignCenter);
        captions->addWidget(label);
    }
    grid->addLayout(captions, 0, 1);
    for (int n = 1; n <= TCompetencyItem::QuestionSlots; ++n) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblQuestion%1").arg(n));
        label->setWordWrap(true);
        auto *bar = new QSlider(Qt::Horizontal, this);
        bar->setObjectName(QStringLiteral("TrackBar%1").arg(n));
        bar->setRange(0, TQuestionItem::MaximumRating);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        bar->setMinimumWidth(180);
        grid->addWidget(label, n, 0);
        grid->addWidget(bar, n, 1);
        m_questions[std::size_t(n - 1)] = label;
        m_bars[std::size_t(n - 1)] = bar;
        connect(bar, &QSlider::valueChanged, this, [this, n](int value) {
            if (m_filling || !m_competency)
                return;
            m_competency->questions[std::size_t(n - 1)].setRating(value);
            showFigures();
            if (m_onRated)
                m_onRated();
        });
    }
    grid->setColumnStretch(0, 1);
    layout->addLayout(grid);
    layout->addWidget(m_score);
    layout->addWidget(m_narrative);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 420);
}

void TCompetencyRating::activate()
{
    m_filling = true;
    for (int n = 1; n <= TCompetencyItem::QuestionSlots; ++n) {
        questionLabel(n)->clear();
        bar(n)->hide();
    }
    const int count = std::clamp(int(m_competency->questionCount), 0, TCompetencyItem::QuestionSlots);
    for (int n = 1; n <= count; ++n) {
        const TQuestionItem &question = m_competency->questions[std::size_t(n - 1)];
        questionLabel(n)->setText(question.title);
        bar(n)->setValue(question.rating());
        bar(n)->show();
    }
    m_title->setText(m_competency->title);
    m_filling = false;
    showFigures();
}

void TCompetencyRating::showFigures()
{
    m_score->setText(m_competency->CompetencyScoreText());
    m_narrative->setPlainText(m_competency->BuildNarrative(m_pronouns));
}

void TCompetencyRating::rate(TCompetencyItem &competency, const PronounInputs &pronouns, std::function<void()> onRated)
{
    m_competency = &competency;
    m_pronouns = pronouns;
    m_onRated = std::move(onRated);
    activate();
    frame::ModalDialogs::exec(*this);
    m_onRated = {};
    m_competency = nullptr;
}

} // namespace trellis
