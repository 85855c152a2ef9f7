#include "desktop/trellis/model/weightings.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace trellis {

QList<qint32> Weightings::AutoBalance(qsizetype groups)
{
    if (groups < 1)
        return {};
    const qint32 share = Whole / qint32(groups);
    QList<qint32> result(groups, share);
    result.last() += Whole - qint32(groups) * share;
    return result;
}

qint32 Weightings::Clamp(qint32 value)
{
    return std::clamp(value, Lowest, Highest);
}

qint32 Weightings::Total(const QList<qint32> &weightings)
{
    return std::accumulate(weightings.begin(), weightings.end(), qint32(0));
}

Weightings::BarColour Weightings::GroupColour(qint32 value)
{
    return value < 11 || value > 90 ? BarColour::Red : BarColour::Blue;
}

Weightings::BarColour Weightings::TotalColour(qint32 total)
{
    return total == Whole ? BarColour::Blue : BarColour::Red;
}

int Weightings::BarWidth(int cellWidth, qint32 value)
{
    return qRound(double(cellWidth) * value / 100.0);
}

} // namespace trellis
