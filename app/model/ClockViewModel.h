// The one clock model behind every window and menu: it ticks twenty times a second, follows the
// shown location (a recent or the device position), names the device position and checks the
// computer's clock against time servers, publishing each value only when it changes.
#pragma once

#include "async/WaitScheduler.h"
#include "location/DeviceLocationStatus.h"
#include "location/LocationManaging.h"
#include "locations/DeviceLocationProvider.h"
#include "locations/LocationSource.h"
#include "locations/NameLookupBackoff.h"
#include "locations/RefineRequest.h"
#include "locations/SavedLocation.h"
#include "locations/SavedLocationStore.h"
#include "readouts/ClockReadouts.h"
#include "readouts/ReadoutFormatter.h"
#include "recents/DefaultLocationStore.h"
#include "sidereal/SiderealTimeKind.h"
#include "timecheck/TimeCheckRunner.h"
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

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class DeviceLocationProvider;
class Preferences;
class SystemEvents;
enum class LocationAccess;

// The shown place of the report: a name and its position.
struct ShownPlace {
    QString name;
    double latitude = 0;
    double longitude = 0;
    bool operator==(const ShownPlace&) const = default;
};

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
    using DefaultChoice = DefaultLocationChoice<QUuid>;
    // Names a device position; none (or an empty name) when it has no name.
    using PlaceNamer = std::function<QFuture<std::optional<QString>>(const QGeoCoordinate&)>;
    // Starts calling `fire` every 50 ms on the calling thread; destroying the handle stops it.
    using TickTimer = std::function<std::unique_ptr<QObject>(std::function<void()> fire)>;

    static constexpr double tickInterval = 0.05;     // seconds between ticks
    static constexpr double tickTolerance = 0.005;   // seconds a tick may come late
    static constexpr double checkInterval = 900;     // seconds between clock checks
    static constexpr double retryCheckInterval = 60; // seconds after a check that could not finish
    static constexpr double renameDistance = 1000;   // metres the device moves before it is named again
    static constexpr double locationAccuracy = 1000; // metres asked of the location service

    // The settings the model follows as they change: mean or apparent sidereal time, and whether
    // the clock is checked against the time servers.
    static inline const QString useApparentSiderealTimeKey = QStringLiteral("useApparentSiderealTime");
    static inline const QString checkTimeServerKey = QStringLiteral("checkTimeServer");
    static constexpr bool checkTimeServerDefault = true;

    // What the model talks to; whatever is left empty is the real one.
    struct Dependencies {
        // The preferences store (outlives the model); null: the process-wide one.
        Preferences* preferences = nullptr;
        // False: load the state only; no timer, location updates, observers or clock checks.
        bool startServices = true;
        // The time-server client; empty: UDPTimeSource with its standard settings.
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
    ClockReadouts* readouts() const { return m_readouts; }
    SiderealTimeKind siderealKind() const { return m_siderealKind; }
    QString localZoneName() const { return m_localZoneName; }
    QString windowTitle() const { return m_windowTitle; }
    QString windowSubtitle() const { return m_windowSubtitle; }
    LocationSource locationSource() const { return m_locationSource; }
    QList<SavedLocation> savedLocations() const { return m_savedLocations; }
    std::optional<DefaultChoice> defaultChoice() const { return m_defaultChoice; }
    std::optional<QGeoCoordinate> deviceLocation() const { return m_deviceLocation; }
    std::optional<QString> deviceName() const { return m_deviceName; }
    std::optional<RefineRequest> deviceRefine() const { return m_deviceRefine; }
    bool locationAuthDenied() const { return m_locationAuthDenied; }
    std::optional<QString> locationNotice() const { return m_locationNotice; }
    TimeCheckState timeCheck() const { return m_timeCheck; }
    int checksRunning() const { return m_checksRunning; }
    // Host names asked by the latest clock check.
    QStringList timeServersAsked() const { return m_timeServersAsked; }

    // The system clock's current reading (seconds since 1970 UTC), uncorrected.
    double now() const { return m_now(); }

    // Recomputes and publishes everything for `now`, a reading of the system clock.
    void tick(double now);

    // Locations. Each keeps the recents, the default and their stores in step.
    void reloadDefaultChoice();
    std::optional<RefineRequest> useEnteredLocation(const QString& name, double latitude, double longitude);
    void useRecent(const QUuid& id);
    void useDeviceLocation();
    // Shows a recent without moving it in the list (a refine answered with "show").
    void showRecent(const QUuid& id);
    std::optional<RefineRequest> refineRequest(const QString& name, double latitude, double longitude) const;
    SavedLocation addRecent(const QString& name, double latitude, double longitude);
    SavedLocation refineRecent(const SavedLocation& existing, const QString& name, double latitude, double longitude);
    void updateRecent(const SavedLocation& saved, const QString& name, double latitude, double longitude);
    void removeRecent(const QUuid& id);
    void removeRecents(const QSet<qsizetype>& positions);
    void clearRecents();
    void makeDefault(const QUuid& id);
    void makeDeviceDefault();
    void clearDefault();
    // The main window took the device refine question over.
    void clearDeviceRefine();
    void nameDeviceLocation(bool force, bool remember);
    void rememberDeviceLocation(const QGeoCoordinate& location, const std::optional<QString>& name);

    // Copy Times: the place the clock shows, and the report of it at `now` in `timeZone`; none
    // while no place is shown.
    std::optional<ShownPlace> shownPlace() const;
    std::optional<QString> copyTimes(double now, const QTimeZone& timeZone) const;

    // Clock checks.
    void restartTimeChecks();
    // One check of the chosen servers (or of `hosts`); finishes once its result is published.
    QFuture<void> runTimeCheck();
    QFuture<void> runTimeCheck(const QStringList& hosts);

    // The two localizable location texts.
    static QString deviceLocationTitle();
    static QString currentLocationName();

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
    // Publication: assign and notify only on change.
    void setSiderealKind(SiderealTimeKind value);
    void setLocalZoneName(const QString& value);
    void setWindowTitle(const QString& value);
    void setWindowSubtitle(const QString& value);
    void setLocationSource(const LocationSource& value);
    void setSavedLocations(const QList<SavedLocation>& value);
    void setDefaultChoice(const std::optional<DefaultChoice>& value);
    void setDeviceLocation(const std::optional<QGeoCoordinate>& value);
    void setDeviceName(const std::optional<QString>& value);
    void setDeviceRefine(const std::optional<RefineRequest>& value);
    void setLocationAuthDenied(bool value);
    void setLocationNotice(const std::optional<QString>& value);
    void setTimeCheck(const TimeCheckState& value);
    void setChecksRunning(int value);

    bool checkTimeServer() const;
    // Keeps m_settingKind the "useApparentSiderealTime" setting's kind from now on.
    void observeSiderealKind();
    // What a tick and Copy Times show for a reading of the system clock: the corrected instant,
    // its Julian date and the Greenwich sidereal time of the chosen kind.
    struct ShownInstant {
        double instant;
        double julianDate;
        SiderealTimeKind kind;
        double greenwichHours;
    };
    ShownInstant shownInstant(double now) const;
    void tickLocation(double greenwichHours, double now);
    // The subtitle of a position, formatted again only when the position changes.
    QString coordinateSubtitle(double latitude, double longitude);
    // The local sidereal clock text, rebuilt only when its whole second changes.
    QString siderealText(double localSiderealHours);
    // The subtitle and notice of the wait for a device position, looked up only when its status changes.
    struct AwaitingTexts {
        DeviceLocationStatus status;
        QString subtitle;
        std::optional<QString> notice;
    };
    const AwaitingTexts& awaitingTexts(DeviceLocationStatus status);
    const SavedLocation* findRecent(const QUuid& id) const;
    void saveRecents();
    // Publishes and stores a new list of recents that the recents rules made, keeping the shown
    // place and the default in step with it.
    void replaceRecents(const QList<SavedLocation>& list);
    static QString clockWord(const TimeCheckState& state);

    void connectLocationProvider();
    void startDeviceLocation();
    void startTicking();
    void installObservers();
    // One check of `hosts`; `published` runs once its result is shown (at once while switched off).
    void checkServers(const QStringList& hosts, std::function<void()> published);
    void onDeviceLocation(const QGeoCoordinate& location);
    void onLocationAccess(LocationAccess access);
    void onClockChanged();
    void onPreferencesChanged();

    // Published (declaration order of the clock's fields).
    ClockReadouts* m_readouts;
    SiderealTimeKind m_siderealKind = SiderealTimeKind::mean;
    QString m_localZoneName;
    QString m_windowTitle;
    QString m_windowSubtitle;
    LocationSource m_locationSource;
    QList<SavedLocation> m_savedLocations;
    std::optional<DefaultChoice> m_defaultChoice;
    std::optional<QGeoCoordinate> m_deviceLocation;
    std::optional<QString> m_deviceName;
    std::optional<RefineRequest> m_deviceRefine;
    bool m_locationAuthDenied = false;
    std::optional<QString> m_locationNotice;
    TimeCheckState m_timeCheck;
    int m_checksRunning = 0;

    // Internal.
    SiderealTimeKind m_settingKind = SiderealTimeKind::mean; // the setting, as observed
    double m_locationWaitStart = 0;
    bool m_locationSourceMissing = false;
    std::optional<PlaceNamer> m_placeNamer;
    std::optional<QGeoCoordinate> m_namedDeviceLocation;
    bool m_nameLookupInFlight = false;
    bool m_rememberWhenNamed = false;
    NameLookupBackoff m_nameBackoff;
    std::unique_ptr<QObject> m_timer;
    std::unique_ptr<DeviceLocationProvider> m_locationProvider;
    SavedLocationStore m_store;
    Preferences* m_preferences;
    DefaultLocationStore<QUuid> m_defaultLocation;
    std::shared_ptr<const TimeSource> m_timeSource;
    QStringList m_timeServersAsked;
    SystemEvents* m_systemEvents = nullptr;
    ReadoutFormatter m_formatter;
    struct SubtitleCache {
        std::uint64_t latitude = 0;
        std::uint64_t longitude = 0;
        QString text;
        bool valid = false;
    };
    SubtitleCache m_subtitle;
    struct SiderealTextCache {
        std::optional<std::int64_t> seconds;
        QString text;
        bool valid = false;
    };
    SiderealTextCache m_siderealText;
    std::optional<AwaitingTexts> m_awaitingTexts;

    std::function<double()> m_now;
    TickTimer m_tickTimer;
    WaitScheduler* m_waits;
    // The check loop: asks the servers and waits between checks (after the members it uses).
    TimeCheckRunner m_checks;
};
