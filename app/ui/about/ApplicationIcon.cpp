#include "about/ApplicationIcon.h"

#include <QtGui/QImageReader>
#include <QtGui/QPixmap>

namespace ApplicationIcon {

QIcon icon()
{
    return QIcon(QStringLiteral(":/Velmora/icons/velmora.svg"));
}

QIcon windowIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/Velmora/icons/%1x%1.png").arg(side), "png");
        // Named outright: guessing the format would load every image-format plugin first.
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace ApplicationIcon
