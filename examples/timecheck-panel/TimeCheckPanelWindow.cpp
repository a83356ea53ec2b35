#include "TimeCheckPanelWindow.h"

#include "clockcheck/ControllerCheckClockButton.h"
#include "clockcheck/TimeCheckLine.h"
#include "clockcheck/TimeCheckSettings.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

TimeCheckPanelWindow::TimeCheckPanelWindow(TimeCheckController& controller, Preferences& preferences, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Clock check"));
    auto* column = new QVBoxLayout(this);

    // All a sibling needs to show the check: the line, which hides itself while the check is off.
    m_line = new TimeCheckLine(controller, std::nullopt, this);
    column->addWidget(m_line);

    // The command, here as a button; a menu takes the same action.
    m_checkButton = new ControllerCheckClockButton(controller, std::nullopt, this);
    auto* button = new QToolButton(this);
    button->setDefaultAction(m_checkButton);
    column->addWidget(button, 0, Qt::AlignLeading);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    // The settings write the preferences; the controller follows them.
    m_settings = new TimeCheckSettings(enabledKey, enabledDefault, std::nullopt, &preferences, this);
    column->addWidget(m_settings);
    column->addStretch(1);
    resize(380, sizeHint().height());
}
