// A recent: a location the user saved, with its identity, name and position. Conforms to the
// recents rules' CoordinateRecent.
#pragma once

#include "recents/CoordinateRecent.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

struct SavedLocation {
    using ID = QUuid;

    // Degrees of latitude and of longitude within which two entries are the same spot (about 1.1 m).
    static constexpr double spotTolerance = 0.00001;

    QUuid id;
    QString name;
    double latitude = 0;  // degrees, north-positive
    double longitude = 0; // degrees, east-positive

    // A new entry with a random identity.
    static SavedLocation create(const QString& name, double latitude, double longitude);

    bool isSameSpot(const SavedLocation& other) const;
    void keepIdentity(const SavedLocation& other) { id = other.id; }
    SavedLocation withCoordinates(const SavedLocation& other) const;

    bool operator==(const SavedLocation&) const = default;
};

static_assert(CoordinateRecent<SavedLocation>);
