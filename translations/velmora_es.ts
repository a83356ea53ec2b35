<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>NowCommand</name>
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
</TS>
