// The View menu's night-vision switch: a checkable item bound to the stored setting (a choice is
// stored at once; a change made elsewhere, say in another window's menu, shows here too).
#pragma once

#include <QtCore/QLocale>
#include <QtGui/QAction>

#include <optional>

class Preferences;

class NightVisionCommand : public QAction {
    Q_OBJECT

public:
    // `preferences` must outlive the item.
    explicit NightVisionCommand(Preferences& preferences, const std::optional<QLocale>& locale = std::nullopt,
                                QObject* parent = nullptr);

    // Shift-Ctrl-N (Shift-Command-N on macOS), N for night: no standard command of Qt's, GNOME's,
    // KDE's or macOS's uses it, and an observer finds it by feel in the dark.
    static QKeySequence keys();

private:
    void sync();

    Preferences& m_preferences;
};
