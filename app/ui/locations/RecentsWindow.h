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

    // `preferences` keeps the window's frame; both must outlive the window.
    RecentsWindow(ClockViewModel& model, Preferences& preferences, QWidget* parent = nullptr);

    RecentsView* view() const { return m_view; }

private:
    RecentsView* m_view = nullptr;
};
