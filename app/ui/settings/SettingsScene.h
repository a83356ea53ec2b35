// The settings window as a single-window scene: opening it creates the window the first time and
// brings the existing one forward afterwards.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class Preferences;
class ReduceMotion;
class SettingsWindow;

class SettingsScene : public QObject {
    Q_OBJECT

public:
    // Both must outlive the scene; `reduceMotion` may be null.
    SettingsScene(Preferences& preferences, ReduceMotion* reduceMotion, QObject* parent = nullptr);
    ~SettingsScene() override;

    // The open window, else null.
    SettingsWindow* window() const { return m_window; }

public Q_SLOTS:
    void open();

Q_SIGNALS:
    // A new window was made, before it shows (the application adds its commands to it).
    void windowBuilt(SettingsWindow* window);

private:
    Preferences& m_preferences;
    ReduceMotion* m_reduceMotion;
    QPointer<SettingsWindow> m_window;
};
