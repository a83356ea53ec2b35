// The place the clock shows and everything named after it: the saved recents and the default, the
// device position and its looked-up name, and from them on each tick the window's title, subtitle
// and notice and the local sidereal readout.
#pragma once

#include "location/DeviceLocationStatus.h"
#include "location/LocationManaging.h"
#include "locations/DeviceLocationProvider.h"
#include "locations/LocationSource.h"
#include "locations/NameLookupBackoff.h"
#include "locations/RefineRequest.h"
#include "locations/SavedLocation.h"
#include "locations/SavedLocationStore.h"
#include "recents/DefaultLocationStore.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtPositioning/QGeoCoordinate>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class ClockReadouts;
class Preferences;
enum class LocationAccess;

// The shown place of the report: a name and its position.
struct ShownPlace {
    QString name;
    double latitude = 0;
    double longitude = 0;
    bool operator==(const ShownPlace&) const = default;
};

class ShownLocation : public QObject {
    Q_OBJECT

public:
    using DefaultChoice = DefaultLocationChoice<QUuid>;
    // Names a device position; none (or an empty name) when it has no name.
    using PlaceNamer = std::function<QFuture<std::optional<QString>>(const QGeoCoordinate&)>;

    static constexpr double renameDistance = 1000;   // metres the device moves before it is named again
    static constexpr double locationAccuracy = 1000; // metres asked of the location service

    struct Parts {
        // The store of the recents and the default (outlives this object).
        Preferences& preferences;
        // The location service; none: the device position stays unknown.
        std::unique_ptr<LocationManaging> locationManager;
        // Seconds before the location service is restarted when it cannot find a first position.
        double locationRetryDelay;
        // Names device positions; none: positions stay unnamed.
        std::optional<PlaceNamer> placeNamer;
        // The system's real-time clock in seconds since 1970 UTC.
        std::function<double()> now;
        // Shows a change at once (the clock model's tick).
        std::function<void()> shown;
    };

    // Loads the recents and the default, and shows the default recent at once.
    explicit ShownLocation(Parts parts, QObject* parent = nullptr);
    ~ShownLocation() override;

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
    // The place shown; none while no place is known.
    std::optional<ShownPlace> shownPlace() const;

    // Writes the local sidereal readout for a Greenwich sidereal time of `greenwichHours` into
    // `readouts`, and publishes the title, subtitle and notice for `now` (the system clock).
    void tick(double greenwichHours, double now, ClockReadouts& readouts);

    // Asks the location service for the device position.
    void startDeviceLocation();

    // Each keeps the recents, the default and their stores in step.
    void reloadDefaultChoice();
    std::optional<RefineRequest> useEnteredLocation(const QString& name, double latitude, double longitude);
    void useRecent(const QUuid& id);
    void useDeviceLocation();
    void showRecent(const QUuid& id);
    std::optional<RefineRequest> refineRequest(const QString& name, double latitude, double longitude) const;
    SavedLocation addRecent(const QString& name, double latitude, double longitude);
    SavedLocation refineRecent(const SavedLocation& existing, const QString& name, double latitude, double longitude);
    // The recent as stored: its name may have been made unique.
    SavedLocation updateRecent(const SavedLocation& saved, const QString& name, double latitude, double longitude);
    void removeRecent(const QUuid& id);
    // Puts a removed recent back at `position` (clamped to the list), with its identity and its
    // name made unique again; false, changing nothing, when the list is full, holds it already or
    // holds another recent at its spot.
    bool restoreRecent(const SavedLocation& recent, qsizetype position);
    void removeRecents(const QSet<qsizetype>& positions);
    void clearRecents();
    void makeDefault(const QUuid& id);
    void makeDeviceDefault();
    void clearDefault();
    void clearDeviceRefine();
    void nameDeviceLocation(bool force, bool remember);
    void rememberDeviceLocation(const QGeoCoordinate& location, const std::optional<QString>& name);

    // The two localizable location texts.
    static QString deviceLocationTitle();
    static QString currentLocationName();

Q_SIGNALS:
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

private:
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
    void onDeviceLocation(const QGeoCoordinate& location);
    void onLocationAccess(LocationAccess access);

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

    std::function<double()> m_now;
    std::function<void()> m_shown;
    double m_locationWaitStart = 0;
    bool m_locationSourceMissing = false;
    std::unique_ptr<DeviceLocationProvider> m_locationProvider;
    std::optional<PlaceNamer> m_placeNamer;
    std::optional<QGeoCoordinate> m_namedDeviceLocation;
    bool m_nameLookupInFlight = false;
    bool m_rememberWhenNamed = false;
    NameLookupBackoff m_nameBackoff;
    SavedLocationStore m_store;
    DefaultLocationStore<QUuid> m_defaultLocation;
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
};
