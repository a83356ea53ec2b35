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
};

} // namespace

LibraryBundle LibraryBundle::core()
{
    return {QStringLiteral(":/TarnwickCore/i18n"), QStringLiteral("tarnwick_core"), "TarnwickCore", coreTexts};
}
