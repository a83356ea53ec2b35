/*
 * Turns the location manager's delegate callbacks into the provider's two signals, and keeps the
 * service trying until a first position arrives. An always authorization starts the updates, and
 * an unknown location before any position schedules a stop and start after the retry delay. Once
 * set, m_hasLocation is never cleared, so those restarts end for good with the first position.
 */
#include "locations/DeviceLocationProvider.h"

#include "locations/LocationLog.h"
#include "platform/ContinuousWaitScheduler.h"

DeviceLocationProvider::DeviceLocationProvider(std::unique_ptr<LocationManaging> manager, double retryDelay,
                                               WaitScheduler* waits)
    : m_manager(std::move(manager))
    , m_retryDelay(retryDelay)
    , m_restarts(waits ? *waits : ContinuousWaitScheduler::instance())
{
}

DeviceLocationProvider::~DeviceLocationProvider()
{
    // Another delegate may have been set since, so only this provider's own registration is
    // removed; left in place, it would point to a destroyed object.
    if (m_manager && m_manager->delegate() == this)
        m_manager->setDelegate(nullptr);
}

void DeviceLocationProvider::locationManagerDidUpdateLocations(LocationServiceManaging&,
                                                               const QList<QGeoCoordinate>& locations)
{
    if (locations.isEmpty())
        return;
    // Set before the signal, so a slot that calls hasLocation() already gets true.
    m_hasLocation = true;
    Q_EMIT locationUpdated(locations.last());
}

void DeviceLocationProvider::locationManagerDidChangeAuthorization(LocationServiceManaging&)
{
    switch (m_manager->authorizationStatus()) {
    case LocationAuthorizationStatus::restricted:
    case LocationAuthorizationStatus::denied:
        Q_EMIT accessChanged(LocationAccess::denied);
        break;
    case LocationAuthorizationStatus::authorizedAlways:
        Q_EMIT accessChanged(LocationAccess::allowed);
        m_manager->startUpdatingLocation();
        break;
    case LocationAuthorizationStatus::notDetermined:
    case LocationAuthorizationStatus::authorizedWhenInUse:
        break;
    }
}

void DeviceLocationProvider::locationManagerDidFailWithError(LocationServiceManaging&,
                                                             const LocationServiceError& error)
{
    qCWarning(locationLog).noquote() << QStringLiteral("Location error %1: %2").arg(error.code).arg(error.description);
    if (error.is(LocationErrorCode::denied)) {
        Q_EMIT accessChanged(LocationAccess::denied);
    } else if (error.is(LocationErrorCode::locationUnknown) && !m_hasLocation) {
        // Every failure before the first position schedules one more restart; the waits go with
        // the provider.
        m_restarts.start(m_retryDelay, [this] {
            // A position may have arrived during the wait, and a restart would then interrupt
            // updates that already work.
            if (m_hasLocation)
                return;
            m_manager->stopUpdatingLocation();
            m_manager->startUpdatingLocation();
        });
    }
}
