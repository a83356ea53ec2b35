#include "clockwindow/ContentView.h"

#include "appearance/NamedColors.h"
#include "readouts/ReadoutsView.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

ContentView::ContentView(ReadoutsView* readouts, const QSize& idealSize, QWidget* parent)
    : QWidget(parent)
    , m_readouts(readouts)
    , m_idealSize(idealSize)
{
    // The background is the palette's window colour, set to "AppBackground" for this content.
    // Widgets that fill their own background with it (the digits) are then opaque, so a tick
    // repaints only them and nothing beneath.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(readouts);
    followAppearance();
}

QSize ContentView::sizeHint() const
{
    return m_idealSize.isValid() ? m_idealSize : QWidget::sizeHint();
}

void ContentView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        followAppearance();
}

void ContentView::followAppearance()
{
    // The look comes from the window's palette (the application's), not from this widget's own,
    // whose window colour is the background itself.
    const QPalette look = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    const QColor background = NamedColors::appBackground(look);
    if (palette().color(QPalette::Window) == background)
        return;
    QPalette own;
    own.setColor(QPalette::Window, background);
    setPalette(own);
}
