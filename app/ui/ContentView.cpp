/*
 * Paints the background behind the readouts and lets them take up the whole area through a layout
 * without margins.
 */
#include "ContentView.h"

#include "NamedColors.h"
#include "ReadoutsView.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QVBoxLayout>

ContentView::ContentView(ReadoutsView* readouts, const QSize& idealSize, QWidget* parent)
    : QWidget(parent), m_readouts(readouts), m_idealSize(idealSize)
{
    // Every pixel is painted here, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(readouts);
}

QSize ContentView::sizeHint() const
{
    // A default-constructed QSize is invalid, as is one with a negative side; the hint then comes
    // from the layout.
    return m_idealSize.isValid() ? m_idealSize : QWidget::sizeHint();
}

void ContentView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), NamedColors::appBackground(palette()));
}
