#include "settings/SettingsWindow.h"

#include "settings/SettingsView.h"
#include "windows/WindowSetup.h"

#include <QtCore/QEvent>
#include <QtWidgets/QVBoxLayout>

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
    layout->addWidget(m_view);
    setFixedWidth(fixedWidth);
    fitHeight();
    new WindowSetup(this, autosaveName, preferences);
}

bool SettingsWindow::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // A new language or font rewraps the captions.
    if (event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void SettingsWindow::fitHeight()
{
    const int height = layout()->totalHeightForWidth(fixedWidth);
    if (height > 0 && height != this->height())
        setFixedHeight(height);
}
