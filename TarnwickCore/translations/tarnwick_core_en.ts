<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TarnwickCore</name>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds behind them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n millisecond behind them. The times shown are your %1&apos;s, with no correction.</numerusform>
            <numerusform>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds behind them. The times shown are your %1&apos;s, with no correction.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds ahead of them. The times shown are your %1&apos;s, with no correction.</source>
        <comment>timecheck.popover.verified.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the tolerance in milliseconds (50); %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n millisecond ahead of them. The times shown are your %1&apos;s, with no correction.</numerusform>
            <numerusform>Your %1&apos;s clock agrees with the time servers to within %2 milliseconds, and is %n milliseconds ahead of them. The times shown are your %1&apos;s, with no correction.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msBehind</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Your %1&apos;s clock is %n millisecond behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</numerusform>
            <numerusform>Your %1&apos;s clock is %n milliseconds behind the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %1&apos;s clock is %n milliseconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</source>
        <comment>timecheck.popover.corrected.msAhead</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %2 the application&apos;s name; %n the clock&apos;s offset in milliseconds</extracomment>
        <translation>
            <numerusform>Your %1&apos;s clock is %n millisecond ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</numerusform>
            <numerusform>Your %1&apos;s clock is %n milliseconds ahead of the time servers. %2 has corrected the times it shows by that amount, so they are accurate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The network connection is too slow to measure the clock to within %n milliseconds. It shows your %1&apos;s time as it is, and will try again soon.</source>
        <comment>timecheck.popover.tooImprecise</comment>
        <extracomment>%1 is the word for the computer (Mac, computer); %n the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>The network connection is too slow to measure the clock to within %n millisecond. It shows your %1&apos;s time as it is, and will try again soon.</numerusform>
            <numerusform>The network connection is too slow to measure the clock to within %n milliseconds. It shows your %1&apos;s time as it is, and will try again soon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked at %1 with %2. The network round trip was %n milliseconds.</source>
        <comment>timecheck.popover.detail.checked</comment>
        <extracomment>%1 is a time of day such as 10:42:17 PM, %2 a time server&apos;s host name, %n the round trip in milliseconds</extracomment>
        <translation>
            <numerusform>Checked at %1 with %2. The network round trip was %n millisecond.</numerusform>
            <numerusform>Checked at %1 with %2. The network round trip was %n milliseconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Within %n milliseconds of the time servers</source>
        <comment>timecheck.popover.legend.verified</comment>
        <extracomment>Legend of the green status dot; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Within %n millisecond of the time servers</numerusform>
            <numerusform>Within %n milliseconds of the time servers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Off by more than %n milliseconds, and corrected</source>
        <comment>timecheck.popover.legend.corrected</comment>
        <extracomment>Legend of the status dot of a corrected clock; %n is the tolerance in milliseconds (50)</extracomment>
        <translation>
            <numerusform>Off by more than %n millisecond, and corrected</numerusform>
            <numerusform>Off by more than %n milliseconds, and corrected</numerusform>
        </translation>
    </message>
</context>
</TS>
