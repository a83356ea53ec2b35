#include "sidereal/SiderealTimeKind.h"

#include <QtCore/QCoreApplication>

namespace SiderealTimeKinds {

QString readoutLabel(SiderealTimeKind kind)
{
    switch (kind) {
    case SiderealTimeKind::mean:
        //: Readout label for mean local sidereal time
        return QCoreApplication::translate("SiderealTimeKind", "MEAN LOCAL SIDEREAL TIME");
    case SiderealTimeKind::apparent:
        //: Readout label for apparent local sidereal time
        return QCoreApplication::translate("SiderealTimeKind", "APPARENT LOCAL SIDEREAL TIME");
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
