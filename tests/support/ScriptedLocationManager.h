// A location service for tests: records what its owner asked of it and lets the test deliver
// positions, failures and access changes to the delegate as the real service would.
#pragma once

#include "location/LocationManaging.h"
#include "location/LocationServiceError.h"

#include <QtPositioning/QGeoCoordinate>

class ScriptedLocationManager final : public LocationManaging {
public:
    struct Calls {
        int requestAuthorization = 0;
        int startUpdating = 0;
        int stopUpdating = 0;
    };

    LocationManagerDelegate* delegate() const override { return m_delegate; }
    void setDelegate(LocationManagerDelegate* delegate) override { m_delegate = delegate; }
    double desiredAccuracy() const override { return m_accuracy; }
    void setDesiredAccuracy(double metres) override { m_accuracy = metres; }
    LocationAuthorizationStatus authorizationStatus() const override { return m_status; }
    void requestWhenInUseAuthorization() override { ++m_calls.requestAuthorization; }
    void startUpdatingLocation() override { ++m_calls.startUpdating; }
    void stopUpdatingLocation() override { ++m_calls.stopUpdating; }
    bool hasSource() const override { return m_hasSource; }

    const Calls& calls() const { return m_calls; }

    // A service with no source at all, as when the chosen NMEA log does not exist.
    explicit ScriptedLocationManager(bool hasSource = true) : m_hasSource(hasSource) {}

    // Tells the delegate about a new position (a batch of one).
    void deliver(const QGeoCoordinate& position);
    // Changes the access state and tells the delegate.
    void changeAuthorization(LocationAuthorizationStatus status);
    void fail(LocationErrorCode code);

private:
    LocationManagerDelegate* m_delegate = nullptr;
    double m_accuracy = 0;
    LocationAuthorizationStatus m_status = LocationAuthorizationStatus::notDetermined;
    Calls m_calls;
    bool m_hasSource = true;
};
