#include "ClockViewModel.h"

#include "VelmoraBuildInfo.h"
#include "places/PlaceNaming.h"
#include "platform/ContinuousWaitScheduler.h"
#include "platform/QtPositioningLocationManager.h"
#include "platform/WallClock.h"
#include "preferences/Preferences.h"
#include "readouts/TickPulse.h"
#include "sidereal/SiderealMath.h"
#include "strings/CopyText.h"
#include "timecheck/ServerTimeSource.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <cmath>
#include <cstdint>

namespace {

// Called several times by the constructor while other members are moved out of `dependencies`; the
// preferences pointer is only read, so each call gives the same store. The model keeps the store's
// address, so the store must outlive it.
Preferences& storeOf(const ClockViewModel::Dependencies& dependencies)
{
    return dependencies.preferences ? *dependencies.preferences : Preferences::standard();
}

// The shared pulse, whose beats also draw the readouts' roll frames in the same wakeup.
std::unique_ptr<QObject> repeatingTimer(std::function<void()> fire)
{
    // tickInterval is in seconds and the pulse in milliseconds. The tick has no timer of its own
    // and runs at the pulse's rate, so the build stops if the two constants drift apart.
    static_assert(TickPulse::intervalMs == ClockViewModel::tickInterval * 1000);
    return TickPulse::shared().subscribe(std::move(fire));
}

std::unique_ptr<LocationManaging> locationManagerOf(ClockViewModel::Dependencies& dependencies)
{
    if (!dependencies.locationManager && dependencies.startServices)
        return std::make_unique<QtPositioningLocationManager>();
    return std::move(dependencies.locationManager);
}

std::optional<ClockViewModel::PlaceNamer> placeNamerOf(ClockViewModel::Dependencies& dependencies)
{
    if (!dependencies.placeNamer && dependencies.startServices)
        return ClockViewModel::PlaceNamer(
            [](const QGeoCoordinate& position) { return PlaceNaming::geocoderName(position); });
    return std::move(dependencies.placeNamer);
}

// "yyyy-MM-dd HH:mm:ss" of the whole second, with the C locale's digits whatever the user's language.
// A zone Qt does not know (TZ naming no zone) is UTC, as for the C library that the clock's readouts
// use; formatting in an invalid zone would give an empty text.
QString reportDateTime(double instant, const QTimeZone& requestedZone)
{
    const QTimeZone zone = requestedZone.isValid() ? requestedZone : QTimeZone::utc();
    const auto milliseconds = static_cast<std::int64_t>(std::floor(instant)) * 1000;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(milliseconds, zone);
    QString text = QLocale::c().toString(moment, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString abbreviation = zone.abbreviation(moment);
    if (!abbreviation.isEmpty())
        text += QLatin1Char(' ') + abbreviation;
    return text;
}

QString reportUtcDateTime(double instant)
{
    const auto milliseconds = static_cast<std::int64_t>(std::floor(instant)) * 1000;
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

ClockViewModel::ClockViewModel(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_now(dependencies.now ? std::move(dependencies.now) : std::function<double()>(WallClock::now))
    , m_tickTimer(dependencies.tickTimer ? std::move(dependencies.tickTimer) : TickTimer(repeatingTimer))
    , m_readouts(storeOf(dependencies))
    , m_place({storeOf(dependencies), locationManagerOf(dependencies), dependencies.locationRetryDelay,
               placeNamerOf(dependencies), m_now, [this] { tick(m_now()); }})
    , m_checks(storeOf(dependencies),
               dependencies.timeSource ? std::move(dependencies.timeSource) : std::make_shared<ServerTimeSource>(),
               m_now, dependencies.waits ? *dependencies.waits : ContinuousWaitScheduler::instance(),
               [this] { tick(m_now()); })
{
    forwardSignals();
    if (dependencies.startServices) {
        m_place.startDeviceLocation();
        m_timer = m_tickTimer([this] { tick(m_now()); });
        tick(m_now());
        m_checks.start(dependencies.systemEvents);
    }
}

// Defined here, where DeviceLocationProvider is a complete type, as deleting it through its smart
// pointer requires.
ClockViewModel::~ClockViewModel() = default;

void ClockViewModel::forwardSignals()
{
    connect(&m_readouts, &TickingReadouts::siderealKindChanged, this, &ClockViewModel::siderealKindChanged);
    connect(&m_readouts, &TickingReadouts::localZoneNameChanged, this, &ClockViewModel::localZoneNameChanged);
    connect(&m_place, &ShownLocation::windowTitleChanged, this, &ClockViewModel::windowTitleChanged);
    connect(&m_place, &ShownLocation::windowSubtitleChanged, this, &ClockViewModel::windowSubtitleChanged);
    connect(&m_place, &ShownLocation::locationSourceChanged, this, &ClockViewModel::locationSourceChanged);
    connect(&m_place, &ShownLocation::savedLocationsChanged, this, &ClockViewModel::savedLocationsChanged);
    connect(&m_place, &ShownLocation::defaultChoiceChanged, this, &ClockViewModel::defaultChoiceChanged);
    connect(&m_place, &ShownLocation::deviceLocationChanged, this, &ClockViewModel::deviceLocationChanged);
    connect(&m_place, &ShownLocation::deviceNameChanged, this, &ClockViewModel::deviceNameChanged);
    connect(&m_place, &ShownLocation::deviceRefineChanged, this, &ClockViewModel::deviceRefineChanged);
    connect(&m_place, &ShownLocation::locationAuthDeniedChanged, this, &ClockViewModel::locationAuthDeniedChanged);
    connect(&m_place, &ShownLocation::locationNoticeChanged, this, &ClockViewModel::locationNoticeChanged);
    connect(&m_checks, &ClockCheckPolicy::timeCheckChanged, this, &ClockViewModel::timeCheckChanged);
    connect(&m_checks, &ClockCheckPolicy::checksRunningChanged, this, &ClockViewModel::checksRunningChanged);
}

void ClockViewModel::tick(double now)
{
    // Only the shown instant is corrected; the wait for a device position runs on `now`.
    const TickingReadouts::ShownInstant shown = m_readouts.tick(now, m_checks.correction());
    m_place.tick(shown.greenwichHours, now, *m_readouts.readouts());
}

// Copy Times ----------------------------------------------------------------------------------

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
    if (!place)
        return std::nullopt;
    const TickingReadouts::ShownInstant shown = m_readouts.shownInstant(now, m_checks.correction());
    const QString sidereal =
        SiderealMath::clockText(SiderealMath::localSiderealHours(shown.greenwichHours, place->longitude));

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
        {tr("Clock"), clockWord(m_checks.timeCheck())},
    };
    return CopyText::report(QString::fromLatin1(VelmoraBuildInfo::name), place->name, place->latitude, place->longitude,
                            lines);
}
