#pragma once

#include "desktop/trellis/model/narrative.h"
#include "desktop/trellis/model/questionitem.h"

#include <QString>

#include <array>

namespace trellis {

// One competency of the appraisal (a section of its template): its
// weighting, up to five rated questions and the figures worked out of them.
class TCompetencyItem
{
public:
    static constexpr int QuestionSlots = 5;

    QString title;
    // The section's weighting in per cent.
    qint32 weighting = 0;
    // Questions in use, at most five; the slots beyond stay unrated.
    qint32 questionCount = 0;
    std::array<TQuestionItem, QuestionSlots> questions;

    // Recompute Score (the sum of the ratings) and Maximum (5 for every rated
    // question) over all five slots; each answers its own figure.
    qint32 CompetencyScore();
    qint32 CompetencyMaximum();
    qint32 score() const { return m_score; }
    qint32 maximum() const { return m_maximum; }

    // "7/10  70.00/100"; empty when nothing is scored.
    QString CompetencyScoreText();

    // One sentence for questions 1 and 2, one for 3 to 5, out of the level
    // texts of the ratings given, with the connectives chosen by how the
    // ratings compare and the tokens put in.
    QString BuildNarrative(const PronounInputs &inputs) const;

private:
    void recompute();

    qint32 m_score = 0;
    qint32 m_maximum = 0;
};

} // namespace trellis
