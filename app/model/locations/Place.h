// A place the user has just entered or found, not yet stored among the recents.
#pragma once

#include <QtCore/QString>

struct Place {
    QString name;
    double latitude = 0;  // degrees, north-positive
    double longitude = 0; // degrees, east-positive

    bool operator==(const Place&) const = default;
};
