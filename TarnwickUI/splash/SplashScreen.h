// The splash over a window's content: shown by the first window of a run that is due one, for
// 1.2 s or until clicked, fading in and out. Other windows of the same run show none.
#pragma once

#include "async/WaitScheduler.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <optional>

class QPropertyAnimation;
class QWidget;
class ReduceMotion;
class SplashScreenView;
class SplashTurn;

// Lives as a child of the content it covers. The content keeps working underneath (a clock keeps
// ticking); only pointer input goes to the splash while it shows. The wait runs on a clock that
// counts through suspend, and ends early when the window is closed.
class SplashScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool splashIsShowing READ splashIsShowing NOTIFY splashIsShowingChanged)

public:
    // How long the splash stays, and how long each fade takes.
    static constexpr double showSeconds = 1.2;
    static constexpr int fadeMs = 300;

    // `turn`, `reduceMotion` (may be null: motion allowed) and `scheduler` must outlive this object.
    SplashScreen(QWidget* content, SplashTurn& turn, const QString& appName,
                 const std::optional<QLocale>& locale = std::nullopt, ReduceMotion* reduceMotion = nullptr,
                 WaitScheduler* scheduler = nullptr);
    ~SplashScreen() override;

    // True while this window shows the splash (or may still show it, before it was first shown).
    bool splashIsShowing() const;
    // Whether `widget` lies in content that shows the splash now.
    static bool isShowingIn(const QWidget* widget);

    // The splash on screen, fading out included; null before and after.
    SplashScreenView* view() const;

    // Starts the fade out (at once with reduce motion on); nothing when it is not showing.
    void dismiss();

Q_SIGNALS:
    void splashIsShowingChanged(bool showing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentFirstShown();
    void present();
    void fade(double to, std::function<void()> finished = {});
    void repaintWholeWindow();
    bool reducesMotion() const;
    void publish();

    QWidget* m_content;
    SplashTurn& m_turn;
    QString m_appName;
    std::optional<QLocale> m_locale;
    ReduceMotion* m_reduceMotion;
    WaitScheduler& m_scheduler;

    bool m_isShowing;
    bool m_holdsTurn = false;
    bool m_published = false;
    QPointer<SplashScreenView> m_view;
    QPointer<QPropertyAnimation> m_fade;
    WaitScheduler::Handle m_wait;
};
