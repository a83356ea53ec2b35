<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutMenuItems</name>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>**Sidereal time.** Greenwich mean sidereal time uses the IAU 1982 expression of [Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359](https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract), in the form given by Jean Meeus in [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) (2nd edition, 1998, chapter 12). Local sidereal time adds the longitude, counted positive to the east. Between 1900 and 2100 mean sidereal time stays within 20 milliseconds of the modern IAU 2006 expression.</source>
        <extracomment>Markdown; keep the links, the bold heading and the citation as they are</extracomment>
        <translation>**Temps sidéral.** Le temps sidéral moyen de Greenwich suit l’expression UAI 1982 d’[Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359](https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract), sous la forme donnée par Jean Meeus dans [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) (2e édition, 1998, chapitre 12). Le temps sidéral local y ajoute la longitude, comptée positivement vers l’est. Entre 1900 et 2100, le temps sidéral moyen reste à moins de 20 millisecondes de l’expression moderne UAI 2006.</translation>
    </message>
    <message>
        <source>**Apparent sidereal time.** The equation of the equinoxes comes from the four largest terms of the IAU 1980 nutation series and a linear mean obliquity, as given in the same book (chapter 22). Apparent sidereal time agrees to about 10 milliseconds with the full IAU 2006/2000A theory behind the sidereal times that the [U.S. Naval Observatory](https://aa.usno.navy.mil/data/siderealtime) publishes: within 21 milliseconds from 2000 to 2030, and within 40 milliseconds between 1900 and 2100.</source>
        <extracomment>Markdown; keep the links and the bold heading as they are</extracomment>
        <translation>**Temps sidéral vrai.** L’équation des équinoxes vient des quatre plus grands termes de la série de nutation UAI 1980 et d’une obliquité moyenne linéaire, tels que les donne le même livre (chapitre 22). Le temps sidéral vrai s’accorde à environ 10 millisecondes près avec la théorie complète UAI 2006/2000A sur laquelle reposent les temps sidéraux que publie l’[U.S. Naval Observatory](https://aa.usno.navy.mil/data/siderealtime)&#xa0;: à 21 millisecondes près de 2000 à 2030, et à 40 millisecondes près entre 1900 et 2100.</translation>
    </message>
    <message>
        <source>**Time check.** The clock is compared with the time services of [Apple](https://www.apple.com/) (time.apple.com), the [National Institute of Standards and Technology](https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) (time.nist.gov) and [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com), using the Simple Network Time Protocol of [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330).</source>
        <extracomment>Markdown; keep the links, the host names and the bold heading as they are</extracomment>
        <translation>**Vérification de l’heure.** L’horloge est comparée avec les services de temps d’[Apple](https://www.apple.com/) (time.apple.com), du [National Institute of Standards and Technology](https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) des États-Unis (time.nist.gov) et de [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com), au moyen du protocole SNTP de la [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330).</translation>
    </message>
</context>
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Use Device Location</source>
        <translation>Utiliser la position de l’appareil</translation>
    </message>
    <message>
        <source>Add Location…</source>
        <translation>Ajouter un lieu…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Targets…</source>
        <translation>Cibles…</translation>
    </message>
</context>
<context>
    <name>CelestialNotation</name>
    <message>
        <source>Enter a right ascension, e.g. 05 35 17.3 or 83.82.</source>
        <translation>Saisissez une ascension droite, p. ex. 05 35 17.3 ou 83.82.</translation>
    </message>
    <message>
        <source>Right ascension must be hours, minutes and seconds (05 35 17.3, 5h35m17.3s) or degrees (83.82).</source>
        <translation>L’ascension droite doit être en heures, minutes et secondes (05 35 17.3, 5h35m17.3s) ou en degrés (83.82).</translation>
    </message>
    <message>
        <source>Right ascension in degrees must be from 0 to less than 360.</source>
        <translation>L’ascension droite en degrés doit aller de 0 à moins de 360.</translation>
    </message>
    <message>
        <source>Right ascension must be from 0 h to less than 24 h, with minutes and seconds below 60.</source>
        <translation>L’ascension droite doit aller de 0 h à moins de 24 h, avec des minutes et des secondes inférieures à 60.</translation>
    </message>
    <message>
        <source>Enter a declination, e.g. -05 23 28 or -5.39.</source>
        <translation>Saisissez une déclinaison, p. ex. -05 23 28 ou -5.39.</translation>
    </message>
    <message>
        <source>Declination must be degrees, minutes and seconds (-05 23 28, -5°23′28″) or degrees (-5.39).</source>
        <translation>La déclinaison doit être en degrés, minutes et secondes (-05 23 28, -5°23′28″) ou en degrés (-5.39).</translation>
    </message>
    <message>
        <source>Declination must be from -90° to 90°, with minutes and seconds below 60.</source>
        <translation>La déclinaison doit aller de -90° à 90°, avec des minutes et des secondes inférieures à 60.</translation>
    </message>
    <message>
        <source>Enter a right ascension and a declination, e.g. 05 35 17.3 -05 23 28.</source>
        <translation>Saisissez une ascension droite et une déclinaison, p. ex. 05 35 17.3 -05 23 28.</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Copy Times</source>
        <translation>Copier les heures</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
</context>
<context>
    <name>ClockScene</name>
    <message>
        <source>Copy Times waits for a place: the report gives the place and its sidereal time. Choose a location, or allow access to this %1&apos;s position.</source>
        <extracomment>Tooltip of the disabled Copy Times command; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>«&#xa0;Copier les heures&#xa0;» attend un lieu&#xa0;: le rapport donne le lieu et son temps sidéral. Choisissez un lieu, ou autorisez l’accès à la position de ce %1.</translation>
    </message>
</context>
<context>
    <name>ClockViewModel</name>
    <message>
        <source>verified</source>
        <extracomment>Copy Times report: the clock agrees with the time servers</extracomment>
        <translation>vérifiée</translation>
    </message>
    <message>
        <source>corrected</source>
        <extracomment>Copy Times report: the times were corrected by the time servers&apos; offset</extracomment>
        <translation>corrigée</translation>
    </message>
    <message>
        <source>not verified</source>
        <extracomment>Copy Times report: the clock check ended without a trustworthy answer</extracomment>
        <translation>non vérifiée</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>Copy Times report: the clock check is switched off</extracomment>
        <translation>non contrôlée</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>Copy Times report: a clock check is still running</extracomment>
        <translation>vérification en cours</translation>
    </message>
    <message>
        <source>Local time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>Apparent local sidereal time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Temps sidéral local vrai</translation>
    </message>
    <message>
        <source>Mean local sidereal time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Temps sidéral local moyen</translation>
    </message>
    <message>
        <source>UTC</source>
        <extracomment>Copy Times report label: Coordinated Universal Time</extracomment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Julian date</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Date julienne</translation>
    </message>
    <message>
        <source>Clock</source>
        <extracomment>Copy Times report label: the state of the clock check</extracomment>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>ClockWindowControls</name>
    <message>
        <source>Location</source>
        <extracomment>Name of the clock window&apos;s toolbar of location controls</extracomment>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Use this %1&apos;s location</source>
        <extracomment>Tooltip of the toolbar&apos;s device-location button; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Utiliser la position de ce %1</translation>
    </message>
    <message>
        <source>Use Device Location</source>
        <translation>Utiliser la position de l’appareil</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Switch to a recent location, or manage your recents</source>
        <translation>Passer à un lieu récent, ou gérer vos lieux récents</translation>
    </message>
</context>
<context>
    <name>DMSEntryNotes</name>
    <message>
        <source>The latitude&apos;s degrees can&apos;t be read: enter a whole number, such as 46.</source>
        <translation>Les degrés de la latitude sont illisibles&#xa0;: saisissez un nombre entier, comme 46.</translation>
    </message>
    <message>
        <source>The latitude&apos;s minutes can&apos;t be read: enter a whole number, such as 52.</source>
        <translation>Les minutes de la latitude sont illisibles&#xa0;: saisissez un nombre entier, comme 52.</translation>
    </message>
    <message>
        <source>The latitude&apos;s seconds can&apos;t be read: enter a number, such as 19.56.</source>
        <translation>Les secondes de la latitude sont illisibles&#xa0;: saisissez un nombre, comme 19.56.</translation>
    </message>
    <message>
        <source>The longitude&apos;s degrees can&apos;t be read: enter a whole number, such as 96.</source>
        <translation>Les degrés de la longitude sont illisibles&#xa0;: saisissez un nombre entier, comme 96.</translation>
    </message>
    <message>
        <source>The longitude&apos;s minutes can&apos;t be read: enter a whole number, such as 47.</source>
        <translation>Les minutes de la longitude sont illisibles&#xa0;: saisissez un nombre entier, comme 47.</translation>
    </message>
    <message>
        <source>The longitude&apos;s seconds can&apos;t be read: enter a number, such as 23.28.</source>
        <translation>Les secondes de la longitude sont illisibles&#xa0;: saisissez un nombre, comme 23.28.</translation>
    </message>
    <message>
        <source>Latitude will be saved as %1.</source>
        <extracomment>%1 is a reading such as 45° 15′ 40.08″ N</extracomment>
        <translation>La latitude sera enregistrée comme %1.</translation>
    </message>
    <message>
        <source>Longitude will be saved as %1.</source>
        <extracomment>%1 is a reading such as 93° 15′ 54.00″ W</extracomment>
        <translation>La longitude sera enregistrée comme %1.</translation>
    </message>
</context>
<context>
    <name>HelpScene</name>
    <message>
        <source>Use Device Location</source>
        <translation>Utiliser la position de l’appareil</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Clock check</source>
        <translation>Vérification de l’horloge</translation>
    </message>
    <message>
        <source>The dot beside Local Time shows whether your device&apos;s clock agrees with internet time servers. Click it to see the result or check again. If the clock was off, it also tells you how to have your device set it automatically. The app corrects the times it shows, but never changes your device&apos;s clock.</source>
        <translation>Le point à côté de l’heure locale indique si l’horloge de votre appareil s’accorde avec les serveurs de temps sur Internet. Cliquez dessus pour voir le résultat ou vérifier à nouveau. Si l’horloge était décalée, il vous indique aussi comment la faire régler automatiquement par votre appareil. L’application corrige les heures qu’elle affiche, mais ne modifie jamais l’horloge de votre appareil.</translation>
    </message>
</context>
<context>
    <name>LocationEditorView</name>
    <message>
        <source>Find by name</source>
        <translation>Chercher par nom</translation>
    </message>
    <message>
        <source>e.g. Mirelow Observatory</source>
        <translation>p. ex. Observatoire de Mirelow</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Utiliser la position actuelle</translation>
    </message>
    <message>
        <source>Fills in latitude and longitude. It&apos;s worth fine-tuning the exact spot afterward. The location arrow does the same from this %1&apos;s current location.</source>
        <extracomment>Hint under the place search; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Remplit la latitude et la longitude. Il vaut la peine d’ajuster ensuite le point exact. La flèche de position fait de même à partir de la position actuelle de ce %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Coordinate Format</source>
        <translation>Format des coordonnées</translation>
    </message>
    <message>
        <source>Decimal degrees (N positive)</source>
        <translation>Degrés décimaux (N positif)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Decimal degrees (E positive)</source>
        <translation>Degrés décimaux (E positif)</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>deg</source>
        <extracomment>Placeholder of the degrees field of a coordinate</extracomment>
        <translation>deg</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Placeholder of the minutes field of a coordinate</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Placeholder of the seconds field of a coordinate</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>No matching location found.</source>
        <translation>Aucun lieu correspondant trouvé.</translation>
    </message>
    <message>
        <source>Location access was denied. Enable it in System Settings → Privacy &amp; Security → Location Services.</source>
        <translation>L’accès à la position a été refusé. Autorisez-le dans Réglages Système → Confidentialité et sécurité → Service de localisation.</translation>
    </message>
    <message>
        <source>Location access was denied. Enable it in your desktop&apos;s Settings → Privacy → Location Services.</source>
        <translation>L’accès à la position a été refusé. Autorisez-le dans les Paramètres de votre bureau → Confidentialité → Services de localisation.</translation>
    </message>
    <message>
        <source>Couldn&apos;t determine your current location.</source>
        <translation>Impossible de déterminer votre position actuelle.</translation>
    </message>
    <message>
        <source>Minutes and seconds of 60 or more carry over into the next minute or degree.</source>
        <translation>Les minutes et secondes de 60 ou plus sont reportées sur la minute ou le degré suivant.</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Degrés de latitude</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Minutes de latitude</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Secondes de latitude</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Hémisphère de latitude</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Degrés de longitude</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Minutes de longitude</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Secondes de longitude</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Hémisphère de longitude</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Couldn&apos;t look up that place — check the spelling or your network connection.</source>
        <translation>Impossible de trouver ce lieu — vérifiez l’orthographe ou votre connexion réseau.</translation>
    </message>
    <message>
        <source>The place search service failed to answer. Try again later.</source>
        <translation>Le service de recherche de lieux n’a pas répondu. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Saved as “%1”: another location is already named “%2”.</source>
        <extracomment>%1 is the name the place was saved under, %2 the name typed, which another place has</extracomment>
        <translation>Enregistré sous «&#xa0;%1&#xa0;»&#xa0;: un autre lieu s’appelle déjà «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>the system</source>
        <extracomment>The operating system inside sentences such as &quot;This contacts those servers, as the system itself does to set its clock.&quot;</extracomment>
        <translation>le système</translation>
    </message>
</context>
<context>
    <name>ReadoutLabels</name>
    <message>
        <source>LOCAL TIME</source>
        <extracomment>Label of the local time readout when the time zone has no abbreviation</extracomment>
        <translation>HEURE LOCALE</translation>
    </message>
    <message>
        <source>LOCAL TIME (%1)</source>
        <extracomment>Label of the local time readout; %1 is the time zone&apos;s abbreviation, e.g. CEST</extracomment>
        <translation>HEURE LOCALE (%1)</translation>
    </message>
    <message>
        <source>UTC</source>
        <extracomment>Label of the UTC readout</extracomment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>JULIAN DATE</source>
        <extracomment>Label of the Julian date readout</extracomment>
        <translation>DATE JULIENNE</translation>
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
        <translation>Cela vide la liste des lieux récents. Si l’un d’eux était utilisé, l’horloge revient à la position de ce %1.</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Ajouter un lieu</translation>
    </message>
    <message>
        <source>Edit Location</source>
        <translation>Modifier le lieu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Removed “%1”.</source>
        <extracomment>Notice after a recent was removed; %1 is its name</extracomment>
        <translation>«&#xa0;%1&#xa0;» retiré.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Sidereal Time</source>
        <extracomment>Header of the settings window&apos;s first section</extracomment>
        <translation>Temps sidéral</translation>
    </message>
    <message>
        <source>Show apparent sidereal time</source>
        <translation>Afficher le temps sidéral vrai</translation>
    </message>
    <message>
        <source>What is the difference between mean and apparent sidereal time?</source>
        <translation>Quelle est la différence entre temps sidéral moyen et vrai&#xa0;?</translation>
    </message>
    <message>
        <source>Off shows mean sidereal time. The readout is labelled with the one it shows.</source>
        <translation>Désactivé, le temps sidéral moyen est affiché. L’affichage porte le nom de celui qu’il montre.</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Header of the settings window&apos;s section on the clock check</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Check the clock against a time server</source>
        <translation>Vérifier l’horloge avec un serveur de temps</translation>
    </message>
    <message numerus="yes">
        <source>Compares your %1&apos;s clock with the time servers chosen below when the app starts and every 15 minutes. If it is off by more than %n milliseconds, the times shown are corrected. This contacts those servers, as %2 itself does to set its clock.</source>
        <extracomment>%1 is the word for the computer (Mac, computer), %2 the operating system (macOS, the system)</extracomment>
        <translation>
            <numerusform>Compare l’horloge de votre %1 avec les serveurs de temps choisis ci-dessous au démarrage de l’application et toutes les 15 minutes. Si elle est décalée de plus de %n milliseconde, les heures affichées sont corrigées. Cela contacte ces serveurs, comme le fait %2 lui-même pour régler son horloge.</numerusform>
            <numerusform>Compare l’horloge de votre %1 avec les serveurs de temps choisis ci-dessous au démarrage de l’application et toutes les 15 minutes. Si elle est décalée de plus de %n millisecondes, les heures affichées sont corrigées. Cela contacte ces serveurs, comme le fait %2 lui-même pour régler son horloge.</numerusform>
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
        <translation>%1 (NIST, États-Unis)</translation>
    </message>
    <message>
        <source>%1 (Cloudflare)</source>
        <extracomment>A server check box: %1 is the time server&apos;s host name</extracomment>
        <translation>%1 (Cloudflare)</translation>
    </message>
    <message>
        <source>Apple and Cloudflare answer from a server near you; NIST&apos;s servers are in the United States. With all three, one server giving a wrong time is outvoted. At least one must be chosen.</source>
        <translation>Apple et Cloudflare répondent depuis un serveur proche de vous&#xa0;; les serveurs du NIST sont aux États-Unis. Avec les trois, un serveur qui donnerait une heure fausse est mis en minorité. Au moins un doit être choisi.</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Header of the settings window&apos;s section on how the readouts look</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Animate changing digits</source>
        <translation>Animer les chiffres qui changent</translation>
    </message>
    <message>
        <source>Rolls each digit when it changes. This wastes CPU (and energy), but looks prettier.</source>
        <translation>Fait défiler chaque chiffre quand il change. Cela consomme du processeur (et de l’énergie), mais c’est plus joli.</translation>
    </message>
    <message>
        <source>Respect Reduce Motion</source>
        <translation>Respecter «&#xa0;Réduire les animations&#xa0;»</translation>
    </message>
    <message>
        <source>When Reduce Motion is on in the system&apos;s Accessibility settings, digits change without rolling. Turn this off to roll them anyway.</source>
        <translation>Quand «&#xa0;Réduire les animations&#xa0;» est activé dans les réglages d’accessibilité du système, les chiffres changent sans défiler. Désactivez cette option pour les faire défiler malgré tout.</translation>
    </message>
    <message>
        <source>Reduce Motion Is On</source>
        <translation>«&#xa0;Réduire les animations&#xa0;» est activé</translation>
    </message>
    <message>
        <source>Reduce Motion is on in the system&apos;s Accessibility settings, so digits change without rolling. Are you sure you want them to roll anyway?</source>
        <translation>«&#xa0;Réduire les animations&#xa0;» est activé dans les réglages d’accessibilité du système, les chiffres changent donc sans défiler. Voulez-vous vraiment les faire défiler malgré tout&#xa0;?</translation>
    </message>
    <message>
        <source>Animate Anyway</source>
        <translation>Animer quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>“%1” is not a time server address. Write a host name or an IP address, then :port if its port is not 123 (1 to 65535); put an IPv6 address in brackets, as in [2001:db8::1]:123.</source>
        <extracomment>%1 is what the user typed as their own time server</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse de serveur de temps. Saisissez un nom d’hôte ou une adresse IP, puis :port si son port n’est pas 123 (1 à 65535)&#xa0;; mettez une adresse IPv6 entre crochets, comme dans [2001:db8::1]:123.</translation>
    </message>
    <message>
        <source>Your own server:</source>
        <extracomment>Label of the field for a time server of the user&apos;s own</extracomment>
        <translation>Votre serveur&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Placeholder of the own time server&apos;s field, which is empty when there is none</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Optional: a time server of your own, such as a GPS-disciplined one on your network, written as host, host:port or [IPv6 address]:port. It is asked along with the servers chosen above, under the same rules, or alone when none of them is chosen.</source>
        <translation>Facultatif&#xa0;: un serveur de temps à vous, par exemple un serveur asservi au GPS sur votre réseau, écrit sous la forme hôte, hôte:port ou [adresse IPv6]:port. Il est interrogé avec les serveurs choisis ci-dessus, selon les mêmes règles, ou seul quand aucun d’eux n’est choisi.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>ShownLocation</name>
    <message>
        <source>Device Location</source>
        <extracomment>Window title when the computer&apos;s own location is in use and has no name yet</extracomment>
        <translation>Position de l’appareil</translation>
    </message>
    <message>
        <source>Current Location</source>
        <extracomment>Name given to the device location in Recents when it could not be looked up</extracomment>
        <translation>Position actuelle</translation>
    </message>
</context>
<context>
    <name>SiderealTimeInfoView</name>
    <message>
        <source>Mean and apparent sidereal time</source>
        <translation>Temps sidéral moyen et vrai</translation>
    </message>
    <message>
        <source>Sidereal time is measured from the equinox, the point where the sky&apos;s equator crosses the ecliptic. That point is not fixed.</source>
        <translation>Le temps sidéral se mesure à partir de l’équinoxe, le point où l’équateur céleste croise l’écliptique. Ce point n’est pas fixe.</translation>
    </message>
    <message>
        <source>Mean sidereal time</source>
        <translation>Temps sidéral moyen</translation>
    </message>
    <message>
        <source>uses the mean equinox, which allows for the slow precession of Earth&apos;s axis but not its small wobble. It advances smoothly.</source>
        <translation>utilise l’équinoxe moyen, qui tient compte de la lente précession de l’axe de la Terre mais pas de sa petite oscillation. Il avance régulièrement.</translation>
    </message>
    <message>
        <source>Apparent sidereal time</source>
        <translation>Temps sidéral vrai</translation>
    </message>
    <message>
        <source>uses the true equinox, which also includes nutation, an 18.6 year wobble of the axis. It runs ahead of or behind mean by the equation of the equinoxes, never more than about 1.1 seconds.</source>
        <translation>utilise l’équinoxe vrai, qui inclut aussi la nutation, une oscillation de l’axe de 18,6 ans. Il avance ou retarde sur le temps moyen de l’équation des équinoxes, jamais plus d’environ 1,1 seconde.</translation>
    </message>
    <message>
        <source>For most observing the difference is under 17 arcseconds of hour angle. Use apparent to match an almanac or for precise pointing.</source>
        <translation>Pour la plupart des observations, la différence est inférieure à 17 secondes d’arc d’angle horaire. Choisissez le temps vrai pour suivre des éphémérides ou pour un pointage précis.</translation>
    </message>
</context>
<context>
    <name>SiderealTimeKind</name>
    <message>
        <source>MEAN LOCAL SIDEREAL TIME</source>
        <extracomment>Readout label for mean local sidereal time</extracomment>
        <translation>TEMPS SIDÉRAL LOCAL MOYEN</translation>
    </message>
    <message>
        <source>APPARENT LOCAL SIDEREAL TIME</source>
        <extracomment>Readout label for apparent local sidereal time</extracomment>
        <translation>TEMPS SIDÉRAL LOCAL VRAI</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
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
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>Edit Target</source>
        <translation>Modifier la cible</translation>
    </message>
    <message>
        <source>Add Target</source>
        <translation>Ajouter une cible</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Find the coordinates of the name with the CDS Sesame name resolver</source>
        <translation>Trouver les coordonnées de ce nom avec le résolveur de noms Sesame du CDS</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Right ascension:</source>
        <translation>&amp;Ascension droite&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Declination:</source>
        <translation>&amp;Déclinaison&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a name.</source>
        <translation>Saisissez un nom.</translation>
    </message>
    <message>
        <source>Looking up “%1”…</source>
        <translation>Recherche de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Found “%1”.</source>
        <translation>«&#xa0;%1&#xa0;» trouvé.</translation>
    </message>
    <message>
        <source>The name resolver knows no object “%1”.</source>
        <translation>Le résolveur de noms ne connaît aucun objet «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The name could not be looked up: %1</source>
        <translation>Le nom n’a pas pu être cherché&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Chercher</translation>
    </message>
</context>
<context>
    <name>TargetsTable</name>
    <message>
        <source>Tonight: sunset %1 · dusk %2 civil, %3 nautical, %4 astronomical · dawn %5 astronomical, %6 nautical, %7 civil · sunrise %8 · Moon rises %9, transits %10, sets %11, %12% lit</source>
        <extracomment>The Targets window&apos;s line for the night ahead; times are local (HH:mm), %12 is the Moon&apos;s lit percentage</extracomment>
        <translation>Cette nuit&#xa0;: coucher du Soleil %1 · crépuscule %2 civil, %3 nautique, %4 astronomique · aube %5 astronomique, %6 nautique, %7 civile · lever du Soleil %8 · la Lune se lève %9, passe au méridien %10, se couche %11, éclairée à %12&#xa0;%</translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation>circumpolaire</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>ne se lève jamais</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Angle horaire</translation>
    </message>
    <message>
        <source>Transit In</source>
        <translation>Passage dans</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Airmass</source>
        <translation>Masse d’air</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Coucher</translation>
    </message>
</context>
<context>
    <name>TargetsWindow</name>
    <message>
        <source>Targets</source>
        <translation>Cibles</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Cette nuit</translation>
    </message>
    <message>
        <source>Add Target…</source>
        <translation>Ajouter une cible…</translation>
    </message>
    <message>
        <source>Edit Target…</source>
        <translation>Modifier la cible…</translation>
    </message>
    <message>
        <source>Remove Target</source>
        <translation>Retirer la cible</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Copy Targets</source>
        <translation>Copier les cibles</translation>
    </message>
    <message>
        <source>The clock shows no place yet.</source>
        <translation>L’horloge n’affiche encore aucun lieu.</translation>
    </message>
    <message>
        <source>Undo Remove</source>
        <translation>Annuler le retrait</translation>
    </message>
</context>
</TS>
