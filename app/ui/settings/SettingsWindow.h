// The settings window: the settings view, titled "Settings", 440 wide and exactly as tall as its
// content (where the screen holds it), reopening where it was left. Its content starts afresh each time it opens.
#pragma once

#include <QtWidgets/QDialog>

class Preferences;
class ReduceMotion;
class SettingsView;

// A dialog without buttons (every control applies at once), so Escape closes it as desktop users
// expect; it is not modal, and the clock keeps running beside it.
class SettingsWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int fixedWidth = 440;
    static inline const QString autosaveName = QStringLiteral("SettingsWindow");

    // `preferences` (which also keeps the window's frame) and `reduceMotion` (may be null) must
    // outlive the window.
    SettingsWindow(Preferences& preferences, ReduceMotion* reduceMotion, QWidget* parent = nullptr);

    SettingsView* view() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Fixes the height to what the content needs at the fixed width, or to what the screen holds
    // (the content then scrolls).
    void fitHeight();

    SettingsView* m_view;
};
