/*
 * Reduces a clock-check state and a running flag to one of three looks and paints it. The value
 * passes through shownState() and look(), and paintEvent() hands the result to the static paint(),
 * which needs no widget and so serves other painters too. The setters compare the look before and
 * after storing, which decides whether a repaint is requested.
 */
#include "clockcheck/TimeCheckDot.h"

#include "appearance/NamedColors.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAccessibleWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double outlineFraction = 0.16;
constexpr double thinnestOutline = 1;

// Screen readers skip an invisible element; the dot always sits beside text that says the same.
class HiddenDotAccessible : public QAccessibleWidget {
public:
    explicit HiddenDotAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* hiddenDotFactory(const QString& className, QObject* object)
{
    // Qt passes the class name from the meta-object, so this literal must change if the class is
    // renamed. Returning null below leaves the object to other factories.
    if (className == QLatin1String("TimeCheckDot") && object && object->isWidgetType())
        return new HiddenDotAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

TimeCheckState TimeCheckDot::shownState(const TimeCheckState& state, bool isChecking)
{
    // A running check hides the previous verdict: a verified dot turns from green to an outline
    // until the check ends.
    return isChecking ? TimeCheckState::checking() : state;
}

TimeCheckDot::Look TimeCheckDot::look(const TimeCheckState& shown)
{
    if (shown.is<TimeCheckState::Verified>())
        return Look::filledGreen;
    if (shown.is<TimeCheckState::Corrected>())
        return Look::filledRed;
    // States not named above end here, so a newly added one shows as an outline until it gets its
    // own case.
    return Look::outline;
}

double TimeCheckDot::outlineWidth(double size)
{
    // Size 9 gives 1.44; size 5 would give 0.8 and is raised to 1. The floor applies below size
    // 6.25.
    return std::max(outlineFraction * size, thinnestOutline);
}

void TimeCheckDot::paint(QPainter& painter, const QPointF& topLeft, double size, Look look, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(topLeft, QSizeF(size, size));
    if (look == Look::outline) {
        // The ring a pen of this width would paint along the circle half a width inside the square,
        // filled rather than stroked: a stroked ellipse strays from the true ring by up to a
        // quarter of a pixel's shade at these sizes (TimeCheckViewsTest), the filled one does not.
        const double width = outlineWidth(size);
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(square);
        // Points inside this smaller ellipse lie within both, an even count, so the odd-even rule
        // leaves the middle empty.
        ring.addEllipse(square.adjusted(width, width, -width, -width));
        painter.setPen(Qt::NoPen);
        painter.setBrush(NamedColors::primaryText(palette));
        painter.drawPath(ring);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look == Look::filledGreen ? NamedColors::systemGreen(palette)
                                                   : NamedColors::systemRed(palette));
        painter.drawEllipse(square);
    }
    painter.restore();
}

TimeCheckDot::TimeCheckDot(const TimeCheckState& state, bool isChecking, double size, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_isChecking(isChecking)
    , m_size(size)
{
    // The initialiser of a local static runs once per process, so later dots do not register the
    // factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(hiddenDotFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TimeCheckDot::setState(const TimeCheckState& state)
{
    // Must be read before the member is overwritten. While a check runs both looks are the
    // outline, so a new state is stored without a repaint and appears when setChecking(false)
    // finds the look changed.
    const Look before = look();
    m_state = state;
    if (look() != before)
        update();
}

void TimeCheckDot::setChecking(bool isChecking)
{
    const Look before = look();
    m_isChecking = isChecking;
    if (look() != before)
        update();
}

QSize TimeCheckDot::sizeHint() const
{
    // Rounded up so a fractional size is not clipped: 9.5 asks for 10 pixels, and paintEvent()
    // then leaves 0.25 on either side.
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void TimeCheckDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF topLeft((width() - m_size) / 2, (height() - m_size) / 2);
    paint(painter, topLeft, m_size, look(), palette());
}
