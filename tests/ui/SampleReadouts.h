// The readouts of one known evening (Fargo, 2024-05-30 21:15:03 CDT) for the window tests.
#pragma once

#include "readouts/ClockReadouts.h"
#include "readouts/DateStamp.h"

inline void showSampleReadouts(ClockReadouts& readouts)
{
    readouts.setLocalTimeString(QStringLiteral("21:15:03"));
    readouts.setLstString(QStringLiteral("13:02:41"));
    readouts.setGreenwichTimeString(QStringLiteral("02:15:03"));
    readouts.setJulianDate(QStringLiteral("2460461.59379"));
    readouts.setLocalDate(DateStamp::fromDate(2024, 5, 30));
    readouts.setUtcDate(DateStamp::fromDate(2024, 5, 31));
}
