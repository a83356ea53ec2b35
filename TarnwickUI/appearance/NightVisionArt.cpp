#include "appearance/NightVisionArt.h"

#include "appearance/NamedColors.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <utility>

namespace {

// The brightest red a reddened picture reaches, and the trace of green and blue it keeps.
constexpr int fullRed = 0xD8;
constexpr int fullTrace = 0x10;

// Hands out the picture's pixmaps, reddened while night vision is on; the look is asked at each
// pixmap, so an icon already on screen follows the look when its widget repaints.
class ReddenedEngine : public QIconEngine {
public:
    explicit ReddenedEngine(QIcon picture) : m_picture(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap shown = m_picture.pixmap(size, scale, mode, state);
        if (shown.isNull() || !NamedColors::isNightVision(QGuiApplication::palette()))
            return shown;
        QPixmap red = QPixmap::fromImage(NightVisionArt::reddened(shown.toImage()));
        red.setDevicePixelRatio(shown.devicePixelRatio());
        return red;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_picture.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_picture.availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new ReddenedEngine(m_picture); }
    QString key() const override { return QStringLiteral("ReddenedEngine"); }
    bool isNull() override { return m_picture.isNull(); }

private:
    QIcon m_picture;
};

} // namespace

namespace NightVisionArt {

QImage reddened(const QImage& picture)
{
    QImage red = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < red.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(red.scanLine(y));
        for (int x = 0; x < red.width(); ++x) {
            const QRgb pixel = line[x];
            const int luminance = qGray(pixel);
            line[x] = qRgba(luminance * fullRed / 255, luminance * fullTrace / 255, luminance * fullTrace / 255,
                            qAlpha(pixel));
        }
    }
    return red;
}

QIcon icon(const QIcon& picture)
{
    return QIcon(new ReddenedEngine(picture));
}

} // namespace NightVisionArt
