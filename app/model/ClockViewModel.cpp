/*
 * Keeps the clock's published state up to date from two sides. A repeating tick adds the clock
 * check's correction to the wall clock and fills the readouts, title, subtitle and notice; events
 * such as a device position, a chosen recent or a finished check change the state and mostly tick
 * at once, so that the change shows without waiting for the next beat. The list of recents, the
 * location source and the default refer to one another by id, so a change to the list is followed
 * by checks of the other two. Name lookups and clock checks end later, in callbacks that publish
 * their results and tick.
 */
#include "ClockViewModel.h"

#include "VelmoraBuildInfo.h"
#include "async/FutureCallbacks.h"
#include "coordinates/CoordinateText.h"
#include "locations/DeviceLocationProvider.h"
#include "locations/LocationAccess.h"
#include "locations/LocationLog.h"
#include "places/PlaceNaming.h"
#include "platform/ContinuousWaitScheduler.h"
#include "platform/QtPositioningLocationManager.h"
#include "platform/SystemEvents.h"
#include "platform/WallClock.h"
#include "preferences/Preferences.h"
#include "readouts/ClockDigits.h"
#include "readouts/FloorToInteger.h"
#include "readouts/TickPulse.h"
#include "recents/RecentsRules.h"
#include "sidereal/SiderealMath.h"
#include "strings/CopyText.h"
#include "strings/PrintableText.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/UDPTimeSource.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QPromise>

#include <algorithm>
#include <bit>

namespace {

// Called several times by the constructor while other members are moved out of `dependencies`; the
// preferences pointer is only read, so each call gives the same store. The model keeps the store's
// address, so the store must outlive it.
Preferences& storeOf(const ClockViewModel::Dependencies& dependencies)
{
    return dependencies.preferences ? *dependencies.preferences : Preferences::standard();
}

// Assigns and notifies only when the value changes, so observers redraw only what did.
template<typename T>
void publish(ClockViewModel* model, T& member, const T& value, void (ClockViewModel::*changed)())
{
    // This also ends a loop in which a slot sets the value it has just been told of.
    if (member == value)
        return;
    // Assigned before the signal, so a slot that reads the member back sees the new value.
    member = value;
    Q_EMIT(model->*changed)();
}

// A finished future's result; none when it was cancelled or failed.
template<typename T>
std::optional<T> resultOf(const QFuture<T>& finished)
{
    // Both tests are needed before result(), which must have a result to return: a future can
    // finish without being cancelled and still hold none.
    if (finished.isCanceled() || finished.resultCount() == 0)
        return std::nullopt;
    return finished.result();
}

// Made once: the title while no place is shown is set from it on every tick.
const QString& applicationName()
{
    static const QString name = QString::fromLatin1(VelmoraBuildInfo::name);
    return name;
}

// The shared pulse, whose beats also draw the readouts' roll frames in the same wakeup.
std::unique_ptr<QObject> repeatingTimer(std::function<void()> fire)
{
    // tickInterval is in seconds and the pulse in milliseconds. The tick has no timer of its own
    // and runs at the pulse's rate, so the build stops if the two constants drift apart.
    static_assert(TickPulse::intervalMs == ClockViewModel::tickInterval * 1000);
    return TickPulse::shared().subscribe(std::move(fire));
}

// "yyyy-MM-dd HH:mm:ss" of the whole second, with the C locale's digits whatever the user's language.
// A zone Qt does not know (TZ naming no zone) is UTC, as for the C library that the clock's readouts
// use; formatting in an invalid zone would give an empty text.
QString reportDateTime(double instant, const QTimeZone& requestedZone)
{
    const QTimeZone zone = requestedZone.isValid() ? requestedZone : QTimeZone::utc();
    // The fraction goes before the conversion: 12.75 s becomes 12, then 12000 ms.
    const auto milliseconds = floorToInteger(instant) * 1000;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(milliseconds, zone);
    QString text = QLocale::c().toString(moment, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Asked for this very moment, because a zone with summer time has two abbreviations in a year.
    const QString abbreviation = zone.abbreviation(moment);
    // Without an abbreviation the text ends at the seconds, with no trailing space.
    if (!abbreviation.isEmpty())
        text += QLatin1Char(' ') + abbreviation;
    return text;
}

// Adds no zone after the time, since the report's label for this line already says UTC.
QString reportUtcDateTime(double instant)
{
    const auto milliseconds = floorToInteger(instant) * 1000;
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// With startServices off nothing runs by itself: there is no tick, no clock check and no request
// for the device position, and a location manager or place namer exists only if one was passed in.
// The kind of sidereal time still follows the preferences. The caller then drives the model
// through tick() and the other methods.
ClockViewModel::ClockViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    // 1. The readouts and the published initial values (the members' initialisers).
    , m_readouts(new ClockReadouts(this))
    , m_windowTitle(applicationName())
    , m_timeCheck(TimeCheckState::checking())
    // 4. The stores on the preferences.
    , m_store(storeOf(dependencies), SavedLocationStore::defaultKey())
    , m_preferences(&storeOf(dependencies))
    , m_defaultLocation(storeOf(dependencies), QStringLiteral("defaultLocation"))
    , m_timeSource(dependencies.timeSource ? std::move(dependencies.timeSource) : std::make_shared<UDPTimeSource>())
    , m_systemEvents(dependencies.systemEvents)
    , m_now(dependencies.now ? std::move(dependencies.now) : std::function<double()>(WallClock::now))
    , m_tickTimer(dependencies.tickTimer ? std::move(dependencies.tickTimer) : TickTimer(repeatingTimer))
    , m_waits(dependencies.waits ? dependencies.waits : &ContinuousWaitScheduler::instance())
    , m_checks(
          *m_timeSource, m_now, *m_waits,
          [this](std::function<void()> ended) {
              // The chosen servers are read anew for each check, so a changed list is used from
              // the next one on. `ended` is called after the result is published, so an interval
              // chosen from then on depends on the new state.
              checkServers(TimeCheck::chosenServers(*m_preferences), std::move(ended));
          },
          [this](int) { return m_timeCheck.is<TimeCheckState::Unavailable>() ? retryCheckInterval : checkInterval; })
{
    const bool startServices = dependencies.startServices;

    // 2. The wait for a first device position starts now.
    m_locationWaitStart = m_now();

    // 3. The per-tick formatters are the members' own (m_formatter).

    // 4. The time source (a member), the location provider and the namer.
    std::unique_ptr<LocationManaging> manager = std::move(dependencies.locationManager);
    // A manager passed in is used even when the services stay off; one of the model's own is made
    // only to be started.
    if (!manager && startServices)
        manager = std::make_unique<QtPositioningLocationManager>();
    // Without a manager the provider stays null, which connectLocationProvider() and
    // startDeviceLocation() take as nothing to do.
    if (manager)
        m_locationProvider =
            std::make_unique<DeviceLocationProvider>(std::move(manager), dependencies.locationRetryDelay);
    // May stay empty; nameDeviceLocation() then stores the position without a lookup.
    m_placeNamer = std::move(dependencies.placeNamer);
    if (!m_placeNamer && startServices)
        m_placeNamer = PlaceNamer([](const QGeoCoordinate& position) { return PlaceNaming::geocoderName(position); });

    // 5. The recents, the default, and the default recent shown at once.
    setSavedLocations(m_store.load());
    // Must follow the loading of the list, because the default is reconciled with the ids in
    // m_savedLocations. Against a list still empty, a default recent would look as if it had been
    // removed.
    reloadDefaultChoice();
    if (m_defaultChoice) {
        // A default that is no recent has no id here and leaves the initial source as it is.
        if (const auto id = m_defaultChoice->recentID())
            setLocationSource(LocationSource::saved(*id));
    }

    // The setting the tick shows.
    observeSiderealKind();

    // 6. The clock check starts as pending, or off.
    setTimeCheck(checkTimeServer() ? TimeCheckState::checking() : TimeCheckState::off());

    // 7. The provider's callbacks.
    connectLocationProvider();

    // 8. The services.
    if (startServices) {
        // Comes before startTicking(), whose immediate first tick reads m_locationSourceMissing.
        // The other way round, that tick would show the text for a position still awaited even
        // when no source could be opened.
        startDeviceLocation();
        startTicking();
        installObservers();
        restartTimeChecks();
    }
}

// Defined here, where DeviceLocationProvider is a complete type, as deleting it through its smart
// pointer requires.
ClockViewModel::~ClockViewModel() = default;

// Publication ---------------------------------------------------------------------------------

void ClockViewModel::setSiderealKind(SiderealTimeKind value)
{
    publish(this, m_siderealKind, value, &ClockViewModel::siderealKindChanged);
}

void ClockViewModel::setLocalZoneName(const QString& value)
{
    publish(this, m_localZoneName, value, &ClockViewModel::localZoneNameChanged);
}

void ClockViewModel::setWindowTitle(const QString& value)
{
    publish(this, m_windowTitle, value, &ClockViewModel::windowTitleChanged);
}

void ClockViewModel::setWindowSubtitle(const QString& value)
{
    publish(this, m_windowSubtitle, value, &ClockViewModel::windowSubtitleChanged);
}

void ClockViewModel::setLocationSource(const LocationSource& value)
{
    publish(this, m_locationSource, value, &ClockViewModel::locationSourceChanged);
}

void ClockViewModel::setSavedLocations(const QList<SavedLocation>& value)
{
    publish(this, m_savedLocations, value, &ClockViewModel::savedLocationsChanged);
}

void ClockViewModel::setDefaultChoice(const std::optional<DefaultChoice>& value)
{
    publish(this, m_defaultChoice, value, &ClockViewModel::defaultChoiceChanged);
}

void ClockViewModel::setDeviceLocation(const std::optional<QGeoCoordinate>& value)
{
    publish(this, m_deviceLocation, value, &ClockViewModel::deviceLocationChanged);
}

void ClockViewModel::setDeviceName(const std::optional<QString>& value)
{
    publish(this, m_deviceName, value, &ClockViewModel::deviceNameChanged);
}

void ClockViewModel::setDeviceRefine(const std::optional<RefineRequest>& value)
{
    publish(this, m_deviceRefine, value, &ClockViewModel::deviceRefineChanged);
}

void ClockViewModel::setLocationAuthDenied(bool value)
{
    publish(this, m_locationAuthDenied, value, &ClockViewModel::locationAuthDeniedChanged);
}

void ClockViewModel::setLocationNotice(const std::optional<QString>& value)
{
    publish(this, m_locationNotice, value, &ClockViewModel::locationNoticeChanged);
}

void ClockViewModel::setTimeCheck(const TimeCheckState& value)
{
    publish(this, m_timeCheck, value, &ClockViewModel::timeCheckChanged);
}

void ClockViewModel::setChecksRunning(int value)
{
    publish(this, m_checksRunning, value, &ClockViewModel::checksRunningChanged);
}

// The tick ------------------------------------------------------------------------------------

bool ClockViewModel::checkTimeServer() const
{
    return m_preferences->boolean(checkTimeServerKey, checkTimeServerDefault);
}

void ClockViewModel::observeSiderealKind()
{
    // Every write to the store notifies at once, so the kept kind is the setting's at every tick,
    // and the tick looks nothing up.
    const auto read = [this] {
        // A preference never written counts as false and gives the mean kind.
        m_settingKind = m_preferences->boolean(useApparentSiderealTimeKey, false) ? SiderealTimeKind::apparent
                                                                                  : SiderealTimeKind::mean;
    };
    // The signal reports later writes only, so the present value is read once by hand.
    read();
    connect(m_preferences, &Preferences::changed, this, read);
}

// Used by both tick() and copyTimes(), so a copied report has the same correction and kind of
// sidereal time as the window. Instants are seconds since 1970: with `now` at 1000.0 and a
// correction of 0.25, everything is computed for 1000.25.
ClockViewModel::ShownInstant ClockViewModel::shownInstant(double now) const
{
    const double instant = now + m_timeCheck.correction();
    const double julianDate = SiderealMath::julianDate(instant);
    return {instant, julianDate, m_settingKind, SiderealMath::greenwichSiderealHours(julianDate, m_settingKind)};
}

// Runs on each beat and after most events, so it must stay cheap: setters ignore unchanged values,
// and the texts of the subtitle, the sidereal time and the waiting notice are cached.
void ClockViewModel::tick(double now)
{
    // Only the shown instant is corrected; the wait for a device position runs on `now`.
    const ShownInstant shown = shownInstant(now);

    setSiderealKind(shown.kind);
    m_readouts->setJulianDate(m_formatter.julianDate(shown.julianDate));
    // `local` is a reference into the formatter and is still read after utc() has been called
    // below, so the formatter must keep the two readings apart.
    const ReadoutFormatter::Reading& local = m_formatter.local(shown.instant);
    m_readouts->setLocalTimeString(local.time);
    setLocalZoneName(local.zoneAbbreviation);
    const ReadoutFormatter::Reading& utc = m_formatter.utc(shown.instant);
    m_readouts->setGreenwichTimeString(utc.time);
    m_readouts->setLocalDate(local.date);
    m_readouts->setUtcDate(utc.date);
    tickLocation(shown.greenwichHours, now);
}

// Sets the sidereal time, title, subtitle and notice on each path, so nothing from an earlier
// source stays on show. Only a device source without a position can carry a notice.
void ClockViewModel::tickLocation(double greenwichHours, double now)
{
    if (m_locationSource.isDevice()) {
        if (!m_deviceLocation) {
            // A source that could not be opened will never deliver, so its status is fixed at
            // once; otherwise the status depends on whether access was denied and on the time
            // since m_locationWaitStart.
            const AwaitingTexts& texts =
                awaitingTexts(m_locationSourceMissing ? DeviceLocationStatus(DeviceLocationStatus::unavailable)
                                                      : DeviceLocationStatus::evaluate(false, m_locationAuthDenied,
                                                                                       m_locationWaitStart, now));
            m_readouts->setLstString(ClockDigits::placeholder());
            setWindowTitle(applicationName());
            setWindowSubtitle(texts.subtitle);
            setLocationNotice(texts.notice);
            return;
        }
        const QGeoCoordinate& position = *m_deviceLocation;
        m_readouts->setLstString(siderealText(SiderealMath::localSiderealHours(greenwichHours, position.longitude())));
        setWindowTitle(m_deviceName ? *m_deviceName : deviceLocationTitle()); // no translation per tick once named
        setWindowSubtitle(coordinateSubtitle(position.latitude(), position.longitude()));
        setLocationNotice(std::nullopt);
        return;
    }

    // The notice is about waiting for the device position, which does not concern a saved place.
    setLocationNotice(std::nullopt);
    // A source that is not the device holds an id, so the dereference is valid. The id need not be
    // in the list, because showRecent() accepts one unchecked; the placeholder below covers that
    // case.
    const SavedLocation* shown = findRecent(*m_locationSource.savedID());
    if (!shown) {
        m_readouts->setLstString(ClockDigits::placeholder());
        setWindowTitle(applicationName());
        setWindowSubtitle(QString());
        return;
    }
    m_readouts->setLstString(siderealText(SiderealMath::localSiderealHours(greenwichHours, shown->longitude)));
    setWindowTitle(shown->name);
    setWindowSubtitle(coordinateSubtitle(shown->latitude, shown->longitude));
}

// Keeps the text of the last pair of coordinates, since the tick asks for the same pair again and
// again while the place stays put.
QString ClockViewModel::coordinateSubtitle(double latitude, double longitude)
{
    // Compared bit for bit: -0.0 and 0.0 are equal numbers but need not print alike.
    const auto latitudeBits = std::bit_cast<std::uint64_t>(latitude);
    const auto longitudeBits = std::bit_cast<std::uint64_t>(longitude);
    // The separate flag marks the empty cache, because 0, 0 is a real pair of coordinates and
    // cannot stand for "none yet".
    if (!m_subtitle.valid || m_subtitle.latitude != latitudeBits || m_subtitle.longitude != longitudeBits) {
        m_subtitle.text = CoordinateText::format(latitude, longitude);
        m_subtitle.latitude = latitudeBits;
        m_subtitle.longitude = longitudeBits;
        m_subtitle.valid = true;
    }
    return m_subtitle.text;
}

// Makes a new text only when the whole second changes, while the tick runs many times within one.
QString ClockViewModel::siderealText(double localSiderealHours)
{
    const std::optional<std::int64_t> seconds = SiderealMath::clockSeconds(localSiderealHours);
    // "No seconds" is itself a result that is cached, so the flag is needed to tell it from a
    // cache not yet filled.
    if (!m_siderealText.valid || m_siderealText.seconds != seconds) {
        m_siderealText.text = SiderealMath::clockTextOfSeconds(seconds);
        m_siderealText.seconds = seconds;
        m_siderealText.valid = true;
    }
    return m_siderealText.text;
}

// Looks up the translated texts only when the status changes. The returned reference holds until a
// call with another status replaces the texts.
const ClockViewModel::AwaitingTexts& ClockViewModel::awaitingTexts(DeviceLocationStatus status)
{
    if (!m_awaitingTexts || m_awaitingTexts->status != status)
        m_awaitingTexts = AwaitingTexts{status, status.subtitle().value_or(QString()), status.notice()};
    return *m_awaitingTexts;
}

void ClockViewModel::startTicking()
{
    m_timer = m_tickTimer([this] { tick(m_now()); });
    // Fills the readouts now instead of leaving them empty until the first beat.
    tick(m_now());
}

// Locations -----------------------------------------------------------------------------------

QString ClockViewModel::deviceLocationTitle()
{
    //: Window title when the computer's own location is in use and has no name yet
    return tr("Device Location");
}

QString ClockViewModel::currentLocationName()
{
    //: Name given to the device location in Recents when it could not be looked up
    return tr("Current Location");
}

// The pointer leads into m_savedLocations and is good only until the list changes; copy the entry
// before calling anything that replaces the list. Null when no recent has the id.
const SavedLocation* ClockViewModel::findRecent(const QUuid& id) const
{
    const auto found = std::find_if(m_savedLocations.cbegin(), m_savedLocations.cend(),
                                    [&id](const SavedLocation& entry) { return entry.id == id; });
    return found == m_savedLocations.cend() ? nullptr : &*found;
}

void ClockViewModel::saveRecents()
{
    m_store.save(m_savedLocations);
}

// The common way to change the list by adding, refining or editing. It does not tick, so callers
// that need the change on show at once do that themselves.
void ClockViewModel::replaceRecents(const QList<SavedLocation>& list)
{
    // The new list must be in place first: findRecent() and reloadDefaultChoice() below both
    // search m_savedLocations.
    setSavedLocations(list);
    // A shown recent that left the list gives way to the device position.
    const auto shownID = m_locationSource.savedID();
    if (shownID && !findRecent(*shownID))
        setLocationSource(LocationSource::device());
    saveRecents();
    reloadDefaultChoice(); // a merge or a refine may take the default recent with the others it drops
}

// Must run after each change to the list or to the stored default. The stored default is first
// reconciled with the ids that still exist, and only then read and published.
void ClockViewModel::reloadDefaultChoice()
{
    QList<QUuid> existing;
    existing.reserve(m_savedLocations.size());
    for (const SavedLocation& entry : std::as_const(m_savedLocations))
        existing.append(entry.id);
    m_defaultLocation.reconcile(existing);
    setDefaultChoice(m_defaultLocation.choice());
}

// Changes nothing itself. When a saved place is close enough to be the same one, the request
// carries that place, the new one and their distance, so that the user can choose; none means the
// place can simply be added.
std::optional<RefineRequest> ClockViewModel::refineRequest(const QString& name, double latitude, double longitude) const
{
    const SavedLocation candidate = SavedLocation::create(name, latitude, longitude);
    const auto neighbour = RecentsRules::refineCandidate(candidate, m_savedLocations);
    if (!neighbour)
        return std::nullopt;
    return RefineRequest{QUuid::createUuid(), neighbour->existing, Place{name, latitude, longitude},
                         neighbour->distance};
}

SavedLocation ClockViewModel::addRecent(const QString& name, double latitude, double longitude)
{
    // Recents are named in titles and menus: a name from the geocoding service or a paste is
    // stored without control or direction-override characters.
    const SavedLocation entry = SavedLocation::create(PrintableText::from(name), latitude, longitude);
    // The default's id goes along so that the rules can take the default recent into account.
    auto outcome = RecentsRules::adding(entry, m_savedLocations, m_defaultLocation.recentID());
    replaceRecents(outcome.list);
    // The entry as the rules left it, which need not be the one passed in; callers select the
    // place by this entry's id.
    return outcome.entry;
}

std::optional<RefineRequest> ClockViewModel::useEnteredLocation(const QString& name, double latitude, double longitude)
{
    // A returned request means that nothing has been stored or shown yet: the caller must settle
    // it first, for instance with refineRecent().
    if (auto request = refineRequest(name, latitude, longitude))
        return request;
    const SavedLocation stored = addRecent(name, latitude, longitude);
    setLocationSource(LocationSource::saved(stored.id));
    tick(m_now());
    return std::nullopt;
}

void ClockViewModel::useRecent(const QUuid& id)
{
    const SavedLocation* found = findRecent(id);
    if (!found)
        return;
    const SavedLocation recent = *found; // the list changes under the pointer
    addRecent(recent.name, recent.latitude, recent.longitude);
    // Selects the id that was asked for, so it relies on the rules keeping a recent's id when the
    // same name and position are added again.
    setLocationSource(LocationSource::saved(id));
    tick(m_now());
}

// Unlike useRecent(), leaves the list untouched. An id not in the list is not refused: the tick
// then shows the placeholder and the application's name.
void ClockViewModel::showRecent(const QUuid& id)
{
    setLocationSource(LocationSource::saved(id));
    tick(m_now());
}

void ClockViewModel::useDeviceLocation()
{
    setLocationSource(LocationSource::device());
    tick(m_now());
    // The user asked for this, so the lookup is forced and the position goes into the recents.
    // With no position yet the call returns at once and nothing is stored.
    nameDeviceLocation(true, true);
}

// Carries out what a RefineRequest proposed. The location source is left alone unless the shown
// recent drops out of the list, in which case replaceRecents() goes back to the device.
SavedLocation ClockViewModel::refineRecent(const SavedLocation& existing, const QString& name, double latitude,
                                           double longitude)
{
    const SavedLocation candidate = SavedLocation::create(name, latitude, longitude);
    auto outcome = RecentsRules::refining(existing, candidate, m_savedLocations);
    replaceRecents(outcome.list);
    tick(m_now());
    return outcome.entry;
}

void ClockViewModel::updateRecent(const SavedLocation& saved, const QString& name, double latitude, double longitude)
{
    // A copy keeps the id, by which the location source and the default refer to this recent, so
    // both survive the edit.
    SavedLocation edited = saved;
    edited.name = PrintableText::from(name); // as addRecent stores it
    edited.latitude = latitude;
    edited.longitude = longitude;
    replaceRecents(RecentsRules::replacing(saved, edited, m_savedLocations));
    tick(m_now());
}

void ClockViewModel::removeRecents(const QSet<qsizetype>& positions)
{
    QList<qsizetype> valid;
    for (const qsizetype position : positions) {
        // Positions outside the list are ignored; if none is left, there is no write and no
        // signal.
        if (position >= 0 && position < m_savedLocations.size())
            valid.append(position);
    }
    if (valid.isEmpty())
        return;
    // Checked against the old list, since the positions refer to it; after the removal they would
    // point at other entries.
    const auto shownID = m_locationSource.savedID();
    for (const qsizetype position : std::as_const(valid)) {
        if (shownID && m_savedLocations.at(position).id == *shownID)
            setLocationSource(LocationSource::device());
    }
    // Highest position first, so that a removal does not shift those still to come. Taking 1 and 3
    // from a, b, c, d removes d, then b, and leaves a, c; in rising order, position 3 would no
    // longer exist after the first removal.
    std::sort(valid.begin(), valid.end(), std::greater<>());
    QList<SavedLocation> list = m_savedLocations;
    for (const qsizetype position : std::as_const(valid))
        list.removeAt(position);
    // There is no tick afterwards, so a source that fell back to the device shows its title on the
    // next beat.
    setSavedLocations(list);
    saveRecents();
    reloadDefaultChoice();
}

void ClockViewModel::removeRecent(const QUuid& id)
{
    for (qsizetype i = 0; i < m_savedLocations.size(); ++i) {
        if (m_savedLocations.at(i).id == id) {
            // Returns straight after this, because the list being walked has just been replaced.
            removeRecents({i});
            return;
        }
    }
}

void ClockViewModel::clearRecents()
{
    setSavedLocations({});
    // With the list empty, a saved source can no longer be found, so no search is needed.
    if (!m_locationSource.isDevice())
        setLocationSource(LocationSource::device());
    saveRecents();
    reloadDefaultChoice();
    tick(m_now());
}

void ClockViewModel::makeDefault(const QUuid& id)
{
    // An unknown id is refused here, so the stored default names a recent that is in the list.
    if (!findRecent(id))
        return;
    m_defaultLocation.setRecent(id);
    reloadDefaultChoice();
}

void ClockViewModel::makeDeviceDefault()
{
    m_defaultLocation.setCurrentLocation();
    reloadDefaultChoice();
}

void ClockViewModel::clearDefault()
{
    m_defaultLocation.clear();
    reloadDefaultChoice();
}

void ClockViewModel::clearDeviceRefine()
{
    setDeviceRefine(std::nullopt);
}

// Finds a name for the present device position, with one lookup running at a time. `force` skips
// the rules that spare the geocoder; `remember` also puts the position into the recents once the
// lookup has ended, or at once when no lookup is needed or possible.
void ClockViewModel::nameDeviceLocation(bool force, bool remember)
{
    if (!m_deviceLocation)
        return;
    // Copied, because the device may move during the lookup: the name must be stored with the
    // position it was asked for.
    const QGeoCoordinate location = *m_deviceLocation;
    if (!m_placeNamer) {
        if (remember)
            rememberDeviceLocation(location, m_deviceName);
        return;
    }
    // Set before the test for a running lookup, so that a request made meanwhile is kept and
    // served by that lookup, with the position it started from.
    if (remember)
        m_rememberWhenNamed = true;
    if (m_nameLookupInFlight)
        return; // the running lookup honours m_rememberWhenNamed
    // The user's own ask always looks up; otherwise a name known nearby stays, and after a lookup
    // that found none the geocoder is left alone for a while.
    if (force)
        m_nameBackoff.reset();
    const bool namedNearby = m_namedDeviceLocation && location.distanceTo(*m_namedDeviceLocation) < renameDistance;
    if (!force && (namedNearby || !m_nameBackoff.allows(location, m_now()))) {
        // No lookup will follow, so the position is stored now under the name already known, if
        // there is one.
        if (m_rememberWhenNamed) {
            m_rememberWhenNamed = false;
            rememberDeviceLocation(location, m_deviceName);
        }
        return;
    }
    // Set before the lookup starts: should the callback run at once, setting the flag afterwards
    // would leave it on and block later lookups.
    m_nameLookupInFlight = true;
    FutureCallbacks::whenFinished(
        (*m_placeNamer)(location), this, [this, location](const QFuture<std::optional<QString>>& finished) {
            // The outer optional says whether the lookup gave a result, the inner one whether that
            // was a name. A cancelled or failed lookup thus counts the same as a place without a
            // name.
            const std::optional<QString> name = resultOf(finished).value_or(std::nullopt);
            // Cleared before anything is published, so that a slot which asks for a name again is
            // not turned away.
            m_nameLookupInFlight = false;
            if (name && !name->isEmpty()) {
                // This is the position from which the next one is measured against renameDistance;
                // it changes only when a name was found.
                m_namedDeviceLocation = location;
                setDeviceName(name);
                m_nameBackoff.reset();
            } else {
                m_nameBackoff.failed(location, m_now());
                qCInfo(locationLog).noquote() << QStringLiteral("No name for the device position; the next lookup "
                                                                "waits at least %1 s unless it moves or is asked for")
                                                     .arg(*m_nameBackoff.delay());
            }
            if (m_rememberWhenNamed) {
                m_rememberWhenNamed = false;
                // Uses this lookup's own result and not m_deviceName, which may belong to an
                // earlier position. Without a name, the recent is called "Current Location".
                rememberDeviceLocation(location, name);
            }
            tick(m_now());
        });
}

// A position close to an existing recent is not added: it is published as deviceRefine for the
// user to decide, until clearDeviceRefine() takes it back. The source stays as it is in both
// cases.
void ClockViewModel::rememberDeviceLocation(const QGeoCoordinate& location, const std::optional<QString>& name)
{
    const QString recentName = name && !name->isEmpty() ? *name : currentLocationName();
    if (auto request = refineRequest(recentName, location.latitude(), location.longitude()))
        setDeviceRefine(request);
    else
        addRecent(recentName, location.latitude(), location.longitude());
}

// The device position -------------------------------------------------------------------------

void ClockViewModel::connectLocationProvider()
{
    if (!m_locationProvider)
        return;
    connect(m_locationProvider.get(), &DeviceLocationProvider::locationUpdated, this,
            &ClockViewModel::onDeviceLocation);
    connect(m_locationProvider.get(), &DeviceLocationProvider::accessChanged, this, &ClockViewModel::onLocationAccess);
}

void ClockViewModel::startDeviceLocation()
{
    if (!m_locationProvider)
        return;
    LocationManaging& manager = m_locationProvider->manager();
    m_locationSourceMissing = !manager.hasSource();
    // Nothing is requested from a missing source; tickLocation() reports it as unavailable.
    if (m_locationSourceMissing)
        return;
    // The delegate comes first, so that the answers to the two requests below have a receiver.
    manager.setDelegate(m_locationProvider.get());
    manager.setDesiredAccuracy(locationAccuracy);
    manager.requestWhenInUseAuthorization();
    manager.startUpdatingLocation();
}

// Kept even while a saved place is shown, so that a switch to the device has a position at once.
void ClockViewModel::onDeviceLocation(const QGeoCoordinate& location)
{
    setDeviceLocation(location);
    // Ticks before the lookup, so that the coordinates appear without waiting for a name.
    tick(m_now());
    nameDeviceLocation(false, false);
}

void ClockViewModel::onLocationAccess(LocationAccess access)
{
    // A refusal does not discard a position already received: tickLocation() goes on showing that
    // one, and the denied status matters only while there is none.
    if (access == LocationAccess::denied) {
        setLocationAuthDenied(true);
        tick(m_now());
        return;
    }
    setLocationAuthDenied(false);
    // The wait starts over once access is no longer denied, so that time spent before the user's
    // answer does not count. With a position at hand the start of the wait is not used.
    if (!m_deviceLocation)
        m_locationWaitStart = m_now();
}

// Copy Times ----------------------------------------------------------------------------------

std::optional<ShownPlace> ClockViewModel::shownPlace() const
{
    // Makes the same choice as tickLocation(), and gives none in the cases where that shows the
    // placeholder.
    if (m_locationSource.isDevice()) {
        if (!m_deviceLocation)
            return std::nullopt;
        return ShownPlace{m_deviceName.value_or(deviceLocationTitle()), m_deviceLocation->latitude(),
                          m_deviceLocation->longitude()};
    }
    const SavedLocation* shown = findRecent(*m_locationSource.savedID());
    if (!shown)
        return std::nullopt;
    return ShownPlace{shown->name, shown->latitude, shown->longitude};
}

// One overload for each state: std::visit does not compile if a state is added without its word
// here.
QString ClockViewModel::clockWord(const TimeCheckState& state)
{
    struct Words {
        QString operator()(const TimeCheckState::Verified&) const
        {
            //: Copy Times report: the clock agrees with the time servers
            return tr("verified");
        }
        QString operator()(const TimeCheckState::Corrected&) const
        {
            //: Copy Times report: the times were corrected by the time servers' offset
            return tr("corrected");
        }
        QString operator()(const TimeCheckState::Unavailable&) const
        {
            //: Copy Times report: the clock check ended without a trustworthy answer
            return tr("not verified");
        }
        QString operator()(const TimeCheckState::Off&) const
        {
            //: Copy Times report: the clock check is switched off
            return tr("not checked");
        }
        QString operator()(const TimeCheckState::Checking&) const
        {
            //: Copy Times report: a clock check is still running
            return tr("checking");
        }
    };
    return std::visit(Words{}, state.value());
}

std::optional<QString> ClockViewModel::copyTimes(double now, const QTimeZone& timeZone) const
{
    const auto place = shownPlace();
    // Without a place there is no sidereal time to report, so there is no report at all.
    if (!place)
        return std::nullopt;
    const ShownInstant shown = shownInstant(now);
    const QString sidereal =
        SiderealMath::clockText(SiderealMath::localSiderealHours(shown.greenwichHours, place->longitude));

    // The report's lines in the order given. The sidereal label follows the kind that the value
    // was computed with.
    const QList<CopyText::Line> lines{
        //: Copy Times report label
        {tr("Local time"), reportDateTime(shown.instant, timeZone)},
        {shown.kind == SiderealTimeKind::apparent ?
                                                  //: Copy Times report label
             tr("Apparent local sidereal time")
                                                  :
                                                  //: Copy Times report label
             tr("Mean local sidereal time"),
         sidereal},
        //: Copy Times report label: Coordinated Universal Time
        {tr("UTC"), reportUtcDateTime(shown.instant)},
        //: Copy Times report label
        {tr("Julian date"), ReadoutFormatter::julianDateText(shown.julianDate)},
        //: Copy Times report label: the state of the clock check
        {tr("Clock"), clockWord(m_timeCheck)},
    };
    return CopyText::report(applicationName(), place->name, place->latitude, place->longitude, lines);
}

// Clock checks --------------------------------------------------------------------------------

QFuture<void> ClockViewModel::runTimeCheck()
{
    return runTimeCheck(TimeCheck::chosenServers(*m_preferences));
}

QFuture<void> ClockViewModel::runTimeCheck(const QStringList& hosts)
{
    // Finished once the result is published; cancelled when the model goes first.
    auto published = std::make_shared<QPromise<void>>();
    published->start();
    // The promise is shared because std::function needs a callable that can be copied, which a
    // QPromise cannot. The callback holds it; if the callback is destroyed without having run, the
    // promise goes too and its destructor cancels the future.
    checkServers(hosts, [published] { published->finish(); });
    return published->future();
}

// On both paths `published` is called last, after the state is set and the count of running checks
// is settled, so that whoever waits for it finds the result in place.
void ClockViewModel::checkServers(const QStringList& hosts, std::function<void()> published)
{
    if (!checkTimeServer()) {
        setTimeCheck(TimeCheckState::off());
        tick(m_now());
        published();
        return;
    }
    // A count and not a flag, because checks can overlap: two at once go 0, 1, 2, 1, 0.
    setChecksRunning(m_checksRunning + 1);
    // Kept so that onPreferencesChanged() can tell whether the chosen servers have changed since.
    m_timeServersAsked = hosts;
    // A check whose loop was restarted meanwhile still publishes, so checksRunning returns to 0.
    m_checks.ask(hosts, [this, published = std::move(published)](const std::optional<TimeCheckState>& result) {
        // A check switched off meanwhile is dropped; one that cannot report counts as unanswered.
        if (checkTimeServer()) {
            setTimeCheck(result ? *result : TimeCheckState::unavailable(TimeCheckFailure::noReply, m_now()));
            tick(m_now());
        }
        // Lowered even if the result was dropped, since it was raised when the check started.
        setChecksRunning(m_checksRunning - 1);
        published();
    });
}

// Leaves the published state alone: after a wake or a change of servers the last verdict stays on
// show until the new one arrives. Callers that need "checking" or "off" set it themselves.
void ClockViewModel::restartTimeChecks()
{
    if (checkTimeServer())
        m_checks.restart();
    else
        m_checks.cancel();
}

void ClockViewModel::installObservers()
{
    // The model's own object is its child and goes with it; one that was passed in is only
    // connected to.
    if (!m_systemEvents)
        m_systemEvents = new SystemEvents(this);
    connect(m_systemEvents, &SystemEvents::clockChanged, this, &ClockViewModel::onClockChanged);
    connect(m_systemEvents, &SystemEvents::didWake, this, &ClockViewModel::restartTimeChecks);
    connect(m_preferences, &Preferences::changed, this, &ClockViewModel::onPreferencesChanged);
}

void ClockViewModel::onClockChanged()
{
    // The old correction was measured against the clock before it was set, so it must go before
    // the tick. If the clock was 10 s slow and is now right, keeping the correction of 10 s would
    // show the time 10 s ahead.
    setTimeCheck(checkTimeServer() ? TimeCheckState::checking() : TimeCheckState::off());
    tick(m_now());
    restartTimeChecks();
}

// Runs after a write to any preference, so it first sorts out whether the clock check is
// concerned. There are three such cases: switched off, switched on, or other servers chosen.
void ClockViewModel::onPreferencesChanged()
{
    if (!checkTimeServer()) {
        if (m_timeCheck.is<TimeCheckState::Off>())
            return;
        // Cancelled before the state is set to off, so that no further check is started.
        m_checks.cancel();
        setTimeCheck(TimeCheckState::off());
        tick(m_now());
        return;
    }
    if (m_timeCheck.is<TimeCheckState::Off>()) {
        setTimeCheck(TimeCheckState::checking());
        restartTimeChecks();
        return;
    }
    // An empty list means that no check has asked yet, and the one to come reads the servers
    // itself. The comparison heeds the order, so the same servers in another order count as a
    // change.
    if (m_timeServersAsked.isEmpty() || TimeCheck::chosenServers(*m_preferences) == m_timeServersAsked)
        return;
    // Emptied so that more writes before the new check asks do not restart it again;
    // checkServers() fills it once more.
    m_timeServersAsked.clear();
    restartTimeChecks();
}
