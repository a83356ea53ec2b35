/*
 * Answers one position request at a time through a promise in m_continuation, which is set exactly
 * while a request is pending. currentLocation() makes this object the manager's delegate and then
 * fails, asks for access or asks for a position, depending on the authorization state. The
 * delegate callbacks carry the request on, moving to the object's own thread before they touch
 * that state. Success, failure, replacement and destruction all end in finish().
 */
#include "location/CurrentLocationFinder.h"

#include "platform/ContinuousWaitScheduler.h"
#include "platform/QtPositioningLocationManager.h"

#include <QtCore/QThread>

namespace {
constexpr double oneKilometre = 1000.0;
}

CurrentLocationFinder::CurrentLocationFinder(std::unique_ptr<OneShotLocationManaging> manager, double retryDelay,
                                             WaitScheduler* waits)
    : m_manager(manager ? std::move(manager) : std::make_unique<QtPositioningLocationManager>())
    , m_retryDelay(retryDelay)
    , m_sleeps(waits ? *waits : ContinuousWaitScheduler::instance())
{
}

CurrentLocationFinder::~CurrentLocationFinder()
{
    // If another delegate has been set on the manager since, it stays in place.
    if (m_manager->delegate() == this)
        m_manager->setDelegate(nullptr);
    finish(LocationError::unavailable);
}

QFuture<CurrentLocationFinder::Result> CurrentLocationFinder::currentLocation()
{
    // The earlier caller is not left waiting for ever.
    finish(LocationError::unavailable);
    m_continuation.emplace();
    m_continuation->start();
    // Taken before the switch, because a denied status calls finish(), which empties
    // m_continuation.
    QFuture<Result> future = m_continuation->future();

    m_retriesLeft = retriesPerRequest;
    m_manager->setDelegate(this);
    m_manager->setDesiredAccuracy(oneKilometre);
    switch (m_manager->authorizationStatus()) {
    case LocationAuthorizationStatus::restricted:
    case LocationAuthorizationStatus::denied:
        finish(LocationError::permissionDenied);
        break;
    case LocationAuthorizationStatus::notDetermined:
        // The request stays pending; locationManagerDidChangeAuthorization() asks for the position
        // once access is granted.
        m_manager->requestWhenInUseAuthorization();
        break;
    case LocationAuthorizationStatus::authorizedAlways:
    case LocationAuthorizationStatus::authorizedWhenInUse:
        m_manager->requestLocation();
        break;
    }
    return future;
}

void CurrentLocationFinder::locationManagerDidChangeAuthorization(LocationServiceManaging& manager)
{
    const LocationAuthorizationStatus status = manager.authorizationStatus();
    onOwnThread([this, status] {
        switch (status) {
        case LocationAuthorizationStatus::restricted:
        case LocationAuthorizationStatus::denied:
            finish(LocationError::permissionDenied);
            break;
        case LocationAuthorizationStatus::notDetermined:
            break;
        case LocationAuthorizationStatus::authorizedAlways:
        case LocationAuthorizationStatus::authorizedWhenInUse:
            m_manager->requestLocation();
            break;
        }
    });
}

void CurrentLocationFinder::locationManagerDidUpdateLocations(LocationServiceManaging&,
                                                              const QList<QGeoCoordinate>& locations)
{
    if (locations.isEmpty())
        return;
    // Copied, because the work may be queued and run after the caller's list is gone.
    const QGeoCoordinate first = locations.first();
    onOwnThread([this, first] { finish(first); });
}

void CurrentLocationFinder::locationManagerDidFailWithError(LocationServiceManaging&, const LocationServiceError& error)
{
    onOwnThread([this, error] {
        // The first six locationUnknown failures of a request each use up a retry, taking the
        // count from 6 to 0; the seventh becomes the result. Other errors end the request at once.
        if (error.is(LocationErrorCode::locationUnknown) && m_retriesLeft >= 1 && isPending()) {
            --m_retriesLeft;
            m_sleeps.start(m_retryDelay, [this] {
                if (isPending())
                    m_manager->requestLocation();
            });
            return;
        }
        finish(error);
    });
}

void CurrentLocationFinder::finish(const Result& result)
{
    // Late or repeated reports stop here, so no promise gets a second result.
    if (!m_continuation)
        return;
    // Cleared before the result is published, so a continuation that asks again starts afresh.
    QPromise<Result> promise = std::move(*m_continuation);
    m_continuation.reset();
    promise.addResult(result);
    promise.finish();
}

void CurrentLocationFinder::onOwnThread(std::function<void()> work)
{
    // Qt drops the queued work if this object is destroyed before it runs.
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}
