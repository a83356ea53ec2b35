// The core's texts, each key with its English sentence: the source the TarnwickCore catalogues
// (translations/tarnwick_core_<language>.ts) are made from.
#include "strings/LibraryStrings.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr LibraryText coreTexts[] = {
    QT_TRANSLATE_NOOP3("TarnwickCore", "%1 %2 (%3)", "about.libraryVersion"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Version %1 (%2)", "about.versionLine"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Decimal", "coordinateFormat.decimal"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "DMS", "coordinateFormat.dms"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Enter the elevation as a number of metres.", "form.error.badElevation"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Enter a latitude between -90 and 90 degrees.", "form.error.badLatitude"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Enter a longitude between -180 and 180 degrees.", "form.error.badLongitude"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Enter a name for this location.", "form.error.missingName"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "E", "location.hemisphere.east"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "N", "location.hemisphere.north"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "S", "location.hemisphere.south"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "W", "location.hemisphere.west"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Finding your location…", "locationStatus.acquiring"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Location access is off", "locationStatus.denied"),
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Location access is turned off for this application. Allow it in your system's privacy "
                       "settings, or choose a saved location.",
                       "locationStatus.denied.notice"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "No location fix yet", "locationStatus.noFixYet"),
    QT_TRANSLATE_NOOP3(
        "TarnwickCore",
        "The location service has not found a position yet. Check that it is turned on, or choose a saved location.",
        "locationStatus.noFixYet.notice"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "No location source", "locationStatus.unavailable"),
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "The location source cannot be opened. Choose a saved location, or start the clock with another "
                       "--positioning source.",
                       "locationStatus.unavailable.notice"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "just now", "timecheck.ago.now"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Check Now", "timecheck.button.checkNow"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Checked at %1 with %2; network round trip %3.", "timecheck.detail.checked"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Last tried at %1.", "timecheck.detail.tried"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "computer", "timecheck.device.computer"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Off by more than %1, and corrected", "timecheck.legend.corrected"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Could not be checked, or not checked yet", "timecheck.legend.unchecked"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Within %1 of the time servers", "timecheck.legend.verified"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Checking the clock…", "timecheck.line.checking"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock %1, corrected %2", "timecheck.line.corrected"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock not verified; last verified %1", "timecheck.line.unavailableLast"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock not verified yet", "timecheck.line.unavailableNever"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock verified %1", "timecheck.line.verified"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Comparing your %1's clock with the time servers.",
                       "timecheck.message.checking"),
    QT_TRANSLATE_NOOP3(
        "TarnwickCore",
        "Your %1's clock is %2 compared with the time servers. The times shown are corrected by that amount.",
        "timecheck.message.corrected"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "The times shown keep the last correction, for a clock %1.",
                       "timecheck.message.keepsCorrection"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "No time server could be reached.", "timecheck.message.noReply"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "The time servers did not agree with each other.",
                       "timecheck.message.serversDisagree"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "The network is too slow to measure the clock to within %1.",
                       "timecheck.message.tooImprecise"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "The times shown are your %1's own.", "timecheck.message.usesDevice"),
    QT_TRANSLATE_NOOP3(
        "TarnwickCore",
        "Your %1's clock is %2 and agrees with the time servers to within %3, so the times shown are your %1's own.",
        "timecheck.message.verified"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "%1 fast", "timecheck.offset.fast"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "%1 slow", "timecheck.offset.slow"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Apple", "timecheck.settings.apple"),
    QT_TRANSLATE_NOOP3(
        "TarnwickCore",
        "Compares your %1's clock with internet time servers, and corrects the times shown when it is off.",
        "timecheck.settings.caption"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Cloudflare", "timecheck.settings.cloudflare"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "NIST", "timecheck.settings.nist"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "At least one server stays chosen. Each is asked over NTP (UDP port 123).",
                       "timecheck.settings.serversCaption"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Check the clock against time servers", "timecheck.settings.toggle"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "To keep your %1's clock right on its own:", "timecheck.sync.heading"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Open your desktop's Settings, then Date & Time.", "timecheck.sync.linux.1"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Turn on “Automatic Date & Time”.", "timecheck.sync.linux.2"),
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Keep the computer connected to the internet so its time service can keep the clock right.",
                       "timecheck.sync.linux.3"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Open System Settings, then General, then Date & Time.", "timecheck.sync.mac.1"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Turn on “Set time and date automatically”.", "timecheck.sync.mac.2"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Keep the Mac connected to the internet so it can ask its time server.",
                       "timecheck.sync.mac.3"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Checking the clock", "timecheck.title.checking"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock corrected", "timecheck.title.corrected"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock not verified", "timecheck.title.unavailable"),
    QT_TRANSLATE_NOOP3("TarnwickCore", "Clock verified", "timecheck.title.verified"),
    // The clock window's fuller sentences about the clock check, with counts.
    //: Title of the time status popover
    QT_TRANSLATE_NOOP3("TarnwickCore", "Time check is off", "timecheck.title.off"),
    //: %1 is the word for the computer (Mac, computer)
    QT_TRANSLATE_NOOP3(
        "TarnwickCore",
        "No time server could be reached, so the clock shows your %1's time as it is. It will try again soon.",
        "timecheck.popover.noReply"),
    //: %1 is the word for the computer (Mac, computer)
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "The time servers did not agree with each other, so the clock cannot be verified. It shows your "
                       "%1's time as it is, and will try again soon.",
                       "timecheck.popover.serversDisagree"),
    //: %1 is the word for the computer (Mac, computer)
    QT_TRANSLATE_NOOP3(
        "TarnwickCore",
        "The clock shows your %1's time as it is. Turn on the time check in Settings to compare it with a time server.",
        "timecheck.popover.off"),
    //: %1 is the word for the computer (Mac, computer)
    QT_TRANSLATE_NOOP3("TarnwickCore", "Comparing your %1's clock with a time server.", "timecheck.popover.checking"),
    //: %1 is the host name of Apple's time service
    QT_TRANSLATE_NOOP3("TarnwickCore", "Next to Source, choose %1. The Mac needs an internet connection for this.",
                       "timecheck.sync.mac.source"),
    //: %1 is the word for the computer (computer)
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Your %1 needs an internet connection for this; its time service then keeps the clock right.",
                       "timecheck.sync.linux.connection"),
    //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock's offset in milliseconds
    QT_TRANSLATE_N_NOOP3("TarnwickCore",
                         "Your %1's clock agrees with the time servers to within %2 milliseconds, and is %n "
                         "milliseconds behind them. The times shown are your %1's, with no correction.",
                         "timecheck.popover.verified.msBehind"),
    //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock's offset in milliseconds
    QT_TRANSLATE_N_NOOP3("TarnwickCore",
                         "Your %1's clock agrees with the time servers to within %2 milliseconds, and is %n "
                         "milliseconds ahead of them. The times shown are your %1's, with no correction.",
                         "timecheck.popover.verified.msAhead"),
    //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock's offset in seconds with one decimal, such as 2.5
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Your %1's clock agrees with the time servers to within %2 milliseconds, and is %3 seconds "
                       "behind them. The times shown are your %1's, with no correction.",
                       "timecheck.popover.verified.sBehind"),
    //: %1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock's offset in seconds with one decimal, such as 2.5
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Your %1's clock agrees with the time servers to within %2 milliseconds, and is %3 seconds "
                       "ahead of them. The times shown are your %1's, with no correction.",
                       "timecheck.popover.verified.sAhead"),
    //: %1 is the word for the computer (Mac, computer); %2 the application's name; %n the clock's offset in milliseconds
    QT_TRANSLATE_N_NOOP3("TarnwickCore",
                         "Your %1's clock is %n milliseconds behind the time servers. %2 has corrected the times it "
                         "shows by that amount, so they are accurate.",
                         "timecheck.popover.corrected.msBehind"),
    //: %1 is the word for the computer (Mac, computer); %2 the application's name; %n the clock's offset in milliseconds
    QT_TRANSLATE_N_NOOP3("TarnwickCore",
                         "Your %1's clock is %n milliseconds ahead of the time servers. %2 has corrected the times it "
                         "shows by that amount, so they are accurate.",
                         "timecheck.popover.corrected.msAhead"),
    //: %1 is the word for the computer (Mac, computer); %2 the application's name; %3 the clock's offset in seconds with one decimal, such as 2.5
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Your %1's clock is %3 seconds behind the time servers. %2 has corrected the times it shows by "
                       "that amount, so they are accurate.",
                       "timecheck.popover.corrected.sBehind"),
    //: %1 is the word for the computer (Mac, computer); %2 the application's name; %3 the clock's offset in seconds with one decimal, such as 2.5
    QT_TRANSLATE_NOOP3("TarnwickCore",
                       "Your %1's clock is %3 seconds ahead of the time servers. %2 has corrected the times it shows "
                       "by that amount, so they are accurate.",
                       "timecheck.popover.corrected.sAhead"),
    //: %1 is the word for the computer (Mac, computer); %n the tolerance in milliseconds (50)
    QT_TRANSLATE_N_NOOP3("TarnwickCore",
                         "The network connection is too slow to measure the clock to within %n milliseconds. It shows "
                         "your %1's time as it is, and will try again soon.",
                         "timecheck.popover.tooImprecise"),
    //: %1 is a time of day such as 10:42:17 PM, %2 a time server's host name, %n the round trip in milliseconds
    QT_TRANSLATE_N_NOOP3("TarnwickCore", "Checked at %1 with %2. The network round trip was %n milliseconds.",
                         "timecheck.popover.detail.checked"),
    //: Legend of the green status dot; %n is the tolerance in milliseconds (50)
    QT_TRANSLATE_N_NOOP3("TarnwickCore", "Within %n milliseconds of the time servers",
                         "timecheck.popover.legend.verified"),
    //: Legend of the status dot of a corrected clock; %n is the tolerance in milliseconds (50)
    QT_TRANSLATE_N_NOOP3("TarnwickCore", "Off by more than %n milliseconds, and corrected",
                         "timecheck.popover.legend.corrected"),
    //: Button in the time status popover while the time check is off: opens the settings window
    QT_TRANSLATE_NOOP3("TarnwickCore", "Open Settings…", "timecheck.button.openSettings"),
};

} // namespace

LibraryBundle LibraryBundle::core()
{
    return {QStringLiteral(":/TarnwickCore/i18n"), QStringLiteral("tarnwick_core"), "TarnwickCore", coreTexts};
}
