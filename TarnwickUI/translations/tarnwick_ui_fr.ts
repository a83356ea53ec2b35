<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TarnwickUI</name>
    <message>
        <source>Acknowledgements</source>
        <comment>about.acknowledgementsTitle</comment>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>© 2026 [Tarnwick](%1)</source>
        <comment>about.copyright</comment>
        <translation>© 2026 [Tarnwick](%1)</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about.menuItem</comment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance.dark</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <comment>appearance.help</comment>
        <translation>Apparence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance.light</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>System</source>
        <comment>appearance.system</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance.title</comment>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Where this computer is now</source>
        <comment>currentLocation.subtitle</comment>
        <translation>Là où se trouve cet ordinateur</translation>
    </message>
    <message>
        <source>Current Location</source>
        <comment>currentLocation.title</comment>
        <translation>Position actuelle</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default.badge</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Clear Default Location</source>
        <comment>default.clear</comment>
        <translation>Effacer le lieu par défaut</translation>
    </message>
    <message>
        <source>In Use</source>
        <comment>default.inUse</comment>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Make Default</source>
        <comment>default.makeRow</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Make This Location the Default</source>
        <comment>default.makeThis</comment>
        <translation>Faire de ce lieu le lieu par défaut</translation>
    </message>
    <message>
        <source>Use Current Location by Default</source>
        <comment>default.useCurrent</comment>
        <translation>Utiliser la position actuelle par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help.button</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tarnwick Website</source>
        <comment>help.group</comment>
        <translation>Site web de Tarnwick</translation>
    </message>
    <message>
        <source>%1 Website</source>
        <comment>help.homepage</comment>
        <translation>Site web de %1</translation>
    </message>
    <message>
        <source>Choose a light or dark look, or follow the system’s.</source>
        <comment>help.item.appearance</comment>
        <translation>Choisissez un aspect clair ou sombre, ou suivez celui du système.</translation>
    </message>
    <message>
        <source>Open this window.</source>
        <comment>help.item.help</comment>
        <translation>Ouvre cette fenêtre.</translation>
    </message>
    <message>
        <source>Use where you are now, as the system’s location service tells it.</source>
        <comment>help.item.locationArrow</comment>
        <translation>Utilise l’endroit où vous êtes, tel que l’indique le service de localisation du système.</translation>
    </message>
    <message>
        <source>Add a place by its name, by its coordinates or by looking it up.</source>
        <comment>help.item.locationPin</comment>
        <translation>Ajoute un lieu par son nom, par ses coordonnées ou par une recherche.</translation>
    </message>
    <message>
        <source>Pick one of your recent places, or manage the list.</source>
        <comment>help.item.recents</comment>
        <translation>Choisissez l’un de vos lieux récents, ou gérez la liste.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <comment>help.menuItem</comment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>help.privacy</comment>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>help.toolbar.heading</comment>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>What the buttons at the top of the window do.</source>
        <comment>help.toolbar.intro</comment>
        <translation>Ce que font les boutons en haut de la fenêtre.</translation>
    </message>
    <message>
        <source>Check Clock Now</source>
        <comment>menu.checkClock</comment>
        <translation>Vérifier l’horloge maintenant</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <comment>menu.location</comment>
        <translation>&amp;Lieu</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <comment>nightVision.title</comment>
        <translation>Vision nocturne</translation>
    </message>
    <message>
        <source>The full privacy policy is at [%1](%1).</source>
        <comment>privacy.more</comment>
        <translation>La politique de confidentialité complète se trouve à l’adresse [%1](%1).</translation>
    </message>
    <message>
        <source>What Brisolet sends over the internet, and when, is set out in the full privacy policy.</source>
        <comment>privacy.short.brisolet</comment>
        <translation>Ce que Brisolet envoie sur Internet, et quand, est décrit dans la politique de confidentialité complète.</translation>
    </message>
    <message>
        <source>What Quenfield sends over the internet, and when, is set out in the full privacy policy.</source>
        <comment>privacy.short.quenfield</comment>
        <translation>Ce que Quenfield envoie sur Internet, et quand, est décrit dans la politique de confidentialité complète.</translation>
    </message>
    <message>
        <source>Add a new location</source>
        <comment>recents.add.help</comment>
        <translation>Ajouter un nouveau lieu</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>recents.add.title</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>recents.clear.cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clear all recent locations?</source>
        <comment>recents.clear.dialog</comment>
        <translation>Effacer tous les lieux récents&#xa0;?</translation>
    </message>
    <message>
        <source>Remove all recent locations</source>
        <comment>recents.clear.help</comment>
        <translation>Retirer tous les lieux récents</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>recents.clear.title</comment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Locations you enter or look up appear here.</source>
        <comment>recents.empty.hint</comment>
        <translation>Les lieux que vous saisissez ou cherchez apparaissent ici.</translation>
    </message>
    <message>
        <source>No Recent Locations</source>
        <comment>recents.empty.title</comment>
        <translation>Aucun lieu récent</translation>
    </message>
    <message>
        <source>Manage Recents…</source>
        <comment>recents.manage</comment>
        <translation>Gérer les lieux récents…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>recents.menu.edit</comment>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <comment>recents.menu.openNew</comment>
        <translation>Ouvrir dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Use This Location</source>
        <comment>recents.menu.use</comment>
        <translation>Utiliser ce lieu</translation>
    </message>
    <message>
        <source>No Recent Locations</source>
        <comment>recents.none</comment>
        <translation>Aucun lieu récent</translation>
    </message>
    <message>
        <source>Remove the selected location</source>
        <comment>recents.remove.help</comment>
        <translation>Retirer le lieu sélectionné</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>recents.remove.title</comment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Edit this location</source>
        <comment>recents.row.edit.help</comment>
        <translation>Modifier ce lieu</translation>
    </message>
    <message>
        <source>Open this location in a new window</source>
        <comment>recents.row.openNew.help</comment>
        <translation>Ouvrir ce lieu dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Use this location</source>
        <comment>recents.row.use.help</comment>
        <translation>Utiliser ce lieu</translation>
    </message>
    <message>
        <source>Recents</source>
        <comment>recents.title</comment>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>refine.cancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The new place is %2 m from “%1”. Move “%1” to the new place, or save the place as a separate location?</source>
        <comment>refine.message</comment>
        <translation>Le nouveau lieu est à %2 m de «&#xa0;%1&#xa0;». Déplacer «&#xa0;%1&#xa0;» au nouveau lieu, ou enregistrer le lieu séparément&#xa0;?</translation>
    </message>
    <message>
        <source>Move It Here</source>
        <comment>refine.refine</comment>
        <translation>Le déplacer ici</translation>
    </message>
    <message>
        <source>Save Separately</source>
        <comment>refine.separately</comment>
        <translation>Enregistrer à part</translation>
    </message>
    <message>
        <source>Refine “%1”?</source>
        <comment>refine.title</comment>
        <translation>Préciser «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>A Tarnwick application</source>
        <comment>splash.byline</comment>
        <translation>Une application Tarnwick</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>update.available.download</comment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>update.available.later</comment>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>You have version %1. Version %2 can be downloaded from the website.</source>
        <comment>update.available.message</comment>
        <translation>Vous avez la version %1. La version %2 peut être téléchargée sur le site web.</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <comment>update.available.title</comment>
        <translation>Une nouvelle version de %1 est disponible</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <comment>update.current.message</comment>
        <translation>La version %1 est la plus récente.</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <comment>update.current.title</comment>
        <translation>%1 est à jour</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <comment>update.failed.http</comment>
        <translation>Le serveur de mises à jour a répondu par une erreur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your internet connection and try again.</source>
        <comment>update.failed.network</comment>
        <translation>Le serveur de mises à jour n’a pas pu être joint. Vérifiez votre connexion à Internet et réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <comment>update.failed.title</comment>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The version information could not be read. Try again later.</source>
        <comment>update.failed.unreadable</comment>
        <translation>Les informations de version n’ont pas pu être lues. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <comment>update.menu</comment>
        <translation>Rechercher des mises à jour…</translation>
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
        <translation>**Velmora conserve vos lieux et vos réglages sur cet ordinateur.** Seules ces requêtes partent sur Internet&#xa0;:

- **Vérifications de l’horloge&#xa0;:** des requêtes NTP aux services de temps d’Apple, du NIST et de Cloudflare (time.apple.com, time.nist.gov, time.cloudflare.com) au démarrage, toutes les 15 minutes (toutes les minutes tant que les services de temps sont injoignables), au réveil de l’ordinateur et quand vous vérifiez l’horloge, sauf si vous désactivez la vérification. Elles portent la lecture de l’horloge de l’ordinateur et rien sur vous.
- **Noms de lieux&#xa0;:** quand vous cherchez un lieu par son nom, le texte saisi&#xa0;; quand l’horloge nomme la position de l’ordinateur, cette position. Les deux vont au service de géocodage (Nominatim d’OpenStreetMap, sauf si vous en avez choisi un autre), avec vos langues préférées ainsi que le nom et la version de l’application.
- **Recherche de mises à jour&#xa0;:** seulement quand vous choisissez Rechercher des mises à jour…, une requête pour le fichier de version sur le site web de Tarnwick.

Rien d’autre ne quitte votre ordinateur&#xa0;: ni statistiques, ni rapports de plantage, ni pistage. Chaque service voit votre adresse Internet, comme tout service que vous joignez. Votre position elle-même vient du service de localisation du système, qui suit les réglages propres au système.</translation>
    </message>
</context>
</TS>
