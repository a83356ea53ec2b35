#include "settings/SettingsWindow.h"

#include "settings/SettingsView.h"
#include "windows/ScreenFit.h"
#include "windows/WindowSetup.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

SettingsWindow::SettingsWindow(Preferences& preferences, ReduceMotion* reduceMotion, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own beside the clock, not one that stays above it; its size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new SettingsView(preferences, reduceMotion, this);
    // On a screen too low for the content (a scaled one) the content scrolls.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop of Tab of its own: it follows the focus to the control that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_view);
    layout->addWidget(scroll);
    m_view->installEventFilter(this);
    setFixedWidth(fixedWidth);
    fitHeight();
    new WindowSetup(this, autosaveName, preferences);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A new language or font rewraps the captions.
    if (watched == m_view && event->type() == QEvent::LayoutRequest)
        fitHeight();
    return QDialog::eventFilter(watched, event);
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only now is the screen, and so its height, the window's own.
    fitHeight();
}

void SettingsWindow::fitHeight()
{
    const int content = m_view->layout()->totalHeightForWidth(fixedWidth);
    const int height = std::min(content, ScreenFit::tallestHeight(this));
    if (height > 0 && height != this->height())
        setFixedHeight(height);
}
