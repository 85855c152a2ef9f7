#include "platform/automation/enumerator.h"

#include "platform/automation/members.h"

namespace automation {

Enumerator::Enumerator(std::vector<Variant> items) : m_items(std::move(items)) {}

Enumerator::~Enumerator() = default;

const ClassInfo &Enumerator::automationClass()
{
    using M = Members<Enumerator>;
    static const ClassInfo info(QStringLiteral("Enumerator"), {
                                                                  M::method("Next", &Enumerator::Next, {"varItem"}),
                                                                  M::method("Skip", &Enumerator::Skip, {"lngCount"}),
                                                                  M::method("Reset", &Enumerator::Reset),
                                                                  M::method("Clone", &Enumerator::Clone),
                                                              });
    return info;
}

bool Enumerator::next(Variant &item)
{
    if (m_position >= m_items.size())
        return false;
    item = m_items[m_position++];
    return true;
}

bool Enumerator::skip(qint32 count)
{
    if (count < 0)
        return false;
    const std::size_t left = m_items.size() - m_position;
    if (std::size_t(count) > left) {
        m_position = m_items.size();
        return false;
    }
    m_position += std::size_t(count);
    return true;
}

void Enumerator::reset()
{
    m_position = 0;
}

std::shared_ptr<Enumerator> Enumerator::clone() const
{
    auto copy = std::make_shared<Enumerator>(m_items);
    copy->m_position = m_position;
    return copy;
}

} // namespace automation
