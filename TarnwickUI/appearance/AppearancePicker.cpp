/*
 * Fills a menu with one checkable item per appearance setting and keeps m_current and the check
 * mark in step. A user's pick and an owner's update both go through setCurrent, but only a pick
 * emits chosen.
 */
#include "appearance/AppearancePicker.h"

#include "strings/UIStrings.h"
#include "widgets/Symbols.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QMenu>

AppearancePicker::AppearancePicker(QMenu* menu, const std::optional<QLocale>& locale, bool withSymbols)
    : QObject(menu)
    , m_group(new QActionGroup(this))
{
    m_group->setExclusive(true);
    for (const AppearanceSetting setting : AppearanceSettings::allCases) {
        QAction* option = menu->addAction(UIStrings::text(AppearanceSettings::titleKey(setting), locale));
        option->setCheckable(true);
        // action() finds the item again by this raw value.
        option->setData(AppearanceSettings::rawValue(setting));
        if (withSymbols)
            option->setIcon(Symbols::icon(AppearanceSettings::symbol(setting)));
        m_group->addAction(option);
        // setChecked does not emit triggered, so an owner may answer chosen with setCurrent
        // without starting a loop.
        connect(option, &QAction::triggered, this, [this, setting] {
            // The owner's setting decides what stays checked; until it answers, show the choice.
            setCurrent(setting);
            Q_EMIT chosen(setting);
        });
    }
    setCurrent(m_current);
}

void AppearancePicker::setCurrent(AppearanceSetting current)
{
    m_current = current;
    // The exclusive group unchecks the previous item by itself.
    if (QAction* option = action(current))
        option->setChecked(true);
}

QAction* AppearancePicker::action(AppearanceSetting setting) const
{
    for (QAction* option : m_group->actions())
        if (option->data().toString() == AppearanceSettings::rawValue(setting))
            return option;
    return nullptr;
}
