// One angle in whole degrees, whole minutes and seconds with a sign flag: parsed from the three
// texts of a form, split from decimal degrees, and rounded to hundredths of a second for display.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <optional>

struct DMSCoordinate {
    qint64 degrees = 0; // non-negative when split from decimal degrees
    qint64 minutes = 0;
    double seconds = 0;
    bool isNegative = false; // south or west

    // Absent unless degrees and minutes are integer texts and seconds a decimal number. No range
    // is checked: negative parts and minutes or seconds of 60 or more simply enter the sum.
    static std::optional<DMSCoordinate> fromTexts(const QString& degreesText, const QString& minutesText,
                                                  const QString& secondsText, bool isNegative);

    // Degrees and minutes truncated, seconds the unrounded rest; -0.0 is not negative. Absent
    // for an infinite or not-a-number angle and for magnitudes of 2^63 degrees or more, which
    // whole degrees cannot hold.
    static std::optional<DMSCoordinate> from(double decimalDegrees);

    // (degrees + minutes / 60) + seconds / 3600, negated when negative.
    double decimalDegrees() const;

    // The same angle rounded to 0.01" (halves away from zero), carrying 60" into the minutes and
    // 60' into the degrees; the sign flag is kept. Absent when the degrees no longer fit.
    std::optional<DMSCoordinate> roundedToHundredthsOfASecond() const;

    QString degreesText() const; // plain decimal digits, "-" when negative
    QString minutesText() const;
    QString secondsText() const; // two decimals

    bool operator==(const DMSCoordinate&) const = default;
};
