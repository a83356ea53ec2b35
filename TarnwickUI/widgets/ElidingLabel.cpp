/*
 * Paints as much of the text as fits while text() stays whole. The shortened form is measured
 * afresh whenever it is needed, never stored, and the tooltip follows from comparing the two.
 */
#include "widgets/ElidingLabel.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

ElidingLabel::ElidingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Keeps markup in a name from being interpreted, so what is measured is also what is painted.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    updateToolTip();
}

bool ElidingLabel::isElided() const
{
    return shownText() != text();
}

QSize ElidingLabel::minimumSizeHint() const
{
    // Room for the start of a name and the ellipsis.
    const QSize natural = QLabel::minimumSizeHint();
    // A text narrower than the sample asks for no more than its own width.
    return {std::min(natural.width(), fontMetrics().horizontalAdvance(QStringLiteral("Mmm\u2026"))), natural.height()};
}

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shownText(), foregroundRole());
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
}

void ElidingLabel::updateToolTip()
{
    const QString tip = isElided() ? text() : QString();
    // Resizing calls this again and again; an unchanged tip is not set anew.
    if (toolTip() != tip)
        setToolTip(tip);
}
