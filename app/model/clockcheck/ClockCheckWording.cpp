#include "clockcheck/ClockCheckWording.h"

#include "VelmoraBuildInfo.h"
#include "strings/DecimalText.h"
#include "timecheck/TimeCheck.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <cmath>

namespace ClockCheckWording {

namespace {

// "1 millisecond" or "N milliseconds" for a whole number of milliseconds.
QString wholeMilliseconds(double count)
{
    if (count == 1)
        return QCoreApplication::translate("ClockCheckWording", "1 millisecond");
    return QCoreApplication::translate("ClockCheckWording", "%1 milliseconds").arg(QString::number(count, 'f', 0));
}

// The locale's long time format without the time-zone field and whatever only framed it.
QString timeFormatWithSeconds(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept.append(c);
    }
    kept.remove(QStringLiteral("()"));
    return kept.simplified();
}

} // namespace

QString title(const TimeCheckState& state)
{
    if (state.is<TimeCheckState::Verified>()) {
        //: Title of the time status popover
        return QCoreApplication::translate("ClockCheckWording", "Clock verified");
    }
    if (state.is<TimeCheckState::Corrected>()) {
        //: Title of the time status popover
        return QCoreApplication::translate("ClockCheckWording", "Clock corrected");
    }
    if (state.is<TimeCheckState::Unavailable>()) {
        //: Title of the time status popover
        return QCoreApplication::translate("ClockCheckWording", "Clock not verified");
    }
    if (state.is<TimeCheckState::Off>()) {
        //: Title of the time status popover
        return QCoreApplication::translate("ClockCheckWording", "Time check is off");
    }
    //: Title of the time status popover
    return QCoreApplication::translate("ClockCheckWording", "Checking the clock");
}

QString message(const TimeCheckState& state, const QString& deviceWord)
{
    if (const auto* verified = state.get<TimeCheckState::Verified>()) {
        //: %1 is the word for the computer (Mac, computer); %2 an amount such as "12 milliseconds behind"
        return QCoreApplication::translate(
                   "ClockCheckWording",
                   "Your %1's clock agrees with the time servers to within 50 milliseconds, and is %2 them. "
                   "The times shown are your %1's, with no correction.")
            .arg(deviceWord, amount(verified->sample.offset));
    }
    if (const auto* corrected = state.get<TimeCheckState::Corrected>()) {
        //: %1 is the word for the computer; %2 an amount such as "2.5 seconds ahead of"; %3 the application's name
        return QCoreApplication::translate(
                   "ClockCheckWording",
                   "Your %1's clock is %2 the time servers. %3 has corrected the times it shows by that amount, "
                   "so they are accurate.")
            .arg(deviceWord, amount(corrected->sample.offset), QString::fromUtf8(VelmoraBuildInfo::name));
    }
    if (const auto* unavailable = state.get<TimeCheckState::Unavailable>()) {
        switch (unavailable->failure) {
        case TimeCheckFailure::noReply:
            //: %1 is the word for the computer (Mac, computer)
            return QCoreApplication::translate(
                       "ClockCheckWording",
                       "No time server could be reached, so the clock shows your %1's time as it is. "
                       "It will try again soon.")
                .arg(deviceWord);
        case TimeCheckFailure::serversDisagree:
            //: %1 is the word for the computer (Mac, computer)
            return QCoreApplication::translate(
                       "ClockCheckWording",
                       "The time servers did not agree with each other, so the clock cannot be verified. "
                       "It shows your %1's time as it is, and will try again soon.")
                .arg(deviceWord);
        case TimeCheckFailure::tooImprecise:
            //: %1 is the word for the computer (Mac, computer)
            return QCoreApplication::translate(
                       "ClockCheckWording",
                       "The network connection is too slow to measure the clock to within 50 milliseconds. "
                       "It shows your %1's time as it is, and will try again soon.")
                .arg(deviceWord);
        }
    }
    if (state.is<TimeCheckState::Off>()) {
        //: %1 is the word for the computer (Mac, computer)
        return QCoreApplication::translate(
                   "ClockCheckWording",
                   "The clock shows your %1's time as it is. Turn on the time check in Settings to compare it "
                   "with a time server.")
            .arg(deviceWord);
    }
    //: %1 is the word for the computer (Mac, computer)
    return QCoreApplication::translate("ClockCheckWording", "Comparing your %1's clock with a time server.")
        .arg(deviceWord);
}

std::optional<QString> detail(const TimeCheckState& state)
{
    const auto checkedAt = state.checkedAt();
    if (!checkedAt)
        return std::nullopt;
    if (const TimeSample* sample = state.sample()) {
        //: %1 is a time of day such as 10:42:17 PM, %2 a time server's host name, %3 an amount such as "23 milliseconds"
        return QCoreApplication::translate("ClockCheckWording", "Checked at %1 with %2. The network round trip was %3.")
            .arg(time(*checkedAt), sample->server, milliseconds(sample->roundTrip));
    }
    //: %1 is a time of day such as 10:42:17 PM
    return QCoreApplication::translate("ClockCheckWording", "Last tried at %1.").arg(time(*checkedAt));
}

QString amount(double offset)
{
    const double size = std::fabs(offset);
    // The millisecond form is chosen before rounding: 0.9996 s is "1000 milliseconds".
    const QString said = size < 1
        ? wholeMilliseconds(std::round(size * 1000))
        : QCoreApplication::translate("ClockCheckWording", "%1 seconds").arg(DecimalText::fixed(size, 1));
    if (offset >= 0) {
        //: A clock that is slow by an amount, followed by what it is compared with, such as 12 milliseconds behind the time servers
        return QCoreApplication::translate("ClockCheckWording", "%1 behind").arg(said);
    }
    //: A clock that is fast by an amount, followed by what it is compared with, such as 12 milliseconds ahead of the time servers
    return QCoreApplication::translate("ClockCheckWording", "%1 ahead of").arg(said);
}

QString milliseconds(double roundTrip)
{
    return wholeMilliseconds(std::round(roundTrip * 1000));
}

QString time(double instant)
{
    const QLocale locale;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::floor(instant * 1000)));
    return locale.toString(local.time(), timeFormatWithSeconds(locale));
}

std::optional<Advice> advice(const TimeCheckState& state, const QString& deviceWord, PlatformWords::Desktop desktop)
{
    if (!state.is<TimeCheckState::Corrected>())
        return std::nullopt;
    Advice advice;
    //: Heading of numbered steps; %1 is the word for the computer (Mac, computer)
    advice.heading =
        QCoreApplication::translate("ClockCheckWording", "To keep your %1's clock right on its own:").arg(deviceWord);
    if (desktop == PlatformWords::Desktop::mac) {
        advice.steps = {
            QCoreApplication::translate("ClockCheckWording", "Open System Settings, then General, then Date & Time."),
            QCoreApplication::translate("ClockCheckWording", "Turn on “Set time and date automatically”."),
            //: %1 is the host name of Apple's time service
            QCoreApplication::translate("ClockCheckWording",
                                        "Next to Source, choose %1. The Mac needs an internet connection for this.")
                .arg(TimeCheck::servers.first()),
        };
    } else {
        advice.steps = {
            QCoreApplication::translate("ClockCheckWording", "Open your desktop's Settings, then Date & Time."),
            QCoreApplication::translate("ClockCheckWording", "Turn on “Automatic Date & Time”."),
            //: %1 is the word for the computer (computer)
            QCoreApplication::translate(
                "ClockCheckWording",
                "Your %1 needs an internet connection for this; its time service then keeps the clock right.")
                .arg(deviceWord),
        };
    }
    return advice;
}

QString legendVerified()
{
    //: Legend of the green status dot
    return QCoreApplication::translate("ClockCheckWording", "Within 50 milliseconds of the time servers");
}

QString legendCorrected()
{
    //: Legend of the status dot of a corrected clock
    return QCoreApplication::translate("ClockCheckWording", "Off by more than 50 milliseconds, and corrected");
}

QString legendUnchecked()
{
    //: Legend of the status dot of an unchecked clock
    return QCoreApplication::translate("ClockCheckWording", "Could not be checked, or not checked yet");
}

QString checkNow()
{
    //: Button that checks the clock against the time servers at once
    return QCoreApplication::translate("ClockCheckWording", "Check Now");
}

} // namespace ClockCheckWording
