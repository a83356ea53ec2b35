// The Targets window as a single-window scene: opening it creates the window the first time and
// brings the existing one forward afterwards.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class ClockViewModel;
class Preferences;
class TargetsWindow;

class TargetsScene : public QObject {
    Q_OBJECT

public:
    // Both must outlive the scene.
    TargetsScene(ClockViewModel& model, Preferences& preferences, QObject* parent = nullptr);
    ~TargetsScene() override;

    // The open window, else null.
    TargetsWindow* window() const { return m_window; }

public Q_SLOTS:
    void open();

Q_SIGNALS:
    // A new window was made, before it shows (the application gives it its menu bar).
    void windowBuilt(TargetsWindow* window);

private:
    ClockViewModel& m_model;
    Preferences& m_preferences;
    QPointer<TargetsWindow> m_window;
};
