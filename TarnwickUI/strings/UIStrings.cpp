// The TarnwickUI texts, each key with its English sentence: the source the TarnwickUI catalogues
// (translations/tarnwick_ui_<language>.ts) are made from.
#include "strings/UIStrings.h"

#include <QtCore/QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP3 translates nothing here: it marks the text for Qt's lupdate and leaves only
// the pair of English text and key, in that order. The key doubles as the message's comment in the
// catalogues, so equal sentences stay separate messages: "Cancel" is listed under both
// recents.clear.cancel and refine.cancel. Rewording the English makes a different message, which
// the existing translations no longer match. Markers belong to the text: in refine.message %1 is
// the place's name, used twice, and %2 the distance, so "Home" and 40 begin "The new place is 40 m
// from “Home”". Keep entries in key order.
constexpr LibraryText uiTexts[] = {
    QT_TRANSLATE_NOOP3("TarnwickUI", "Acknowledgements", "about.acknowledgementsTitle"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "© 2026 [Tarnwick](%1)", "about.copyright"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "About %1", "about.menuItem"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Dark", "appearance.dark"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Appearance: %1", "appearance.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Light", "appearance.light"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "System", "appearance.system"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Appearance", "appearance.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Where this computer is now", "currentLocation.subtitle"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Current Location", "currentLocation.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Default", "default.badge"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Clear Default Location", "default.clear"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "In Use", "default.inUse"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Make Default", "default.makeRow"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Make This Location the Default", "default.makeThis"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Use Current Location by Default", "default.useCurrent"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Help", "help.button"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Tarnwick Website", "help.group"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "%1 Website", "help.homepage"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Choose a light or dark look, or follow the system’s.", "help.item.appearance"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Open this window.", "help.item.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Use where you are now, as the system’s location service tells it.",
                       "help.item.locationArrow"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Add a place by its name, by its coordinates or by looking it up.",
                       "help.item.locationPin"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Pick one of your recent places, or manage the list.", "help.item.recents"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "%1 Help", "help.menuItem"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Privacy", "help.privacy"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Toolbar", "help.toolbar.heading"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "What the buttons at the top of the window do.", "help.toolbar.intro"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Check Clock Now", "menu.checkClock"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "&Location", "menu.location"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Night Vision", "nightVision.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "The full privacy policy is at [%1](%1).", "privacy.more"),
    QT_TRANSLATE_NOOP3("TarnwickUI",
                       "What Brisolet sends over the internet, and when, is set out in the full privacy policy.",
                       "privacy.short.brisolet"),
    QT_TRANSLATE_NOOP3("TarnwickUI",
                       "What Quenfield sends over the internet, and when, is set out in the full privacy policy.",
                       "privacy.short.quenfield"),
    QT_TRANSLATE_NOOP3(
        "TarnwickUI",
        "**Velmora keeps your places and settings on this computer.** Only these requests go out over the "
        "internet:\n\n- **Clock checks:** NTP requests to the time services of Apple, NIST and Cloudflare "
        "(time.apple.com, time.nist.gov, time.cloudflare.com) at start, every 15 minutes (every minute while the time "
        "services cannot be reached), after the computer wakes and "
        "when you check the clock, unless you turn checking off. They carry the computer’s clock reading and nothing "
        "about you.\n- **Place names:** when you look a place up by name, the text you typed; when the clock names the "
        "computer’s own position, that position. Both go to the geocoding service (OpenStreetMap’s Nominatim unless "
        "you have set another), with your preferred languages and the application’s name and version.\n- **Update "
        "check:** only when you choose Check for Updates…, one request for the version file on the Tarnwick "
        "website.\n\nNothing else leaves your computer: no analytics, no crash reports, no tracking. Each service sees "
        "your internet address, as every service you reach does. Your position itself comes from the system’s location "
        "service, which follows the system’s own settings.",
        "privacy.short.velmora"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Add a new location", "recents.add.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Add", "recents.add.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Cancel", "recents.clear.cancel"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Clear all recent locations?", "recents.clear.dialog"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Remove all recent locations", "recents.clear.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Clear All", "recents.clear.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Locations you enter or look up appear here.", "recents.empty.hint"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "No Recent Locations", "recents.empty.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Manage Recents…", "recents.manage"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Edit…", "recents.menu.edit"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Open in New Window", "recents.menu.openNew"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Use This Location", "recents.menu.use"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "No Recent Locations", "recents.none"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Remove the selected location", "recents.remove.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Remove", "recents.remove.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Edit this location", "recents.row.edit.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Open this location in a new window", "recents.row.openNew.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Use this location", "recents.row.use.help"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Recents", "recents.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Cancel", "refine.cancel"),
    QT_TRANSLATE_NOOP3(
        "TarnwickUI",
        "The new place is %2 m from “%1”. Move “%1” to the new place, or save the place as a separate location?",
        "refine.message"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Move It Here", "refine.refine"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Save Separately", "refine.separately"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Refine “%1”?", "refine.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "A Tarnwick application", "splash.byline"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Download", "update.available.download"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Later", "update.available.later"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "You have version %1. Version %2 can be downloaded from the website.",
                       "update.available.message"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "A new version of %1 is available", "update.available.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Version %1 is the newest version.", "update.current.message"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "%1 is up to date", "update.current.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "The update server answered with an error (HTTP %1). Try again later.",
                       "update.failed.http"),
    QT_TRANSLATE_NOOP3("TarnwickUI",
                       "The update server could not be reached. Check your internet connection and try again.",
                       "update.failed.network"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Couldn’t check for updates", "update.failed.title"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "The version information could not be read. Try again later.",
                       "update.failed.unreadable"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "Check for Updates…", "update.menu"),
    QT_TRANSLATE_NOOP3("TarnwickUI", "OK", "update.ok"),
};

} // namespace

namespace UIStrings {

// UIStrings::text() calls this at each lookup and hands the result to LibraryStrings::string with
// the key and locale, so the bundle is what ties a bare key to this table and its catalogues. The
// splash, for instance, asks for "splash.byline", whose entry here reads "A Tarnwick application".
// Nothing is kept between calls: the result is put together from constants, and the QStringLiteral
// parts need no allocation. The table has static storage, so a reference to it stays valid after
// this function returns.
LibraryBundle bundle()
{
    // The values go by position: the resource folder, the stem of the catalogue names
    // (tarnwick_ui_<language>), the translation context and the table. The first two are both
    // QStrings, so swapping them would still compile. The context has to be repeated here because
    // QT_TRANSLATE_NOOP3 drops its first argument from the compiled entries; it must equal the
    // "TarnwickUI" written in each of them, since Qt finds a message only under the context it was
    // extracted with.
    return {QStringLiteral(":/TarnwickUI/i18n"), QStringLiteral("tarnwick_ui"), "TarnwickUI", uiTexts};
}

} // namespace UIStrings
