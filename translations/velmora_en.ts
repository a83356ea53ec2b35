<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SettingsView</name>
    <message numerus="yes">
        <source>Compares your %1&apos;s clock with the time servers chosen below when the app starts and every 15 minutes. If it is off by more than %n milliseconds, the times shown are corrected. This contacts those servers, as %2 itself does to set its clock.</source>
        <extracomment>%1 is the word for the computer (Mac, computer), %2 the operating system (macOS, the system)</extracomment>
        <translation>
            <numerusform>Compares your %1&apos;s clock with the time servers chosen below when the app starts and every 15 minutes. If it is off by more than %n millisecond, the times shown are corrected. This contacts those servers, as %2 itself does to set its clock.</numerusform>
            <numerusform>Compares your %1&apos;s clock with the time servers chosen below when the app starts and every 15 minutes. If it is off by more than %n milliseconds, the times shown are corrected. This contacts those servers, as %2 itself does to set its clock.</numerusform>
        </translation>
    </message>
</context>
</TS>
