// A validated coordinate form: a trimmed name, a position in range, and the elevation when it
// was asked for.
#pragma once

#include <QtCore/QString>

#include <optional>

struct CoordinateEntry {
    QString name;
    double latitude = 0;                   // degrees, -90 to 90
    double longitude = 0;                  // degrees, -180 to 180
    std::optional<double> elevationMeters; // present only when the elevation was checked

    bool operator==(const CoordinateEntry&) const = default;
};
