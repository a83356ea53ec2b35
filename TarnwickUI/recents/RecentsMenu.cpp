/*
 * Wires the button to its menu: the constructor wraps the owner's provider and hands it to
 * RecentsMenuContent::attach, so the items are asked for at opening time and not when the button
 * is built.
 */
#include "recents/RecentsMenu.h"

#include "strings/UIStrings.h"
#include "widgets/Symbols.h"

#include <QtCore/QOperatingSystemVersion>
#include <QtWidgets/QMenu>

#include <utility>

RecentsMenu::RecentsMenu(std::function<RecentsMenuContent()> content, const QString& help,
                         const std::optional<QLocale>& locale, QWidget* parent)
    : MenuToolButton(parent)
{
    setText(UIStrings::text(QStringLiteral("recents.title"), locale));
    setIcon(Symbols::icon(QStringLiteral("recents")));
    setToolTip(help);
    auto* menu = new QMenu(this);
    RecentsMenuContent::attach(menu, [content = std::move(content), locale] {
        // An empty provider gives an empty content; calling it would throw std::bad_function_call.
        RecentsMenuContent current = content ? content() : RecentsMenuContent{};
        current.locale = locale;
        return current;
    });
    setPullDownMenu(menu);
    hideIndicator(this);
}

void RecentsMenu::hideIndicator(QToolButton* button)
{
#ifdef Q_OS_MACOS
    // Tested at run time, because one build can run on several macOS versions.
    if (QOperatingSystemVersion::current().majorVersion() >= 26)
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
#else
    Q_UNUSED(button)
#endif
}
