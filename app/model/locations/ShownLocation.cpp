/*
 * Holds the place the clock shows, the list of recents, the default choice and the device
 * position, and publishes changes to them through signals. The source is either the device or a
 * recent's identifier, and tick() resolves it anew each time into sidereal time, title, subtitle
 * and notice. Edits to the recents pass through RecentsRules, then are published, stored and
 * reconciled with the default. Device positions arrive from the provider, are shown at once and
 * are named later by an asynchronous lookup, which may also add the position to the recents. The
 * owner must call startDeviceLocation() for positions to come in; construction only makes the
 * connections.
 */
#include "locations/ShownLocation.h"

#include "Publication.h"
#include "VelmoraBuildInfo.h"
#include "async/FutureCallbacks.h"
#include "coordinates/CoordinateText.h"
#include "locations/LocationAccess.h"
#include "locations/LocationLog.h"
#include "readouts/ClockDigits.h"
#include "readouts/ClockReadouts.h"
#include "recents/RecentsRules.h"
#include "sidereal/SiderealMath.h"
#include "strings/PrintableText.h"

#include <algorithm>
#include <bit>

namespace {

// A finished future's result; none when it was cancelled or failed.
template<typename T>
std::optional<T> resultOf(const QFuture<T>& finished)
{
    // Both tests are needed before result(). Qt also marks a future that ended in an exception as
    // cancelled, so the exception is not thrown again here, and a future can finish without having
    // stored a result.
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

} // namespace

ShownLocation::ShownLocation(Parts parts, QObject* parent)
    : QObject(parent)
    , m_windowTitle(applicationName())
    , m_now(std::move(parts.now))
    , m_shown(std::move(parts.shown))
    , m_placeNamer(std::move(parts.placeNamer))
    , m_store(parts.preferences, SavedLocationStore::defaultKey())
    , m_defaultLocation(parts.preferences, QStringLiteral("defaultLocation"))
{
    // The wait for a first device position starts now.
    m_locationWaitStart = m_now();
    // Without a manager there is no provider, and startDeviceLocation() then does nothing.
    if (parts.locationManager) {
        m_locationProvider =
            std::make_unique<DeviceLocationProvider>(std::move(parts.locationManager), parts.locationRetryDelay);
        connect(m_locationProvider.get(), &DeviceLocationProvider::locationUpdated, this,
                &ShownLocation::onDeviceLocation);
        connect(m_locationProvider.get(), &DeviceLocationProvider::accessChanged, this,
                &ShownLocation::onLocationAccess);
    }

    // The recents must be loaded before the default is reconciled, because the check compares the
    // default with their identifiers; against an empty list no default recent could be matched.
    // Only a default that is a recent changes the source here.
    setSavedLocations(m_store.load());
    reloadDefaultChoice();
    if (m_defaultChoice) {
        if (const auto id = m_defaultChoice->recentID())
            setLocationSource(LocationSource::saved(*id));
    }
}

ShownLocation::~ShownLocation() = default;

// Publication ---------------------------------------------------------------------------------

void ShownLocation::setWindowTitle(const QString& value)
{
    publishChange(this, m_windowTitle, value, &ShownLocation::windowTitleChanged);
}

void ShownLocation::setWindowSubtitle(const QString& value)
{
    publishChange(this, m_windowSubtitle, value, &ShownLocation::windowSubtitleChanged);
}

void ShownLocation::setLocationSource(const LocationSource& value)
{
    publishChange(this, m_locationSource, value, &ShownLocation::locationSourceChanged);
}

void ShownLocation::setSavedLocations(const QList<SavedLocation>& value)
{
    publishChange(this, m_savedLocations, value, &ShownLocation::savedLocationsChanged);
}

void ShownLocation::setDefaultChoice(const std::optional<DefaultChoice>& value)
{
    publishChange(this, m_defaultChoice, value, &ShownLocation::defaultChoiceChanged);
}

void ShownLocation::setDeviceLocation(const std::optional<QGeoCoordinate>& value)
{
    publishChange(this, m_deviceLocation, value, &ShownLocation::deviceLocationChanged);
}

void ShownLocation::setDeviceName(const std::optional<QString>& value)
{
    publishChange(this, m_deviceName, value, &ShownLocation::deviceNameChanged);
}

void ShownLocation::setDeviceRefine(const std::optional<RefineRequest>& value)
{
    publishChange(this, m_deviceRefine, value, &ShownLocation::deviceRefineChanged);
}

void ShownLocation::setLocationAuthDenied(bool value)
{
    publishChange(this, m_locationAuthDenied, value, &ShownLocation::locationAuthDeniedChanged);
}

void ShownLocation::setLocationNotice(const std::optional<QString>& value)
{
    publishChange(this, m_locationNotice, value, &ShownLocation::locationNoticeChanged);
}

// The tick ------------------------------------------------------------------------------------

void ShownLocation::tick(double greenwichHours, double now, ClockReadouts& readouts)
{
    if (m_locationSource.isDevice()) {
        // A position already received goes on being shown even if access is refused later; the
        // waiting and refusal texts apply only while there is none.
        if (!m_deviceLocation) {
            // A missing source outranks the other reasons: with nothing to deliver positions,
            // neither the access answer nor the time waited since m_locationWaitStart matters.
            const AwaitingTexts& texts =
                awaitingTexts(m_locationSourceMissing ? DeviceLocationStatus(DeviceLocationStatus::unavailable)
                                                      : DeviceLocationStatus::evaluate(false, m_locationAuthDenied,
                                                                                       m_locationWaitStart, now));
            readouts.setLstString(ClockDigits::placeholder());
            setWindowTitle(applicationName());
            setWindowSubtitle(texts.subtitle);
            setLocationNotice(texts.notice);
            return;
        }
        const QGeoCoordinate& position = *m_deviceLocation;
        readouts.setLstString(siderealText(SiderealMath::localSiderealHours(greenwichHours, position.longitude())));
        setWindowTitle(m_deviceName ? *m_deviceName : deviceLocationTitle()); // no translation per tick once named
        setWindowSubtitle(coordinateSubtitle(position.latitude(), position.longitude()));
        setLocationNotice(std::nullopt);
        return;
    }

    setLocationNotice(std::nullopt);
    // savedID() has a value here, since the device case returned above and a source has only these
    // two cases.
    const SavedLocation* shown = findRecent(*m_locationSource.savedID());
    // The source holds an identifier, not the entry, so it can name a recent that is not in the
    // list. The clock then shows placeholders instead of a stale place.
    if (!shown) {
        readouts.setLstString(ClockDigits::placeholder());
        setWindowTitle(applicationName());
        setWindowSubtitle(QString());
        return;
    }
    readouts.setLstString(siderealText(SiderealMath::localSiderealHours(greenwichHours, shown->longitude)));
    setWindowTitle(shown->name);
    setWindowSubtitle(coordinateSubtitle(shown->latitude, shown->longitude));
}

QString ShownLocation::coordinateSubtitle(double latitude, double longitude)
{
    // Compared bit for bit: -0.0 and 0.0 are equal numbers but need not print alike.
    const auto latitudeBits = std::bit_cast<std::uint64_t>(latitude);
    const auto longitudeBits = std::bit_cast<std::uint64_t>(longitude);
    // One entry is enough because a single place is shown at a time. `valid` covers the first
    // call, when no text has been made yet. Comparing bits also lets a NaN match itself, so it
    // would not be formatted again on every tick.
    if (!m_subtitle.valid || m_subtitle.latitude != latitudeBits || m_subtitle.longitude != longitudeBits) {
        m_subtitle.text = CoordinateText::format(latitude, longitude);
        m_subtitle.latitude = latitudeBits;
        m_subtitle.longitude = longitudeBits;
        m_subtitle.valid = true;
    }
    return m_subtitle.text;
}

QString ShownLocation::siderealText(double localSiderealHours)
{
    const std::optional<std::int64_t> seconds = SiderealMath::clockSeconds(localSiderealHours);
    // The text is made again only when the whole second changes, so several ticks within one
    // second share it. Two absent values compare equal, so the text for a time without seconds is
    // kept as well; `valid` tells that apart from the first call.
    if (!m_siderealText.valid || m_siderealText.seconds != seconds) {
        m_siderealText.text = SiderealMath::clockTextOfSeconds(seconds);
        m_siderealText.seconds = seconds;
        m_siderealText.valid = true;
    }
    return m_siderealText.text;
}

const ShownLocation::AwaitingTexts& ShownLocation::awaitingTexts(DeviceLocationStatus status)
{
    // Texts are fetched again only when the status changes. The reference returned points into the
    // member and is good until a call with another status replaces it.
    if (!m_awaitingTexts || m_awaitingTexts->status != status)
        m_awaitingTexts = AwaitingTexts{status, status.subtitle().value_or(QString()), status.notice()};
    return *m_awaitingTexts;
}

// Recents and the default ---------------------------------------------------------------------

QString ShownLocation::deviceLocationTitle()
{
    //: Window title when the computer's own location is in use and has no name yet
    return tr("Device Location");
}

QString ShownLocation::currentLocationName()
{
    //: Name given to the device location in Recents when it could not be looked up
    return tr("Current Location");
}

std::optional<ShownPlace> ShownLocation::shownPlace() const
{
    if (m_locationSource.isDevice()) {
        if (!m_deviceLocation)
            return std::nullopt;
        // A device position without a name is still a place and takes the generic title; only a
        // missing position gives no place.
        return ShownPlace{m_deviceName.value_or(deviceLocationTitle()), m_deviceLocation->latitude(),
                          m_deviceLocation->longitude()};
    }
    const SavedLocation* shown = findRecent(*m_locationSource.savedID());
    if (!shown)
        return std::nullopt;
    return ShownPlace{shown->name, shown->latitude, shown->longitude};
}

const SavedLocation* ShownLocation::findRecent(const QUuid& id) const
{
    const auto found = std::find_if(m_savedLocations.cbegin(), m_savedLocations.cend(),
                                    [&id](const SavedLocation& entry) { return entry.id == id; });
    // The pointer leads into m_savedLocations and must not be used after the list changes. Callers
    // that go on to edit the list copy the entry first.
    return found == m_savedLocations.cend() ? nullptr : &*found;
}

void ShownLocation::saveRecents()
{
    m_store.save(m_savedLocations);
}

void ShownLocation::replaceRecents(const QList<SavedLocation>& list)
{
    // The new list is set first because the steps after it read it: the lookup of the shown
    // recent, the save and the check of the default.
    setSavedLocations(list);
    // A shown recent that left the list gives way to the device position.
    const auto shownID = m_locationSource.savedID();
    if (shownID && !findRecent(*shownID))
        setLocationSource(LocationSource::device());
    saveRecents();
    reloadDefaultChoice(); // a merge or a refine may take the default recent with the others it drops
}

void ShownLocation::reloadDefaultChoice()
{
    QList<QUuid> existing;
    existing.reserve(m_savedLocations.size());
    for (const SavedLocation& entry : std::as_const(m_savedLocations))
        existing.append(entry.id);
    m_defaultLocation.reconcile(existing);
    setDefaultChoice(m_defaultLocation.choice());
}

std::optional<RefineRequest> ShownLocation::refineRequest(const QString& name, double latitude, double longitude) const
{
    // The candidate serves only to measure against the recents, and its random identifier is
    // discarded. Nothing is stored or shown here; the request carries the place until the user
    // answers.
    const SavedLocation candidate = SavedLocation::create(name, latitude, longitude);
    const auto neighbour = RecentsRules::refineCandidate(candidate, m_savedLocations);
    if (!neighbour)
        return std::nullopt;
    return RefineRequest{QUuid::createUuid(), neighbour->existing, Place{name, latitude, longitude},
                         neighbour->distance};
}

SavedLocation ShownLocation::addRecent(const QString& name, double latitude, double longitude)
{
    // Recents are named in titles and menus: a name from the geocoding service or a paste is
    // stored without control or direction-override characters.
    const SavedLocation entry = SavedLocation::create(PrintableText::from(name), latitude, longitude);
    // Adding may merge the entry with one already there, so callers must use the returned
    // outcome.entry, not the identifier created above. The default recent's identifier goes along
    // so that the rules can take it into account.
    auto outcome = RecentsRules::adding(entry, m_savedLocations, m_defaultLocation.recentID());
    replaceRecents(outcome.list);
    return outcome.entry;
}

std::optional<RefineRequest> ShownLocation::useEnteredLocation(const QString& name, double latitude, double longitude)
{
    // With a recent nearby, nothing is stored and the source stays as it is; the caller gets the
    // question to put to the user. No value returned means the place has been stored and is now
    // shown.
    if (auto request = refineRequest(name, latitude, longitude))
        return request;
    const SavedLocation stored = addRecent(name, latitude, longitude);
    setLocationSource(LocationSource::saved(stored.id));
    m_shown();
    return std::nullopt;
}

void ShownLocation::useRecent(const QUuid& id)
{
    const SavedLocation* found = findRecent(id);
    if (!found)
        return;
    const SavedLocation recent = *found; // the list changes under the pointer
    // Adding the recent again applies the ordinary rules for a used place. Showing it by `id`
    // afterwards relies on those rules keeping the identifier of an entry at the same spot.
    addRecent(recent.name, recent.latitude, recent.longitude);
    setLocationSource(LocationSource::saved(id));
    m_shown();
}

void ShownLocation::showRecent(const QUuid& id)
{
    // Only the source changes: unlike useRecent(), this does not add the recent again, so the list
    // and the store stay untouched.
    setLocationSource(LocationSource::saved(id));
    m_shown();
}

void ShownLocation::useDeviceLocation()
{
    setLocationSource(LocationSource::device());
    m_shown();
    // The user asked for this, so the lookup skips the wait after failures and its outcome goes
    // into the recents. Without a position yet the call returns at once and the wish to remember
    // is not kept; a later position is named without being stored.
    nameDeviceLocation(true, true);
}

SavedLocation ShownLocation::refineRecent(const SavedLocation& existing, const QString& name, double latitude,
                                          double longitude)
{
    const SavedLocation candidate = SavedLocation::create(name, latitude, longitude);
    auto outcome = RecentsRules::refining(existing, candidate, m_savedLocations);
    // The source is not set here: a refined recent that was shown stays shown by its identifier,
    // and one that left the list gives way to the device inside replaceRecents().
    replaceRecents(outcome.list);
    m_shown();
    return outcome.entry;
}

SavedLocation ShownLocation::updateRecent(const SavedLocation& saved, const QString& name, double latitude,
                                          double longitude)
{
    SavedLocation edited = saved;
    edited.name = PrintableText::from(name); // as addRecent stores it
    edited.latitude = latitude;
    edited.longitude = longitude;
    replaceRecents(RecentsRules::replacing(saved, edited, m_savedLocations));
    m_shown();
    // Read back from the list, since the rules may have stored the entry differently from
    // `edited`. If it is no longer there under its identifier, the edited copy is returned.
    const SavedLocation* stored = findRecent(saved.id);
    return stored ? *stored : edited;
}

void ShownLocation::removeRecents(const QSet<qsizetype>& positions)
{
    QList<qsizetype> valid;
    for (const qsizetype position : positions) {
        // Positions outside the list are dropped one by one, so one stale index does not stop the
        // others. When none is left, the function returns without publishing or saving.
        if (position >= 0 && position < m_savedLocations.size())
            valid.append(position);
    }
    if (valid.isEmpty())
        return;
    const auto shownID = m_locationSource.savedID();
    for (const qsizetype position : std::as_const(valid)) {
        // Done while the positions still match the list, so that the source has left a shown
        // recent before that recent is removed.
        if (shownID && m_savedLocations.at(position).id == *shownID)
            setLocationSource(LocationSource::device());
    }
    // Removal runs from the highest position down, so earlier removals do not shift later ones.
    // For positions 1 and 3, taking out 1 first would move the entry at 3 to 2, and the wrong one
    // would go.
    std::sort(valid.begin(), valid.end(), std::greater<>());
    QList<SavedLocation> list = m_savedLocations;
    for (const qsizetype position : std::as_const(valid))
        list.removeAt(position);
    setSavedLocations(list);
    saveRecents();
    reloadDefaultChoice();
}

void ShownLocation::removeRecent(const QUuid& id)
{
    for (qsizetype i = 0; i < m_savedLocations.size(); ++i) {
        if (m_savedLocations.at(i).id == id) {
            removeRecents({i});
            return;
        }
    }
}

bool ShownLocation::restoreRecent(const SavedLocation& recent, qsizetype position)
{
    // A full list refuses the entry instead of pushing another one out. An entry with the same
    // identifier or at the same spot also refuses it, which keeps both unique.
    if (m_savedLocations.size() >= RecentsRules::maxCount)
        return false;
    for (const SavedLocation& other : std::as_const(m_savedLocations))
        if (other.id == recent.id || other.isSameSpot(recent))
            return false;
    SavedLocation restored = recent;
    restored.name = RecentsRules::uniqueName(recent.name, m_savedLocations, std::optional<QUuid>(recent.id));
    QList<SavedLocation> list = m_savedLocations;
    // The position may date from a longer list: with three recents, 9 becomes 3 and appends, and
    // -1 becomes 0.
    list.insert(std::clamp(position, qsizetype(0), list.size()), restored);
    replaceRecents(list);
    m_shown();
    return true;
}

void ShownLocation::clearRecents()
{
    setSavedLocations({});
    if (!m_locationSource.isDevice())
        setLocationSource(LocationSource::device());
    saveRecents();
    // Reconciling against the empty list comes last, so a default that was one of the cleared
    // recents is checked once they are gone.
    reloadDefaultChoice();
    m_shown();
}

void ShownLocation::makeDefault(const QUuid& id)
{
    if (!findRecent(id))
        return;
    m_defaultLocation.setRecent(id);
    reloadDefaultChoice();
}

void ShownLocation::makeDeviceDefault()
{
    m_defaultLocation.setCurrentLocation();
    reloadDefaultChoice();
}

void ShownLocation::clearDefault()
{
    m_defaultLocation.clear();
    reloadDefaultChoice();
}

void ShownLocation::clearDeviceRefine()
{
    setDeviceRefine(std::nullopt);
}

void ShownLocation::nameDeviceLocation(bool force, bool remember)
{
    if (!m_deviceLocation)
        return;
    const QGeoCoordinate location = *m_deviceLocation;
    // With no way to look up names, remembering happens at once, under the known name or the
    // generic one.
    if (!m_placeNamer) {
        if (remember)
            rememberDeviceLocation(location, m_deviceName);
        return;
    }
    // Set before the test for a running lookup, so a request made meanwhile is carried out when
    // that lookup ends instead of being lost.
    if (remember)
        m_rememberWhenNamed = true;
    if (m_nameLookupInFlight)
        return; // the running lookup honours m_rememberWhenNamed
    // The user's own ask always looks up; otherwise a name known nearby stays, and after a lookup
    // that found none the geocoder is left alone for a while.
    if (force)
        m_nameBackoff.reset();
    // Distance is measured from where the name was found, not from the last position, so many
    // small moves add up and in the end lead to a new lookup.
    const bool namedNearby = m_namedDeviceLocation && location.distanceTo(*m_namedDeviceLocation) < renameDistance;
    // The order matters because allows() can itself end the wait: it is asked only for an unforced
    // lookup with no name known nearby. If no lookup starts, a pending wish to remember is met
    // with the present name.
    if (!force && (namedNearby || !m_nameBackoff.allows(location, m_now()))) {
        if (m_rememberWhenNamed) {
            m_rememberWhenNamed = false;
            rememberDeviceLocation(location, m_deviceName);
        }
        return;
    }
    m_nameLookupInFlight = true;
    FutureCallbacks::whenFinished(
        (*m_placeNamer)(location), this, [this, location](const QFuture<std::optional<QString>>& finished) {
            // Two layers are flattened: the outer one is empty when the lookup was cancelled or
            // failed, the inner one when it finished without a name. Both count as no name, as
            // does an empty string below.
            const std::optional<QString> name = resultOf(finished).value_or(std::nullopt);
            // Cleared before anything is published, so that code reacting to the signals or to
            // m_shown can start another lookup.
            m_nameLookupInFlight = false;
            if (name && !name->isEmpty()) {
                m_namedDeviceLocation = location;
                setDeviceName(name);
                m_nameBackoff.reset();
            } else {
                // The earlier name and its position are kept. The failure must be recorded before
                // delay() is read below, because delay() has no value without one.
                m_nameBackoff.failed(location, m_now());
                qCInfo(locationLog).noquote() << QStringLiteral("No name for the device position; the next lookup "
                                                                "waits at least %1 s unless it moves or is asked for")
                                                     .arg(*m_nameBackoff.delay());
            }
            if (m_rememberWhenNamed) {
                m_rememberWhenNamed = false;
                // Uses the position the lookup was made for, not the current one, which may have
                // moved on, so the stored name and coordinates belong together.
                rememberDeviceLocation(location, name);
            }
            m_shown();
        });
}

void ShownLocation::rememberDeviceLocation(const QGeoCoordinate& location, const std::optional<QString>& name)
{
    const QString recentName = name && !name->isEmpty() ? *name : currentLocationName();
    // Near an existing recent, the position is not stored; the question is published through
    // deviceRefine and stays until it is replaced or clearDeviceRefine() withdraws it.
    if (auto request = refineRequest(recentName, location.latitude(), location.longitude()))
        setDeviceRefine(request);
    else
        addRecent(recentName, location.latitude(), location.longitude());
}

void ShownLocation::startDeviceLocation()
{
    if (!m_locationProvider)
        return;
    LocationManaging& manager = m_locationProvider->manager();
    m_locationSourceMissing = !manager.hasSource();
    if (m_locationSourceMissing)
        return;
    // The delegate comes first, so that the answer to the authorization request and the first
    // positions have a receiver.
    manager.setDelegate(m_locationProvider.get());
    manager.setDesiredAccuracy(locationAccuracy);
    manager.requestWhenInUseAuthorization();
    manager.startUpdatingLocation();
}

void ShownLocation::onDeviceLocation(const QGeoCoordinate& location)
{
    setDeviceLocation(location);
    // The position is shown before naming starts, so it does not wait for the geocoder. Naming is
    // neither forced nor remembered here, as positions arrive without the user asking.
    m_shown();
    nameDeviceLocation(false, false);
}

void ShownLocation::onLocationAccess(LocationAccess access)
{
    if (access == LocationAccess::denied) {
        setLocationAuthDenied(true);
        m_shown();
        return;
    }
    setLocationAuthDenied(false);
    // The wait starts again once access is granted, so the time the user took to answer does not
    // count as waiting for a position. With a position already known the start time no longer
    // matters, as tick() reads it only without one.
    if (!m_deviceLocation)
        m_locationWaitStart = m_now();
}
