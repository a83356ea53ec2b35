/*
 * Passes scripted location events straight to the delegate, within the caller's own call; without
 * a delegate they are dropped.
 */
#include "ScriptedLocationManager.h"

#include "location/LocationManagerDelegate.h"

void ScriptedLocationManager::deliver(const QGeoCoordinate& position)
{
    if (m_delegate)
        m_delegate->locationManagerDidUpdateLocations(*this, {position});
}

void ScriptedLocationManager::changeAuthorization(LocationAuthorizationStatus status)
{
    // Stored first, so a delegate that reads authorizationStatus() in the callback sees the new
    // value.
    m_status = status;
    if (m_delegate)
        m_delegate->locationManagerDidChangeAuthorization(*this);
}

void ScriptedLocationManager::fail(LocationErrorCode code)
{
    if (m_delegate)
        m_delegate->locationManagerDidFailWithError(*this, {static_cast<int>(code), QStringLiteral("scripted")});
}
