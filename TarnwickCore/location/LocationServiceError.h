// A failure reported by the location service: its numeric code and a readable description.
#pragma once

#include <QtCore/QString>

// The codes the location logic reacts to; a service may report others, which are only logged.
enum class LocationErrorCode {
    locationUnknown = 0,
    denied = 1,
};

struct LocationServiceError {
    int code = 0;
    QString description;

    bool is(LocationErrorCode wanted) const { return code == static_cast<int>(wanted); }
    friend bool operator==(const LocationServiceError&, const LocationServiceError&) = default;
};
