// A calendar date split into the fields of the clock's small date stamp (MAY / 30 / 2024).
#pragma once

#include <QtCore/QString>
#include <QtCore/QTimeZone>

#include <optional>

struct DateStamp {
    QString month;     // abbreviated month name in upper case: JAN ... DEC
    QString day;       // day of the month, no leading zero: 4, 30
    QString year;      // 2024
    QString monthName; // full month name: January ... December

    bool operator==(const DateStamp&) const = default;

    // Instants (seconds since 1970 UTC) are dated only below this magnitude (about 31.7 million
    // years): far beyond any clock, and it keeps seconds-to-milliseconds exact in 64 bits.
    static constexpr double instantLimit = 1e15;

    // The stamp of a Gregorian date (month 1-12). Month names are the fixed English (POSIX)
    // ones, whatever the user's language: the stamp is part of the clock face, not prose.
    static DateStamp fromDate(int year, int month, int day);

    // The stamp of the date that holds at `instant` (seconds since 1970 UTC; the fraction of the
    // second is dropped) in `zone`; none for an instant that has no date (not finite, or beyond
    // the range Qt's dates cover).
    static std::optional<DateStamp> make(double instant, const QTimeZone& zone);
};
