#include "about/ApplicationIcon.h"

#include <QtGui/QIconEngine>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

const QList<QSize> windowIconSizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};

// The window icon's pictures, decoded each time a window asks for one rather than kept: windows
// are made seldom, and five kept pictures would hold 96 KiB for as long as the clock runs.
class WindowIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The smallest picture that covers the size asked for, or else the largest.
        QSize drawn = windowIconSizes.last();
        for (const QSize& side : windowIconSizes)
            if (side.width() >= size.width() && side.height() >= size.height()) {
                drawn = side;
                break;
            }
        QImageReader reader(QStringLiteral(":/Velmora/icons/%1x%1.png").arg(drawn.width()), "png");
        // Named outright: guessing the format would load every image-format plugin first.
        reader.setAutoDetectImageFormat(false);
        const QPixmap picture = QPixmap::fromImage(reader.read());
        return picture.size() == size ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return windowIconSizes; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new WindowIconEngine; }
    QString key() const override { return QStringLiteral("WindowIconEngine"); }
};

} // namespace

namespace ApplicationIcon {

QIcon icon()
{
    return QIcon(QStringLiteral(":/Velmora/icons/velmora.svg"));
}

QIcon windowIcon()
{
    return QIcon(new WindowIconEngine);
}

} // namespace ApplicationIcon
