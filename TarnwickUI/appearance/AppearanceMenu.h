// The toolbar's appearance pull-down: an icon showing the current choice's symbol, opening onto
// the three options with their titles and symbols; the tooltip names the current choice.
#pragma once

#include "preferences/AppearanceSetting.h"
#include "widgets/MenuToolButton.h"

#include <QtCore/QLocale>

#include <optional>

class AppearancePicker;

class AppearanceMenu : public MenuToolButton {
    Q_OBJECT

public:
    // `chosen` reports the option the user picks; the owner stores it and passes the stored value
    // back with setSelection.
    AppearanceMenu(AppearanceSetting selection, const std::optional<QLocale>& locale, QWidget* parent = nullptr);

    void setSelection(AppearanceSetting selection);
    AppearanceSetting selection() const;

Q_SIGNALS:
    void chosen(AppearanceSetting setting);

private:
    std::optional<QLocale> m_locale;
    AppearancePicker* m_picker = nullptr;
};
