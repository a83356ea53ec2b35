/*
 * Turns a clock check's state into the sentences, advice and button labels shown for it. The
 * public functions branch on the state's case and fetch catalogue text by key. The verified and
 * corrected messages first reduce the sample's signed offset to a unit, an amount and a direction,
 * and those choose one of four sentences. Every tolerance that is spoken comes from
 * TimeCheck::tolerance, so messages and legend cannot disagree. Nothing is kept between calls, and
 * the default locale is read afresh each time an amount or a time is formatted.
 */
#include "clockcheck/ClockCheckWording.h"

#include "VelmoraBuildInfo.h"
#include "strings/DecimalText.h"
#include "strings/LibraryStrings.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/TimeCheckWording.h"

#include <QtCore/QLocale>

#include <cmath>

namespace ClockCheckWording {

namespace {

QString text(const char* key)
{
    return CoreStrings::text(QString::fromLatin1(key));
}

QString counted(const char* key, int count)
{
    // The count does two jobs: it selects the plural form and is the amount said for %n, so
    // callers add only the remaining arguments.
    return CoreStrings::counted(QString::fromLatin1(key), count);
}

// Whole milliseconds, halves away from zero.
int wholeMilliseconds(double seconds)
{
    // The rounded value must fit an int, which allows a little over 24 days of seconds. Offsets
    // arrive here only when they are under one second; the tolerance and round trip are passed as
    // they are.
    return static_cast<int>(std::round(seconds * 1000));
}

int toleranceMilliseconds()
{
    return wholeMilliseconds(TimeCheck::tolerance);
}

// How an offset is said: in milliseconds below a second (the form is chosen before rounding, so
// 0.9996 s is 1000 milliseconds), else in seconds with one decimal; and which way the clock is off.
struct Offset {
    bool inMilliseconds;
    int milliseconds;
    QString seconds;
    bool behind; // the computer's clock is behind the servers (a positive or zero offset)
};

Offset offsetOf(double offset)
{
    // The sign is taken off here and survives only in `behind`, because the sentences say the
    // direction in words. An offset of -0.25 gives 250 milliseconds and ahead; 2.5 gives seconds
    // and behind.
    const double size = std::fabs(offset);
    if (size < 1)
        return {true, wholeMilliseconds(size), QString(), offset >= 0};
    return {false, 0, DecimalText::localized(size, 1, QLocale()), offset >= 0};
}

// The sentence of `keys` for the offset's form and direction: {ms behind, ms ahead, s behind,
// s ahead}. The seconds forms say the amount as %3, the milliseconds forms as %n.
QString offsetSentence(const Offset& off, const char* const (&keys)[4])
{
    // The order of the keys is the contract with both callers: an offset of -0.25 s takes index 1
    // and 2.5 s takes index 2. The seconds form comes back with its amount still to be filled in.
    if (off.inMilliseconds)
        return counted(keys[off.behind ? 0 : 1], off.milliseconds);
    return text(keys[off.behind ? 2 : 3]);
}

QString verifiedMessage(const TimeSample& sample, const QString& deviceWord)
{
    const Offset off = offsetOf(sample.offset);
    static const char* const keys[4] = {"timecheck.popover.verified.msBehind", "timecheck.popover.verified.msAhead",
                                        "timecheck.popover.verified.sBehind", "timecheck.popover.verified.sAhead"};
    // Each arg() fills the lowest-numbered marker left, so the device word must come first, then
    // the tolerance. Only the seconds forms still hold a marker for the amount after that; on the
    // milliseconds forms a further arg() would find nothing to replace.
    QString sentence = offsetSentence(off, keys).arg(deviceWord).arg(toleranceMilliseconds());
    return off.inMilliseconds ? sentence : sentence.arg(off.seconds);
}

QString correctedMessage(const TimeSample& sample, const QString& deviceWord)
{
    const Offset off = offsetOf(sample.offset);
    static const char* const keys[4] = {"timecheck.popover.corrected.msBehind", "timecheck.popover.corrected.msAhead",
                                        "timecheck.popover.corrected.sBehind", "timecheck.popover.corrected.sAhead"};
    const QString application = QString::fromUtf8(VelmoraBuildInfo::name);
    const QString sentence = offsetSentence(off, keys);
    // All the arguments go in by one call, so text inserted for one marker is not searched for the
    // next.
    return off.inMilliseconds ? sentence.arg(deviceWord, application)
                              : sentence.arg(deviceWord, application, off.seconds);
}

} // namespace

QString title(const TimeCheckState& state)
{
    if (state.is<TimeCheckState::Verified>())
        return text("timecheck.title.verified");
    if (state.is<TimeCheckState::Corrected>())
        return text("timecheck.title.corrected");
    if (state.is<TimeCheckState::Unavailable>())
        return text("timecheck.title.unavailable");
    if (state.is<TimeCheckState::Off>())
        return text("timecheck.title.off");
    // Checking is the fallback, so a state that none of the tests above recognises also gets this
    // title.
    return text("timecheck.title.checking");
}

QString message(const TimeCheckState& state, const QString& deviceWord)
{
    if (const auto* verified = state.get<TimeCheckState::Verified>())
        return verifiedMessage(verified->sample, deviceWord);
    if (const auto* corrected = state.get<TimeCheckState::Corrected>())
        return correctedMessage(corrected->sample, deviceWord);
    if (const auto* unavailable = state.get<TimeCheckState::Unavailable>()) {
        // There is no default case, so a compiler can point out a failure added later without a
        // sentence. A value that matches no case would run on to the checking message at the end.
        switch (unavailable->failure) {
        case TimeCheckFailure::noReply:
            return text("timecheck.popover.noReply").arg(deviceWord);
        case TimeCheckFailure::serversDisagree:
            return text("timecheck.popover.serversDisagree").arg(deviceWord);
        case TimeCheckFailure::tooImprecise:
            return counted("timecheck.popover.tooImprecise", toleranceMilliseconds()).arg(deviceWord);
        }
    }
    if (state.is<TimeCheckState::Off>())
        return text("timecheck.popover.off").arg(deviceWord);
    return text("timecheck.popover.checking").arg(deviceWord);
}

std::optional<QString> detail(const TimeCheckState& state)
{
    const auto checkedAt = state.checkedAt();
    if (!checkedAt)
        return std::nullopt;
    // A state can have a time without a sample. Then only the time of the attempt is said, since
    // there is no round trip or server to name.
    if (const TimeSample* sample = state.sample()) {
        return counted("timecheck.popover.detail.checked", wholeMilliseconds(sample->roundTrip))
            .arg(time(*checkedAt), sample->server);
    }
    return text("timecheck.detail.tried").arg(time(*checkedAt));
}

QString time(double instant)
{
    return TimeCheckWording::timeOfDay(instant, QLocale());
}

std::optional<Advice> advice(const TimeCheckState& state, const QString& deviceWord, PlatformWords::Desktop desktop)
{
    if (!state.is<TimeCheckState::Corrected>())
        return std::nullopt;
    // Reached only for a corrected clock; a verified clock needs no advice, and the other states
    // establish no offset to put right.
    Advice advice;
    advice.heading = text("timecheck.sync.heading").arg(deviceWord);
    if (desktop == PlatformWords::Desktop::mac) {
        // The last step names the first entry of TimeCheck::servers, so that list must not be
        // empty.
        advice.steps = {
            text("timecheck.sync.mac.1"),
            text("timecheck.sync.mac.2"),
            text("timecheck.sync.mac.source").arg(TimeCheck::servers.first()),
        };
    } else {
        // Every desktop other than mac gets these steps, including one added to the enumeration
        // later.
        advice.steps = {
            text("timecheck.sync.linux.1"),
            text("timecheck.sync.linux.2"),
            text("timecheck.sync.linux.connection").arg(deviceWord),
        };
    }
    return advice;
}

QString legendVerified()
{
    return counted("timecheck.popover.legend.verified", toleranceMilliseconds());
}

QString legendCorrected()
{
    return counted("timecheck.popover.legend.corrected", toleranceMilliseconds());
}

QString legendUnchecked()
{
    return text("timecheck.legend.unchecked");
}

QString checkNow()
{
    return text("timecheck.button.checkNow");
}

std::optional<QString> openSettings(const TimeCheckState& state)
{
    if (!state.is<TimeCheckState::Off>())
        return std::nullopt;
    return text("timecheck.button.openSettings");
}

} // namespace ClockCheckWording
