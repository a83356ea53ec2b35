<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TarnwickUI</name>
    <message>
        <source>Acknowledgements</source>
        <comment>about.acknowledgementsTitle</comment>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>© 2026 [Tarnwick](%1)</source>
        <comment>about.copyright</comment>
        <translation>© 2026 [Tarnwick](%1)</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about.menuItem</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance.dark</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <comment>appearance.help</comment>
        <translation>Erscheinungsbild: %1</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance.light</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>System</source>
        <comment>appearance.system</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance.title</comment>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Where this computer is now</source>
        <comment>currentLocation.subtitle</comment>
        <translation>Wo dieser Computer gerade ist</translation>
    </message>
    <message>
        <source>Current Location</source>
        <comment>currentLocation.title</comment>
        <translation>Aktueller Standort</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default.badge</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Clear Default Location</source>
        <comment>default.clear</comment>
        <translation>Standardort entfernen</translation>
    </message>
    <message>
        <source>In Use</source>
        <comment>default.inUse</comment>
        <translation>In Gebrauch</translation>
    </message>
    <message>
        <source>Make Default</source>
        <comment>default.makeRow</comment>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Make This Location the Default</source>
        <comment>default.makeThis</comment>
        <translation>Diesen Ort als Standard festlegen</translation>
    </message>
    <message>
        <source>Use Current Location by Default</source>
        <comment>default.useCurrent</comment>
        <translation>Standardmäßig aktuellen Standort verwenden</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help.button</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tarnwick Website</source>
        <comment>help.group</comment>
        <translation>Tarnwick-Website</translation>
    </message>
    <message>
        <source>%1 Website</source>
        <comment>help.homepage</comment>
        <translation>%1-Website</translation>
    </message>
    <message>
        <source>Choose a light or dark look, or follow the system’s.</source>
        <comment>help.item.appearance</comment>
        <translation>Wählen Sie ein helles oder dunkles Aussehen, oder folgen Sie dem des Systems.</translation>
    </message>
    <message>
        <source>Open this window.</source>
        <comment>help.item.help</comment>
        <translation>Öffnet dieses Fenster.</translation>
    </message>
    <message>
        <source>Use where you are now, as the system’s location service tells it.</source>
        <comment>help.item.locationArrow</comment>
        <translation>Verwendet, wo Sie gerade sind, so wie der Standortdienst des Systems es meldet.</translation>
    </message>
    <message>
        <source>Add a place by its name, by its coordinates or by looking it up.</source>
        <comment>help.item.locationPin</comment>
        <translation>Fügt einen Ort über seinen Namen, seine Koordinaten oder eine Suche hinzu.</translation>
    </message>
    <message>
        <source>Pick one of your recent places, or manage the list.</source>
        <comment>help.item.recents</comment>
        <translation>Wählen Sie einen Ihrer letzten Orte oder verwalten Sie die Liste.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <comment>help.menuItem</comment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>help.privacy</comment>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>help.toolbar.heading</comment>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>What the buttons at the top of the window do.</source>
        <comment>help.toolbar.intro</comment>
        <translation>Was die Knöpfe oben im Fenster tun.</translation>
    </message>
    <message>
        <source>Check Clock Now</source>
        <comment>menu.checkClock</comment>
        <translation>Uhr jetzt prüfen</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <comment>menu.location</comment>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <comment>nightVision.title</comment>
        <translation>Nachtsicht</translation>
    </message>
    <message>
        <source>The full privacy policy is at [%1](%1).</source>
        <comment>privacy.more</comment>
        <translation>Die vollständige Datenschutzerklärung steht unter [%1](%1).</translation>
    </message>
    <message>
        <source>What Brisolet sends over the internet, and when, is set out in the full privacy policy.</source>
        <comment>privacy.short.brisolet</comment>
        <translation>Was Brisolet wann über das Internet sendet, steht in der vollständigen Datenschutzerklärung.</translation>
    </message>
    <message>
        <source>What Quenfield sends over the internet, and when, is set out in the full privacy policy.</source>
        <comment>privacy.short.quenfield</comment>
        <translation>Was Quenfield wann über das Internet sendet, steht in der vollständigen Datenschutzerklärung.</translation>
    </message>
    <message>
        <source>Add a new location</source>
        <comment>recents.add.help</comment>
        <translation>Einen neuen Ort hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>recents.add.title</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>recents.clear.cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear all recent locations?</source>
        <comment>recents.clear.dialog</comment>
        <translation>Alle letzten Orte entfernen?</translation>
    </message>
    <message>
        <source>Remove all recent locations</source>
        <comment>recents.clear.help</comment>
        <translation>Alle letzten Orte entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>recents.clear.title</comment>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Locations you enter or look up appear here.</source>
        <comment>recents.empty.hint</comment>
        <translation>Orte, die Sie eingeben oder suchen, erscheinen hier.</translation>
    </message>
    <message>
        <source>No Recent Locations</source>
        <comment>recents.empty.title</comment>
        <translation>Keine letzten Orte</translation>
    </message>
    <message>
        <source>Manage Recents…</source>
        <comment>recents.manage</comment>
        <translation>Letzte Orte verwalten…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>recents.menu.edit</comment>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <comment>recents.menu.openNew</comment>
        <translation>In neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Use This Location</source>
        <comment>recents.menu.use</comment>
        <translation>Diesen Ort verwenden</translation>
    </message>
    <message>
        <source>No Recent Locations</source>
        <comment>recents.none</comment>
        <translation>Keine letzten Orte</translation>
    </message>
    <message>
        <source>Remove the selected location</source>
        <comment>recents.remove.help</comment>
        <translation>Den ausgewählten Ort entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>recents.remove.title</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Edit this location</source>
        <comment>recents.row.edit.help</comment>
        <translation>Diesen Ort bearbeiten</translation>
    </message>
    <message>
        <source>Open this location in a new window</source>
        <comment>recents.row.openNew.help</comment>
        <translation>Diesen Ort in einem neuen Fenster öffnen</translation>
    </message>
    <message>
        <source>Use this location</source>
        <comment>recents.row.use.help</comment>
        <translation>Diesen Ort verwenden</translation>
    </message>
    <message>
        <source>Recents</source>
        <comment>recents.title</comment>
        <translation>Letzte Orte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>refine.cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The new place is %2 m from “%1”. Move “%1” to the new place, or save the place as a separate location?</source>
        <comment>refine.message</comment>
        <translation>Der neue Ort liegt %2 m von „%1“ entfernt. „%1“ an den neuen Ort verschieben oder den Ort als eigenen Ort speichern?</translation>
    </message>
    <message>
        <source>Move It Here</source>
        <comment>refine.refine</comment>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <source>Save Separately</source>
        <comment>refine.separately</comment>
        <translation>Getrennt speichern</translation>
    </message>
    <message>
        <source>Refine “%1”?</source>
        <comment>refine.title</comment>
        <translation>„%1“ präzisieren?</translation>
    </message>
    <message>
        <source>A Tarnwick application</source>
        <comment>splash.byline</comment>
        <translation>Eine Anwendung von Tarnwick</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>update.available.download</comment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>update.available.later</comment>
        <translation>Später</translation>
    </message>
    <message>
        <source>You have version %1. Version %2 can be downloaded from the website.</source>
        <comment>update.available.message</comment>
        <translation>Sie haben Version %1. Version %2 kann von der Website heruntergeladen werden.</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <comment>update.available.title</comment>
        <translation>Eine neue Version von %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <comment>update.current.message</comment>
        <translation>Version %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <comment>update.current.title</comment>
        <translation>%1 ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <comment>update.failed.http</comment>
        <translation>Der Aktualisierungsserver antwortete mit einem Fehler (HTTP %1). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your internet connection and try again.</source>
        <comment>update.failed.network</comment>
        <translation>Der Aktualisierungsserver war nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <comment>update.failed.title</comment>
        <translation>Nach Aktualisierungen suchen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The version information could not be read. Try again later.</source>
        <comment>update.failed.unreadable</comment>
        <translation>Die Versionsangaben konnten nicht gelesen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <comment>update.menu</comment>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>update.ok</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>**Velmora keeps your places and settings on this computer.** Only these requests go out over the internet:

- **Clock checks:** NTP requests to the time services of Apple, NIST and Cloudflare (time.apple.com, time.nist.gov, time.cloudflare.com) at start, every 15 minutes (every minute while the time services cannot be reached), after the computer wakes and when you check the clock, unless you turn checking off. They carry the computer’s clock reading and nothing about you.
- **Place names:** when you look a place up by name, the text you typed; when the clock names the computer’s own position, that position. Both go to the geocoding service (OpenStreetMap’s Nominatim unless you have set another), with your preferred languages and the application’s name and version.
- **Update check:** only when you choose Check for Updates…, one request for the version file on the Tarnwick website.

Nothing else leaves your computer: no analytics, no crash reports, no tracking. Each service sees your internet address, as every service you reach does. Your position itself comes from the system’s location service, which follows the system’s own settings.</source>
        <comment>privacy.short.velmora</comment>
        <translation>**Velmora speichert Ihre Orte und Einstellungen auf diesem Computer.** Nur diese Anfragen gehen über das Internet hinaus:

- **Uhrprüfungen:** NTP-Anfragen an die Zeitdienste von Apple, NIST und Cloudflare (time.apple.com, time.nist.gov, time.cloudflare.com) beim Start, alle 15 Minuten (jede Minute, solange die Zeitdienste nicht erreichbar sind), nach dem Aufwachen des Computers und wenn Sie die Uhr prüfen, sofern Sie die Prüfung nicht ausschalten. Sie enthalten den Uhrenstand des Computers und nichts über Sie.
- **Ortsnamen:** wenn Sie einen Ort nach Namen suchen, der eingegebene Text; wenn die Uhr die eigene Position des Computers benennt, diese Position. Beides geht an den Geokodierungsdienst (Nominatim von OpenStreetMap, sofern Sie keinen anderen eingestellt haben), zusammen mit Ihren bevorzugten Sprachen sowie dem Namen und der Version der Anwendung.
- **Suche nach Aktualisierungen:** nur wenn Sie „Nach Aktualisierungen suchen…“ wählen, eine Anfrage nach der Versionsdatei auf der Tarnwick-Website.

Sonst verlässt nichts Ihren Computer: keine Analysen, keine Absturzberichte, kein Tracking. Jeder Dienst sieht Ihre Internetadresse, wie jeder Dienst, den Sie erreichen. Ihre Position selbst kommt vom Standortdienst des Systems, der den eigenen Einstellungen des Systems folgt.</translation>
    </message>
</context>
</TS>
