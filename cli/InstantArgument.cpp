#include "InstantArgument.h"

#include "DateStamp.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

#include <cmath>

namespace InstantArgument {

std::optional<double> finiteNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> instant(const QString& text)
{
    if (const auto seconds = finiteNumber(text))
        return std::abs(*seconds) < DateStamp::instantLimit ? seconds : std::nullopt;
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d{1,9})?Z$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto field = [&](int index) { return match.captured(index).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const double fraction = match.hasCaptured(7) ? QLocale::c().toDouble(QLatin1Char('0') + match.captured(7)) : 0.0;
    return static_cast<double>(QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch()) + fraction;
}

QString unreadable(const QString& text)
{
    return QStringLiteral("cannot read the time '%1': give Unix seconds (1717121703.25) or an ISO-8601 UTC "
                          "time (2024-05-31T02:15:03Z)")
        .arg(text);
}

} // namespace InstantArgument
