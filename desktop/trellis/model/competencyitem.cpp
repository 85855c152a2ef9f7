#include "desktop/trellis/model/competencyitem.h"

namespace trellis {

void TCompetencyItem::recompute()
{
    m_score = 0;
    m_maximum = 0;
    for (const TQuestionItem &question : questions) {
        m_score += question.rating();
        if (question.rating() > 0)
            m_maximum += TQuestionItem::MaximumRating;
    }
}

qint32 TCompetencyItem::CompetencyScore()
{
    recompute();
    return m_score;
}

qint32 TCompetencyItem::CompetencyMaximum()
{
    recompute();
    return m_maximum;
}

QString TCompetencyItem::CompetencyScoreText()
{
    recompute();
    if (m_score == 0)
        return {};
    // A score above 0 means a rated question, so the maximum is above 0.
    return QString::asprintf("%1d/%1d  %2.2f/100", m_score, m_maximum, m_score * (100.0 / m_maximum));
}

QString TCompetencyItem::BuildNarrative(const PronounInputs &inputs) const
{
    const auto ratingAt = [this](int position) { return questions[static_cast<std::size_t>(position - 1)].rating(); };
    QString result;
    for (int i = 1; i <= QuestionSlots; ++i) {
        QString text = questions[static_cast<std::size_t>(i - 1)].levelText();
        if (text.isEmpty())
            continue;
        if (!result.isEmpty()) {
            if (i == 2) {
                const qint32 first = ratingAt(1);
                const qint32 second = ratingAt(2);
                result += first < second   ? QStringLiteral(", however")
                          : first > second ? QStringLiteral(", but")
                                           : QStringLiteral(" and");
                text = LowerAsciiLetters(text);
            } else if (i == 3) {
                result += QLatin1Char('.');
            } else if (i == 4) {
                const qint32 third = ratingAt(3);
                const qint32 fourth = ratingAt(4);
                result += third < fourth   ? QStringLiteral(", though")
                          : third > fourth ? QStringLiteral(", moreover")
                                           : QStringLiteral(", additionally");
                text = LowerAsciiLetters(text);
            } else if (i == 5) {
                result += QStringLiteral(" and,");
                text = LowerAsciiLetters(text);
            }
            result += QLatin1Char(' ');
        }
        result += text;
    }
    qsizetype end = result.size();
    while (end > 0 && result[end - 1] <= QLatin1Char(' '))
        --end;
    result.truncate(end);
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('.')))
        result += QLatin1Char('.');
    return SubstitutePronouns(result, inputs);
}

} // namespace trellis
