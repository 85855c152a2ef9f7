#include "desktop/trellis/model/questionitem.h"

#include <algorithm>

namespace trellis {

void TQuestionItem::setRating(qint32 value)
{
    m_rating = std::clamp<qint32>(value, 0, MaximumRating);
}

QString TQuestionItem::levelText() const
{
    return m_rating > 0 ? levels[static_cast<std::size_t>(m_rating - 1)] : QString();
}

} // namespace trellis
