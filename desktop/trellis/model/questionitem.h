#pragma once

#include <QString>

#include <array>

namespace trellis {

// One question of a competency while it is rated: its text, the rating
// given (0 not rated, shown "n/a", to 5) and the five level texts, one per
// rating, that the narrative is written from.
class TQuestionItem
{
public:
    static constexpr int LevelCount = 5;
    static constexpr qint32 MaximumRating = 5;

    QString title;
    std::array<QString, LevelCount> levels;

    qint32 rating() const { return m_rating; }
    // Any value is taken: below 0 stores 0, above 5 stores 5.
    void setRating(qint32 value);
    // The level text of the current rating; empty when not rated.
    QString levelText() const;

private:
    qint32 m_rating = 0;
};

} // namespace trellis
