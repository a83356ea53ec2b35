<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Décimal</translation>
    </message>
    <message>
        <source>DMS</source>
        <comment>coordinateFormat.dms</comment>
        <translation>DMS</translation>
    </message>
    <message>
        <source>Enter the elevation as a number of metres.</source>
        <comment>form.error.badElevation</comment>
        <translation>Saisissez l’altitude en mètres.</translation>
    </message>
    <message>
        <source>Enter a latitude between -90 and 90 degrees.</source>
        <comment>form.error.badLatitude</comment>
        <translation>Saisissez une latitude comprise entre -90 et 90 degrés.</translation>
    </message>
    <message>
        <source>Enter a longitude between -180 and 180 degrees.</source>
        <comment>form.error.badLongitude</comment>
        <translation>Saisissez une longitude comprise entre -180 et 180 degrés.</translation>
    </message>
    <message>
        <source>Enter a name for this location.</source>
        <comment>form.error.missingName</comment>
        <translation>Saisissez un nom pour ce lieu.</translation>
    </message>
    <message>
        <source>E</source>
        <comment>location.hemisphere.east</comment>
        <translation>E</translation>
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
        <translation>O</translation>
    </message>
    <message>
        <source>Finding your location…</source>
        <comment>locationStatus.acquiring</comment>
        <translation>Recherche de votre position…</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <comment>locationStatus.denied</comment>
        <translation>L’accès à la position est désactivé</translation>
    </message>
    <message>
        <source>Location access is turned off for this application. Allow it in your system&apos;s privacy settings, or choose a saved location.</source>
        <comment>locationStatus.denied.notice</comment>
        <translation>L’accès à la position est désactivé pour cette application. Autorisez-le dans les paramètres de confidentialité de votre système, ou choisissez un lieu enregistré.</translation>
    </message>
    <message>
        <source>No location fix yet</source>
        <comment>locationStatus.noFixYet</comment>
        <translation>Pas encore de position</translation>
    </message>
    <message>
        <source>The location service has not found a position yet. Check that it is turned on, or choose a saved location.</source>
        <comment>locationStatus.noFixYet.notice</comment>
        <translation>Le service de localisation n’a pas encore trouvé de position. Vérifiez qu’il est activé, ou choisissez un lieu enregistré.</translation>
    </message>
    <message>
        <source>No location source</source>
        <comment>locationStatus.unavailable</comment>
        <translation>Aucune source de position</translation>
    </message>
    <message>
        <source>The location source cannot be opened. Choose a saved location, or start the clock with another --positioning source.</source>
        <comment>locationStatus.unavailable.notice</comment>
        <translation>La source de position ne peut pas être ouverte. Choisissez un lieu enregistré, ou lancez l’horloge avec une autre source --positioning.</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>timecheck.ago.now</comment>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>Check Now</source>
        <comment>timecheck.button.checkNow</comment>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Checked at %1 with %2; network round trip %3.</source>
        <comment>timecheck.detail.checked</comment>
        <translation>Vérifiée à %1 avec %2&#xa0;; aller-retour réseau %3.</translation>
    </message>
    <message>
        <source>Last tried at %1.</source>
        <comment>timecheck.detail.tried</comment>
        <translation>Dernière tentative à %1.</translation>
    </message>
    <message>
        <source>computer</source>
        <comment>timecheck.device.computer</comment>
        <translation>ordinateur</translation>
    </message>
    <message>
        <source>Off by more than %1, and corrected</source>
        <comment>timecheck.legend.corrected</comment>
        <translation>Décalée de plus de %1, et corrigée</translation>
    </message>
    <message>
        <source>Could not be checked, or not checked yet</source>
        <comment>timecheck.legend.unchecked</comment>
        <translation>Vérification impossible, ou pas encore faite</translation>
    </message>
    <message>
        <source>Within %1 of the time servers</source>
        <comment>timecheck.legend.verified</comment>
        <translation>À moins de %1 des serveurs de temps</translation>
    </message>
    <message>
        <source>Checking the clock…</source>
        <comment>timecheck.line.checking</comment>
        <translation>Vérification de l’horloge…</translation>
    </message>
    <message>
        <source>Clock %1, corrected %2</source>
        <comment>timecheck.line.corrected</comment>
        <translation>Horloge %1, corrigée %2</translation>
    </message>
    <message>
        <source>Clock not verified; last verified %1</source>
        <comment>timecheck.line.unavailableLast</comment>
        <translation>Horloge non vérifiée&#xa0;; dernière vérification %1</translation>
    </message>
    <message>
        <source>Clock not verified yet</source>
        <comment>timecheck.line.unavailableNever</comment>
        <translation>Horloge pas encore vérifiée</translation>
    </message>
    <message>
        <source>Clock verified %1</source>
        <comment>timecheck.line.verified</comment>
        <translation>Horloge vérifiée %1</translation>
    </message>
    <message>
        <source>Comparing your %1&apos;s clock with the time servers.</source>
        <comment>timecheck.message.checking</comment>
        <translation>Comparaison de l’horloge de votre %1 avec les serveurs de temps.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %2 compared with the time servers. The times shown are corrected by that amount.</source>
        <comment>timecheck.message.corrected</comment>
        <translation>L’horloge de votre %1 est %2 par rapport aux serveurs de temps. Les heures affichées sont corrigées d’autant.</translation>
    </message>
    <message>
        <source>The times shown keep the last correction, for a clock %1.</source>
        <comment>timecheck.message.keepsCorrection</comment>
        <translation>Les heures affichées gardent la dernière correction, celle d’une horloge %1.</translation>
    </message>
    <message>
        <source>No time server could be reached.</source>
        <comment>timecheck.message.noReply</comment>
        <translation>Aucun serveur de temps n’a pu être joint.</translation>
    </message>
    <message>
        <source>The time servers did not agree with each other.</source>
        <comment>timecheck.message.serversDisagree</comment>
        <translation>Les serveurs de temps ne s’accordaient pas entre eux.</translation>
    </message>
    <message>
        <source>The network is too slow to measure the clock to within %1.</source>
        <comment>timecheck.message.tooImprecise</comment>
        <translation>Le réseau est trop lent pour mesurer l’horloge à %1 près.</translation>
    </message>
    <message>
        <source>The times shown are your %1&apos;s own.</source>
        <comment>timecheck.message.usesDevice</comment>
        <translation>Les heures affichées sont celles de votre %1.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %2 and agrees with the time servers to within %3, so the times shown are your %1&apos;s own.</source>
        <comment>timecheck.message.verified</comment>
        <translation>L’horloge de votre %1 est %2 et s’accorde avec les serveurs de temps à %3 près&#xa0;: les heures affichées sont donc celles de votre %1.</translation>
    </message>
    <message>
        <source>%1 fast</source>
        <comment>timecheck.offset.fast</comment>
        <translation>en avance de %1</translation>
    </message>
    <message>
        <source>%1 slow</source>
        <comment>timecheck.offset.slow</comment>
        <translation>en retard de %1</translation>
    </message>
    <message>
        <source>Apple</source>
        <comment>timecheck.settings.apple</comment>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Compares your %1&apos;s clock with internet time servers, and corrects the times shown when it is off.</source>
        <comment>timecheck.settings.caption</comment>
        <translation>Compare l’horloge de votre %1 avec des serveurs de temps sur Internet, et corrige les heures affichées quand elle est décalée.</translation>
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
        <translation>Au moins un serveur reste choisi. Chacun est interrogé en NTP (port UDP 123).</translation>
    </message>
    <message>
        <source>Check the clock against time servers</source>
        <comment>timecheck.settings.toggle</comment>
        <translation>Vérifier l’horloge avec des serveurs de temps</translation>
    </message>
    <message>
        <source>To keep your %1&apos;s clock right on its own:</source>
        <comment>timecheck.sync.heading</comment>
        <translation>Pour que votre %1 garde lui-même l’heure juste&#xa0;:</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s Settings, then Date &amp; Time.</source>
        <comment>timecheck.sync.linux.1</comment>
        <translation>Ouvrez les Paramètres de votre bureau, puis Date et heure.</translation>
    </message>
    <message>
        <source>Turn on “Automatic Date &amp; Time”.</source>
        <comment>timecheck.sync.linux.2</comment>
        <translation>Activez «&#xa0;Date et heure automatiques&#xa0;».</translation>
    </message>
    <message>
        <source>Keep the computer connected to the internet so its time service can keep the clock right.</source>
        <comment>timecheck.sync.linux.3</comment>
        <translation>Gardez l’ordinateur connecté à Internet pour que son service de temps puisse garder l’horloge juste.</translation>
    </message>
    <message>
        <source>Open System Settings, then General, then Date &amp; Time.</source>
        <comment>timecheck.sync.mac.1</comment>
        <translation>Ouvrez Réglages Système, puis Général, puis Date et heure.</translation>
    </message>
    <message>
        <source>Turn on “Set time and date automatically”.</source>
        <comment>timecheck.sync.mac.2</comment>
        <translation>Activez «&#xa0;Régler la date et l’heure automatiquement&#xa0;».</translation>
    </message>
    <message>
        <source>Keep the Mac connected to the internet so it can ask its time server.</source>
        <comment>timecheck.sync.mac.3</comment>
        <translation>Gardez le Mac connecté à Internet pour qu’il puisse interroger son serveur de temps.</translation>
    </message>
    <message>
        <source>Checking the clock</source>
        <comment>timecheck.title.checking</comment>
        <translation>Vérification de l’horloge</translation>
    </message>
    <message>
        <source>Clock corrected</source>
        <comment>timecheck.title.corrected</comment>
        <translation>Horloge corrigée</translation>
    </message>
    <message>
        <source>Clock not verified</source>
        <comment>timecheck.title.unavailable</comment>
        <translation>Horloge non vérifiée</translation>
    </message>
    <message>
        <source>Clock verified</source>
        <comment>timecheck.title.verified</comment>
        <translation>Horloge vérifiée</translation>
    </message>
    <message>
        <source>Time check is off</source>
        <comment>timecheck.title.off</comment>
        <extracomment>Title of the time status popover</extracomment>
        <translation>La vérification de l’heure est désactivée</translation>
    </message>
    <message>
        <source>No time server could be reached, so the clock shows your %1&apos;s time as it is. It will try again soon.</source>
        <comment>timecheck.popover.noReply</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Aucun serveur de temps n’a pu être joint&#xa0;: l’horloge affiche donc l’heure de votre %1 telle quelle. Elle réessaiera bientôt.</translation>
    </message>
    <message>
        <source>The time servers did not agree with each other, so the clock cannot be verified. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.serversDisagree</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Les serveurs de temps ne s’accordaient pas entre eux, l’horloge ne peut donc pas être vérifiée. Elle affiche l’heure de votre %1 telle quelle, et réessaiera bientôt.</translation>
    </message>
    <message>
        <source>The clock shows your %1&apos;s time as it is. Turn on the time check in Settings to compare it with a time server.</source>
        <comment>timecheck.popover.off</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>L’horloge affiche l’heure de votre %1 telle quelle. Activez la vérification de l’heure dans les Paramètres pour la comparer avec un serveur de temps.</translation>
    </message>
    <message>
        <source>Comparing your %1&apos;s clock with a time server.</source>
        <comment>timecheck.popover.checking</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Comparaison de l’horloge de votre %1 avec un serveur de temps.</translation>
    </message>
    <message>
        <source>Next to Source, choose %1. The Mac needs an internet connection for this.</source>
        <comment>timecheck.sync.mac.source</comment>
        <extracomment>%1 is the host name of Apple&apos;s time service</extracomment>
        <translation>À côté de Source, choisissez %1. Le Mac a besoin d’une connexion à Internet pour cela.</translation>
    </message>
    <message>
        <source>Your %1 needs an internet connection for this; its time service then keeps the clock right.</source>
        <comment>timecheck.sync.linux.connection</comment>
        <extracomment>%1 is the word for the computer (computer)</extracomment>
        <translation>Votre %1 a besoin d’une connexion à Internet pour cela&#xa0;; son service de temps garde alors l’horloge juste.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>L’horloge de votre %1 s’accorde avec les serveurs de temps à %2 millisecondes près, et retarde de %n milliseconde sur eux. Les heures affichées sont celles de votre %1, sans correction.</numerusform>
            <numerusform>L’horloge de votre %1 s’accorde avec les serveurs de temps à %2 millisecondes près, et retarde de %n millisecondes sur eux. Les heures affichées sont celles de votre %1, sans correction.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>L’horloge de votre %1 s’accorde avec les serveurs de temps à %2 millisecondes près, et avance de %n milliseconde sur eux. Les heures affichées sont celles de votre %1, sans correction.</numerusform>
            <numerusform>L’horloge de votre %1 s’accorde avec les serveurs de temps à %2 millisecondes près, et avance de %n millisecondes sur eux. Les heures affichées sont celles de votre %1, sans correction.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %3 seconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.sBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>L’horloge de votre %1 s’accorde avec les serveurs de temps à %2 millisecondes près, et retarde de %3 secondes sur eux. Les heures affichées sont celles de votre %1, sans correction.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %3 seconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.sAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>L’horloge de votre %1 s’accorde avec les serveurs de temps à %2 millisecondes près, et avance de %3 secondes sur eux. Les heures affichées sont celles de votre %1, sans correction.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>L’horloge de votre %1 retarde de %n milliseconde sur les serveurs de temps. %2 a corrigé d’autant les heures qu’il affiche, elles sont donc exactes.</numerusform>
            <numerusform>L’horloge de votre %1 retarde de %n millisecondes sur les serveurs de temps. %2 a corrigé d’autant les heures qu’il affiche, elles sont donc exactes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>L’horloge de votre %1 avance de %n milliseconde sur les serveurs de temps. %2 a corrigé d’autant les heures qu’il affiche, elles sont donc exactes.</numerusform>
            <numerusform>L’horloge de votre %1 avance de %n millisecondes sur les serveurs de temps. %2 a corrigé d’autant les heures qu’il affiche, elles sont donc exactes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %3 seconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.sBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>L’horloge de votre %1 retarde de %3 secondes sur les serveurs de temps. %2 a corrigé d’autant les heures qu’il affiche, elles sont donc exactes.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %3 seconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.sAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>L’horloge de votre %1 avance de %3 secondes sur les serveurs de temps. %2 a corrigé d’autant les heures qu’il affiche, elles sont donc exactes.</translation>
    </message>
    <message numerus="yes">
        <source>The network connection is too slow to measure the clock to within %n milliseconds. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.tooImprecise</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %n the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>La connexion réseau est trop lente pour mesurer l’horloge à %n milliseconde près. Elle affiche l’heure de votre %1 telle quelle, et réessaiera bientôt.</numerusform>
            <numerusform>La connexion réseau est trop lente pour mesurer l’horloge à %n millisecondes près. Elle affiche l’heure de votre %1 telle quelle, et réessaiera bientôt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked at %1 with %2. The network round trip was %n milliseconds.</source>
        <comment>timecheck.popover.detail.checked</comment>
        <extracomment>%1 is a time of day such as 10:42:17 PM, %2 a time server&apos;s host name, %n the round trip in milliseconds</extracomment>
        <translation>
            <numerusform>Vérifiée à %1 avec %2. L’aller-retour sur le réseau a pris %n milliseconde.</numerusform>
            <numerusform>Vérifiée à %1 avec %2. L’aller-retour sur le réseau a pris %n millisecondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Within %n milliseconds of the time servers</source>
        <comment>timecheck.popover.legend.verified</comment>
        <extracomment>Legend of the green status dot; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>À moins de %n milliseconde des serveurs de temps</numerusform>
            <numerusform>À moins de %n millisecondes des serveurs de temps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Off by more than %n milliseconds, and corrected</source>
        <comment>timecheck.popover.legend.corrected</comment>
        <extracomment>Legend of the status dot of a corrected clock; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Décalée de plus de %n milliseconde, et corrigée</numerusform>
            <numerusform>Décalée de plus de %n millisecondes, et corrigée</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <comment>timecheck.button.openSettings</comment>
        <extracomment>Button in the time status popover while the time check is off: opens the settings window</extracomment>
        <translation>Ouvrir les paramètres…</translation>
    </message>
</context>
</TS>
