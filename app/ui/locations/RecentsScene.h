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

    void open();
    // The open window, else null.
    RecentsWindow* window() const;

private:
    ClockViewModel& m_model;
    Preferences& m_preferences;
    QPointer<RecentsWindow> m_window;
};
