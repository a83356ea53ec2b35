/*
 * Remembers only the last failure, whose delay gives the next one: 5, 10, 20 and so on to 320,
 * then 600 rather than 640.
 */
#include "locations/NameLookupBackoff.h"

#include <algorithm>

bool NameLookupBackoff::allows(const QGeoCoordinate& position, double now)
{
    if (!m_failure)
        return true;
    if (position.distanceTo(m_failure->position) >= distance) {
        reset();
        return true;
    }
    // The failure stays recorded when its wait ends, so another failure still doubles the delay.
    return now >= m_failure->at + m_failure->delay || now < m_failure->at;
}

void NameLookupBackoff::failed(const QGeoCoordinate& position, double now)
{
    const double next = m_failure ? std::min(m_failure->delay * 2, longestDelay) : firstDelay;
    m_failure = Failure{position, now, next};
}

std::optional<double> NameLookupBackoff::delay() const
{
    if (!m_failure)
        return std::nullopt;
    return m_failure->delay;
}
