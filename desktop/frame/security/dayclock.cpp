#include "desktop/frame/security/dayclock.h"

namespace frame {

namespace {
std::optional<QDate> fixedDay;
}

QDate DayClock::today()
{
    return fixedDay ? *fixedDay : QDate::currentDate();
}

DayClock::Fixed::Fixed(const QDate &date) : m_previous(fixedDay)
{
    fixedDay = date;
}

DayClock::Fixed::~Fixed()
{
    fixedDay = m_previous;
}

} // namespace frame
