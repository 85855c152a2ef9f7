#pragma once

#include "desktop/trellis/model/competencyitem.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace trellis {

// "CompetencyRating": one competency's questions, each with a slide bar
// from 0 ("n/a") to 5. A move rates the question at once; the score and
// the narrative under the bars follow every move.
class TCompetencyRating : public QDialog
{
    Q_OBJECT
public:
    explicit TCompetencyRating(QWidget *parent = nullptr);

    // Shows the dialog modally for the competency; onRated hears every
    // rating given.
    void rate(TCompetencyItem &competency, const PronounInputs &pronouns, std::function<void()> onRated = {});

    QLabel *titleLabel() const { return m_title; }
    QLabel *questionLabel(int n) const { return m_questions[std::size_t(n - 1)]; }
    QSlider *bar(int n) const { return m_bars[std::size_t(n - 1)]; }
    QLabel *scoreLabel() const { return m_score; }
    QPlainTextEdit *narrative() const { return m_narrative; }
    QPushButton *okButton() const { return m_ok; }

private:
    // The labels emptied and the bars hidden, then a label and a bar shown
    // for each question of the competency.
    void activate();
    void showFigures();

    TCompetencyItem *m_competency = nullptr;
    PronounInputs m_pronouns;
    std::function<void()> m_onRated;
    bool m_filling = false;
    QLabel *m_title;
    std::array<QLabel *, TCompetencyItem::QuestionSlots> m_questions{};
    std::array<QSlider *, TCompetencyItem::QuestionSlots> m_bars{};
    QLabel *m_score;
    QPlainTextEdit *m_narrative;
    QPushButton *m_ok;
};

} // namespace trellis
