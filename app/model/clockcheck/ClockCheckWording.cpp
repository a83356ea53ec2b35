#include "clockcheck/ClockCheckWording.h"

#include "VelmoraBuildInfo.h"
#include "strings/DecimalText.h"
#include "strings/LibraryStrings.h"
#include "timecheck/TimeCheck.h"
#include "timecheck/TimeCheckWording.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

#include <cmath>

namespace ClockCheckWording {

namespace {

// The catalogue's context for every text of this file.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ClockCheckWording)
};

// Whole milliseconds, halves away from zero.
int wholeMilliseconds(double seconds)
{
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
    const double size = std::fabs(offset);
    if (size < 1)
        return {true, wholeMilliseconds(size), QString(), offset >= 0};
    return {false, 0, DecimalText::localized(size, 1, QLocale()), offset >= 0};
}

QString verifiedMessage(const TimeSample& sample, const QString& deviceWord)
{
    const Offset off = offsetOf(sample.offset);
    const int tolerance = toleranceMilliseconds();
    if (off.inMilliseconds && off.behind) {
        //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock's offset in milliseconds
        return Texts::tr("Your %1's clock agrees with the time servers to within %2 milliseconds, and is %n "
                         "milliseconds behind them. The times shown are your %1's, with no correction.",
                         nullptr, off.milliseconds)
            .arg(deviceWord)
            .arg(tolerance);
    }
    if (off.inMilliseconds) {
        //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock's offset in milliseconds
        return Texts::tr("Your %1's clock agrees with the time servers to within %2 milliseconds, and is %n "
                         "milliseconds ahead of them. The times shown are your %1's, with no correction.",
                         nullptr, off.milliseconds)
            .arg(deviceWord)
            .arg(tolerance);
    }
    if (off.behind) {
        //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock's offset in seconds with one decimal, such as 2.5
        return Texts::tr("Your %1's clock agrees with the time servers to within %2 milliseconds, and is %3 "
                         "seconds behind them. The times shown are your %1's, with no correction.")
            .arg(deviceWord)
            .arg(tolerance)
            .arg(off.seconds);
    }
    //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock's offset in seconds with one decimal, such as 2.5
    return Texts::tr("Your %1's clock agrees with the time servers to within %2 milliseconds, and is %3 "
                     "seconds ahead of them. The times shown are your %1's, with no correction.")
        .arg(deviceWord)
        .arg(tolerance)
        .arg(off.seconds);
}

QString correctedMessage(const TimeSample& sample, const QString& deviceWord)
{
    const Offset off = offsetOf(sample.offset);
    const QString application = QString::fromUtf8(VelmoraBuildInfo::name);
    if (off.inMilliseconds && off.behind) {
        //: %1 is the word for the computer (Mac, computer); %2 the application's name; %n the clock's offset in milliseconds
        return Texts::tr("Your %1's clock is %n milliseconds behind the time servers. %2 has corrected the times "
                         "it shows by that amount, so they are accurate.",
                         nullptr, off.milliseconds)
            .arg(deviceWord, application);
    }
    if (off.inMilliseconds) {
        //: %1 is the word for the computer (Mac, computer); %2 the application's name; %n the clock's offset in milliseconds
        return Texts::tr("Your %1's clock is %n milliseconds ahead of the time servers. %2 has corrected the times "
                         "it shows by that amount, so they are accurate.",
                         nullptr, off.milliseconds)
            .arg(deviceWord, application);
    }
    if (off.behind) {
        //: %1 is the word for the computer (Mac, computer); %2 the application's name; %3 the clock's offset in seconds with one decimal, such as 2.5
        return Texts::tr("Your %1's clock is %3 seconds behind the time servers. %2 has corrected the times it "
                         "shows by that amount, so they are accurate.")
            .arg(deviceWord, application, off.seconds);
    }
    //: %1 is the word for the computer (Mac, computer); %2 the application's name; %3 the clock's offset in seconds with one decimal, such as 2.5
    return Texts::tr("Your %1's clock is %3 seconds ahead of the time servers. %2 has corrected the times it shows "
                     "by that amount, so they are accurate.")
        .arg(deviceWord, application, off.seconds);
}

} // namespace

QString title(const TimeCheckState& state)
{
    if (state.is<TimeCheckState::Verified>())
        return CoreStrings::text(QStringLiteral("timecheck.title.verified"));
    if (state.is<TimeCheckState::Corrected>())
        return CoreStrings::text(QStringLiteral("timecheck.title.corrected"));
    if (state.is<TimeCheckState::Unavailable>())
        return CoreStrings::text(QStringLiteral("timecheck.title.unavailable"));
    if (state.is<TimeCheckState::Off>()) {
        //: Title of the time status popover
        return Texts::tr("Time check is off");
    }
    return CoreStrings::text(QStringLiteral("timecheck.title.checking"));
}

QString message(const TimeCheckState& state, const QString& deviceWord)
{
    if (const auto* verified = state.get<TimeCheckState::Verified>())
        return verifiedMessage(verified->sample, deviceWord);
    if (const auto* corrected = state.get<TimeCheckState::Corrected>())
        return correctedMessage(corrected->sample, deviceWord);
    if (const auto* unavailable = state.get<TimeCheckState::Unavailable>()) {
        switch (unavailable->failure) {
        case TimeCheckFailure::noReply:
            //: %1 is the word for the computer (Mac, computer)
            return Texts::tr("No time server could be reached, so the clock shows your %1's time as it is. "
                             "It will try again soon.")
                .arg(deviceWord);
        case TimeCheckFailure::serversDisagree:
            //: %1 is the word for the computer (Mac, computer)
            return Texts::tr("The time servers did not agree with each other, so the clock cannot be verified. "
                             "It shows your %1's time as it is, and will try again soon.")
                .arg(deviceWord);
        case TimeCheckFailure::tooImprecise:
            //: %1 is the word for the computer (Mac, computer); %n the tolerance in milliseconds (50)
            return Texts::tr("The network connection is too slow to measure the clock to within %n milliseconds. "
                             "It shows your %1's time as it is, and will try again soon.",
                             nullptr, toleranceMilliseconds())
                .arg(deviceWord);
        }
    }
    if (state.is<TimeCheckState::Off>()) {
        //: %1 is the word for the computer (Mac, computer)
        return Texts::tr("The clock shows your %1's time as it is. Turn on the time check in Settings to compare it "
                         "with a time server.")
            .arg(deviceWord);
    }
    //: %1 is the word for the computer (Mac, computer)
    return Texts::tr("Comparing your %1's clock with a time server.").arg(deviceWord);
}

std::optional<QString> detail(const TimeCheckState& state)
{
    const auto checkedAt = state.checkedAt();
    if (!checkedAt)
        return std::nullopt;
    if (const TimeSample* sample = state.sample()) {
        //: %1 is a time of day such as 10:42:17 PM, %2 a time server's host name, %n the round trip in milliseconds
        return Texts::tr("Checked at %1 with %2. The network round trip was %n milliseconds.", nullptr,
                         wholeMilliseconds(sample->roundTrip))
            .arg(time(*checkedAt), sample->server);
    }
    return CoreStrings::text(QStringLiteral("timecheck.detail.tried")).arg(time(*checkedAt));
}

QString time(double instant)
{
    return TimeCheckWording::timeOfDay(instant, QLocale());
}

std::optional<Advice> advice(const TimeCheckState& state, const QString& deviceWord, PlatformWords::Desktop desktop)
{
    if (!state.is<TimeCheckState::Corrected>())
        return std::nullopt;
    Advice advice;
    advice.heading = CoreStrings::text(QStringLiteral("timecheck.sync.heading")).arg(deviceWord);
    if (desktop == PlatformWords::Desktop::mac) {
        advice.steps = {
            CoreStrings::text(QStringLiteral("timecheck.sync.mac.1")),
            CoreStrings::text(QStringLiteral("timecheck.sync.mac.2")),
            //: %1 is the host name of Apple's time service
            Texts::tr("Next to Source, choose %1. The Mac needs an internet connection for this.")
                .arg(TimeCheck::servers.first()),
        };
    } else {
        advice.steps = {
            CoreStrings::text(QStringLiteral("timecheck.sync.linux.1")),
            CoreStrings::text(QStringLiteral("timecheck.sync.linux.2")),
            //: %1 is the word for the computer (computer)
            Texts::tr("Your %1 needs an internet connection for this; its time service then keeps the clock right.")
                .arg(deviceWord),
        };
    }
    return advice;
}

QString legendVerified()
{
    //: Legend of the green status dot; %n is the tolerance in milliseconds (50)
    return Texts::tr("Within %n milliseconds of the time servers", nullptr, toleranceMilliseconds());
}

QString legendCorrected()
{
    //: Legend of the status dot of a corrected clock; %n is the tolerance in milliseconds (50)
    return Texts::tr("Off by more than %n milliseconds, and corrected", nullptr, toleranceMilliseconds());
}

QString legendUnchecked()
{
    return CoreStrings::text(QStringLiteral("timecheck.legend.unchecked"));
}

QString checkNow()
{
    return CoreStrings::text(QStringLiteral("timecheck.button.checkNow"));
}

std::optional<QString> openSettings(const TimeCheckState& state)
{
    if (!state.is<TimeCheckState::Off>())
        return std::nullopt;
    //: Button in the time status popover while the time check is off: opens the settings window
    return Texts::tr("Open Settings…");
}

} // namespace ClockCheckWording
