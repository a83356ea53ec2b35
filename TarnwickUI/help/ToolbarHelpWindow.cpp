#include "help/ToolbarHelpWindow.h"

#include "help/ToolbarHelpView.h"
#include "strings/UIStrings.h"
#include "windows/ScreenFit.h"
#include "windows/WindowAccessibility.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

ToolbarHelpWindow::ToolbarHelpWindow(const QString& appName, const QList<ToolbarHelpItem>& items,
                                     const QList<ToolbarHelpNote>& notes, const std::optional<QLocale>& locale,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_view(new ToolbarHelpView(items, notes, locale))
{
    setObjectName(windowID);
    WindowAccessibility::markAsWindow(this);
    setWindowTitle(UIStrings::text(QStringLiteral("help.menuItem"), locale).arg(appName));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_view);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    setFixedWidth(windowWidth);
    setMinimumHeight(shortestHeight);
    // Never taller than the screen holds (a scaled one may be lower than the tallest height).
    setMaximumHeight(std::max(shortestHeight, std::min(tallestHeight, ScreenFit::tallestHeight(this))));
    // As tall as the content, within the limits; taller content scrolls. The content's height is
    // taken beside a scroll bar: the scroll area decides on one while the view is still narrow,
    // and keeps it unless the content fits even then.
    const int beside = windowWidth - scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(windowWidth, std::clamp(m_view->heightForWidth(beside), shortestHeight, maximumHeight()));
}
