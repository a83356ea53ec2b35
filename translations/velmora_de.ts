<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutMenuItems</name>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>**Sidereal time.** Greenwich mean sidereal time uses the IAU 1982 expression of [Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359](https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract), in the form given by Jean Meeus in [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) (2nd edition, 1998, chapter 12). Local sidereal time adds the longitude, counted positive to the east. Between 1900 and 2100 mean sidereal time stays within 20 milliseconds of the modern IAU 2006 expression.</source>
        <extracomment>Markdown; keep the links, the bold heading and the citation as they are</extracomment>
        <translation>**Sternzeit.** Die mittlere Greenwich-Sternzeit verwendet den IAU-1982-Ausdruck von [Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359](https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract) in der Form, die Jean Meeus in [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) angibt (2. Auflage, 1998, Kapitel 12). Die Ortssternzeit addiert die geografische Länge, nach Osten positiv gezählt. Zwischen 1900 und 2100 weicht die mittlere Sternzeit um höchstens 20 Millisekunden vom modernen IAU-2006-Ausdruck ab.</translation>
    </message>
    <message>
        <source>**Apparent sidereal time.** The equation of the equinoxes comes from the four largest terms of the IAU 1980 nutation series and a linear mean obliquity, as given in the same book (chapter 22). Apparent sidereal time agrees to about 10 milliseconds with the full IAU 2006/2000A theory behind the sidereal times that the [U.S. Naval Observatory](https://aa.usno.navy.mil/data/siderealtime) publishes: within 21 milliseconds from 2000 to 2030, and within 40 milliseconds between 1900 and 2100.</source>
        <extracomment>Markdown; keep the links and the bold heading as they are</extracomment>
        <translation>**Wahre Sternzeit.** Die Gleichung der Äquinoktien stammt aus den vier größten Termen der IAU-1980-Nutationsreihe und einer linearen mittleren Schiefe der Ekliptik, wie sie dasselbe Buch angibt (Kapitel 22). Die wahre Sternzeit stimmt auf etwa 10 Millisekunden mit der vollständigen Theorie IAU 2006/2000A überein, auf der die Sternzeiten beruhen, die das [U.S. Naval Observatory](https://aa.usno.navy.mil/data/siderealtime) veröffentlicht: auf 21 Millisekunden von 2000 bis 2030 und auf 40 Millisekunden zwischen 1900 und 2100.</translation>
    </message>
    <message>
        <source>**Time check.** The clock is compared with the time services of [Apple](https://www.apple.com/) (time.apple.com), the [National Institute of Standards and Technology](https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) (time.nist.gov) and [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com), using the Simple Network Time Protocol of [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330).</source>
        <extracomment>Markdown; keep the links, the host names and the bold heading as they are</extracomment>
        <translation>**Zeitabgleich.** Die Uhr wird mit den Zeitdiensten von [Apple](https://www.apple.com/) (time.apple.com), dem [National Institute of Standards and Technology](https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) der Vereinigten Staaten (time.nist.gov) und [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com) verglichen, über das Simple Network Time Protocol nach [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330).</translation>
    </message>
</context>
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Use Device Location</source>
        <translation>Gerätestandort verwenden</translation>
    </message>
    <message>
        <source>Add Location…</source>
        <translation>Ort hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Targets…</source>
        <translation>Ziele…</translation>
    </message>
</context>
<context>
    <name>CelestialNotation</name>
    <message>
        <source>Enter a right ascension, e.g. 05 35 17.3 or 83.82.</source>
        <translation>Geben Sie eine Rektaszension ein, z. B. 05 35 17.3 oder 83.82.</translation>
    </message>
    <message>
        <source>Right ascension must be hours, minutes and seconds (05 35 17.3, 5h35m17.3s) or degrees (83.82).</source>
        <translation>Die Rektaszension muss in Stunden, Minuten und Sekunden (05 35 17.3, 5h35m17.3s) oder in Grad (83.82) angegeben werden.</translation>
    </message>
    <message>
        <source>Right ascension in degrees must be from 0 to less than 360.</source>
        <translation>Die Rektaszension in Grad muss von 0 bis unter 360 reichen.</translation>
    </message>
    <message>
        <source>Right ascension must be from 0 h to less than 24 h, with minutes and seconds below 60.</source>
        <translation>Die Rektaszension muss von 0 h bis unter 24 h reichen, mit Minuten und Sekunden unter 60.</translation>
    </message>
    <message>
        <source>Enter a declination, e.g. -05 23 28 or -5.39.</source>
        <translation>Geben Sie eine Deklination ein, z. B. -05 23 28 oder -5.39.</translation>
    </message>
    <message>
        <source>Declination must be degrees, minutes and seconds (-05 23 28, -5°23′28″) or degrees (-5.39).</source>
        <translation>Die Deklination muss in Grad, Minuten und Sekunden (-05 23 28, -5°23′28″) oder in Grad (-5.39) angegeben werden.</translation>
    </message>
    <message>
        <source>Declination must be from -90° to 90°, with minutes and seconds below 60.</source>
        <translation>Die Deklination muss von -90° bis 90° reichen, mit Minuten und Sekunden unter 60.</translation>
    </message>
    <message>
        <source>Enter a right ascension and a declination, e.g. 05 35 17.3 -05 23 28.</source>
        <translation>Geben Sie eine Rektaszension und eine Deklination ein, z. B. 05 35 17.3 -05 23 28.</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Copy Times</source>
        <translation>Zeiten kopieren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>ClockScene</name>
    <message>
        <source>Copy Times waits for a place: the report gives the place and its sidereal time. Choose a location, or allow access to this %1&apos;s position.</source>
        <extracomment>Tooltip of the disabled Copy Times command; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>„Zeiten kopieren“ wartet auf einen Ort: Der Bericht nennt den Ort und seine Sternzeit. Wählen Sie einen Ort oder erlauben Sie den Zugriff auf die Position dieses %1.</translation>
    </message>
</context>
<context>
    <name>ClockViewModel</name>
    <message>
        <source>verified</source>
        <extracomment>Copy Times report: the clock agrees with the time servers</extracomment>
        <translation>bestätigt</translation>
    </message>
    <message>
        <source>corrected</source>
        <extracomment>Copy Times report: the times were corrected by the time servers&apos; offset</extracomment>
        <translation>korrigiert</translation>
    </message>
    <message>
        <source>not verified</source>
        <extracomment>Copy Times report: the clock check ended without a trustworthy answer</extracomment>
        <translation>nicht bestätigt</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>Copy Times report: the clock check is switched off</extracomment>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>Copy Times report: a clock check is still running</extracomment>
        <translation>wird geprüft</translation>
    </message>
    <message>
        <source>Local time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Apparent local sidereal time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Wahre Ortssternzeit</translation>
    </message>
    <message>
        <source>Mean local sidereal time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Mittlere Ortssternzeit</translation>
    </message>
    <message>
        <source>UTC</source>
        <extracomment>Copy Times report label: Coordinated Universal Time</extracomment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Julian date</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Julianisches Datum</translation>
    </message>
    <message>
        <source>Clock</source>
        <extracomment>Copy Times report label: the state of the clock check</extracomment>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>ClockWindowControls</name>
    <message>
        <source>Location</source>
        <extracomment>Name of the clock window&apos;s toolbar of location controls</extracomment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Use this %1&apos;s location</source>
        <extracomment>Tooltip of the toolbar&apos;s device-location button; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Den Standort verwenden, an dem sich dieser %1 befindet</translation>
    </message>
    <message>
        <source>Use Device Location</source>
        <translation>Gerätestandort verwenden</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>Einen Ort hinzufügen</translation>
    </message>
    <message>
        <source>Switch to a recent location, or manage your recents</source>
        <translation>Zu einem letzten Ort wechseln oder die letzten Orte verwalten</translation>
    </message>
</context>
<context>
    <name>DMSEntryNotes</name>
    <message>
        <source>The latitude&apos;s degrees can&apos;t be read: enter a whole number, such as 46.</source>
        <translation>Die Grad der Breite sind nicht lesbar: Geben Sie eine ganze Zahl ein, z. B. 46.</translation>
    </message>
    <message>
        <source>The latitude&apos;s minutes can&apos;t be read: enter a whole number, such as 52.</source>
        <translation>Die Minuten der Breite sind nicht lesbar: Geben Sie eine ganze Zahl ein, z. B. 52.</translation>
    </message>
    <message>
        <source>The latitude&apos;s seconds can&apos;t be read: enter a number, such as 19.56.</source>
        <translation>Die Sekunden der Breite sind nicht lesbar: Geben Sie eine Zahl ein, z. B. 19.56.</translation>
    </message>
    <message>
        <source>The longitude&apos;s degrees can&apos;t be read: enter a whole number, such as 96.</source>
        <translation>Die Grad der Länge sind nicht lesbar: Geben Sie eine ganze Zahl ein, z. B. 96.</translation>
    </message>
    <message>
        <source>The longitude&apos;s minutes can&apos;t be read: enter a whole number, such as 47.</source>
        <translation>Die Minuten der Länge sind nicht lesbar: Geben Sie eine ganze Zahl ein, z. B. 47.</translation>
    </message>
    <message>
        <source>The longitude&apos;s seconds can&apos;t be read: enter a number, such as 23.28.</source>
        <translation>Die Sekunden der Länge sind nicht lesbar: Geben Sie eine Zahl ein, z. B. 23.28.</translation>
    </message>
    <message>
        <source>Latitude will be saved as %1.</source>
        <extracomment>%1 is a reading such as 45° 15′ 40.08″ N</extracomment>
        <translation>Die Breite wird als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Longitude will be saved as %1.</source>
        <extracomment>%1 is a reading such as 93° 15′ 54.00″ W</extracomment>
        <translation>Die Länge wird als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>HelpScene</name>
    <message>
        <source>Use Device Location</source>
        <translation>Gerätestandort verwenden</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>Clock check</source>
        <translation>Uhrprüfung</translation>
    </message>
    <message>
        <source>The dot beside Local Time shows whether your device&apos;s clock agrees with internet time servers. Click it to see the result or check again. If the clock was off, it also tells you how to have your device set it automatically. The app corrects the times it shows, but never changes your device&apos;s clock.</source>
        <translation>Der Punkt neben der Ortszeit zeigt, ob die Uhr Ihres Geräts mit den Zeitservern im Internet übereinstimmt. Klicken Sie darauf, um das Ergebnis zu sehen oder erneut zu prüfen. Wenn die Uhr abwich, erfahren Sie dort auch, wie Ihr Gerät sie automatisch stellt. Die Anwendung korrigiert die angezeigten Zeiten, ändert aber nie die Uhr Ihres Geräts.</translation>
    </message>
</context>
<context>
    <name>LocationEditorView</name>
    <message>
        <source>Find by name</source>
        <translation>Nach Namen suchen</translation>
    </message>
    <message>
        <source>e.g. Mirelow Observatory</source>
        <translation>z. B. Sternwarte Mirelow</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Aktuellen Standort verwenden</translation>
    </message>
    <message>
        <source>Fills in latitude and longitude. It&apos;s worth fine-tuning the exact spot afterward. The location arrow does the same from this %1&apos;s current location.</source>
        <extracomment>Hint under the place search; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Füllt Breite und Länge aus. Es lohnt sich, den genauen Punkt danach nachzubessern. Der Standortpfeil tut dasselbe mit dem Standort, an dem sich dieser %1 gerade befindet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Coordinate Format</source>
        <translation>Koordinatenformat</translation>
    </message>
    <message>
        <source>Decimal degrees (N positive)</source>
        <translation>Dezimalgrad (N positiv)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Decimal degrees (E positive)</source>
        <translation>Dezimalgrad (O positiv)</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>deg</source>
        <extracomment>Placeholder of the degrees field of a coordinate</extracomment>
        <translation>Grad</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Placeholder of the minutes field of a coordinate</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Placeholder of the seconds field of a coordinate</extracomment>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>No matching location found.</source>
        <translation>Kein passender Ort gefunden.</translation>
    </message>
    <message>
        <source>Location access was denied. Enable it in System Settings → Privacy &amp; Security → Location Services.</source>
        <translation>Der Standortzugriff wurde verweigert. Erlauben Sie ihn unter Systemeinstellungen → Datenschutz &amp; Sicherheit → Ortungsdienste.</translation>
    </message>
    <message>
        <source>Location access was denied. Enable it in your desktop&apos;s Settings → Privacy → Location Services.</source>
        <translation>Der Standortzugriff wurde verweigert. Erlauben Sie ihn in den Einstellungen Ihrer Arbeitsumgebung → Datenschutz → Standortdienste.</translation>
    </message>
    <message>
        <source>Couldn&apos;t determine your current location.</source>
        <translation>Ihr aktueller Standort ließ sich nicht bestimmen.</translation>
    </message>
    <message>
        <source>Minutes and seconds of 60 or more carry over into the next minute or degree.</source>
        <translation>Minuten und Sekunden ab 60 werden in die nächste Minute oder den nächsten Grad übertragen.</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Breite, Grad</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Breite, Minuten</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Breite, Sekunden</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Breite, Hemisphäre</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Länge, Grad</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Länge, Minuten</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Länge, Sekunden</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Länge, Hemisphäre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Couldn&apos;t look up that place — check the spelling or your network connection.</source>
        <translation>Dieser Ort ließ sich nicht nachschlagen – prüfen Sie die Schreibweise oder Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The place search service failed to answer. Try again later.</source>
        <translation>Der Ortssuchdienst hat nicht geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Saved as “%1”: another location is already named “%2”.</source>
        <extracomment>%1 is the name the place was saved under, %2 the name typed, which another place has</extracomment>
        <translation>Gespeichert als „%1“: Ein anderer Ort heißt bereits „%2“.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>the system</source>
        <extracomment>The operating system inside sentences such as &quot;This contacts those servers, as the system itself does to set its clock.&quot;</extracomment>
        <translation>das System</translation>
    </message>
</context>
<context>
    <name>ReadoutLabels</name>
    <message>
        <source>LOCAL TIME</source>
        <extracomment>Label of the local time readout when the time zone has no abbreviation</extracomment>
        <translation>ORTSZEIT</translation>
    </message>
    <message>
        <source>LOCAL TIME (%1)</source>
        <extracomment>Label of the local time readout; %1 is the time zone&apos;s abbreviation, e.g. CEST</extracomment>
        <translation>ORTSZEIT (%1)</translation>
    </message>
    <message>
        <source>UTC</source>
        <extracomment>Label of the UTC readout</extracomment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>JULIAN DATE</source>
        <extracomment>Label of the Julian date readout</extracomment>
        <translation>JULIANISCHES DATUM</translation>
    </message>
</context>
<context>
    <name>ReadoutsView</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A readout as a screen reader says it: its value, then its date (&quot;13:30:21, January 4, 2027&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>RecentsView</name>
    <message>
        <source>This empties the Recents list. If one was in use, the clock goes back to this %1&apos;s location.</source>
        <extracomment>Message of the clear-all confirmation; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Damit wird die Liste der letzten Orte geleert. War einer davon in Gebrauch, kehrt die Uhr zum Standort zurück, an dem sich dieser %1 befindet.</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>Edit Location</source>
        <translation>Ort bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Removed “%1”.</source>
        <extracomment>Notice after a recent was removed; %1 is its name</extracomment>
        <translation>„%1“ entfernt.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Sidereal Time</source>
        <extracomment>Header of the settings window&apos;s first section</extracomment>
        <translation>Sternzeit</translation>
    </message>
    <message>
        <source>Show apparent sidereal time</source>
        <translation>Wahre Sternzeit zeigen</translation>
    </message>
    <message>
        <source>What is the difference between mean and apparent sidereal time?</source>
        <translation>Was ist der Unterschied zwischen mittlerer und wahrer Sternzeit?</translation>
    </message>
    <message>
        <source>Off shows mean sidereal time. The readout is labelled with the one it shows.</source>
        <translation>Aus zeigt die mittlere Sternzeit. Die Anzeige ist mit der gezeigten beschriftet.</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Header of the settings window&apos;s section on the clock check</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Check the clock against a time server</source>
        <translation>Uhr mit einem Zeitserver abgleichen</translation>
    </message>
    <message numerus="yes">
        <source>Compares your %1&apos;s clock with the time servers chosen below when the app starts and every 15 minutes. If it is off by more than %n milliseconds, the times shown are corrected. This contacts those servers, as %2 itself does to set its clock.</source>
        <extracomment>%1 is the word for the computer (Mac, computer), %2 the operating system (macOS, the system)</extracomment>
        <translation>
            <numerusform>Vergleicht die Uhr auf Ihrem %1 beim Start der Anwendung und alle 15 Minuten mit den unten gewählten Zeitservern. Weicht sie um mehr als %n Millisekunde ab, werden die angezeigten Zeiten korrigiert. Dabei werden diese Server kontaktiert, wie es %2 selbst zum Stellen seiner Uhr tut.</numerusform>
            <numerusform>Vergleicht die Uhr auf Ihrem %1 beim Start der Anwendung und alle 15 Minuten mit den unten gewählten Zeitservern. Weicht sie um mehr als %n Millisekunden ab, werden die angezeigten Zeiten korrigiert. Dabei werden diese Server kontaktiert, wie es %2 selbst zum Stellen seiner Uhr tut.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (Apple)</source>
        <extracomment>A server check box: %1 is the time server&apos;s host name</extracomment>
        <translation>%1 (Apple)</translation>
    </message>
    <message>
        <source>%1 (NIST, United States)</source>
        <extracomment>A server check box: %1 is the time server&apos;s host name</extracomment>
        <translation>%1 (NIST, Vereinigte Staaten)</translation>
    </message>
    <message>
        <source>%1 (Cloudflare)</source>
        <extracomment>A server check box: %1 is the time server&apos;s host name</extracomment>
        <translation>%1 (Cloudflare)</translation>
    </message>
    <message>
        <source>Apple and Cloudflare answer from a server near you; NIST&apos;s servers are in the United States. With all three, one server giving a wrong time is outvoted. At least one must be chosen.</source>
        <translation>Apple und Cloudflare antworten von einem Server in Ihrer Nähe; die Server des NIST stehen in den Vereinigten Staaten. Mit allen dreien wird ein Server, der eine falsche Zeit liefert, überstimmt. Mindestens einer muss gewählt sein.</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Header of the settings window&apos;s section on how the readouts look</extracomment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Animate changing digits</source>
        <translation>Wechselnde Ziffern animieren</translation>
    </message>
    <message>
        <source>Rolls each digit when it changes. This wastes CPU (and energy), but looks prettier.</source>
        <translation>Rollt jede Ziffer, wenn sie sich ändert. Das kostet Rechenzeit (und Energie), sieht aber schöner aus.</translation>
    </message>
    <message>
        <source>Respect Reduce Motion</source>
        <translation>„Bewegung reduzieren“ beachten</translation>
    </message>
    <message>
        <source>When Reduce Motion is on in the system&apos;s Accessibility settings, digits change without rolling. Turn this off to roll them anyway.</source>
        <translation>Wenn „Bewegung reduzieren“ in den Bedienungshilfen des Systems eingeschaltet ist, wechseln die Ziffern ohne Rollen. Schalten Sie dies aus, damit sie trotzdem rollen.</translation>
    </message>
    <message>
        <source>Reduce Motion Is On</source>
        <translation>„Bewegung reduzieren“ ist eingeschaltet</translation>
    </message>
    <message>
        <source>Reduce Motion is on in the system&apos;s Accessibility settings, so digits change without rolling. Are you sure you want them to roll anyway?</source>
        <translation>„Bewegung reduzieren“ ist in den Bedienungshilfen des Systems eingeschaltet, daher wechseln die Ziffern ohne Rollen. Sollen sie trotzdem rollen?</translation>
    </message>
    <message>
        <source>Animate Anyway</source>
        <translation>Trotzdem animieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>“%1” is not a time server address. Write a host name or an IP address, then :port if its port is not 123 (1 to 65535); put an IPv6 address in brackets, as in [2001:db8::1]:123.</source>
        <extracomment>%1 is what the user typed as their own time server</extracomment>
        <translation>„%1“ ist keine Zeitserveradresse. Geben Sie einen Hostnamen oder eine IP-Adresse ein, dann :Port, wenn der Port nicht 123 ist (1 bis 65535); setzen Sie eine IPv6-Adresse in eckige Klammern, wie in [2001:db8::1]:123.</translation>
    </message>
    <message>
        <source>Your own server:</source>
        <extracomment>Label of the field for a time server of the user&apos;s own</extracomment>
        <translation>Eigener Server:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Placeholder of the own time server&apos;s field, which is empty when there is none</extracomment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Optional: a time server of your own, such as a GPS-disciplined one on your network, written as host, host:port or [IPv6 address]:port. It is asked along with the servers chosen above, under the same rules, or alone when none of them is chosen.</source>
        <translation>Optional: ein eigener Zeitserver, etwa ein GPS-gestützter in Ihrem Netzwerk, geschrieben als Host, Host:Port oder [IPv6-Adresse]:Port. Er wird zusammen mit den oben gewählten Servern nach denselben Regeln gefragt, oder allein, wenn keiner davon gewählt ist.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ShownLocation</name>
    <message>
        <source>Device Location</source>
        <extracomment>Window title when the computer&apos;s own location is in use and has no name yet</extracomment>
        <translation>Gerätestandort</translation>
    </message>
    <message>
        <source>Current Location</source>
        <extracomment>Name given to the device location in Recents when it could not be looked up</extracomment>
        <translation>Aktueller Standort</translation>
    </message>
</context>
<context>
    <name>SiderealTimeInfoView</name>
    <message>
        <source>Mean and apparent sidereal time</source>
        <translation>Mittlere und wahre Sternzeit</translation>
    </message>
    <message>
        <source>Sidereal time is measured from the equinox, the point where the sky&apos;s equator crosses the ecliptic. That point is not fixed.</source>
        <translation>Die Sternzeit wird vom Frühlingspunkt aus gemessen, dem Punkt, an dem der Himmelsäquator die Ekliptik schneidet. Dieser Punkt ist nicht fest.</translation>
    </message>
    <message>
        <source>Mean sidereal time</source>
        <translation>Mittlere Sternzeit</translation>
    </message>
    <message>
        <source>uses the mean equinox, which allows for the slow precession of Earth&apos;s axis but not its small wobble. It advances smoothly.</source>
        <translation>verwendet das mittlere Äquinoktium, das die langsame Präzession der Erdachse berücksichtigt, aber nicht ihr kleines Schwanken. Sie schreitet gleichmäßig fort.</translation>
    </message>
    <message>
        <source>Apparent sidereal time</source>
        <translation>Wahre Sternzeit</translation>
    </message>
    <message>
        <source>uses the true equinox, which also includes nutation, an 18.6 year wobble of the axis. It runs ahead of or behind mean by the equation of the equinoxes, never more than about 1.1 seconds.</source>
        <translation>verwendet das wahre Äquinoktium, das auch die Nutation einschließt, ein Schwanken der Achse mit 18,6 Jahren Periode. Sie geht der mittleren um die Gleichung der Äquinoktien vor oder nach, nie mehr als etwa 1,1 Sekunden.</translation>
    </message>
    <message>
        <source>For most observing the difference is under 17 arcseconds of hour angle. Use apparent to match an almanac or for precise pointing.</source>
        <translation>Für die meisten Beobachtungen beträgt der Unterschied weniger als 17 Bogensekunden im Stundenwinkel. Verwenden Sie die wahre, um mit einem Jahrbuch übereinzustimmen oder für genaues Ausrichten.</translation>
    </message>
</context>
<context>
    <name>SiderealTimeKind</name>
    <message>
        <source>MEAN LOCAL SIDEREAL TIME</source>
        <extracomment>Readout label for mean local sidereal time</extracomment>
        <translation>MITTLERE ORTSSTERNZEIT</translation>
    </message>
    <message>
        <source>APPARENT LOCAL SIDEREAL TIME</source>
        <extracomment>Readout label for apparent local sidereal time</extracomment>
        <translation>WAHRE ORTSSTERNZEIT</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>Edit Target</source>
        <translation>Ziel bearbeiten</translation>
    </message>
    <message>
        <source>Add Target</source>
        <translation>Ziel hinzufügen</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Find the coordinates of the name with the CDS Sesame name resolver</source>
        <translation>Die Koordinaten zum Namen mit dem Namensauflöser Sesame des CDS finden</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Right ascension:</source>
        <translation>&amp;Rektaszension:</translation>
    </message>
    <message>
        <source>&amp;Declination:</source>
        <translation>&amp;Deklination:</translation>
    </message>
    <message>
        <source>Enter a name.</source>
        <translation>Geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Looking up “%1”…</source>
        <translation>„%1“ wird nachgeschlagen…</translation>
    </message>
    <message>
        <source>Found “%1”.</source>
        <translation>„%1“ gefunden.</translation>
    </message>
    <message>
        <source>The name resolver knows no object “%1”.</source>
        <translation>Der Namensauflöser kennt kein Objekt „%1“.</translation>
    </message>
    <message>
        <source>The name could not be looked up: %1</source>
        <translation>Der Name ließ sich nicht nachschlagen: %1</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>Nach&amp;schlagen</translation>
    </message>
</context>
<context>
    <name>TargetsTable</name>
    <message>
        <source>Tonight: sunset %1 · dusk %2 civil, %3 nautical, %4 astronomical · dawn %5 astronomical, %6 nautical, %7 civil · sunrise %8 · Moon rises %9, transits %10, sets %11, %12% lit</source>
        <extracomment>The Targets window&apos;s line for the night ahead; times are local (HH:mm), %12 is the Moon&apos;s lit percentage</extracomment>
        <translation>Heute Nacht: Sonnenuntergang %1 · Dämmerungsende %2 bürgerlich, %3 nautisch, %4 astronomisch · Dämmerungsbeginn %5 astronomisch, %6 nautisch, %7 bürgerlich · Sonnenaufgang %8 · Mond geht auf %9, kulminiert %10, geht unter %11, %12&#xa0;% beleuchtet</translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation>zirkumpolar</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>geht nie auf</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Stundenwinkel</translation>
    </message>
    <message>
        <source>Transit In</source>
        <translation>Kulmination in</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Kulmination</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Airmass</source>
        <translation>Luftmasse</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Untergang</translation>
    </message>
</context>
<context>
    <name>TargetsWindow</name>
    <message>
        <source>Targets</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Heute Nacht</translation>
    </message>
    <message>
        <source>Add Target…</source>
        <translation>Ziel hinzufügen…</translation>
    </message>
    <message>
        <source>Edit Target…</source>
        <translation>Ziel bearbeiten…</translation>
    </message>
    <message>
        <source>Remove Target</source>
        <translation>Ziel entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Copy Targets</source>
        <translation>Ziele kopieren</translation>
    </message>
    <message>
        <source>The clock shows no place yet.</source>
        <translation>Die Uhr zeigt noch keinen Ort.</translation>
    </message>
    <message>
        <source>Undo Remove</source>
        <translation>Entfernen rückgängig</translation>
    </message>
</context>
</TS>
