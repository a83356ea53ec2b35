// The clock window: the readouts on their background, the shown place in the title bar, the
// locked aspect ratio, the zoom steps and the "Copy Times" context menu.
#pragma once

#include <QtWidgets/QMainWindow>

class AspectLock;
class ClockLayout;
class ContentView;
class Preferences;
class ReadoutsView;

// Linux window systems have no window subtitle, so the subtitle (the shown place's coordinates or
// the device location's status) joins the title in the title bar: "Home — 44.9778°N / 93.2650°W".
// A line inside the window would take room from the readouts, whose minimum size and aspect
// ratio are exactly the grid's base size. The window opens at 1.25 times that size (or at its
// saved frame, "ClockWindow") and never enters full screen.
class ClockWindow : public QMainWindow {
    Q_OBJECT

public:
    static inline const QString autosaveName = QStringLiteral("ClockWindow");

    // Takes `readouts` into its content. `preferences` must outlive the window.
    ClockWindow(ReadoutsView* readouts, Preferences& preferences, const ClockLayout& layout, QWidget* parent = nullptr);

    // The title bar's text for a title and a subtitle (the title alone when the subtitle is empty).
    static QString titleBarText(const QString& title, const QString& subtitle);
    void setTitles(const QString& title, const QString& subtitle);

    ContentView& content() const { return *m_content; }
    ReadoutsView& readouts() const;
    // The content's size as a factor of the grid base size (by width).
    double zoomFactor() const;

    // The zoom commands; each returns whether the window changed its size.
    bool zoomIn();
    bool zoomOut();
    bool actualSize();

    // Adds an item to the readouts' context menu (the owner's "Copy Times").
    void addContextAction(QAction* action);

    // The first showing sizes the window to its content's ideal size exactly (or the largest smaller
    // zoom step the screen holds); Qt would otherwise hold a new window to two thirds of the screen.
    void setVisible(bool visible) override;

private:
    bool zoomTo(double factor, bool mustFit);

    const ClockLayout& m_layout;
    ContentView* m_content;
    AspectLock* m_aspectLock;
};
