// The device's location service over Qt Positioning (GeoClue2 on Linux, CoreLocation on macOS,
// or an NMEA source), speaking the location logic's manager operations and codes.
#pragma once

#include "location/LocationManaging.h"
#include "location/LocationServiceError.h"
#include "location/OneShotLocationManaging.h"
#include "platform/PositioningSourceOption.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtPositioning/QGeoPositionInfoSource>

#include <functional>

// Qt has no location-permission interface here, so access is inferred: "authorized always" once
// asked while a source exists and has not refused access; "denied" after an access error.
// A source that stays silent (GeoClue without its daemon) is reported as "location unknown" after
// the watchdog, so callers never wait forever.
class QtPositioningLocationManager : public QObject, public LocationManaging, public OneShotLocationManaging {
    Q_OBJECT

public:
    // Makes the Qt source (parented to the manager), or null when there is none.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    static constexpr int defaultWatchdogMs = 8000;

    explicit QtPositioningLocationManager(const PositioningSource& source = {}, int watchdogMs = defaultWatchdogMs,
                                          QObject* parent = nullptr);
    QtPositioningLocationManager(const SourceFactory& makeSource, int watchdogMs, QObject* parent = nullptr);

    static SourceFactory factory(const PositioningSource& source);

    bool hasSource() const { return m_source != nullptr; }

    LocationManagerDelegate* delegate() const override { return m_delegate; }
    void setDelegate(LocationManagerDelegate* delegate) override { m_delegate = delegate; }
    double desiredAccuracy() const override { return m_desiredAccuracy; }
    void setDesiredAccuracy(double metres) override { m_desiredAccuracy = metres; }
    LocationAuthorizationStatus authorizationStatus() const override { return m_status; }
    void requestWhenInUseAuthorization() override;
    void startUpdatingLocation() override;
    void stopUpdatingLocation() override;
    void requestLocation() override;

private:
    void positionUpdated(const QGeoPositionInfo& info);
    void sourceFailed(QGeoPositionInfoSource::Error error);
    void watchdogFired();
    // Starts waiting for a position: a silent source is reported after the watchdog.
    void awaitFix();
    // Stops waiting: the search ended with a position or a failure.
    void endSearch();
    // Delivers a failure from the event loop, never from inside the caller's own request.
    void postFailure(LocationErrorCode code, const QString& description);
    void fail(int code, const QString& description);

    QGeoPositionInfoSource* m_source = nullptr;
    LocationManagerDelegate* m_delegate = nullptr;
    double m_desiredAccuracy = 0;
    LocationAuthorizationStatus m_status = LocationAuthorizationStatus::notDetermined;
    QTimer m_watchdog;
    bool m_updating = false;
    bool m_awaitingFix = false;
};
