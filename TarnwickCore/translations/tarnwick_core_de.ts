<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TarnwickCore</name>
    <message>
        <source>%1 %2 (%3)</source>
        <comment>about.libraryVersion</comment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <comment>about.versionLine</comment>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <comment>coordinateFormat.decimal</comment>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>DMS</source>
        <comment>coordinateFormat.dms</comment>
        <translation>GMS</translation>
    </message>
    <message>
        <source>Enter the elevation as a number of metres.</source>
        <comment>form.error.badElevation</comment>
        <translation>Geben Sie die Höhe als Zahl in Metern ein.</translation>
    </message>
    <message>
        <source>Enter a latitude between -90 and 90 degrees.</source>
        <comment>form.error.badLatitude</comment>
        <translation>Geben Sie eine Breite zwischen -90 und 90 Grad ein.</translation>
    </message>
    <message>
        <source>Enter a longitude between -180 and 180 degrees.</source>
        <comment>form.error.badLongitude</comment>
        <translation>Geben Sie eine Länge zwischen -180 und 180 Grad ein.</translation>
    </message>
    <message>
        <source>Enter a name for this location.</source>
        <comment>form.error.missingName</comment>
        <translation>Geben Sie einen Namen für diesen Ort ein.</translation>
    </message>
    <message>
        <source>E</source>
        <comment>location.hemisphere.east</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <comment>location.hemisphere.north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <comment>location.hemisphere.south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <comment>location.hemisphere.west</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>Finding your location…</source>
        <comment>locationStatus.acquiring</comment>
        <translation>Standort wird ermittelt…</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <comment>locationStatus.denied</comment>
        <translation>Standortzugriff ist aus</translation>
    </message>
    <message>
        <source>Location access is turned off for this application. Allow it in your system&apos;s privacy settings, or choose a saved location.</source>
        <comment>locationStatus.denied.notice</comment>
        <translation>Der Standortzugriff ist für diese Anwendung ausgeschaltet. Erlauben Sie ihn in den Datenschutzeinstellungen Ihres Systems oder wählen Sie einen gespeicherten Ort.</translation>
    </message>
    <message>
        <source>No location fix yet</source>
        <comment>locationStatus.noFixYet</comment>
        <translation>Noch keine Standortbestimmung</translation>
    </message>
    <message>
        <source>The location service has not found a position yet. Check that it is turned on, or choose a saved location.</source>
        <comment>locationStatus.noFixYet.notice</comment>
        <translation>Der Standortdienst hat noch keine Position gefunden. Prüfen Sie, ob er eingeschaltet ist, oder wählen Sie einen gespeicherten Ort.</translation>
    </message>
    <message>
        <source>No location source</source>
        <comment>locationStatus.unavailable</comment>
        <translation>Keine Standortquelle</translation>
    </message>
    <message>
        <source>The location source cannot be opened. Choose a saved location, or start the clock with another --positioning source.</source>
        <comment>locationStatus.unavailable.notice</comment>
        <translation>Die Standortquelle lässt sich nicht öffnen. Wählen Sie einen gespeicherten Ort oder starten Sie die Uhr mit einer anderen Quelle für --positioning.</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>timecheck.ago.now</comment>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>Check Now</source>
        <comment>timecheck.button.checkNow</comment>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Checked at %1 with %2; network round trip %3.</source>
        <comment>timecheck.detail.checked</comment>
        <translation>Geprüft um %1 mit %2; Netzwerk-Umlaufzeit %3.</translation>
    </message>
    <message>
        <source>Last tried at %1.</source>
        <comment>timecheck.detail.tried</comment>
        <translation>Zuletzt versucht um %1.</translation>
    </message>
    <message>
        <source>computer</source>
        <comment>timecheck.device.computer</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Off by more than %1, and corrected</source>
        <comment>timecheck.legend.corrected</comment>
        <translation>Um mehr als %1 abweichend, und korrigiert</translation>
    </message>
    <message>
        <source>Could not be checked, or not checked yet</source>
        <comment>timecheck.legend.unchecked</comment>
        <translation>Konnte nicht geprüft werden oder noch nicht geprüft</translation>
    </message>
    <message>
        <source>Within %1 of the time servers</source>
        <comment>timecheck.legend.verified</comment>
        <translation>Innerhalb von %1 zu den Zeitservern</translation>
    </message>
    <message>
        <source>Checking the clock…</source>
        <comment>timecheck.line.checking</comment>
        <translation>Uhr wird geprüft…</translation>
    </message>
    <message>
        <source>Clock %1, corrected %2</source>
        <comment>timecheck.line.corrected</comment>
        <translation>Uhr %1, korrigiert %2</translation>
    </message>
    <message>
        <source>Clock not verified; last verified %1</source>
        <comment>timecheck.line.unavailableLast</comment>
        <translation>Uhr nicht bestätigt; zuletzt bestätigt %1</translation>
    </message>
    <message>
        <source>Clock not verified yet</source>
        <comment>timecheck.line.unavailableNever</comment>
        <translation>Uhr noch nicht bestätigt</translation>
    </message>
    <message>
        <source>Clock verified %1</source>
        <comment>timecheck.line.verified</comment>
        <translation>Uhr bestätigt %1</translation>
    </message>
    <message>
        <source>Comparing your %1&apos;s clock with the time servers.</source>
        <comment>timecheck.message.checking</comment>
        <translation>Die Uhr auf Ihrem %1 wird mit den Zeitservern verglichen.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %2 compared with the time servers. The times shown are corrected by that amount.</source>
        <comment>timecheck.message.corrected</comment>
        <translation>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %2. Die angezeigten Zeiten sind um diesen Betrag korrigiert.</translation>
    </message>
    <message>
        <source>The times shown keep the last correction, for a clock %1.</source>
        <comment>timecheck.message.keepsCorrection</comment>
        <translation>Die angezeigten Zeiten behalten die letzte Korrektur bei (Uhr %1).</translation>
    </message>
    <message>
        <source>No time server could be reached.</source>
        <comment>timecheck.message.noReply</comment>
        <translation>Kein Zeitserver war erreichbar.</translation>
    </message>
    <message>
        <source>The time servers did not agree with each other.</source>
        <comment>timecheck.message.serversDisagree</comment>
        <translation>Die Zeitserver stimmten nicht miteinander überein.</translation>
    </message>
    <message>
        <source>The network is too slow to measure the clock to within %1.</source>
        <comment>timecheck.message.tooImprecise</comment>
        <translation>Das Netzwerk ist zu langsam, um die Uhr auf %1 genau zu messen.</translation>
    </message>
    <message>
        <source>The times shown are your %1&apos;s own.</source>
        <comment>timecheck.message.usesDevice</comment>
        <translation>Die angezeigten Zeiten kommen unverändert von Ihrem %1.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %2 and agrees with the time servers to within %3, so the times shown are your %1&apos;s own.</source>
        <comment>timecheck.message.verified</comment>
        <translation>Die Uhr auf Ihrem %1 geht %2 und stimmt auf %3 genau mit den Zeitservern überein, daher kommen die angezeigten Zeiten unverändert von Ihrem %1.</translation>
    </message>
    <message>
        <source>%1 fast</source>
        <comment>timecheck.offset.fast</comment>
        <translation>%1 vor</translation>
    </message>
    <message>
        <source>%1 slow</source>
        <comment>timecheck.offset.slow</comment>
        <translation>%1 nach</translation>
    </message>
    <message>
        <source>Apple</source>
        <comment>timecheck.settings.apple</comment>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Compares your %1&apos;s clock with internet time servers, and corrects the times shown when it is off.</source>
        <comment>timecheck.settings.caption</comment>
        <translation>Vergleicht die Uhr auf Ihrem %1 mit Zeitservern im Internet und korrigiert die angezeigten Zeiten, wenn sie abweicht.</translation>
    </message>
    <message>
        <source>Cloudflare</source>
        <comment>timecheck.settings.cloudflare</comment>
        <translation>Cloudflare</translation>
    </message>
    <message>
        <source>NIST</source>
        <comment>timecheck.settings.nist</comment>
        <translation>NIST</translation>
    </message>
    <message>
        <source>At least one server stays chosen. Each is asked over NTP (UDP port 123).</source>
        <comment>timecheck.settings.serversCaption</comment>
        <translation>Mindestens ein Server bleibt ausgewählt. Jeder wird über NTP (UDP-Port 123) abgefragt.</translation>
    </message>
    <message>
        <source>Check the clock against time servers</source>
        <comment>timecheck.settings.toggle</comment>
        <translation>Uhr mit Zeitservern abgleichen</translation>
    </message>
    <message>
        <source>To keep your %1&apos;s clock right on its own:</source>
        <comment>timecheck.sync.heading</comment>
        <translation>So stellt Ihr %1 seine Uhr selbst richtig:</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s Settings, then Date &amp; Time.</source>
        <comment>timecheck.sync.linux.1</comment>
        <translation>Öffnen Sie die Einstellungen Ihrer Arbeitsumgebung und dann Datum und Uhrzeit.</translation>
    </message>
    <message>
        <source>Turn on “Automatic Date &amp; Time”.</source>
        <comment>timecheck.sync.linux.2</comment>
        <translation>Schalten Sie „Automatische Datum- und Zeiteinstellung“ ein.</translation>
    </message>
    <message>
        <source>Keep the computer connected to the internet so its time service can keep the clock right.</source>
        <comment>timecheck.sync.linux.3</comment>
        <translation>Halten Sie den Computer mit dem Internet verbunden, damit sein Zeitdienst die Uhr richtig halten kann.</translation>
    </message>
    <message>
        <source>Open System Settings, then General, then Date &amp; Time.</source>
        <comment>timecheck.sync.mac.1</comment>
        <translation>Öffnen Sie die Systemeinstellungen, dann Allgemein, dann Datum &amp; Uhrzeit.</translation>
    </message>
    <message>
        <source>Turn on “Set time and date automatically”.</source>
        <comment>timecheck.sync.mac.2</comment>
        <translation>Schalten Sie „Datum und Uhrzeit automatisch einstellen“ ein.</translation>
    </message>
    <message>
        <source>Keep the Mac connected to the internet so it can ask its time server.</source>
        <comment>timecheck.sync.mac.3</comment>
        <translation>Halten Sie den Mac mit dem Internet verbunden, damit er seinen Zeitserver fragen kann.</translation>
    </message>
    <message>
        <source>Checking the clock</source>
        <comment>timecheck.title.checking</comment>
        <translation>Uhr wird geprüft</translation>
    </message>
    <message>
        <source>Clock corrected</source>
        <comment>timecheck.title.corrected</comment>
        <translation>Uhr korrigiert</translation>
    </message>
    <message>
        <source>Clock not verified</source>
        <comment>timecheck.title.unavailable</comment>
        <translation>Uhr nicht bestätigt</translation>
    </message>
    <message>
        <source>Clock verified</source>
        <comment>timecheck.title.verified</comment>
        <translation>Uhr bestätigt</translation>
    </message>
    <message>
        <source>Time check is off</source>
        <comment>timecheck.title.off</comment>
        <extracomment>Title of the time status popover</extracomment>
        <translation>Zeitabgleich ist aus</translation>
    </message>
    <message>
        <source>No time server could be reached, so the clock shows your %1&apos;s time as it is. It will try again soon.</source>
        <comment>timecheck.popover.noReply</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Kein Zeitserver war erreichbar, daher zeigt die Uhr die Zeit auf Ihrem %1 unverändert. Sie versucht es bald erneut.</translation>
    </message>
    <message>
        <source>The time servers did not agree with each other, so the clock cannot be verified. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.serversDisagree</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Die Zeitserver stimmten nicht miteinander überein, daher lässt sich die Uhr nicht bestätigen. Sie zeigt die Zeit auf Ihrem %1 unverändert und versucht es bald erneut.</translation>
    </message>
    <message>
        <source>The clock shows your %1&apos;s time as it is. Turn on the time check in Settings to compare it with a time server.</source>
        <comment>timecheck.popover.off</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Die Uhr zeigt die Zeit auf Ihrem %1 unverändert. Schalten Sie in den Einstellungen den Zeitabgleich ein, um sie mit einem Zeitserver zu vergleichen.</translation>
    </message>
    <message>
        <source>Comparing your %1&apos;s clock with a time server.</source>
        <comment>timecheck.popover.checking</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Die Uhr auf Ihrem %1 wird mit einem Zeitserver verglichen.</translation>
    </message>
    <message>
        <source>Next to Source, choose %1. The Mac needs an internet connection for this.</source>
        <comment>timecheck.sync.mac.source</comment>
        <extracomment>%1 is the host name of Apple&apos;s time service</extracomment>
        <translation>Wählen Sie neben „Quelle“ %1. Der Mac braucht dafür eine Internetverbindung.</translation>
    </message>
    <message>
        <source>Your %1 needs an internet connection for this; its time service then keeps the clock right.</source>
        <comment>timecheck.sync.linux.connection</comment>
        <extracomment>%1 is the word for the computer (computer)</extracomment>
        <translation>Ihr %1 braucht dafür eine Internetverbindung; sein Zeitdienst hält die Uhr dann richtig.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Die Uhr auf Ihrem %1 stimmt auf %2 Millisekunden genau mit den Zeitservern überein und geht %n Millisekunde nach. Die angezeigten Zeiten kommen ohne Korrektur von Ihrem %1.</numerusform>
            <numerusform>Die Uhr auf Ihrem %1 stimmt auf %2 Millisekunden genau mit den Zeitservern überein und geht %n Millisekunden nach. Die angezeigten Zeiten kommen ohne Korrektur von Ihrem %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Die Uhr auf Ihrem %1 stimmt auf %2 Millisekunden genau mit den Zeitservern überein und geht %n Millisekunde vor. Die angezeigten Zeiten kommen ohne Korrektur von Ihrem %1.</numerusform>
            <numerusform>Die Uhr auf Ihrem %1 stimmt auf %2 Millisekunden genau mit den Zeitservern überein und geht %n Millisekunden vor. Die angezeigten Zeiten kommen ohne Korrektur von Ihrem %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %3 seconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.sBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>Die Uhr auf Ihrem %1 stimmt auf %2 Millisekunden genau mit den Zeitservern überein und geht %3 Sekunden nach. Die angezeigten Zeiten kommen ohne Korrektur von Ihrem %1.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %3 seconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.sAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>Die Uhr auf Ihrem %1 stimmt auf %2 Millisekunden genau mit den Zeitservern überein und geht %3 Sekunden vor. Die angezeigten Zeiten kommen ohne Korrektur von Ihrem %1.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %n Millisekunde nach. %2 hat die angezeigten Zeiten um diesen Betrag korrigiert, sie sind also genau.</numerusform>
            <numerusform>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %n Millisekunden nach. %2 hat die angezeigten Zeiten um diesen Betrag korrigiert, sie sind also genau.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %n Millisekunde vor. %2 hat die angezeigten Zeiten um diesen Betrag korrigiert, sie sind also genau.</numerusform>
            <numerusform>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %n Millisekunden vor. %2 hat die angezeigten Zeiten um diesen Betrag korrigiert, sie sind also genau.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %3 seconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.sBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %3 Sekunden nach. %2 hat die angezeigten Zeiten um diesen Betrag korrigiert, sie sind also genau.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %3 seconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.sAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>Die Uhr auf Ihrem %1 geht gegenüber den Zeitservern %3 Sekunden vor. %2 hat die angezeigten Zeiten um diesen Betrag korrigiert, sie sind also genau.</translation>
    </message>
    <message numerus="yes">
        <source>The network connection is too slow to measure the clock to within %n milliseconds. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.tooImprecise</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %n the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Die Netzwerkverbindung ist zu langsam, um die Uhr auf %n Millisekunde genau zu messen. Die Uhr zeigt die Zeit auf Ihrem %1 unverändert und versucht es bald erneut.</numerusform>
            <numerusform>Die Netzwerkverbindung ist zu langsam, um die Uhr auf %n Millisekunden genau zu messen. Die Uhr zeigt die Zeit auf Ihrem %1 unverändert und versucht es bald erneut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked at %1 with %2. The network round trip was %n milliseconds.</source>
        <comment>timecheck.popover.detail.checked</comment>
        <extracomment>%1 is a time of day such as 10:42:17 PM, %2 a time server&apos;s host name, %n the round trip in milliseconds</extracomment>
        <translation>
            <numerusform>Geprüft um %1 mit %2. Die Umlaufzeit im Netzwerk betrug %n Millisekunde.</numerusform>
            <numerusform>Geprüft um %1 mit %2. Die Umlaufzeit im Netzwerk betrug %n Millisekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Within %n milliseconds of the time servers</source>
        <comment>timecheck.popover.legend.verified</comment>
        <extracomment>Legend of the green status dot; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Innerhalb von %n Millisekunde zu den Zeitservern</numerusform>
            <numerusform>Innerhalb von %n Millisekunden zu den Zeitservern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Off by more than %n milliseconds, and corrected</source>
        <comment>timecheck.popover.legend.corrected</comment>
        <extracomment>Legend of the status dot of a corrected clock; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Um mehr als %n Millisekunde abweichend, und korrigiert</numerusform>
            <numerusform>Um mehr als %n Millisekunden abweichend, und korrigiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <comment>timecheck.button.openSettings</comment>
        <extracomment>Button in the time status popover while the time check is off: opens the settings window</extracomment>
        <translation>Einstellungen öffnen…</translation>
    </message>
</context>
</TS>
