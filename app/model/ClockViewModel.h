// The one clock model behind every window and menu: it ticks twenty times a second and composes
// the readouts that need no place, the shown place with its naming, and the clock-check policy,
// publishing each of their values only when it changes.
#pragma once

#include "async/WaitScheduler.h"
#include "clockcheck/ClockCheckPolicy.h"
#include "location/LocationManaging.h"
#include "locations/DeviceLocationProvider.h"
#include "locations/ShownLocation.h"
#include "readouts/ClockReadouts.h"
#include "readouts/TickingReadouts.h"
#include "sidereal/SiderealTimeKind.h"
#include "timecheck/TimeCheckState.h"
#include "timecheck/TimeSource.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimeZone>
#include <QtCore/QUuid>
#include <QtPositioning/QGeoCoordinate>

#include <functional>
#include <memory>
#include <optional>

class Preferences;
class SystemEvents;

class ClockViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(ClockReadouts* readouts READ readouts CONSTANT)
    Q_PROPERTY(SiderealTimeKind siderealKind READ siderealKind NOTIFY siderealKindChanged)
    Q_PROPERTY(QString localZoneName READ localZoneName NOTIFY localZoneNameChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(QString windowSubtitle READ windowSubtitle NOTIFY windowSubtitleChanged)
    Q_PROPERTY(LocationSource locationSource READ locationSource NOTIFY locationSourceChanged)
    Q_PROPERTY(QList<SavedLocation> savedLocations READ savedLocations NOTIFY savedLocationsChanged)
    Q_PROPERTY(std::optional<DefaultChoice> defaultChoice READ defaultChoice NOTIFY defaultChoiceChanged)
    Q_PROPERTY(std::optional<QGeoCoordinate> deviceLocation READ deviceLocation NOTIFY deviceLocationChanged)
    Q_PROPERTY(std::optional<QString> deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(std::optional<RefineRequest> deviceRefine READ deviceRefine NOTIFY deviceRefineChanged)
    Q_PROPERTY(bool locationAuthDenied READ locationAuthDenied NOTIFY locationAuthDeniedChanged)
    Q_PROPERTY(std::optional<QString> locationNotice READ locationNotice NOTIFY locationNoticeChanged)
    Q_PROPERTY(TimeCheckState timeCheck READ timeCheck NOTIFY timeCheckChanged)
    Q_PROPERTY(int checksRunning READ checksRunning NOTIFY checksRunningChanged)

public:
    using DefaultChoice = ShownLocation::DefaultChoice;
    using PlaceNamer = ShownLocation::PlaceNamer;
    // Starts calling `fire` every 50 ms on the calling thread; destroying the handle stops it.
    using TickTimer = std::function<std::unique_ptr<QObject>(std::function<void()> fire)>;

    static constexpr double tickInterval = 0.05;   // seconds between ticks
    static constexpr double tickTolerance = 0.005; // seconds a tick may come late

    // What the model talks to; whatever is left empty is the real one.
    struct Dependencies {
        // The preferences store (outlives the model); null: the process-wide one.
        Preferences* preferences = nullptr;
        // False: load the state only; no timer, location updates, observers or clock checks.
        bool startServices = true;
        // The time-server client; empty: ServerTimeSource (NTP over UDP, names with a port too).
        std::shared_ptr<const TimeSource> timeSource{};
        // The location service the device position comes from; empty: the system's when services
        // start, none otherwise.
        std::unique_ptr<LocationManaging> locationManager{};
        // Seconds before the location service is restarted when it cannot find a first position.
        double locationRetryDelay = DeviceLocationProvider::standardRetryDelay;
        // Names device positions; empty: the geocoder's name when services start, none otherwise.
        std::optional<PlaceNamer> placeNamer{};
        // Clock-set and wake notifications (not owned); null: the model's own when services start.
        SystemEvents* systemEvents = nullptr;
        // The system's real-time clock in seconds since 1970 UTC; empty: the real one.
        std::function<double()> now{};
        // The tick timer; empty: a repeating 50 ms timer on the main thread.
        TickTimer tickTimer{};
        // The sleep-counting wait of the check loop (not owned); null: the real one.
        WaitScheduler* waits = nullptr;
    };

    explicit ClockViewModel(Dependencies dependencies, QObject* parent = nullptr);
    ~ClockViewModel() override;

    // Published state.
    ClockReadouts* readouts() const { return m_readouts.readouts(); }
    SiderealTimeKind siderealKind() const { return m_readouts.siderealKind(); }
    QString localZoneName() const { return m_readouts.localZoneName(); }
    QString windowTitle() const { return m_place.windowTitle(); }
    QString windowSubtitle() const { return m_place.windowSubtitle(); }
    LocationSource locationSource() const { return m_place.locationSource(); }
    QList<SavedLocation> savedLocations() const { return m_place.savedLocations(); }
    std::optional<DefaultChoice> defaultChoice() const { return m_place.defaultChoice(); }
    // Whether the clock starts on the device's position: it is the default, or there is none.
    // Every view that shows the default asks this, so they agree.
    bool isDeviceDefault() const
    {
        const auto choice = defaultChoice();
        return !choice || choice->isCurrentLocation();
    }
    std::optional<QGeoCoordinate> deviceLocation() const { return m_place.deviceLocation(); }
    std::optional<QString> deviceName() const { return m_place.deviceName(); }
    std::optional<RefineRequest> deviceRefine() const { return m_place.deviceRefine(); }
    bool locationAuthDenied() const { return m_place.locationAuthDenied(); }
    std::optional<QString> locationNotice() const { return m_place.locationNotice(); }
    TimeCheckState timeCheck() const { return m_checks.timeCheck(); }
    int checksRunning() const { return m_checks.checksRunning(); }
    // Host names asked by the latest clock check.
    QStringList timeServersAsked() const { return m_checks.timeServersAsked(); }

    // The system clock's current reading (seconds since 1970 UTC), uncorrected.
    double now() const { return m_now(); }

    // Recomputes and publishes everything for `now`, a reading of the system clock.
    void tick(double now);

    // Locations. Each keeps the recents, the default and their stores in step.
    void reloadDefaultChoice() { m_place.reloadDefaultChoice(); }
    std::optional<RefineRequest> useEnteredLocation(const QString& name, double latitude, double longitude)
    {
        return m_place.useEnteredLocation(name, latitude, longitude);
    }
    void useRecent(const QUuid& id) { m_place.useRecent(id); }
    void useDeviceLocation() { m_place.useDeviceLocation(); }
    // Shows a recent without moving it in the list (a refine answered with "show").
    void showRecent(const QUuid& id) { m_place.showRecent(id); }
    std::optional<RefineRequest> refineRequest(const QString& name, double latitude, double longitude) const
    {
        return m_place.refineRequest(name, latitude, longitude);
    }
    SavedLocation addRecent(const QString& name, double latitude, double longitude)
    {
        return m_place.addRecent(name, latitude, longitude);
    }
    SavedLocation refineRecent(const SavedLocation& existing, const QString& name, double latitude, double longitude)
    {
        return m_place.refineRecent(existing, name, latitude, longitude);
    }
    SavedLocation updateRecent(const SavedLocation& saved, const QString& name, double latitude, double longitude)
    {
        return m_place.updateRecent(saved, name, latitude, longitude);
    }
    void removeRecent(const QUuid& id) { m_place.removeRecent(id); }
    // Puts a removed recent back at `position` (clamped to the list), with its identity and its
    // name made unique again; false, changing nothing, when the list is full, holds it already or
    // holds another recent at its spot.
    bool restoreRecent(const SavedLocation& recent, qsizetype position)
    {
        return m_place.restoreRecent(recent, position);
    }
    void removeRecents(const QSet<qsizetype>& positions) { m_place.removeRecents(positions); }
    void clearRecents() { m_place.clearRecents(); }
    void makeDefault(const QUuid& id) { m_place.makeDefault(id); }
    void makeDeviceDefault() { m_place.makeDeviceDefault(); }
    void clearDefault() { m_place.clearDefault(); }
    // The main window took the device refine question over.
    void clearDeviceRefine() { m_place.clearDeviceRefine(); }
    void nameDeviceLocation(bool force, bool remember) { m_place.nameDeviceLocation(force, remember); }
    void rememberDeviceLocation(const QGeoCoordinate& location, const std::optional<QString>& name)
    {
        m_place.rememberDeviceLocation(location, name);
    }

    // Copy Times: the place the clock shows, and the report of it at `now` in `timeZone`; none
    // while no place is shown.
    std::optional<ShownPlace> shownPlace() const { return m_place.shownPlace(); }
    std::optional<QString> copyTimes(double now, const QTimeZone& timeZone) const;

    // Clock checks.
    void restartTimeChecks() { m_checks.restartTimeChecks(); }
    // One check of the chosen servers (or of `hosts`); finishes once its result is published.
    QFuture<void> runTimeCheck() { return m_checks.runTimeCheck(); }
    QFuture<void> runTimeCheck(const QStringList& hosts) { return m_checks.runTimeCheck(hosts); }

    // The two localizable location texts.
    static QString deviceLocationTitle() { return ShownLocation::deviceLocationTitle(); }
    static QString currentLocationName() { return ShownLocation::currentLocationName(); }

Q_SIGNALS:
    void siderealKindChanged();
    void localZoneNameChanged();
    void windowTitleChanged();
    void windowSubtitleChanged();
    void locationSourceChanged();
    void savedLocationsChanged();
    void defaultChoiceChanged();
    void deviceLocationChanged();
    void deviceNameChanged();
    void deviceRefineChanged();
    void locationAuthDeniedChanged();
    void locationNoticeChanged();
    void timeCheckChanged();
    void checksRunningChanged();

private:
    void forwardSignals();
    static QString clockWord(const TimeCheckState& state);

    std::function<double()> m_now;
    TickTimer m_tickTimer;
    TickingReadouts m_readouts;
    ShownLocation m_place;
    ClockCheckPolicy m_checks;
    std::unique_ptr<QObject> m_timer; // last: it stops before the parts it ticks go
};
