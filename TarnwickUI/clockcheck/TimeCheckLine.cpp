/*
 * Shows a controller's clock-check state as a dot and a sentence in a single clickable row. The
 * controller's signals and a repeating timer all lead to refresh(), which reads the controller
 * afresh instead of relying on values carried by the signals, then updates the dot, the text and
 * the accessible name. A click opens a popover built on the same controller and wording.
 */
#include "clockcheck/TimeCheckLine.h"

#include "clockcheck/TimeCheckDot.h"
#include "clockcheck/TimeCheckPopover.h"
#include "platform/WallClock.h"
#include "timecheck/TimeCheckController.h"
#include "widgets/SecondaryLabel.h"
#include "widgets/TextStyles.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QStylePainter>

TimeCheckLine::TimeCheckLine(TimeCheckController& controller, const std::optional<QLocale>& locale, QWidget* parent)
    : QAbstractButton(parent)
    , m_controller(controller)
    , m_wording{locale}
    , m_now(WallClock::now)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(dotSpacing);
    m_dot = new TimeCheckDot(controller.state(), controller.isChecking(), dotSize, this);
    m_line = new SecondaryLabel(QString(), TextStyles::font(TextStyles::Style::caption), this);
    m_line->setWordWrap(true);
    m_line->setTextFormat(Qt::PlainText);
    m_line->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // The whole row is the button: clicks on the text reach it.
    m_line->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dot->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_dot, 0, Qt::AlignVCenter);
    row->addWidget(m_line, 1);
    setCursor(Qt::PointingHandCursor);

    // The braced list compiles only while these signals share one signature.
    for (auto changed : {&TimeCheckController::stateChanged, &TimeCheckController::isCheckingChanged,
                         &TimeCheckController::lastCheckedChanged, &TimeCheckController::correctionChanged})
        connect(&controller, changed, this, &TimeCheckLine::refresh);
    m_refreshTimer.setInterval(refreshMilliseconds);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TimeCheckLine::refresh);
    m_refreshTimer.start();
    connect(this, &QAbstractButton::clicked, this, &TimeCheckLine::openPopover);
    refresh();
}

void TimeCheckLine::setClock(std::function<double()> now)
{
    m_now = std::move(now);
    // Refreshes at once so the sentence uses the new clock instead of waiting for the timer.
    refresh();
}

void TimeCheckLine::refresh()
{
    const TimeCheckState state = m_controller.state();
    const bool off = state.is<TimeCheckState::Off>();
    // Visibility is touched only when the off state changes: calling setVisible(true) at each
    // refresh would undo a hide by the owner, and would open a line without a parent as a window.
    if (off != m_hiddenWhileOff) {
        m_hiddenWhileOff = off;
        // The popover closes before the row it opens from is hidden.
        if (off)
            m_popover.close();
        setVisible(!off);
    }
    m_dot->setState(state);
    m_dot->setChecking(m_controller.isChecking());
    // A missing sentence becomes empty text, so no old wording stays behind.
    const QString line =
        m_wording.line(state, m_controller.isChecking(), m_controller.lastChecked(), m_now()).value_or(QString());
    m_line->setText(line);
    setAccessibleName(line);
}

QString TimeCheckLine::lineText() const
{
    return m_line->text();
}

TimeCheckPopover* TimeCheckLine::popoverContents() const
{
    // The unchecked cast relies on openPopover() being the one place that fills this popover.
    return static_cast<TimeCheckPopover*>(m_popover.content());
}

void TimeCheckLine::openPopover()
{
    // Built afresh for each opening; it follows the controller while open.
    if (!m_popover.isShowing())
        m_popover.open(new TimeCheckPopover(m_controller, m_wording));
}

void TimeCheckLine::paintEvent(QPaintEvent*)
{
    // A plain button: no bezel, only the keyboard focus is drawn.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
