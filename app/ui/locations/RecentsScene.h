// The recents window as a single-window scene: opening it creates the window the first time and
// brings the existing one forward afterwards.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class ClockViewModel;
class Preferences;
class RecentsWindow;

class RecentsScene : public QObject {
    Q_OBJECT

public:
    // Both must outlive the scene.
    RecentsScene(ClockViewModel& model, Preferences& preferences, QObject* parent = nullptr);
    ~RecentsScene() override;

    // The open window, else null.
    RecentsWindow* window() const;

public Q_SLOTS:
    void open();

Q_SIGNALS:
    // A new window was made, before it shows (the application gives it its menu bar).
    void windowBuilt(RecentsWindow* window);

private:
    ClockViewModel& m_model;
    Preferences& m_preferences;
    QPointer<RecentsWindow> m_window;
};
