// Follows the device position for the clock model: reports every new position and every change
// of access, and restarts the service while it has not found a first position.
#pragma once

#include "async/PendingWaits.h"
#include "location/LocationManagerDelegate.h"
#include "location/LocationManaging.h"
#include "locations/LocationAccess.h"

#include <QtCore/QObject>
#include <QtPositioning/QGeoCoordinate>

#include <memory>

class WaitScheduler;

class DeviceLocationProvider : public QObject, public LocationManagerDelegate {
    Q_OBJECT

public:
    // The application restarts after 5 s.
    static constexpr double standardRetryDelay = 5.0;

    // `waits` times the restarts (not owned); null: the real, sleep-counting one. The owner
    // connects to the signals, then starts the service: it sets this provider as the manager's
    // delegate, the accuracy to 1000 m, asks for authorization and starts updates.
    explicit DeviceLocationProvider(std::unique_ptr<LocationManaging> manager, double retryDelay = standardRetryDelay,
                                    WaitScheduler* waits = nullptr);
    ~DeviceLocationProvider() override;

    LocationManaging& manager() const { return *m_manager; }
    double retryDelay() const { return m_retryDelay; }
    // True from the first position on.
    bool hasLocation() const { return m_hasLocation; }

    void locationManagerDidChangeAuthorization(LocationServiceManaging& manager) override;
    void locationManagerDidUpdateLocations(LocationServiceManaging& manager,
                                           const QList<QGeoCoordinate>& locations) override;
    void locationManagerDidFailWithError(LocationServiceManaging& manager, const LocationServiceError& error) override;

Q_SIGNALS:
    // A new position (the last of a batch), on the main thread.
    void locationUpdated(const QGeoCoordinate& location);
    // Access was granted or refused.
    void accessChanged(LocationAccess access);

private:
    std::unique_ptr<LocationManaging> m_manager;
    double m_retryDelay;
    bool m_hasLocation = false;
    // Declared last: destroyed first, so a pending restart never runs on a half-destroyed provider.
    PendingWaits m_restarts;
};
