#pragma once

#include "desktop/trellis/model/competencyitem.h"

#include <QString>

#include <vector>

namespace trellis {

// The appraisal while it is rated: its title and its competencies, as many
// as the template has sections, fixed when it is made.
class TAppraisal
{
public:
    static inline const QString IndexBelowOne = QStringLiteral("Index cannot be < 1 !");
    static inline const QString IndexAboveCount = QStringLiteral("Not that number of competencies !");

    TAppraisal(const QString &title, int count);

    QString title;

    int count() const { return static_cast<int>(m_competencies.size()); }
    // The competency at a position from 1, or none with the error text set.
    TCompetencyItem *item(int index);
    QString lastError() const { return m_lastError; }

    // Both totals recomputed from every competency.
    qint32 totalScore();
    qint32 totalMaximum();

private:
    void recompute();

    std::vector<TCompetencyItem> m_competencies;
    qint32 m_totalScore = 0;
    qint32 m_totalMaximum = 0;
    QString m_lastError;
};

} // namespace trellis
