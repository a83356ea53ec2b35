/*
 * Draws an icon from an SVG file in a colour taken from the application's palette, or hands over
 * to a themed icon when one is given and the palette is not the night vision one. Painting and
 * pixmap requests both end in scaledPixmap, which works in device pixels and shares its results
 * through Qt's global pixmap cache.
 */
#include "widgets/SymbolIconEngine.h"

#include "appearance/NamedColors.h"

#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPixmapCache>
#include <QtSvg/QSvgRenderer>

#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcSymbols, "tarnwick.symbols")

// The symbol's shape drawn by Qt's SVG renderer, its colour replaced by `colour`. A symbol that
// cannot be read draws as nothing.
QPixmap tinted(const QString& svgPath, const QSize& pixels, const QColor& colour)
{
    QPixmap pixmap(pixels);
    // A new pixmap's contents are undefined; starting transparent leaves the symbol as the only
    // coverage for the later tinting to keep.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        qCWarning(lcSymbols).noquote() << "A symbol cannot be drawn:" << svgPath;
        return pixmap;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(pixmap.rect()));
    // Keep the shape's coverage, replace its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    return pixmap;
}

} // namespace

SymbolIconEngine::SymbolIconEngine(QString svgPath, QIcon themed)
    : m_svgPath(std::move(svgPath))
    , m_themed(std::move(themed))
{
}

QColor SymbolIconEngine::tint(QIcon::Mode mode, const QPalette& palette)
{
    // Normal and Active share the window text colour, so hovering does not change the tint.
    switch (mode) {
    case QIcon::Disabled:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case QIcon::Normal:
    case QIcon::Active:
        break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

void SymbolIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // At a scale of 2, a 16x16 rectangle asks for 32x32 device pixels, which fill the same
    // rectangle at full sharpness.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QPixmap SymbolIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// `size` is in device pixels, as QIcon::pixmap passes it.
QPixmap SymbolIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (size.isEmpty())
        return {};
    // QIcon expects a logical size beside the ratio, so 32x32 at scale 2 is passed as 16x16.
    if (!m_themed.isNull() && !NamedColors::isNightVision(QGuiApplication::palette()))
        return m_themed.pixmap(size / scale, scale, mode, state);
    // Every repaint of a button draws its icon afresh: each symbol is drawn once per size, scale
    // and colour, and kept in Qt's pixmap cache.
    const QColor colour = tint(mode, QGuiApplication::palette());
    // With the colour in the key, a palette change finds no old entry and draws anew. The colour
    // is padded to eight hex digits, opaque black being ff000000.
    const QString key = QStringLiteral("tarnwick-symbol:%1:%2x%3@%4:%5")
                            .arg(m_svgPath)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale)
                            .arg(colour.rgba(), 8, 16, QLatin1Char('0'));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = tinted(m_svgPath, size, colour);
        // Set before the insert, so a cached copy carries its ratio too. An unreadable symbol's
        // empty pixmap is cached as well, which keeps the warning from repeating at each repaint.
        pixmap.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QSize SymbolIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    return size;
}

QIconEngine* SymbolIconEngine::clone() const
{
    return new SymbolIconEngine(m_svgPath, m_themed);
}

QString SymbolIconEngine::key() const
{
    return QStringLiteral("SymbolIconEngine");
}

// Tests only that the file exists: one that cannot be parsed still counts as an icon and draws as
// nothing.
bool SymbolIconEngine::isNull()
{
    return !QFile::exists(m_svgPath);
}
