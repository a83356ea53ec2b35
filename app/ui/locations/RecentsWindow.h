// The recents window: the recents view with the list's toolbar, titled "Recents", reopening at
// its saved frame. Its content starts afresh each time the window opens (it closes for good).
#pragma once

#include <QtWidgets/QMainWindow>

class ClockViewModel;
class Preferences;
class RecentsView;

class RecentsWindow : public QMainWindow {
    Q_OBJECT

public:
    // The size of a window opened for the first time.
    static constexpr QSize defaultSize{420, 320};
    // Between this window and the one it opens beside.
    static constexpr int gap = 12;

    // `preferences` keeps the window's frame; both must outlive the window.
    RecentsWindow(ClockViewModel& model, Preferences& preferences, QWidget* parent = nullptr);

    RecentsView* view() const { return m_view; }

    // Places a window that has no saved frame beside `other` (the window it was opened from): to
    // its right, else to its left, else where the screen has room, top edges level.
    void placeBeside(const QWidget* other);

private:
    RecentsView* m_view = nullptr;
};
