/*
 * A tool button that leaves the choice to its AppearancePicker and keeps its own icon and tooltip
 * in step through setSelection.
 */
#include "appearance/AppearanceMenu.h"

#include "appearance/AppearancePicker.h"
#include "strings/UIStrings.h"
#include "widgets/Symbols.h"

#include <QtWidgets/QMenu>

AppearanceMenu::AppearanceMenu(AppearanceSetting selection, const std::optional<QLocale>& locale, QWidget* parent)
    : MenuToolButton(parent)
    , m_locale(locale)
{
    setText(UIStrings::text(QStringLiteral("appearance.title"), m_locale));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* menu = new QMenu(this);
    m_picker = new AppearancePicker(menu, m_locale, true);
    // The button is updated before the signal goes out, so if the owner answers with setSelection,
    // that value is the one that stays.
    connect(m_picker, &AppearancePicker::chosen, this, [this](AppearanceSetting s) {
        setSelection(s);
        Q_EMIT chosen(s);
    });
    setPullDownMenu(menu);
    // Must follow the picker's creation, since setSelection uses m_picker unchecked.
    setSelection(selection);
}

void AppearanceMenu::setSelection(AppearanceSetting selection)
{
    m_picker->setCurrent(selection);
    setIcon(Symbols::icon(AppearanceSettings::symbol(selection)));
    setToolTip(UIStrings::text(QStringLiteral("appearance.help"), m_locale)
                   .arg(UIStrings::text(AppearanceSettings::titleKey(selection), m_locale)));
}

AppearanceSetting AppearanceMenu::selection() const
{
    return m_picker->current();
}
