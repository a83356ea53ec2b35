// The View menu's appearance picker: system, light or dark, bound to the stored setting (a choice
// is stored at once; a change made elsewhere, say from a toolbar, shows here too).
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QObject>

#include <optional>

class AppearancePicker;
class Preferences;
class QAction;
class QMenu;

class AppearanceCommands : public QObject {
    Q_OBJECT

public:
    // Inserts the picker and a divider into `viewMenu` before `before` (the toolbar items), or at
    // the end when it is null.
    AppearanceCommands(QMenu* viewMenu, Preferences& preferences, const std::optional<QLocale>& locale = std::nullopt,
                       QAction* before = nullptr);

    QMenu* picker() const { return m_menu; }

private:
    void sync();

    Preferences& m_preferences;
    QMenu* m_menu = nullptr;
    AppearancePicker* m_picker = nullptr;
};
