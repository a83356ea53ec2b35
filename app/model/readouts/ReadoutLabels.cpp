#include "readouts/ReadoutLabels.h"

#include <QtCore/QCoreApplication>

namespace ReadoutLabels {

QString localTime(const QString& zoneAbbreviation)
{
    if (zoneAbbreviation.isEmpty()) {
        //: Label of the local time readout when the time zone has no abbreviation
        return QCoreApplication::translate("ReadoutLabels", "LOCAL TIME");
    }
    //: Label of the local time readout; %1 is the time zone's abbreviation, e.g. CEST
    return QCoreApplication::translate("ReadoutLabels", "LOCAL TIME (%1)").arg(zoneAbbreviation);
}

QString utc()
{
    //: Label of the UTC readout
    return QCoreApplication::translate("ReadoutLabels", "UTC");
}

QString julianDate()
{
    //: Label of the Julian date readout
    return QCoreApplication::translate("ReadoutLabels", "JULIAN DATE");
}

} // namespace ReadoutLabels
