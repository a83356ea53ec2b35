/*
 * Checks the menu controls for the appearance: the picker in a View menu, the tool button with its
 * own menu, and the night vision action. Tests trigger entries as a user would, then read the
 * result from the preferences, the ticks, the tooltip or the icon. The picker and the night vision
 * action follow the preferences in both directions, while AppearanceMenu starts from a given value
 * and reports a choice by signal. The event loop is not run in between, so each update must happen
 * within the call that causes it.
 */
#include "MenuProbe.h"
#include "appearance/AppearanceCommands.h"
#include "appearance/AppearanceMenu.h"
#include "appearance/NightVisionCommand.h"
#include "preferences/NightVisionSetting.h"
#include "preferences/Preferences.h"
#include "widgets/Symbols.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>

namespace {

// QIcon has no equality operator, so icons are compared by the pixels they render at one fixed
// size.
QImage look(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

// Gives the first ticked entry, or an empty string when none is ticked, which matches no expected
// name.
QString checkedOption(const QMenu* menu)
{
    for (const QAction* option : menu->actions())
        if (option->isChecked())
            return option->text();
    return {};
}

} // namespace

TEST(AppearanceCommands, putsThePickerAndADividerBeforeTheToolbarItems)
{
    Preferences preferences;
    QMenu view;
    QAction* toolbarItem = view.addAction(QStringLiteral("Show Toolbar"));
    // The toolbar entry must already be in the menu, as it marks the place the picker and divider
    // go before.
    AppearanceCommands commands(&view, preferences, std::nullopt, toolbarItem);
    EXPECT_EQ(MenuProbe::texts(&view),
              (QStringList{QStringLiteral("Appearance"), QStringLiteral("---"), QStringLiteral("Show Toolbar")}));
    EXPECT_EQ(MenuProbe::texts(commands.picker()),
              (QStringList{QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")}));
    EXPECT_EQ(checkedOption(commands.picker()), QStringLiteral("System"));
}

TEST(AppearanceCommands, aChoiceIsStoredAtOnceAndAChangeMadeElsewhereShows)
{
    Preferences preferences;
    QMenu view;
    AppearanceCommands commands(&view, preferences);
    MenuProbe::action(commands.picker(), QStringLiteral("Dark"))->trigger();
    EXPECT_EQ(preferences.string(QStringLiteral("appearance")), QStringLiteral("dark"));
    EXPECT_EQ(checkedOption(commands.picker()), QStringLiteral("Dark"));

    AppearanceSettings::store(AppearanceSetting::light, preferences);
    EXPECT_EQ(checkedOption(commands.picker()), QStringLiteral("Light"));
    // An unknown word counts as System, so the tick has to leave Light.
    preferences.setString(QStringLiteral("appearance"), QStringLiteral("sepia"));
    EXPECT_EQ(checkedOption(commands.picker()), QStringLiteral("System"));
}

TEST(AppearanceMenu, showsTheCurrentChoiceAndReportsANewOne)
{
    // Stays empty until the signal arrives, and an empty optional equals no setting, so the
    // comparison below also proves that the signal was sent.
    std::optional<AppearanceSetting> chosen;
    AppearanceMenu menu(AppearanceSetting::dark, std::nullopt);
    QObject::connect(&menu, &AppearanceMenu::chosen, [&](AppearanceSetting s) { chosen = s; });
    EXPECT_EQ(menu.toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(menu.text(), QStringLiteral("Appearance"));
    EXPECT_EQ(menu.toolTip(), QStringLiteral("Appearance: Dark"));
    EXPECT_EQ(look(menu.icon()), look(Symbols::icon(QStringLiteral("appearance-dark"))));
    EXPECT_EQ(MenuProbe::texts(menu.menu()),
              (QStringList{QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")}));
    EXPECT_EQ(look(MenuProbe::action(menu.menu(), QStringLiteral("Light"))->icon()),
              look(Symbols::icon(QStringLiteral("appearance-light"))));
    EXPECT_EQ(checkedOption(menu.menu()), QStringLiteral("Dark"));

    MenuProbe::action(menu.menu(), QStringLiteral("System"))->trigger();
    EXPECT_EQ(chosen, AppearanceSetting::system);
    // The button updates its own tooltip and icon on a choice; nothing here sets them from
    // outside.
    EXPECT_EQ(menu.toolTip(), QStringLiteral("Appearance: System"));
    EXPECT_EQ(look(menu.icon()), look(Symbols::icon(QStringLiteral("appearance-auto"))));

    AppearanceMenu spanish(AppearanceSetting::light, QLocale(QLocale::Spanish));
    EXPECT_EQ(spanish.toolTip(), QStringLiteral("Apariencia: Claro"));
}

TEST(NightVisionCommand, storesTheChoiceAtOnceAndShowsAChangeMadeElsewhere)
{
    Preferences preferences;
    NightVisionCommand command(preferences);
    EXPECT_EQ(command.text(), QStringLiteral("Night Vision"));
    EXPECT_TRUE(command.isCheckable());
    EXPECT_FALSE(command.isChecked());
    EXPECT_EQ(command.shortcut(), NightVisionCommand::keys());

    command.trigger();
    EXPECT_TRUE(NightVisionSetting::isOn(preferences));
    EXPECT_TRUE(command.isChecked());
    // Stored behind the command's back, to show that the tick follows the preferences and not only
    // its own trigger.
    NightVisionSetting::store(false, preferences);
    EXPECT_FALSE(command.isChecked());
    // A text in place of the stored switch must not tick the command.
    preferences.setString(NightVisionSetting::storageKey, QStringLiteral("yes"));
    EXPECT_FALSE(command.isChecked());
}
