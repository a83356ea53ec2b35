#include "about/ApplicationIcon.h"

namespace ApplicationIcon {

QIcon icon()
{
    return QIcon(QStringLiteral(":/Velmora/icons/velmora.svg"));
}

} // namespace ApplicationIcon
