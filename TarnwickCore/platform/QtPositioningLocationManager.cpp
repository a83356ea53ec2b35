/*
 * Drives one Qt position source and turns its signals into delegate calls: positions through
 * positionUpdated(), errors through sourceFailed() and silence through a single-shot watchdog.
 * startUpdatingLocation() and requestLocation() open a search with awaitFix(); a valid position, a
 * source error, a stop or the watchdog closes it. m_awaitingFix marks the open search, which keeps
 * the source's time-out and the watchdog from both reporting it. Without a delegate, results are
 * dropped.
 */
#include "platform/QtPositioningLocationManager.h"

#include "location/LocationManagerDelegate.h"

#include <QtCore/QPointer>

QtPositioningLocationManager::SourceFactory QtPositioningLocationManager::factory(const PositioningSource& source)
{
    // Captures a copy, because the returned function may outlive the caller's `source`.
    return [source](QObject* parent) -> QGeoPositionInfoSource* {
        if (source.isSystemDefault())
            return QGeoPositionInfoSource::createDefaultSource(parent);
        return QGeoPositionInfoSource::createSource(source.plugin, source.parameters, parent);
    };
}

QtPositioningLocationManager::QtPositioningLocationManager(const PositioningSource& source, int watchdogMs,
                                                           QObject* parent)
    : QtPositioningLocationManager(factory(source), watchdogMs, parent)
{
}

// The factory runs while members are still being initialised, before m_watchdog exists, so it may
// use the manager only as a parent. An empty factory or a null result leaves m_source null, and
// later requests then fail with locationUnknown.
QtPositioningLocationManager::QtPositioningLocationManager(const SourceFactory& makeSource, int watchdogMs,
                                                           QObject* parent)
    : QObject(parent)
    , m_source(makeSource ? makeSource(this) : nullptr)
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(watchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, &QtPositioningLocationManager::watchdogFired);
    if (m_source) {
        m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                &QtPositioningLocationManager::positionUpdated);
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, &QtPositioningLocationManager::sourceFailed);
    }
}

void QtPositioningLocationManager::requestWhenInUseAuthorization()
{
    if (m_status != LocationAuthorizationStatus::notDetermined)
        return;
    // The status changes at once, but the delegate hears of it from the event loop, not inside the
    // caller's request. It never returns to notDetermined, so asking again, even after a refusal,
    // does nothing.
    m_status = LocationAuthorizationStatus::authorizedAlways;
    QTimer::singleShot(0, this, [this] {
        if (m_delegate)
            m_delegate->locationManagerDidChangeAuthorization(*this);
    });
}

void QtPositioningLocationManager::startUpdatingLocation()
{
    if (!m_source) {
        postFailure(LocationErrorCode::locationUnknown, QStringLiteral("No location service is available"));
        return;
    }
    // A repeated start does not restart the watchdog. A failure leaves m_updating set, so starting
    // afresh takes a stopUpdatingLocation() first.
    if (m_updating)
        return;
    m_updating = true;
    m_source->startUpdates();
    awaitFix();
}

void QtPositioningLocationManager::stopUpdatingLocation()
{
    m_updating = false;
    endSearch();
    if (m_source)
        m_source->stopUpdates();
}

void QtPositioningLocationManager::requestLocation()
{
    if (!m_source) {
        postFailure(LocationErrorCode::locationUnknown, QStringLiteral("No location service is available"));
        return;
    }
    // The source gets the same time limit as the watchdog; whichever reports second finds
    // m_awaitingFix false and stays quiet.
    m_source->requestUpdate(m_watchdog.interval());
    awaitFix();
}

void QtPositioningLocationManager::awaitFix()
{
    m_awaitingFix = true;
    // Starting a running timer restarts it, so a request made during an open search gives both a
    // full interval from now and one shared time-out report.
    m_watchdog.start();
}

void QtPositioningLocationManager::endSearch()
{
    m_watchdog.stop();
    m_awaitingFix = false;
}

void QtPositioningLocationManager::positionUpdated(const QGeoPositionInfo& info)
{
    // An invalid position does not end the search: the watchdog keeps running and can still report
    // the silence.
    if (!info.isValid() || !info.coordinate().isValid())
        return;
    // Closed before the delegate is called, so a new search the delegate starts from its callback
    // is not cancelled here.
    endSearch();
    if (m_delegate)
        m_delegate->locationManagerDidUpdateLocations(*this, {info.coordinate()});
}

void QtPositioningLocationManager::sourceFailed(QGeoPositionInfoSource::Error error)
{
    switch (error) {
    case QGeoPositionInfoSource::NoError:
        return;
    case QGeoPositionInfoSource::AccessError:
        endSearch();
        // The change to denied is announced once, and before the failure; the failure itself is
        // reported for each access error.
        if (m_status != LocationAuthorizationStatus::denied) {
            m_status = LocationAuthorizationStatus::denied;
            if (m_delegate)
                m_delegate->locationManagerDidChangeAuthorization(*this);
        }
        fail(static_cast<int>(LocationErrorCode::denied), QStringLiteral("Access to the location service was refused"));
        return;
    case QGeoPositionInfoSource::ClosedError:
        endSearch();
        fail(static_cast<int>(LocationErrorCode::locationUnknown), QStringLiteral("The location source was closed"));
        return;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        // The watchdog may have reported this search already.
        if (!m_awaitingFix)
            return;
        endSearch();
        fail(static_cast<int>(LocationErrorCode::locationUnknown),
             QStringLiteral("The location service has no fix yet"));
        return;
    case QGeoPositionInfoSource::UnknownSourceError:
        endSearch();
        fail(static_cast<int>(LocationErrorCode::locationUnknown),
             QStringLiteral("The location source failed: %1").arg(m_source->sourceName()));
        return;
    }
}

void QtPositioningLocationManager::watchdogFired()
{
    // Reported once per search (a start or a one-shot request), whichever of the watchdog and
    // the source's own time-out comes first.
    if (!m_awaitingFix)
        return;
    // The single-shot timer has already stopped, so only the flag needs clearing. Continuous
    // updates stay on, and a late position still reaches the delegate.
    m_awaitingFix = false;
    fail(static_cast<int>(LocationErrorCode::locationUnknown),
         QStringLiteral("No position from the location service within %1 s").arg(m_watchdog.interval() / 1000.0));
}

void QtPositioningLocationManager::postFailure(LocationErrorCode code, const QString& description)
{
    // The manager is the timer's context, so the failure is dropped if the manager is destroyed
    // first. The delegate is looked up on delivery, so one set in the meantime receives it.
    QTimer::singleShot(0, this, [this, code, description] { fail(static_cast<int>(code), description); });
}

void QtPositioningLocationManager::fail(int code, const QString& description)
{
    if (m_delegate)
        m_delegate->locationManagerDidFailWithError(*this, LocationServiceError{code, description});
}
