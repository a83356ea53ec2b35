// Follows the device position for the clock model: reports every new position and every change
// of access, and restarts the service while it has not found a first position.
#pragma once

#include "async/DelayedWork.h"
#include "location/LocationManagerDelegate.h"
#include "locations/LocationAccess.h"
#include "locations/LocationManaging.h"

#include <QtCore/QObject>
#include <QtPositioning/QGeoCoordinate>

#include <functional>
#include <memory>

class DeviceLocationProvider : public QObject, public LocationManagerDelegate {
    Q_OBJECT

public:
    // The owner sets these (on the main thread) before it starts the service.
    std::function<void(const QGeoCoordinate&)> onLocation;
    std::function<void(LocationAccess)> onAccess;

    // The application restarts after 5 s.
    static constexpr double standardRetryDelay = 5.0;

    // `schedule` runs the restarts; by default a single-shot timer on this object (dropped with it).
    // The owner starts the service: it sets this provider as the manager's delegate, the accuracy to
    // 1000 m, asks for authorization and starts updates.
    DeviceLocationProvider(std::unique_ptr<LocationManaging> manager, double retryDelay = standardRetryDelay,
                           DelayedWork::Schedule schedule = {});
    ~DeviceLocationProvider() override;

    LocationManaging& manager() const { return *m_manager; }
    double retryDelay() const { return m_retryDelay; }
    // True from the first position on.
    bool hasLocation() const { return m_hasLocation; }

    void locationManagerDidChangeAuthorization(LocationServiceManaging& manager) override;
    void locationManagerDidUpdateLocations(LocationServiceManaging& manager,
                                           const QList<QGeoCoordinate>& locations) override;
    void locationManagerDidFailWithError(LocationServiceManaging& manager, const LocationServiceError& error) override;

private:
    std::unique_ptr<LocationManaging> m_manager;
    double m_retryDelay;
    DelayedWork::Schedule m_schedule;
    bool m_hasLocation = false;
};
