#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QCoreApplication>

namespace {

// The labels' context in the catalogue.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SiderealTimeKind)
};

} // namespace

namespace SiderealTimeKinds {

QString readoutLabel(SiderealTimeKind kind)
{
    switch (kind) {
    case SiderealTimeKind::mean:
        //: Readout label for mean local sidereal time
        return Texts::tr("MEAN LOCAL SIDEREAL TIME");
    case SiderealTimeKind::apparent:
        //: Readout label for apparent local sidereal time
        return Texts::tr("APPARENT LOCAL SIDEREAL TIME");
    }
    return {};
}

QString longestReadoutLabel()
{
    const QString mean = readoutLabel(SiderealTimeKind::mean);
    const QString apparent = readoutLabel(SiderealTimeKind::apparent);
    return apparent.size() > mean.size() ? apparent : mean;
}

} // namespace SiderealTimeKinds
