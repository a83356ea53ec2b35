// Gives a window a frame-autosave name and the shared window rules: the window reopens where and
// as large as it was left, and cannot enter full screen.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>

class Preferences;
class QWidget;

// Lives as a child of its window. The frame is stored as saveGeometry() bytes under
// storageKey(autosaveName), restored when the window is first shown, recorded shortly after it
// moves or is resized, and on hide or close. Windows sharing a name share a frame.
class WindowSetup : public QObject {
    Q_OBJECT

public:
    // How long moves and resizes settle before the frame is recorded.
    static constexpr int recordDelayMs = 500;

    // `preferences` must outlive the window.
    WindowSetup(QWidget* window, const QString& autosaveName, Preferences& preferences);

    QString autosaveName() const { return m_autosaveName; }
    // "windowFrame." + the autosave name.
    static QString storageKey(const QString& autosaveName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();
    void record();

    QWidget* m_window;
    QString m_autosaveName;
    Preferences& m_preferences;
    QTimer m_recordSoon;
    bool m_restored = false;
};
