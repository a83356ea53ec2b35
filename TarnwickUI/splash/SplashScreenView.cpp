#include "splash/SplashScreenView.h"

#include "appearance/NamedColors.h"
#include "appearance/NightVisionArt.h"
#include "product/AppVersion.h"
#include "strings/UIStrings.h"
#include "widgets/TextStyles.h"

#include <QtCore/QtMath>
#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAccessibleWidget>

#include <algorithm>

namespace {

// The column at its design size, in device-independent pixels.
constexpr double logoSide = 200;
constexpr double nameGap = 24;
constexpr double lineGap = 6;
constexpr double nameSize = 24;
constexpr double versionSize = 13;
constexpr double bylineSize = 15;

// One element for accessibility; its default action asks the splash to go away.
class SplashAccessible : public QAccessibleWidget {
public:
    explicit SplashAccessible(SplashScreenView* view) : QAccessibleWidget(view, QAccessible::Dialog) {}

    // Press is the only action offered, and doAction() ignores other names.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Q_EMIT static_cast<SplashScreenView*>(widget())->dismissRequested();
    }
};

// Null for other classes lets Qt go on to its other factories. The name and widget checks come
// before the cast, which has no check of its own.
QAccessibleInterface* accessibleSplash(const QString& className, QObject* object)
{
    if (className == QLatin1String("SplashScreenView") && object && object->isWidgetType())
        return new SplashAccessible(static_cast<SplashScreenView*>(object));
    return nullptr;
}

void drawLine(QPainter& painter, const QRectF& rect, const QFont& font, const QColor& colour, const QString& text)
{
    painter.setFont(font);
    painter.setPen(colour);
    // Measured in the font it is drawn with, so a text wider than the rectangle ends in an
    // ellipsis instead of being clipped.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, shown);
}

} // namespace

SplashScreenView::SplashScreenView(const QString& appName, const std::optional<QLocale>& locale, QWidget* parent)
    : QWidget(parent)
    , m_appName(appName)
    , m_versionLine(AppVersion::display(locale))
    , m_byline(UIStrings::text(QStringLiteral("splash.byline"), locale))
    // Not an icon: an icon would keep its picture in Qt's pixmap cache for the rest of the run,
    // long after the splash has gone.
    , m_logo(QStringLiteral(":/TarnwickUI/logos/TarnwickLogoVector.svg"))
{
    // A local static runs its initialiser once, so further splash views do not install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleSplash);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The column reads as one sentence; the logo is decoration.
    setAccessibleName(QStringList{m_appName, m_versionLine, m_byline}.join(QStringLiteral(", ")));
    // Promises Qt that every pixel is painted; paintEvent() keeps this by filling the whole
    // rectangle before it can return early.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SplashScreenView::~SplashScreenView() = default;

void SplashScreenView::setOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    // A fade sets the same value over several frames at its ends; repainting the splash alone would
    // send the X server a part of the window, which Qt copies into a buffer it keeps.
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    // While it fades, the content beneath is painted first and shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, m_opacity >= 1);
    update();
}

double SplashScreenView::scale(const QSizeF& available)
{
    // A 180 x 340 window gives min(1, 0.5, 1) = 0.5, and 720 x 680 stays at 1. The outer maximum
    // turns a negative size into 0.
    return std::max(0.0, std::min({1.0, available.width() / designWidth, available.height() / designHeight}));
}

SplashScreenView::Layout SplashScreenView::layout(const QSizeF& available)
{
    Layout layout;
    const double s = scale(available);
    layout.scale = s;
    // With no room the rectangles stay empty and no font of size 0 is asked for; callers can tell
    // by the scale of 0.
    if (s <= 0)
        return layout;
    layout.nameFont = TextStyles::system(nameSize * s, QFont::Bold);
    layout.versionFont = TextStyles::system(versionSize * s);
    layout.bylineFont = TextStyles::system(bylineSize * s, QFont::DemiBold);
    const double nameHeight = QFontMetricsF(layout.nameFont).height();
    const double versionHeight = QFontMetricsF(layout.versionFont).height();
    const double bylineHeight = QFontMetricsF(layout.bylineFont).height();
    // Logo and gaps are multiplied by the scale, 236 * s in all, but the text heights are not:
    // they are measured from fonts already scaled.
    const double height =
        logoSide * s + nameGap * s + nameHeight + lineGap * s + versionHeight + lineGap * s + bylineHeight;

    const double width = available.width();
    // In a window 400 high, a column of 300 starts at 50, and at full scale the name follows at 50
    // + 200 + 24 = 274. A column taller than the window would overflow equally at top and bottom.
    double top = (available.height() - height) / 2;
    layout.logo = QRectF((width - logoSide * s) / 2, top, logoSide * s, logoSide * s);
    top += logoSide * s + nameGap * s;
    // Text lines span the full window width, so a long name may run wider than the logo before it
    // is elided.
    layout.name = QRectF(0, top, width, nameHeight);
    top += nameHeight + lineGap * s;
    layout.version = QRectF(0, top, width, versionHeight);
    top += versionHeight + lineGap * s;
    layout.byline = QRectF(0, top, width, bylineHeight);
    return layout;
}

void SplashScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at its opacity straight over the content: a graphics effect would draw it into an
    // off-screen pixmap at every frame of a fade, and keep what that drawing cached.
    painter.setOpacity(m_opacity);
    painter.fillRect(rect(), NamedColors::splashBackground(palette()));
    const Layout pieces = layout(size());
    if (pieces.scale <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawLogo(painter, pieces.logo);
    const QColor secondary = NamedColors::secondaryText(palette());
    drawLine(painter, pieces.name, pieces.nameFont, NamedColors::splashName(palette()), m_appName);
    drawLine(painter, pieces.version, pieces.versionFont, secondary, m_versionLine);
    drawLine(painter, pieces.byline, pieces.bylineFont, secondary, m_byline);
}

void SplashScreenView::drawLogo(QPainter& painter, const QRectF& place)
{
    // Drawn from the SVG once for the splash's size and look, then blended at each frame of a
    // fade: the logo's gradients drawn at every opacity would each leave a colour table in the
    // painter's gradient cache for the rest of the run.
    const QRect aligned = place.toAlignedRect();
    const bool red = NamedColors::isNightVision(palette());
    const qreal ratio = devicePixelRatioF();
    if (m_logoPicture.isNull() || m_logoPlace != place || m_logoIsRed != red
        || m_logoPicture.devicePixelRatio() != ratio) {
        QImage picture(QSize(qCeil(aligned.width() * ratio), qCeil(aligned.height() * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        picture.setDevicePixelRatio(ratio);
        QPainter logoPainter(&picture);
        logoPainter.setRenderHint(QPainter::Antialiasing);
        // At its place's fraction of a pixel, so it looks as drawn straight onto the splash.
        m_logo.render(&logoPainter, place.translated(-aligned.topLeft()));
        logoPainter.end();
        // The logo's colours would glare on night vision's black: it shows in red.
        m_logoPicture = red ? NightVisionArt::reddened(picture) : picture;
        m_logoPicture.setDevicePixelRatio(ratio);
        m_logoPlace = place;
        m_logoIsRed = red;
    }
    painter.drawImage(aligned.topLeft(), m_logoPicture);
}

void SplashScreenView::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the press never reaches the clock beneath.
    event->accept();
}

void SplashScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    // The pressed widget also receives a release outside it, so dragging off the splash before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT dismissRequested();
}
