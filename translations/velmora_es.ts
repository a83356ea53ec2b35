<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutMenuItems</name>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>**Sidereal time.** Greenwich mean sidereal time uses the IAU 1982 expression of [Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359](https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract), in the form given by Jean Meeus in [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) (2nd edition, 1998, chapter 12). Local sidereal time adds the longitude, counted positive to the east. Between 1900 and 2100 mean sidereal time stays within 20 milliseconds of the modern IAU 2006 expression.</source>
        <extracomment>Markdown; keep the links, the bold heading and the citation as they are</extracomment>
        <translation>**Hora sideral.** La hora sideral media de Greenwich usa la expresión IAU 1982 de [Aoki et al. (1982), *Astronomy and Astrophysics* 105, 359](https://ui.adsabs.harvard.edu/abs/1982A%26A...105..359A/abstract), en la forma que le da Jean Meeus en [*Astronomical Algorithms*](https://openlibrary.org/isbn/9780943396613) (2.ª edición, 1998, capítulo 12). La hora sideral local suma la longitud, contada como positiva hacia el este. Entre 1900 y 2100 la hora sideral media no se aparta más de 20 milisegundos de la expresión moderna IAU 2006.</translation>
    </message>
    <message>
        <source>**Apparent sidereal time.** The equation of the equinoxes comes from the four largest terms of the IAU 1980 nutation series and a linear mean obliquity, as given in the same book (chapter 22). Apparent sidereal time agrees to about 10 milliseconds with the full IAU 2006/2000A theory behind the sidereal times that the [U.S. Naval Observatory](https://aa.usno.navy.mil/data/siderealtime) publishes: within 21 milliseconds from 2000 to 2030, and within 40 milliseconds between 1900 and 2100.</source>
        <extracomment>Markdown; keep the links and the bold heading as they are</extracomment>
        <translation>**Hora sideral aparente.** La ecuación de los equinoccios sale de los cuatro términos mayores de la serie de nutación IAU 1980 y de una oblicuidad media lineal, tal como los da el mismo libro (capítulo 22). La hora sideral aparente coincide en unos 10 milisegundos con la teoría completa IAU 2006/2000A en la que se basan las horas siderales que publica el [Observatorio Naval de los Estados Unidos](https://aa.usno.navy.mil/data/siderealtime): con 21 milisegundos como máximo entre 2000 y 2030, y 40 milisegundos como máximo entre 1900 y 2100.</translation>
    </message>
    <message>
        <source>**Time check.** The clock is compared with the time services of [Apple](https://www.apple.com/) (time.apple.com), the [National Institute of Standards and Technology](https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) (time.nist.gov) and [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com), using the Simple Network Time Protocol of [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330).</source>
        <extracomment>Markdown; keep the links, the host names and the bold heading as they are</extracomment>
        <translation>**Comprobación de la hora.** El reloj se compara con los servicios de hora de [Apple](https://www.apple.com/) (time.apple.com), del [Instituto Nacional de Estándares y Tecnología](https://www.nist.gov/pml/time-and-frequency-division/time-distribution/internet-time-service-its) de los Estados Unidos (time.nist.gov) y de [Cloudflare](https://www.cloudflare.com/time/) (time.cloudflare.com), mediante el protocolo simple de hora de red (SNTP) del [RFC 4330](https://www.rfc-editor.org/rfc/rfc4330).</translation>
    </message>
</context>
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>New Window</source>
        <translation>Ventana nueva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Use Device Location</source>
        <translation>Usar la ubicación del dispositivo</translation>
    </message>
    <message>
        <source>Add Location…</source>
        <translation>Añadir ubicación…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Targets…</source>
        <translation>Objetivos…</translation>
    </message>
</context>
<context>
    <name>CelestialNotation</name>
    <message>
        <source>Enter a right ascension, e.g. 05 35 17.3 or 83.82.</source>
        <translation>Introduce una ascensión recta, p. ej. 05 35 17.3 o 83.82.</translation>
    </message>
    <message>
        <source>Right ascension must be hours, minutes and seconds (05 35 17.3, 5h35m17.3s) or degrees (83.82).</source>
        <translation>La ascensión recta debe darse en horas, minutos y segundos (05 35 17.3, 5h35m17.3s) o en grados (83.82).</translation>
    </message>
    <message>
        <source>Right ascension in degrees must be from 0 to less than 360.</source>
        <translation>La ascensión recta en grados debe ir de 0 a menos de 360.</translation>
    </message>
    <message>
        <source>Right ascension must be from 0 h to less than 24 h, with minutes and seconds below 60.</source>
        <translation>La ascensión recta debe ir de 0 h a menos de 24 h, con minutos y segundos por debajo de 60.</translation>
    </message>
    <message>
        <source>Enter a declination, e.g. -05 23 28 or -5.39.</source>
        <translation>Introduce una declinación, p. ej. -05 23 28 o -5.39.</translation>
    </message>
    <message>
        <source>Declination must be degrees, minutes and seconds (-05 23 28, -5°23′28″) or degrees (-5.39).</source>
        <translation>La declinación debe darse en grados, minutos y segundos (-05 23 28, -5°23′28″) o en grados (-5.39).</translation>
    </message>
    <message>
        <source>Declination must be from -90° to 90°, with minutes and seconds below 60.</source>
        <translation>La declinación debe ir de -90° a 90°, con minutos y segundos por debajo de 60.</translation>
    </message>
    <message>
        <source>Enter a right ascension and a declination, e.g. 05 35 17.3 -05 23 28.</source>
        <translation>Introduce una ascensión recta y una declinación, p. ej. 05 35 17.3 -05 23 28.</translation>
    </message>
</context>
<context>
    <name>ClockCommands</name>
    <message>
        <source>Copy Times</source>
        <translation>Copiar horas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
</context>
<context>
    <name>ClockScene</name>
    <message>
        <source>Copy Times waits for a place: the report gives the place and its sidereal time. Choose a location, or allow access to this %1&apos;s position.</source>
        <extracomment>Tooltip of the disabled Copy Times command; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Copiar horas espera a tener un lugar: el informe da el lugar y su hora sidérea. Elige una ubicación o permite el acceso a la posición de este %1.</translation>
    </message>
</context>
<context>
    <name>ClockViewModel</name>
    <message>
        <source>verified</source>
        <extracomment>Copy Times report: the clock agrees with the time servers</extracomment>
        <translation>verificado</translation>
    </message>
    <message>
        <source>corrected</source>
        <extracomment>Copy Times report: the times were corrected by the time servers&apos; offset</extracomment>
        <translation>corregido</translation>
    </message>
    <message>
        <source>not verified</source>
        <extracomment>Copy Times report: the clock check ended without a trustworthy answer</extracomment>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>Copy Times report: the clock check is switched off</extracomment>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>checking</source>
        <extracomment>Copy Times report: a clock check is still running</extracomment>
        <translation>comprobando</translation>
    </message>
    <message>
        <source>Local time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Apparent local sidereal time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Hora sideral local aparente</translation>
    </message>
    <message>
        <source>Mean local sidereal time</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Hora sideral local media</translation>
    </message>
    <message>
        <source>UTC</source>
        <extracomment>Copy Times report label: Coordinated Universal Time</extracomment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Julian date</source>
        <extracomment>Copy Times report label</extracomment>
        <translation>Fecha juliana</translation>
    </message>
    <message>
        <source>Clock</source>
        <extracomment>Copy Times report label: the state of the clock check</extracomment>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>ClockWindowControls</name>
    <message>
        <source>Location</source>
        <extracomment>Name of the clock window&apos;s toolbar of location controls</extracomment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Use this %1&apos;s location</source>
        <extracomment>Tooltip of the toolbar&apos;s device-location button; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Usar la ubicación de este %1</translation>
    </message>
    <message>
        <source>Use Device Location</source>
        <translation>Usar la ubicación del dispositivo</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Añadir ubicación</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>Añadir una ubicación</translation>
    </message>
    <message>
        <source>Switch to a recent location, or manage your recents</source>
        <translation>Cambiar a una ubicación reciente o gestionar las recientes</translation>
    </message>
</context>
<context>
    <name>DMSEntryNotes</name>
    <message>
        <source>The latitude&apos;s degrees can&apos;t be read: enter a whole number, such as 46.</source>
        <translation>No se pueden leer los grados de la latitud: escribe un número entero, como 46.</translation>
    </message>
    <message>
        <source>The latitude&apos;s minutes can&apos;t be read: enter a whole number, such as 52.</source>
        <translation>No se pueden leer los minutos de la latitud: escribe un número entero, como 52.</translation>
    </message>
    <message>
        <source>The latitude&apos;s seconds can&apos;t be read: enter a number, such as 19.56.</source>
        <translation>No se pueden leer los segundos de la latitud: escribe un número, como 19.56.</translation>
    </message>
    <message>
        <source>The longitude&apos;s degrees can&apos;t be read: enter a whole number, such as 96.</source>
        <translation>No se pueden leer los grados de la longitud: escribe un número entero, como 96.</translation>
    </message>
    <message>
        <source>The longitude&apos;s minutes can&apos;t be read: enter a whole number, such as 47.</source>
        <translation>No se pueden leer los minutos de la longitud: escribe un número entero, como 47.</translation>
    </message>
    <message>
        <source>The longitude&apos;s seconds can&apos;t be read: enter a number, such as 23.28.</source>
        <translation>No se pueden leer los segundos de la longitud: escribe un número, como 23.28.</translation>
    </message>
    <message>
        <source>Latitude will be saved as %1.</source>
        <extracomment>%1 is a reading such as 45° 15′ 40.08″ N</extracomment>
        <translation>La latitud se guardará como %1.</translation>
    </message>
    <message>
        <source>Longitude will be saved as %1.</source>
        <extracomment>%1 is a reading such as 93° 15′ 54.00″ W</extracomment>
        <translation>La longitud se guardará como %1.</translation>
    </message>
</context>
<context>
    <name>HelpScene</name>
    <message>
        <source>Use Device Location</source>
        <translation>Usar la ubicación del dispositivo</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Añadir ubicación</translation>
    </message>
    <message>
        <source>Clock check</source>
        <translation>Comprobación del reloj</translation>
    </message>
    <message>
        <source>The dot beside Local Time shows whether your device&apos;s clock agrees with internet time servers. Click it to see the result or check again. If the clock was off, it also tells you how to have your device set it automatically. The app corrects the times it shows, but never changes your device&apos;s clock.</source>
        <translation>El punto junto a Hora local indica si el reloj de tu dispositivo coincide con los servidores de hora de internet. Haz clic en él para ver el resultado o comprobarlo de nuevo. Si el reloj iba desfasado, también te explica cómo hacer que tu dispositivo lo ajuste automáticamente. La aplicación corrige las horas que muestra, pero nunca cambia el reloj de tu dispositivo.</translation>
    </message>
</context>
<context>
    <name>LocationEditorView</name>
    <message>
        <source>Find by name</source>
        <translation>Buscar por nombre</translation>
    </message>
    <message>
        <source>e.g. Mirelow Observatory</source>
        <translation>p. ej., Observatorio de Mirelow</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Use Current Location</source>
        <translation>Usar la ubicación actual</translation>
    </message>
    <message>
        <source>Fills in latitude and longitude. It&apos;s worth fine-tuning the exact spot afterward. The location arrow does the same from this %1&apos;s current location.</source>
        <extracomment>Hint under the place search; %1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Rellena la latitud y la longitud. Conviene ajustar después el punto exacto. La flecha de ubicación hace lo mismo con la ubicación actual de este %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Coordinate Format</source>
        <translation>Formato de coordenadas</translation>
    </message>
    <message>
        <source>Decimal degrees (N positive)</source>
        <translation>Grados decimales (N positivo)</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Decimal degrees (E positive)</source>
        <translation>Grados decimales (E positivo)</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>deg</source>
        <extracomment>Placeholder of the degrees field of a coordinate</extracomment>
        <translation>grad</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Placeholder of the minutes field of a coordinate</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>Placeholder of the seconds field of a coordinate</extracomment>
        <translation>seg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>No matching location found.</source>
        <translation>No se ha encontrado ninguna ubicación que coincida.</translation>
    </message>
    <message>
        <source>Location access was denied. Enable it in System Settings → Privacy &amp; Security → Location Services.</source>
        <translation>Se ha denegado el acceso a la ubicación. Actívalo en Ajustes del Sistema → Privacidad y seguridad → Localización.</translation>
    </message>
    <message>
        <source>Location access was denied. Enable it in your desktop&apos;s Settings → Privacy → Location Services.</source>
        <translation>Se ha denegado el acceso a la ubicación. Actívalo en la Configuración de tu escritorio → Privacidad → Servicios de ubicación.</translation>
    </message>
    <message>
        <source>Couldn&apos;t determine your current location.</source>
        <translation>No se ha podido determinar tu ubicación actual.</translation>
    </message>
    <message>
        <source>Minutes and seconds of 60 or more carry over into the next minute or degree.</source>
        <translation>Los minutos y segundos de 60 o más pasan al minuto o grado siguiente.</translation>
    </message>
    <message>
        <source>Latitude degrees</source>
        <translation>Grados de latitud</translation>
    </message>
    <message>
        <source>Latitude minutes</source>
        <translation>Minutos de latitud</translation>
    </message>
    <message>
        <source>Latitude seconds</source>
        <translation>Segundos de latitud</translation>
    </message>
    <message>
        <source>Latitude hemisphere</source>
        <translation>Hemisferio de latitud</translation>
    </message>
    <message>
        <source>Longitude degrees</source>
        <translation>Grados de longitud</translation>
    </message>
    <message>
        <source>Longitude minutes</source>
        <translation>Minutos de longitud</translation>
    </message>
    <message>
        <source>Longitude seconds</source>
        <translation>Segundos de longitud</translation>
    </message>
    <message>
        <source>Longitude hemisphere</source>
        <translation>Hemisferio de longitud</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Couldn&apos;t look up that place — check the spelling or your network connection.</source>
        <translation>No se ha podido buscar ese lugar: comprueba la ortografía o tu conexión de red.</translation>
    </message>
    <message>
        <source>The place search service failed to answer. Try again later.</source>
        <translation>El servicio de búsqueda de lugares no ha respondido bien. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Saved as “%1”: another location is already named “%2”.</source>
        <extracomment>%1 is the name the place was saved under, %2 the name typed, which another place has</extracomment>
        <translation>Guardada como «%1»: ya hay otra ubicación llamada «%2».</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>the system</source>
        <extracomment>The operating system inside sentences such as &quot;This contacts those servers, as the system itself does to set its clock.&quot;</extracomment>
        <translation>el sistema</translation>
    </message>
</context>
<context>
    <name>ReadoutLabels</name>
    <message>
        <source>LOCAL TIME</source>
        <extracomment>Label of the local time readout when the time zone has no abbreviation</extracomment>
        <translation>HORA LOCAL</translation>
    </message>
    <message>
        <source>LOCAL TIME (%1)</source>
        <extracomment>Label of the local time readout; %1 is the time zone&apos;s abbreviation, e.g. CEST</extracomment>
        <translation>HORA LOCAL (%1)</translation>
    </message>
    <message>
        <source>UTC</source>
        <extracomment>Label of the UTC readout</extracomment>
        <translation>UTC</translation>
    </message>
    <message>
        <source>JULIAN DATE</source>
        <extracomment>Label of the Julian date readout</extracomment>
        <translation>FECHA JULIANA</translation>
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
        <translation>Esto vacía la lista de recientes. Si se estaba usando una, el reloj vuelve a la ubicación de este %1.</translation>
    </message>
    <message>
        <source>Add Location</source>
        <translation>Añadir ubicación</translation>
    </message>
    <message>
        <source>Edit Location</source>
        <translation>Editar ubicación</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Removed “%1”.</source>
        <extracomment>Notice after a recent was removed; %1 is its name</extracomment>
        <translation>Se ha quitado «%1».</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Sidereal Time</source>
        <extracomment>Header of the settings window&apos;s first section</extracomment>
        <translation>Hora sideral</translation>
    </message>
    <message>
        <source>Show apparent sidereal time</source>
        <translation>Mostrar la hora sideral aparente</translation>
    </message>
    <message>
        <source>What is the difference between mean and apparent sidereal time?</source>
        <translation>¿Qué diferencia hay entre la hora sideral media y la aparente?</translation>
    </message>
    <message>
        <source>Off shows mean sidereal time. The readout is labelled with the one it shows.</source>
        <translation>Desactivado, muestra la hora sideral media. La lectura lleva el nombre de la que muestra.</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Header of the settings window&apos;s section on the clock check</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Check the clock against a time server</source>
        <translation>Comprobar el reloj con un servidor de hora</translation>
    </message>
    <message numerus="yes">
        <source>Compares your %1&apos;s clock with the time servers chosen below when the app starts and every 15 minutes. If it is off by more than %n milliseconds, the times shown are corrected. This contacts those servers, as %2 itself does to set its clock.</source>
        <extracomment>%1 is the word for the computer (Mac, computer), %2 the operating system (macOS, the system)</extracomment>
        <translation>
            <numerusform>Compara el reloj de tu %1 con los servidores de hora elegidos abajo al iniciarse la aplicación y cada 15 minutos. Si se desvía más de %n milisegundo, las horas mostradas se corrigen. Para ello contacta con esos servidores, igual que hace %2 para poner en hora su reloj.</numerusform>
            <numerusform>Compara el reloj de tu %1 con los servidores de hora elegidos abajo al iniciarse la aplicación y cada 15 minutos. Si se desvía más de %n milisegundos, las horas mostradas se corrigen. Para ello contacta con esos servidores, igual que hace %2 para poner en hora su reloj.</numerusform>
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
        <translation>%1 (NIST, Estados Unidos)</translation>
    </message>
    <message>
        <source>%1 (Cloudflare)</source>
        <extracomment>A server check box: %1 is the time server&apos;s host name</extracomment>
        <translation>%1 (Cloudflare)</translation>
    </message>
    <message>
        <source>Apple and Cloudflare answer from a server near you; NIST&apos;s servers are in the United States. With all three, one server giving a wrong time is outvoted. At least one must be chosen.</source>
        <translation>Apple y Cloudflare responden desde un servidor cercano; los servidores del NIST están en Estados Unidos. Con los tres, un servidor que dé una hora errónea queda en minoría. Hay que elegir al menos uno.</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>Header of the settings window&apos;s section on how the readouts look</extracomment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Animate changing digits</source>
        <translation>Animar los dígitos que cambian</translation>
    </message>
    <message>
        <source>Rolls each digit when it changes. This wastes CPU (and energy), but looks prettier.</source>
        <translation>Hace rodar cada dígito cuando cambia. Gasta CPU (y energía), pero queda más bonito.</translation>
    </message>
    <message>
        <source>Respect Reduce Motion</source>
        <translation>Respetar Reducir movimiento</translation>
    </message>
    <message>
        <source>When Reduce Motion is on in the system&apos;s Accessibility settings, digits change without rolling. Turn this off to roll them anyway.</source>
        <translation>Cuando Reducir movimiento está activado en los ajustes de accesibilidad del sistema, los dígitos cambian sin rodar. Desactiva esta opción para que rueden de todos modos.</translation>
    </message>
    <message>
        <source>Reduce Motion Is On</source>
        <translation>Reducir movimiento está activado</translation>
    </message>
    <message>
        <source>Reduce Motion is on in the system&apos;s Accessibility settings, so digits change without rolling. Are you sure you want them to roll anyway?</source>
        <translation>Reducir movimiento está activado en los ajustes de accesibilidad del sistema, así que los dígitos cambian sin rodar. ¿Seguro que quieres que rueden de todos modos?</translation>
    </message>
    <message>
        <source>Animate Anyway</source>
        <translation>Animar de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your own server:</source>
        <extracomment>Label of the field for a time server of the user&apos;s own</extracomment>
        <translation>Tu propio servidor:</translation>
    </message>
    <message>
        <source>“%1” is not a time server address. Write a host name or an IP address, then :port if its port is not 123 (1 to 65535); put an IPv6 address in brackets, as in [2001:db8::1]:123.</source>
        <extracomment>%1 is what the user typed as their own time server</extracomment>
        <translation>«%1» no es la dirección de un servidor de hora. Escribe un nombre de host o una dirección IP y después :puerto si su puerto no es el 123 (de 1 a 65535); pon una dirección IPv6 entre corchetes, como en [2001:db8::1]:123.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Placeholder of the own time server&apos;s field, which is empty when there is none</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Optional: a time server of your own, such as a GPS-disciplined one on your network, written as host, host:port or [IPv6 address]:port. It is asked along with the servers chosen above, under the same rules, or alone when none of them is chosen.</source>
        <translation>Opcional: un servidor de hora propio, como uno disciplinado por GPS en tu red, escrito como host, host:puerto o [dirección IPv6]:puerto. Se consulta junto con los servidores elegidos arriba, con las mismas reglas, o solo cuando no se elige ninguno de ellos.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>ShownLocation</name>
    <message>
        <source>Device Location</source>
        <extracomment>Window title when the computer&apos;s own location is in use and has no name yet</extracomment>
        <translation>Ubicación del dispositivo</translation>
    </message>
    <message>
        <source>Current Location</source>
        <extracomment>Name given to the device location in Recents when it could not be looked up</extracomment>
        <translation>Ubicación actual</translation>
    </message>
</context>
<context>
    <name>SiderealTimeInfoView</name>
    <message>
        <source>Mean and apparent sidereal time</source>
        <translation>Hora sideral media y aparente</translation>
    </message>
    <message>
        <source>Sidereal time is measured from the equinox, the point where the sky&apos;s equator crosses the ecliptic. That point is not fixed.</source>
        <translation>La hora sideral se mide desde el equinoccio, el punto donde el ecuador celeste corta la eclíptica. Ese punto no está fijo.</translation>
    </message>
    <message>
        <source>Mean sidereal time</source>
        <translation>Hora sideral media</translation>
    </message>
    <message>
        <source>uses the mean equinox, which allows for the slow precession of Earth&apos;s axis but not its small wobble. It advances smoothly.</source>
        <translation>usa el equinoccio medio, que tiene en cuenta la lenta precesión del eje de la Tierra pero no su pequeño bamboleo. Avanza de forma uniforme.</translation>
    </message>
    <message>
        <source>Apparent sidereal time</source>
        <translation>Hora sideral aparente</translation>
    </message>
    <message>
        <source>uses the true equinox, which also includes nutation, an 18.6 year wobble of the axis. It runs ahead of or behind mean by the equation of the equinoxes, never more than about 1.1 seconds.</source>
        <translation>usa el equinoccio verdadero, que incluye además la nutación, un bamboleo del eje de 18,6 años. Va por delante o por detrás de la media según la ecuación de los equinoccios, nunca más de 1,1 segundos aproximadamente.</translation>
    </message>
    <message>
        <source>For most observing the difference is under 17 arcseconds of hour angle. Use apparent to match an almanac or for precise pointing.</source>
        <translation>Para casi toda la observación la diferencia es de menos de 17 segundos de arco de ángulo horario. Usa la aparente para coincidir con un almanaque o para apuntar con precisión.</translation>
    </message>
</context>
<context>
    <name>SiderealTimeKind</name>
    <message>
        <source>MEAN LOCAL SIDEREAL TIME</source>
        <extracomment>Readout label for mean local sidereal time</extracomment>
        <translation>HORA SIDERAL LOCAL MEDIA</translation>
    </message>
    <message>
        <source>APPARENT LOCAL SIDEREAL TIME</source>
        <extracomment>Readout label for apparent local sidereal time</extracomment>
        <translation>HORA SIDERAL LOCAL APARENTE</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
</context>
<context>
    <name>TargetEditor</name>
    <message>
        <source>Edit Target</source>
        <translation>Editar objetivo</translation>
    </message>
    <message>
        <source>Add Target</source>
        <translation>Añadir objetivo</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Find the coordinates of the name with the CDS Sesame name resolver</source>
        <translation>Busca las coordenadas del nombre con el resolvedor de nombres Sesame del CDS</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Right ascension:</source>
        <translation>&amp;Ascensión recta:</translation>
    </message>
    <message>
        <source>&amp;Declination:</source>
        <translation>&amp;Declinación:</translation>
    </message>
    <message>
        <source>Enter a name.</source>
        <translation>Introduce un nombre.</translation>
    </message>
    <message>
        <source>Looking up “%1”…</source>
        <translation>Buscando «%1»…</translation>
    </message>
    <message>
        <source>Found “%1”.</source>
        <translation>Encontrado «%1».</translation>
    </message>
    <message>
        <source>The name resolver knows no object “%1”.</source>
        <translation>El resolvedor de nombres no conoce ningún objeto «%1».</translation>
    </message>
    <message>
        <source>The name could not be looked up: %1</source>
        <translation>No se pudo buscar el nombre: %1</translation>
    </message>
    <message>
        <source>&amp;Look Up</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TargetsTable</name>
    <message>
        <source>Tonight: sunset %1 · dusk %2 civil, %3 nautical, %4 astronomical · dawn %5 astronomical, %6 nautical, %7 civil · sunrise %8 · Moon rises %9, transits %10, sets %11, %12% lit</source>
        <extracomment>The Targets window&apos;s line for the night ahead; times are local (HH:mm), %12 is the Moon&apos;s lit percentage</extracomment>
        <translation>Esta noche: puesta de sol %1 · crepúsculo vespertino %2 civil, %3 náutico, %4 astronómico · matutino %5 astronómico, %6 náutico, %7 civil · salida del sol %8 · la Luna sale %9, culmina %10, se pone %11, iluminada al %12%</translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation>circumpolar</translation>
    </message>
    <message>
        <source>never rises</source>
        <translation>nunca sale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Ángulo horario</translation>
    </message>
    <message>
        <source>Transit In</source>
        <translation>Culmina en</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>Culminación</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Acimut</translation>
    </message>
    <message>
        <source>Airmass</source>
        <translation>Masa de aire</translation>
    </message>
    <message>
        <source>Rise</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Puesta</translation>
    </message>
</context>
<context>
    <name>TargetsWindow</name>
    <message>
        <source>Targets</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noche</translation>
    </message>
    <message>
        <source>Add Target…</source>
        <translation>Añadir objetivo…</translation>
    </message>
    <message>
        <source>Edit Target…</source>
        <translation>Editar objetivo…</translation>
    </message>
    <message>
        <source>Remove Target</source>
        <translation>Eliminar objetivo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Copy Targets</source>
        <translation>Copiar objetivos</translation>
    </message>
    <message>
        <source>The clock shows no place yet.</source>
        <translation>El reloj aún no muestra ningún lugar.</translation>
    </message>
    <message>
        <source>Undo Remove</source>
        <translation>Deshacer eliminación</translation>
    </message>
</context>
</TS>
