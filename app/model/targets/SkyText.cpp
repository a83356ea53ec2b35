#include "targets/SkyText.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <cmath>
#include <numbers>

namespace SkyText {
namespace {

// Kasten and Young (1989), Applied Optics 28, 4735.
constexpr double kastenYoungA = 0.50572;
constexpr double kastenYoungB = 6.07995;
constexpr double kastenYoungC = 1.6364;
const QString none = QString(QChar(0x2014));

} // namespace

QString hourAngle(double hours)
{
    if (!std::isfinite(hours))
        return none;
    const long long seconds = static_cast<long long>(std::fabs(hours) * 3600.0);
    return QString::asprintf("%c%lldh %02lldm %02llds", hours < 0 ? '-' : '+', seconds / 3600, seconds / 60 % 60,
                             seconds % 60);
}

QString countdown(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds))
        return none;
    const long long minutes = static_cast<long long>(std::max(0.0, *seconds) / 60.0);
    return QString::asprintf("%lldh %02lldm", minutes / 60, minutes % 60);
}

QString utc(double instant)
{
    const auto milliseconds = static_cast<qint64>(std::llround(instant) * 1000);
    return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc())
               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QLatin1Char('Z');
}

std::optional<double> airmass(double apparentAltitudeDegrees)
{
    if (!(apparentAltitudeDegrees > 0))
        return std::nullopt;
    const double altitude = std::min(apparentAltitudeDegrees, 90.0);
    return 1.0
        / (std::sin(altitude * std::numbers::pi / 180.0)
           + kastenYoungA * std::pow(altitude + kastenYoungB, -kastenYoungC));
}

} // namespace SkyText
