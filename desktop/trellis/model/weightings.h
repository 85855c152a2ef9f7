#pragma once

#include <QList>

namespace trellis {

// The figures of the template's weightings, apart from the grid that shows
// them: the groups' weightings in per cent must add up to exactly 100 for
// the template to be usable.
class Weightings
{
public:
    static constexpr qint32 Lowest = 1;
    static constexpr qint32 Highest = 100;
    static constexpr qint32 Whole = 100;

    enum class BarColour { Red, Blue };

    // n groups: 100 div n each, the last also the rest (3 groups: 33, 33, 34).
    static QList<qint32> AutoBalance(qsizetype groups);
    // The up/down control's range.
    static qint32 Clamp(qint32 value);
    static qint32 Total(const QList<qint32> &weightings);
    // OK writes the weightings only when they make a whole.
    static bool IsWhole(const QList<qint32> &weightings) { return Total(weightings) == Whole; }

    // A group's bar: red below 11 or above 90, blue between; the total's
    // bar blue only at exactly 100.
    static BarColour GroupColour(qint32 value);
    static BarColour TotalColour(qint32 total);
    // Cell width × value / 100, to the nearest whole pixel.
    static int BarWidth(int cellWidth, qint32 value);
};

} // namespace trellis
