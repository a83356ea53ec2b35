<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <comment>coordinateFormat.decimal</comment>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>DMS</source>
        <comment>coordinateFormat.dms</comment>
        <translation>GMS</translation>
    </message>
    <message>
        <source>Enter the elevation as a number of metres.</source>
        <comment>form.error.badElevation</comment>
        <translation>Escribe la altitud como un número de metros.</translation>
    </message>
    <message>
        <source>Enter a latitude between -90 and 90 degrees.</source>
        <comment>form.error.badLatitude</comment>
        <translation>Escribe una latitud entre -90 y 90 grados.</translation>
    </message>
    <message>
        <source>Enter a longitude between -180 and 180 degrees.</source>
        <comment>form.error.badLongitude</comment>
        <translation>Escribe una longitud entre -180 y 180 grados.</translation>
    </message>
    <message>
        <source>Enter a name for this location.</source>
        <comment>form.error.missingName</comment>
        <translation>Escribe un nombre para esta ubicación.</translation>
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
        <translation>Buscando tu ubicación…</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <comment>locationStatus.denied</comment>
        <translation>El acceso a la ubicación está desactivado</translation>
    </message>
    <message>
        <source>Location access is turned off for this application. Allow it in your system&apos;s privacy settings, or choose a saved location.</source>
        <comment>locationStatus.denied.notice</comment>
        <translation>El acceso a la ubicación está desactivado para esta aplicación. Permítelo en los ajustes de privacidad del sistema o elige una ubicación guardada.</translation>
    </message>
    <message>
        <source>No location fix yet</source>
        <comment>locationStatus.noFixYet</comment>
        <translation>Aún no hay posición</translation>
    </message>
    <message>
        <source>The location service has not found a position yet. Check that it is turned on, or choose a saved location.</source>
        <comment>locationStatus.noFixYet.notice</comment>
        <translation>El servicio de ubicación aún no ha encontrado una posición. Comprueba que esté activado o elige una ubicación guardada.</translation>
    </message>
    <message>
        <source>No location source</source>
        <comment>locationStatus.unavailable</comment>
        <translation>Sin fuente de ubicación</translation>
    </message>
    <message>
        <source>The location source cannot be opened. Choose a saved location, or start the clock with another --positioning source.</source>
        <comment>locationStatus.unavailable.notice</comment>
        <translation>No se puede abrir la fuente de ubicación. Elige una ubicación guardada o inicia el reloj con otra fuente en --positioning.</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>timecheck.ago.now</comment>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>Check Now</source>
        <comment>timecheck.button.checkNow</comment>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Checked at %1 with %2; network round trip %3.</source>
        <comment>timecheck.detail.checked</comment>
        <translation>Última comprobación: %1, con %2; ida y vuelta por la red: %3.</translation>
    </message>
    <message>
        <source>Last tried at %1.</source>
        <comment>timecheck.detail.tried</comment>
        <translation>Último intento: %1.</translation>
    </message>
    <message>
        <source>computer</source>
        <comment>timecheck.device.computer</comment>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>Off by more than %1, and corrected</source>
        <comment>timecheck.legend.corrected</comment>
        <translation>Desviado más de %1 y corregido</translation>
    </message>
    <message>
        <source>Could not be checked, or not checked yet</source>
        <comment>timecheck.legend.unchecked</comment>
        <translation>No se ha podido comprobar o aún no se ha comprobado</translation>
    </message>
    <message>
        <source>Within %1 of the time servers</source>
        <comment>timecheck.legend.verified</comment>
        <translation>A menos de %1 de los servidores de hora</translation>
    </message>
    <message>
        <source>Checking the clock…</source>
        <comment>timecheck.line.checking</comment>
        <translation>Comprobando el reloj…</translation>
    </message>
    <message>
        <source>Clock %1, corrected %2</source>
        <comment>timecheck.line.corrected</comment>
        <translation>Reloj %1, corregido %2</translation>
    </message>
    <message>
        <source>Clock not verified; last verified %1</source>
        <comment>timecheck.line.unavailableLast</comment>
        <translation>Reloj sin verificar; última verificación %1</translation>
    </message>
    <message>
        <source>Clock not verified yet</source>
        <comment>timecheck.line.unavailableNever</comment>
        <translation>Reloj aún sin verificar</translation>
    </message>
    <message>
        <source>Clock verified %1</source>
        <comment>timecheck.line.verified</comment>
        <translation>Reloj verificado %1</translation>
    </message>
    <message>
        <source>Comparing your %1&apos;s clock with the time servers.</source>
        <comment>timecheck.message.checking</comment>
        <translation>Comparando el reloj de tu %1 con los servidores de hora.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %2 compared with the time servers. The times shown are corrected by that amount.</source>
        <comment>timecheck.message.corrected</comment>
        <translation>El reloj de tu %1 va %2 respecto a los servidores de hora. Las horas que se muestran están corregidas en esa cantidad.</translation>
    </message>
    <message>
        <source>The times shown keep the last correction, for a clock %1.</source>
        <comment>timecheck.message.keepsCorrection</comment>
        <translation>Las horas que se muestran mantienen la última corrección, la de un reloj %1.</translation>
    </message>
    <message>
        <source>No time server could be reached.</source>
        <comment>timecheck.message.noReply</comment>
        <translation>No se ha podido contactar con ningún servidor de hora.</translation>
    </message>
    <message>
        <source>The time servers did not agree with each other.</source>
        <comment>timecheck.message.serversDisagree</comment>
        <translation>Los servidores de hora no coinciden entre sí.</translation>
    </message>
    <message>
        <source>The network is too slow to measure the clock to within %1.</source>
        <comment>timecheck.message.tooImprecise</comment>
        <translation>La red es demasiado lenta para medir el reloj con un margen de %1.</translation>
    </message>
    <message>
        <source>The times shown are your %1&apos;s own.</source>
        <comment>timecheck.message.usesDevice</comment>
        <translation>Las horas que se muestran son las de tu %1.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %2 and agrees with the time servers to within %3, so the times shown are your %1&apos;s own.</source>
        <comment>timecheck.message.verified</comment>
        <translation>El reloj de tu %1 va %2 y coincide con los servidores de hora dentro de un margen de %3, así que las horas que se muestran son las de tu %1.</translation>
    </message>
    <message>
        <source>%1 fast</source>
        <comment>timecheck.offset.fast</comment>
        <translation>%1 adelantado</translation>
    </message>
    <message>
        <source>%1 slow</source>
        <comment>timecheck.offset.slow</comment>
        <translation>%1 atrasado</translation>
    </message>
    <message>
        <source>Apple</source>
        <comment>timecheck.settings.apple</comment>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Compares your %1&apos;s clock with internet time servers, and corrects the times shown when it is off.</source>
        <comment>timecheck.settings.caption</comment>
        <translation>Compara el reloj de tu %1 con servidores de hora de internet y corrige las horas que se muestran cuando va desviado.</translation>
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
        <translation>Siempre queda al menos un servidor elegido. A cada uno se le pregunta por NTP (puerto UDP 123).</translation>
    </message>
    <message>
        <source>Check the clock against time servers</source>
        <comment>timecheck.settings.toggle</comment>
        <translation>Comprobar el reloj con servidores de hora</translation>
    </message>
    <message>
        <source>To keep your %1&apos;s clock right on its own:</source>
        <comment>timecheck.sync.heading</comment>
        <translation>Para que el reloj de tu %1 se mantenga en hora por sí solo:</translation>
    </message>
    <message>
        <source>Open your desktop&apos;s Settings, then Date &amp; Time.</source>
        <comment>timecheck.sync.linux.1</comment>
        <translation>Abre la Configuración de tu escritorio y luego Fecha y hora.</translation>
    </message>
    <message>
        <source>Turn on “Automatic Date &amp; Time”.</source>
        <comment>timecheck.sync.linux.2</comment>
        <translation>Activa «Fecha y hora automáticas».</translation>
    </message>
    <message>
        <source>Keep the computer connected to the internet so its time service can keep the clock right.</source>
        <comment>timecheck.sync.linux.3</comment>
        <translation>Mantén el ordenador conectado a internet para que su servicio de hora mantenga el reloj en hora.</translation>
    </message>
    <message>
        <source>Open System Settings, then General, then Date &amp; Time.</source>
        <comment>timecheck.sync.mac.1</comment>
        <translation>Abre Ajustes del Sistema, luego General y luego Fecha y hora.</translation>
    </message>
    <message>
        <source>Turn on “Set time and date automatically”.</source>
        <comment>timecheck.sync.mac.2</comment>
        <translation>Activa «Ajustar fecha y hora automáticamente».</translation>
    </message>
    <message>
        <source>Keep the Mac connected to the internet so it can ask its time server.</source>
        <comment>timecheck.sync.mac.3</comment>
        <translation>Mantén el Mac conectado a internet para que pueda consultar su servidor de hora.</translation>
    </message>
    <message>
        <source>Checking the clock</source>
        <comment>timecheck.title.checking</comment>
        <translation>Comprobando el reloj</translation>
    </message>
    <message>
        <source>Clock corrected</source>
        <comment>timecheck.title.corrected</comment>
        <translation>Reloj corregido</translation>
    </message>
    <message>
        <source>Clock not verified</source>
        <comment>timecheck.title.unavailable</comment>
        <translation>Reloj sin verificar</translation>
    </message>
    <message>
        <source>Clock verified</source>
        <comment>timecheck.title.verified</comment>
        <translation>Reloj verificado</translation>
    </message>
    <message>
        <source>Time check is off</source>
        <comment>timecheck.title.off</comment>
        <extracomment>Title of the time status popover</extracomment>
        <translation>La comprobación de la hora está desactivada</translation>
    </message>
    <message>
        <source>No time server could be reached, so the clock shows your %1&apos;s time as it is. It will try again soon.</source>
        <comment>timecheck.popover.noReply</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>No se ha podido contactar con ningún servidor de hora, así que el reloj muestra la hora de tu %1 tal cual. Lo volverá a intentar pronto.</translation>
    </message>
    <message>
        <source>The time servers did not agree with each other, so the clock cannot be verified. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.serversDisagree</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Los servidores de hora no coinciden entre sí, así que no se puede verificar el reloj. Muestra la hora de tu %1 tal cual y lo volverá a intentar pronto.</translation>
    </message>
    <message>
        <source>The clock shows your %1&apos;s time as it is. Turn on the time check in Settings to compare it with a time server.</source>
        <comment>timecheck.popover.off</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>El reloj muestra la hora de tu %1 tal cual. Activa la comprobación de la hora en Ajustes para compararla con un servidor de hora.</translation>
    </message>
    <message>
        <source>Comparing your %1&apos;s clock with a time server.</source>
        <comment>timecheck.popover.checking</comment>
        <extracomment>%1 is the word for the computer (Mac, computer)</extracomment>
        <translation>Comparando el reloj de tu %1 con un servidor de hora.</translation>
    </message>
    <message>
        <source>Next to Source, choose %1. The Mac needs an internet connection for this.</source>
        <comment>timecheck.sync.mac.source</comment>
        <extracomment>%1 is the host name of Apple&apos;s time service</extracomment>
        <translation>Junto a Fuente, elige %1. El Mac necesita conexión a internet para ello.</translation>
    </message>
    <message>
        <source>Your %1 needs an internet connection for this; its time service then keeps the clock right.</source>
        <comment>timecheck.sync.linux.connection</comment>
        <extracomment>%1 is the word for the computer (computer)</extracomment>
        <translation>Tu %1 necesita conexión a internet para ello; su servicio de hora mantiene entonces el reloj en hora.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>El reloj de tu %1 coincide con los servidores de hora dentro de un margen de %2 milisegundos y va %n milisegundo por detrás de ellos. Las horas que se muestran son las de tu %1, sin corrección.</numerusform>
            <numerusform>El reloj de tu %1 coincide con los servidores de hora dentro de un margen de %2 milisegundos y va %n milisegundos por detrás de ellos. Las horas que se muestran son las de tu %1, sin corrección.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>El reloj de tu %1 coincide con los servidores de hora dentro de un margen de %2 milisegundos y va %n milisegundo por delante de ellos. Las horas que se muestran son las de tu %1, sin corrección.</numerusform>
            <numerusform>El reloj de tu %1 coincide con los servidores de hora dentro de un margen de %2 milisegundos y va %n milisegundos por delante de ellos. Las horas que se muestran son las de tu %1, sin corrección.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %3 seconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.sBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>El reloj de tu %1 coincide con los servidores de hora dentro de un margen de %2 milisegundos y va %3 segundos por detrás de ellos. Las horas que se muestran son las de tu %1, sin corrección.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %3 seconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.sAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>El reloj de tu %1 coincide con los servidores de hora dentro de un margen de %2 milisegundos y va %3 segundos por delante de ellos. Las horas que se muestran son las de tu %1, sin corrección.</translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>El reloj de tu %1 va %n milisegundo por detrás de los servidores de hora. %2 ha corregido las horas que muestra en esa cantidad, así que son exactas.</numerusform>
            <numerusform>El reloj de tu %1 va %n milisegundos por detrás de los servidores de hora. %2 ha corregido las horas que muestra en esa cantidad, así que son exactas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>El reloj de tu %1 va %n milisegundo por delante de los servidores de hora. %2 ha corregido las horas que muestra en esa cantidad, así que son exactas.</numerusform>
            <numerusform>El reloj de tu %1 va %n milisegundos por delante de los servidores de hora. %2 ha corregido las horas que muestra en esa cantidad, así que son exactas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %3 seconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.sBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>El reloj de tu %1 va %3 segundos por detrás de los servidores de hora. %2 ha corregido las horas que muestra en esa cantidad, así que son exactas.</translation>
    </message>
    <message>
        <source>Your %1&apos;s clock is %3 seconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.sAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %3 the clock&apos;s offset in seconds with one decimal, such as 2.5</extracomment>
        <translation>El reloj de tu %1 va %3 segundos por delante de los servidores de hora. %2 ha corregido las horas que muestra en esa cantidad, así que son exactas.</translation>
    </message>
    <message numerus="yes">
        <source>The network connection is too slow to measure the clock to within %n milliseconds. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.tooImprecise</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %n the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>La conexión de red es demasiado lenta para medir el reloj con un margen de %n milisegundo. Muestra la hora de tu %1 tal cual y lo volverá a intentar pronto.</numerusform>
            <numerusform>La conexión de red es demasiado lenta para medir el reloj con un margen de %n milisegundos. Muestra la hora de tu %1 tal cual y lo volverá a intentar pronto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked at %1 with %2. The network round trip was %n milliseconds.</source>
        <comment>timecheck.popover.detail.checked</comment>
        <extracomment>%1 is a time of day such as 10:42:17 PM, %2 a time server&apos;s host name, %n the round trip in milliseconds</extracomment>
        <translation>
            <numerusform>Última comprobación: %1, con %2. El viaje de ida y vuelta por la red fue de %n milisegundo.</numerusform>
            <numerusform>Última comprobación: %1, con %2. El viaje de ida y vuelta por la red fue de %n milisegundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Within %n milliseconds of the time servers</source>
        <comment>timecheck.popover.legend.verified</comment>
        <extracomment>Legend of the green status dot; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>A menos de %n milisegundo de los servidores de hora</numerusform>
            <numerusform>A menos de %n milisegundos de los servidores de hora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Off by more than %n milliseconds, and corrected</source>
        <comment>timecheck.popover.legend.corrected</comment>
        <extracomment>Legend of the status dot of a corrected clock; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Desviado más de %n milisegundo y corregido</numerusform>
            <numerusform>Desviado más de %n milisegundos y corregido</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <comment>timecheck.button.openSettings</comment>
        <extracomment>Button in the time status popover while the time check is off: opens the settings window</extracomment>
        <translation>Abrir Ajustes…</translation>
    </message>
</context>
</TS>
