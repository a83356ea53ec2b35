// The clock's LocationManaging over the device's real location service (the core's Qt
// Positioning adapter), which it owns.
#pragma once

#include "locations/LocationManaging.h"
#include "platform/QtPositioningLocationManager.h"

// Adapts QtPositioningLocationManager to the LocationManaging interface by forwarding each
// override to the one service it holds by value. It keeps no state of its own, so the delegate,
// accuracy and authorization are read back from the service and cannot drift from it.
class PositioningLocationManager : public LocationManaging {
public:
    explicit PositioningLocationManager(const PositioningSource& source = {},
                                        int watchdogMs = QtPositioningLocationManager::defaultWatchdogMs)
        : m_service(source, watchdogMs)
    {
    }

    LocationManagerDelegate* delegate() const override { return m_service.delegate(); }
    void setDelegate(LocationManagerDelegate* delegate) override { m_service.setDelegate(delegate); }
    double desiredAccuracy() const override { return m_service.desiredAccuracy(); }
    void setDesiredAccuracy(double metres) override { m_service.setDesiredAccuracy(metres); }
    LocationAuthorizationStatus authorizationStatus() const override { return m_service.authorizationStatus(); }
    void requestWhenInUseAuthorization() override { m_service.requestWhenInUseAuthorization(); }
    void startUpdatingLocation() override { m_service.startUpdatingLocation(); }
    void stopUpdatingLocation() override { m_service.stopUpdatingLocation(); }
    bool hasSource() const override { return m_service.hasSource(); }

    // Gives access to what the interface does not offer; the reference is valid only as long as
    // this manager lives.
    QtPositioningLocationManager& service() { return m_service; }

private:
    QtPositioningLocationManager m_service;
};
