/*
 * Ties a submenu of appearance choices to the preferences in both directions: a choice is stored,
 * and a change in the preferences is read back into the check mark.
 */
#include "appearance/AppearanceCommands.h"

#include "appearance/AppearancePicker.h"
#include "preferences/Preferences.h"
#include "strings/UIStrings.h"

#include <QtWidgets/QMenu>

AppearanceCommands::AppearanceCommands(QMenu* viewMenu, Preferences& preferences, const std::optional<QLocale>& locale,
                                       QAction* before)
    : QObject(viewMenu)
    , m_preferences(preferences)
{
    m_menu = new QMenu(UIStrings::text(QStringLiteral("appearance.title"), locale), viewMenu);
    m_picker = new AppearancePicker(m_menu, locale, false);
    connect(m_picker, &AppearancePicker::chosen, this,
            [this](AppearanceSetting chosen) { AppearanceSettings::store(chosen, m_preferences); });
    // Both insertions go in front of the same action, which gives the order submenu, divider,
    // `before`.
    viewMenu->insertMenu(before, m_menu);
    viewMenu->insertSeparator(before);
    connect(&m_preferences, &Preferences::changed, this, &AppearanceCommands::sync);
    sync();
}

void AppearanceCommands::sync()
{
    m_picker->setCurrent(AppearanceSettings::stored(m_preferences));
}
