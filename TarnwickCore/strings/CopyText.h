// The layout of the plain-text report that "Copy Times" puts on the clipboard: the application's
// name, the place with its coordinates, then one "label: value" line per readout.
#pragma once

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace CopyText {

// One readout of the report.
struct Line {
    QString label;
    QString value;
    bool operator==(const Line&) const = default;
};

// "appName", then "place (latitude, longitude)", then "label: value" for each line in order,
// joined by single line feeds with none at the end. The hemisphere words follow `locale` (the
// current language when none).
QString report(const QString& appName, const QString& place, double latitude, double longitude,
               const QList<Line>& lines, const std::optional<QLocale>& locale = std::nullopt);

} // namespace CopyText
