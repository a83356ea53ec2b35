<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
