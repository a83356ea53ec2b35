#include "InstantArgument.h"

#include "coordinates/NumberSyntax.h"
#include "readouts/DateStamp.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

#include <cmath>

namespace InstantArgument {

std::optional<double> finiteNumber(const QString& text)
{
    // The location form's number syntax: C-locale digits, no blanks, no digit-group commas.
    const auto value = NumberSyntax::decimal(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<double> instant(const QString& text)
{
    if (const auto seconds = finiteNumber(text))
        return std::abs(*seconds) < DateStamp::instantLimit ? seconds : std::nullopt;
    // "YYYY-MM-DDTHH:MM:SS[.fraction]" followed by Z (UTC) or by its offset from UTC, +HH:MM or
    // -HH:MM; a time without either names no instant and is refused. Anchored to the whole text:
    // "$" alone would let a trailing line break through.
    static const QRegularExpression iso(QRegularExpression::anchoredPattern(
        QStringLiteral(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d{1,9})?(?:Z|([+-])(\d{2}):(\d{2})))")));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto field = [&](int index) { return match.captured(index).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int offsetSeconds = 0;
    if (match.hasCaptured(8)) {
        if (field(9) > 23 || field(10) > 59)
            return std::nullopt;
        offsetSeconds = (match.captured(8) == QLatin1String("-") ? -1 : 1) * (field(9) * 3600 + field(10) * 60);
    }
    const double fraction = match.hasCaptured(7) ? QLocale::c().toDouble(QLatin1Char('0') + match.captured(7)) : 0.0;
    const qint64 wallSeconds = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
    return static_cast<double>(wallSeconds - offsetSeconds) + fraction;
}

QString unreadable(const QString& text)
{
    return QStringLiteral("cannot read the time '%1': give Unix seconds (1717121703.25) or an ISO-8601 "
                          "time with Z or an offset (2024-05-31T02:15:03Z, 2024-05-31T04:15:03+02:00)")
        .arg(text);
}

} // namespace InstantArgument
