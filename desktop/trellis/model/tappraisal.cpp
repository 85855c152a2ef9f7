#include "desktop/trellis/model/tappraisal.h"

#include <algorithm>

namespace trellis {

TAppraisal::TAppraisal(const QString &title, int count)
    : title(title), m_competencies(static_cast<std::size_t>(std::max(count, 0)))
{}

TCompetencyItem *TAppraisal::item(int index)
{
    if (index < 1) {
        m_lastError = IndexBelowOne;
        return nullptr;
    }
    if (index > count()) {
        m_lastError = IndexAboveCount;
        return nullptr;
    }
    return &m_competencies[static_cast<std::size_t>(index - 1)];
}

void TAppraisal::recompute()
{
    m_totalScore = 0;
    m_totalMaximum = 0;
    for (TCompetencyItem &competency : m_competencies) {
        m_totalScore += competency.CompetencyScore();
        m_totalMaximum += competency.maximum();
    }
}

qint32 TAppraisal::totalScore()
{
    recompute();
    return m_totalScore;
}

qint32 TAppraisal::totalMaximum()
{
    recompute();
    return m_totalMaximum;
}

} // namespace trellis
