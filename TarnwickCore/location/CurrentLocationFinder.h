// A one-shot, awaitable request for the device's current position, retrying a few times while
// the service has no position yet. Lives on the main thread.
#pragma once

#include "async/PendingWaits.h"
#include "location/LocationManagerDelegate.h"
#include "location/OneShotLocationManaging.h"

#include <QtCore/QFuture>
#include <QtCore/QObject>
#include <QtCore/QPromise>

#include <memory>
#include <optional>
#include <variant>

class CurrentLocationFinder : public QObject, public LocationManagerDelegate {
    Q_OBJECT

public:
    enum class LocationError {
        permissionDenied,
        // The request was given up: a newer currentLocation() took its place.
        unavailable,
    };
    // A position, the finder's own error, or the service's error passed on as received.
    using Result = std::variant<QGeoCoordinate, LocationError, LocationServiceError>;

    static constexpr double defaultRetryDelay = 2.0;
    static constexpr int retriesPerRequest = 6;

    // With no manager, the device's own location service (Qt Positioning's default source).
    // `waits` times the sleeps between retries (not owned); null: the real one.
    explicit CurrentLocationFinder(std::unique_ptr<OneShotLocationManaging> manager = {},
                                   double retryDelay = defaultRetryDelay, WaitScheduler* waits = nullptr);
    ~CurrentLocationFinder() override;

    // Finishes exactly once on the main thread. A call while another is pending finishes the
    // earlier one with LocationError::unavailable first.
    QFuture<Result> currentLocation();

    OneShotLocationManaging& manager() const { return *m_manager; }
    int retriesLeft() const { return m_retriesLeft; }
    bool isPending() const { return m_continuation.has_value(); }

    void locationManagerDidChangeAuthorization(LocationServiceManaging& manager) override;
    void locationManagerDidUpdateLocations(LocationServiceManaging& manager,
                                           const QList<QGeoCoordinate>& locations) override;
    void locationManagerDidFailWithError(LocationServiceManaging& manager, const LocationServiceError& error) override;

private:
    void finish(const Result& result);
    // Runs `work` on this object's thread (at once when already there).
    void onOwnThread(std::function<void()> work);

    std::unique_ptr<OneShotLocationManaging> m_manager;
    double m_retryDelay;
    std::optional<QPromise<Result>> m_continuation;
    int m_retriesLeft = 0;
    // Declared last: destroyed first, so no retry sleep ends on a half-destroyed finder.
    PendingWaits m_sleeps;
};
