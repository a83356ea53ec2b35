// The three appearance options (system, light, dark) as exclusive checkable items of a menu,
// checked from the owner's current setting; choosing one is reported by `chosen`.
#pragma once

#include "preferences/AppearanceSetting.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>

#include <optional>

class QAction;
class QActionGroup;
class QMenu;

class AppearancePicker : public QObject {
    Q_OBJECT

public:
    // Appends the options to `menu` (which owns the picker); `withSymbols` shows each option's symbol.
    AppearancePicker(QMenu* menu, const std::optional<QLocale>& locale, bool withSymbols);

    // Checks the option of `current` (the owner's setting after any change).
    void setCurrent(AppearanceSetting current);
    AppearanceSetting current() const { return m_current; }
    QAction* action(AppearanceSetting setting) const;

Q_SIGNALS:
    void chosen(AppearanceSetting setting);

private:
    QActionGroup* m_group = nullptr;
    AppearanceSetting m_current = AppearanceSetting::system;
};
