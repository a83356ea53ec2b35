#include "locations/DeviceLocationProvider.h"

#include "VelmoraBuildInfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

namespace {

// "<bundle identifier>.location", the category every location failure is logged under.
const QLoggingCategory& locationLog()
{
    static const QByteArray name = QByteArray(VelmoraBuildInfo::bundleIdentifier) + ".location";
    static const QLoggingCategory category(name.constData());
    return category;
}

} // namespace

DeviceLocationProvider::DeviceLocationProvider(std::unique_ptr<LocationManaging> manager, double retryDelay,
                                               DelayedWork::Schedule schedule)
    : m_manager(std::move(manager))
    , m_retryDelay(retryDelay)
    , m_schedule(schedule ? std::move(schedule) : DelayedWork::onTimer(this))
{
}

DeviceLocationProvider::~DeviceLocationProvider()
{
    if (m_manager && m_manager->delegate() == this)
        m_manager->setDelegate(nullptr);
}

void DeviceLocationProvider::locationManagerDidUpdateLocations(LocationServiceManaging&,
                                                               const QList<QGeoCoordinate>& locations)
{
    if (locations.isEmpty())
        return;
    m_hasLocation = true;
    if (onLocation)
        onLocation(locations.last());
}

void DeviceLocationProvider::locationManagerDidChangeAuthorization(LocationServiceManaging&)
{
    switch (m_manager->authorizationStatus()) {
    case LocationAuthorizationStatus::restricted:
    case LocationAuthorizationStatus::denied:
        if (onAccess)
            onAccess(LocationAccess::denied);
        break;
    case LocationAuthorizationStatus::authorizedAlways:
        if (onAccess)
            onAccess(LocationAccess::allowed);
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
        if (onAccess)
            onAccess(LocationAccess::denied);
    } else if (error.is(LocationErrorCode::locationUnknown) && !m_hasLocation) {
        // Held weakly: a provider closed with its window is not kept alive by a pending restart.
        QPointer<DeviceLocationProvider> weak(this);
        m_schedule(m_retryDelay, [weak] {
            if (!weak || weak->m_hasLocation)
                return;
            weak->m_manager->stopUpdatingLocation();
            weak->m_manager->startUpdatingLocation();
        });
    }
}
