// How soon the device position may be named again after a lookup that gave no name: the public
// geocoder must not be asked every second, for ever, about a position it cannot name.
#pragma once

#include <QtPositioning/QGeoCoordinate>

#include <optional>

// After a failed lookup the next one waits 5 s, and each further failure doubles the wait, up to
// 10 min. A success, a move of `distance` or more from the failed lookup's position, or a lookup
// the user asks for starts again from nothing. Times are seconds on one clock; a clock set back
// past the failure ends the wait rather than stretching it.
class NameLookupBackoff {
public:
    static constexpr double firstDelay = 5;
    static constexpr double longestDelay = 600;
    static constexpr double distance = 1000; // metres

    // Whether a lookup of `position` may start at `now`; a move far enough ends the wait.
    bool allows(const QGeoCoordinate& position, double now);
    // A lookup of `position` ended at `now` without a name.
    void failed(const QGeoCoordinate& position, double now);
    // A lookup gave a name, or the user asked for one.
    void reset() { m_failure.reset(); }

    // The current wait after the last failure; none when there is none.
    std::optional<double> delay() const;

private:
    struct Failure {
        QGeoCoordinate position;
        double at = 0;
        double delay = 0;
    };
    std::optional<Failure> m_failure;
};
