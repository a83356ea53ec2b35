/*
 * Gathers the report as a list of lines and joins them last, which is why no line feed trails;
 * labels and values go in unchanged.
 */
#include "strings/CopyText.h"

#include "coordinates/CoordinateFormatting.h"

#include <QtCore/QStringList>

namespace CopyText {

QString report(const QString& appName, const QString& place, double latitude, double longitude,
               const QList<Line>& lines, const std::optional<QLocale>& locale)
{
    const QString coordinates = CoordinateFormatting::formatLatitude(latitude, locale) + QStringLiteral(", ")
        + CoordinateFormatting::formatLongitude(longitude, locale);
    QStringList text;
    // Two more than the readouts, for the name and place lines, which stand even when there are no
    // readouts.
    text.reserve(lines.size() + 2);
    text << appName << place + QStringLiteral(" (") + coordinates + QLatin1Char(')');
    for (const Line& line : lines)
        text << line.label + QStringLiteral(": ") + line.value;
    return text.join(QLatin1Char('\n'));
}

} // namespace CopyText
