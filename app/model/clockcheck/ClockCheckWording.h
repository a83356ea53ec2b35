// Every word the clock window says about the clock check: the title, message and detail of a
// check state, the advice, the legend and the buttons.
#pragma once

#include "PlatformWords.h"
#include "timecheck/TimeCheckState.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// The TarnwickCore catalogue's sentences, the library's own clock-check views sharing those they
// both say (titles, advice, button, legend): each a whole sentence with its amounts as arguments:
// offsets and round trips in whole milliseconds below a second (plural forms by count), else in
// seconds with one decimal in the user's locale; the tolerance is TimeCheck's. Functions that speak
// of the computer take its word (PlatformWords::device()) so every platform's sentences can be
// checked anywhere.
namespace ClockCheckWording {

// The popover heading, also the status dot's tooltip and accessibility label.
QString title(const TimeCheckState& state);
QString message(const TimeCheckState& state, const QString& deviceWord);
// When and with which server the check was made; absent while off or checking.
std::optional<QString> detail(const TimeCheckState& state);

// The time of day of an instant in the user's locale, with seconds, in the computer's time zone.
// Qt has no medium time style, so this is the locale's long time format without its zone field
// (10:42:17 PM in United States English, 22:42:17 in Spanish).
QString time(double instant);

// How to let the computer keep its own clock right: offered only for a corrected clock.
struct Advice {
    QString heading;
    QStringList steps; // shown numbered, "1. " before the first
    bool operator==(const Advice&) const = default;
};
std::optional<Advice> advice(const TimeCheckState& state, const QString& deviceWord,
                             PlatformWords::Desktop desktop = PlatformWords::current());

// The legend of the status dot's three colours.
QString legendVerified();
QString legendCorrected();
QString legendUnchecked();

// The button that checks at once.
QString checkNow();
// The button that leads to the settings where the check is turned on; only while it is off.
std::optional<QString> openSettings(const TimeCheckState& state);

} // namespace ClockCheckWording
