<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TarnwickUI</name>
    <message>
        <source>Acknowledgements</source>
        <comment>about.acknowledgementsTitle</comment>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>© 2026 [Tarnwick](%1)</source>
        <comment>about.copyright</comment>
        <translation>© 2026 [Tarnwick](%1)</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>about.menuItem</comment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>appearance.dark</comment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <comment>appearance.help</comment>
        <translation>Apariencia: %1</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>appearance.light</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>System</source>
        <comment>appearance.system</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>appearance.title</comment>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Where this computer is now</source>
        <comment>currentLocation.subtitle</comment>
        <translation>Donde está este ordenador ahora</translation>
    </message>
    <message>
        <source>Current Location</source>
        <comment>currentLocation.title</comment>
        <translation>Ubicación actual</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>default.badge</comment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Clear Default Location</source>
        <comment>default.clear</comment>
        <translation>Quitar la ubicación predeterminada</translation>
    </message>
    <message>
        <source>In Use</source>
        <comment>default.inUse</comment>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Make Default</source>
        <comment>default.makeRow</comment>
        <translation>Hacer predeterminada</translation>
    </message>
    <message>
        <source>Make This Location the Default</source>
        <comment>default.makeThis</comment>
        <translation>Hacer predeterminada esta ubicación</translation>
    </message>
    <message>
        <source>Use Current Location by Default</source>
        <comment>default.useCurrent</comment>
        <translation>Usar la ubicación actual como predeterminada</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help.button</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tarnwick Website</source>
        <comment>help.group</comment>
        <translation>Sitio web de Tarnwick</translation>
    </message>
    <message>
        <source>%1 Website</source>
        <comment>help.homepage</comment>
        <translation>Sitio web de %1</translation>
    </message>
    <message>
        <source>Choose a light or dark look, or follow the system’s.</source>
        <comment>help.item.appearance</comment>
        <translation>Elige un aspecto claro u oscuro, o sigue el del sistema.</translation>
    </message>
    <message>
        <source>Open this window.</source>
        <comment>help.item.help</comment>
        <translation>Abre esta ventana.</translation>
    </message>
    <message>
        <source>Use where you are now, as the system’s location service tells it.</source>
        <comment>help.item.locationArrow</comment>
        <translation>Usa el lugar donde estás ahora, según el servicio de ubicación del sistema.</translation>
    </message>
    <message>
        <source>Add a place by its name, by its coordinates or by looking it up.</source>
        <comment>help.item.locationPin</comment>
        <translation>Añade un lugar por su nombre, por sus coordenadas o buscándolo.</translation>
    </message>
    <message>
        <source>Pick one of your recent places, or manage the list.</source>
        <comment>help.item.recents</comment>
        <translation>Elige uno de tus lugares recientes o gestiona la lista.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <comment>help.menuItem</comment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>help.privacy</comment>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>help.toolbar.heading</comment>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>What the buttons at the top of the window do.</source>
        <comment>help.toolbar.intro</comment>
        <translation>Qué hacen los botones de la parte superior de la ventana.</translation>
    </message>
    <message>
        <source>Check Clock Now</source>
        <comment>menu.checkClock</comment>
        <translation>Comprobar el reloj ahora</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <comment>menu.location</comment>
        <translation>&amp;Ubicación</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <comment>nightVision.title</comment>
        <translation>Visión nocturna</translation>
    </message>
    <message>
        <source>The full privacy policy is at [%1](%1).</source>
        <comment>privacy.more</comment>
        <translation>La política de privacidad completa está en [%1](%1).</translation>
    </message>
    <message>
        <source>What Brisolet sends over the internet, and when, is set out in the full privacy policy.</source>
        <comment>privacy.short.brisolet</comment>
        <translation>Lo que Brisolet envía por internet, y cuándo, se explica en la política de privacidad completa.</translation>
    </message>
    <message>
        <source>What Quenfield sends over the internet, and when, is set out in the full privacy policy.</source>
        <comment>privacy.short.quenfield</comment>
        <translation>Lo que Quenfield envía por internet, y cuándo, se explica en la política de privacidad completa.</translation>
    </message>
    <message>
        <source>**Velmora keeps your places and settings on this computer.** Only these requests go out over the internet:

- **Clock checks:** NTP requests to the time services of Apple, NIST and Cloudflare (time.apple.com, time.nist.gov, time.cloudflare.com) at start, every 15 minutes (every minute while the time services cannot be reached), after the computer wakes and when you check the clock, unless you turn checking off. They carry the computer’s clock reading and nothing about you.
- **Place names:** when you look a place up by name, the text you typed; when the clock names the computer’s own position, that position. Both go to the geocoding service (OpenStreetMap’s Nominatim unless you have set another), with your preferred languages and the application’s name and version.
- **Update check:** only when you choose Check for Updates…, one request for the version file on the Tarnwick website.

Nothing else leaves your computer: no analytics, no crash reports, no tracking. Each service sees your internet address, as every service you reach does. Your position itself comes from the system’s location service, which follows the system’s own settings.</source>
        <comment>privacy.short.velmora</comment>
        <translation>**Velmora guarda tus lugares y tus ajustes en este ordenador.** Solo salen por internet estas peticiones:

- **Comprobaciones del reloj:** peticiones NTP a los servicios de hora de Apple, NIST y Cloudflare (time.apple.com, time.nist.gov, time.cloudflare.com) al empezar, cada 15 minutos (cada minuto mientras no se puede llegar a los servicios de hora), cuando el ordenador despierta y cuando compruebas el reloj, salvo que desactives la comprobación. Llevan la lectura del reloj del ordenador y nada sobre ti.
- **Nombres de lugares:** cuando buscas un lugar por su nombre, el texto que escribiste; cuando el reloj pone nombre a la posición del propio ordenador, esa posición. Ambas van al servicio de geocodificación (Nominatim de OpenStreetMap, salvo que hayas configurado otro), con tus idiomas preferidos y el nombre y la versión de la aplicación.
- **Búsqueda de actualizaciones:** solo cuando eliges Buscar actualizaciones…, una petición del archivo de versión al sitio web de Tarnwick.

Nada más sale de tu ordenador: ni estadísticas, ni informes de fallos, ni seguimiento. Cada servicio ve tu dirección de internet, como cualquier servicio al que te conectas. Tu posición la da el servicio de ubicación del sistema, que sigue los ajustes del propio sistema.</translation>
    </message>
    <message>
        <source>Add a new location</source>
        <comment>recents.add.help</comment>
        <translation>Añadir una ubicación nueva</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>recents.add.title</comment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>recents.clear.cancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clear all recent locations?</source>
        <comment>recents.clear.dialog</comment>
        <translation>¿Borrar todas las ubicaciones recientes?</translation>
    </message>
    <message>
        <source>Remove all recent locations</source>
        <comment>recents.clear.help</comment>
        <translation>Quitar todas las ubicaciones recientes</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>recents.clear.title</comment>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Locations you enter or look up appear here.</source>
        <comment>recents.empty.hint</comment>
        <translation>Aquí aparecen las ubicaciones que introduzcas o busques.</translation>
    </message>
    <message>
        <source>No Recent Locations</source>
        <comment>recents.empty.title</comment>
        <translation>No hay ubicaciones recientes</translation>
    </message>
    <message>
        <source>Manage Recents…</source>
        <comment>recents.manage</comment>
        <translation>Gestionar recientes…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <comment>recents.menu.edit</comment>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <comment>recents.menu.openNew</comment>
        <translation>Abrir en una ventana nueva</translation>
    </message>
    <message>
        <source>Use This Location</source>
        <comment>recents.menu.use</comment>
        <translation>Usar esta ubicación</translation>
    </message>
    <message>
        <source>No Recent Locations</source>
        <comment>recents.none</comment>
        <translation>No hay ubicaciones recientes</translation>
    </message>
    <message>
        <source>Remove the selected location</source>
        <comment>recents.remove.help</comment>
        <translation>Quitar la ubicación seleccionada</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>recents.remove.title</comment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Edit this location</source>
        <comment>recents.row.edit.help</comment>
        <translation>Editar esta ubicación</translation>
    </message>
    <message>
        <source>Open this location in a new window</source>
        <comment>recents.row.openNew.help</comment>
        <translation>Abrir esta ubicación en una ventana nueva</translation>
    </message>
    <message>
        <source>Use this location</source>
        <comment>recents.row.use.help</comment>
        <translation>Usar esta ubicación</translation>
    </message>
    <message>
        <source>Recents</source>
        <comment>recents.title</comment>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>refine.cancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The new place is %2 m from “%1”. Move “%1” to the new place, or save the place as a separate location?</source>
        <comment>refine.message</comment>
        <translation>El lugar nuevo está a %2 m de «%1». ¿Mover «%1» al lugar nuevo o guardar el lugar como una ubicación aparte?</translation>
    </message>
    <message>
        <source>Move It Here</source>
        <comment>refine.refine</comment>
        <translation>Moverla aquí</translation>
    </message>
    <message>
        <source>Save Separately</source>
        <comment>refine.separately</comment>
        <translation>Guardar aparte</translation>
    </message>
    <message>
        <source>Refine “%1”?</source>
        <comment>refine.title</comment>
        <translation>¿Precisar «%1»?</translation>
    </message>
    <message>
        <source>A Tarnwick application</source>
        <comment>splash.byline</comment>
        <translation>Una aplicación de Tarnwick</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>update.available.download</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>update.available.later</comment>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>You have version %1. Version %2 can be downloaded from the website.</source>
        <comment>update.available.message</comment>
        <translation>Tienes la versión %1. La versión %2 se puede descargar del sitio web.</translation>
    </message>
    <message>
        <source>A new version of %1 is available</source>
        <comment>update.available.title</comment>
        <translation>Hay una nueva versión de %1</translation>
    </message>
    <message>
        <source>Version %1 is the newest version.</source>
        <comment>update.current.message</comment>
        <translation>La versión %1 es la más reciente.</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <comment>update.current.title</comment>
        <translation>%1 está al día</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <comment>update.failed.http</comment>
        <translation>El servidor de actualizaciones respondió con un error (HTTP %1). Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The update server could not be reached. Check your internet connection and try again.</source>
        <comment>update.failed.network</comment>
        <translation>No se pudo contactar con el servidor de actualizaciones. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn’t check for updates</source>
        <comment>update.failed.title</comment>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>The version information could not be read. Try again later.</source>
        <comment>update.failed.unreadable</comment>
        <translation>No se pudo leer la información de la versión. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <comment>update.menu</comment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>update.ok</comment>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
