#include "readouts/ReadoutLabels.h"

#include <QtCore/QCoreApplication>

namespace {

// The labels' context in the catalogue.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadoutLabels)
};

} // namespace

namespace ReadoutLabels {

QString localTime(const QString& zoneAbbreviation)
{
    if (zoneAbbreviation.isEmpty()) {
        //: Label of the local time readout when the time zone has no abbreviation
        return Texts::tr("LOCAL TIME");
    }
    //: Label of the local time readout; %1 is the time zone's abbreviation, e.g. CEST
    return Texts::tr("LOCAL TIME (%1)").arg(zoneAbbreviation);
}

QString utc()
{
    //: Label of the UTC readout
    return Texts::tr("UTC");
}

QString julianDate()
{
    //: Label of the Julian date readout
    return Texts::tr("JULIAN DATE");
}

} // namespace ReadoutLabels
