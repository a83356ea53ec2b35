/*
 * Caches the decision on first asking, then lets the first successful claim() take the turn.
 */
#include "splash/SplashTurn.h"

#include "product/SplashRecord.h"

SplashTurn::SplashTurn(Preferences& preferences, std::optional<QString> version, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_version(version.value_or(SplashRecord::currentVersion()))
{
}

bool SplashTurn::isDue()
{
    if (!m_due)
        m_due = SplashRecord::isDue(m_version, m_preferences);
    return *m_due;
}

bool SplashTurn::claim()
{
    if (m_claimed || !isDue())
        return false;
    // Set before claimed() goes out, so a slot that calls claim() again gets false.
    m_claimed = true;
    SplashRecord::markShown(m_version, m_preferences);
    Q_EMIT claimed();
    return true;
}
