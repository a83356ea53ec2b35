/*
 * Every paint or pixmap request ends in scaledPixmap(), which chooses between the theme's icon and
 * the SVG. For the SVG it renders the shape into a transparent pixmap and recolours it from the
 * application's current palette. The engine keeps no rendered pixmap, so a palette change shows at
 * the next paint; what it does keep is the parsed drawing, loaded on first need.
 */
#include "widgets/TintedSymbolEngine.h"

#include "appearance/NamedColors.h"

#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcSymbols, "tarnwick.symbols")
} // namespace

TintedSymbolEngine::TintedSymbolEngine(QString svgPath, QIcon themed)
    : m_svgPath(std::move(svgPath))
    , m_themed(std::move(themed))
{
}

TintedSymbolEngine::~TintedSymbolEngine() = default;

const SymbolDrawing* TintedSymbolEngine::drawing()
{
    // An empty optional means "not tried yet". Afterwards the variant holds the drawing or the
    // error text, so a failed load is remembered too and the file is not read again.
    if (!m_drawing) {
        m_drawing = SymbolDrawing::load(m_svgPath);
        if (const auto* error = std::get_if<QString>(&*m_drawing))
            qCWarning(lcSymbols).noquote() << "A symbol cannot be drawn:" << *error;
    }
    return std::get_if<SymbolDrawing>(&*m_drawing);
}

QColor TintedSymbolEngine::tint(QIcon::Mode mode, const QPalette& palette)
{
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

void TintedSymbolEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // With a ratio of 2, a 16x16 rect gets a 32x32 pixmap, drawn back into the same rect at full
    // sharpness.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
}

QPixmap TintedSymbolEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap TintedSymbolEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (size.isEmpty())
        return {};
    if (!m_themed.isNull() && !NamedColors::isNightVision(QGuiApplication::palette()))
        return m_themed.pixmap(size, scale, mode, state);
    // `size` is taken in device-independent pixels: 16x16 at scale 1.5 makes 24x24 real pixels.
    // Once the ratio is set, the painter below still works in 16x16 units.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    const SymbolDrawing* symbol = drawing();
    if (!symbol)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    symbol->render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Keep the shape's coverage, replace its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the tint by the alpha already there, so a half-covered edge pixel stays
    // half transparent.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), tint(mode, QGuiApplication::palette()));
    return pixmap;
}

QSize TintedSymbolEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    return size;
}

QIconEngine* TintedSymbolEngine::clone() const
{
    // The copy starts without the parsed drawing and reads the SVG itself when it first needs it.
    return new TintedSymbolEngine(m_svgPath, m_themed);
}

QString TintedSymbolEngine::key() const
{
    return QStringLiteral("TintedSymbolEngine");
}

bool TintedSymbolEngine::isNull()
{
    return !QFile::exists(m_svgPath);
}
