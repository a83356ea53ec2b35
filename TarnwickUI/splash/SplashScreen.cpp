#include "splash/SplashScreen.h"

#include "appearance/ReduceMotion.h"
#include "platform/ContinuousWaitScheduler.h"
#include "splash/SplashScreenView.h"
#include "splash/SplashTurn.h"

#include <QtCore/QEvent>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QShowEvent>
#include <QtWidgets/QWidget>

SplashScreen::SplashScreen(QWidget* content, SplashTurn& turn, const QString& appName,
                           const std::optional<QLocale>& locale, ReduceMotion* reduceMotion, WaitScheduler* scheduler)
    : QObject(content)
    , m_content(content)
    , m_turn(turn)
    , m_appName(appName)
    , m_locale(locale)
    , m_reduceMotion(reduceMotion)
    , m_scheduler(scheduler ? *scheduler : ContinuousWaitScheduler::instance())
    , m_isShowing(turn.isDue())
{
    // Taken before anything can change, so the starting value is not announced as a change.
    m_published = splashIsShowing();
    connect(&m_turn, &SplashTurn::claimed, this, &SplashScreen::publish);
    content->installEventFilter(this);
    // Content that is already visible has had its show event, which the new filter would miss.
    if (content->isVisible())
        contentFirstShown();
}

SplashScreen::~SplashScreen() = default;

// Before the claim, two due windows both answer true. Once window A has claimed, B answers false
// even though its m_isShowing is still true until it is first shown.
bool SplashScreen::splashIsShowing() const
{
    return m_isShowing && (m_holdsTurn || !m_turn.isClaimed());
}

SplashScreenView* SplashScreen::view() const
{
    return m_view;
}

bool SplashScreen::isShowingIn(const QWidget* widget)
{
    // The nearest ancestor that has a splash object decides, even if its answer is false.
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* splash = widget->findChild<SplashScreen*>(QString(), Qt::FindDirectChildrenOnly))
            return splash->splashIsShowing();
    }
    return false;
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content) {
        switch (event->type()) {
        case QEvent::Show:
            contentFirstShown();
            break;
        case QEvent::Resize:
            if (m_view)
                m_view->setGeometry(m_content->rect());
            break;
        case QEvent::Hide:
            // Closing the window ends the wait, and with it the splash; minimising does not.
            if (!event->spontaneous())
                dismiss();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SplashScreen::contentFirstShown()
{
    // m_holdsTurn is never reset, so hiding and showing the content again brings no second splash.
    if (!m_isShowing || m_holdsTurn)
        return;
    if (m_turn.isClaimed()) {
        m_isShowing = false;
        publish();
        return;
    }
    // Set before the claim, since the claimed signal leads to publish(), which would otherwise see
    // a turn held by someone else.
    m_holdsTurn = true;
    m_turn.claim();
    present();
    publish();
}

void SplashScreen::present()
{
    m_view = new SplashScreenView(m_appName, m_locale, m_content);
    m_view->setGeometry(m_content->rect());
    m_view->raise();
    m_view->show();
    repaintWholeWindow();
    connect(m_view, &SplashScreenView::dismissRequested, this, &SplashScreen::dismiss);
    if (!reducesMotion()) {
        m_view->setOpacity(0);
        fade(1);
    }
    m_wait = m_scheduler.start(showSeconds, [this] { dismiss(); });
}

void SplashScreen::dismiss()
{
    if (!m_isShowing)
        return;
    m_isShowing = false;
    m_wait.reset();
    publish();
    if (!m_view)
        return;
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto retire = [this, view = m_view] {
        if (view) {
            // Later, not now: the request may come from inside the view's own event handler.
            view->hide();
            view->deleteLater();
            repaintWholeWindow();
        }
    };
    if (reducesMotion() || !m_content->isVisible()) {
        retire();
        return;
    }
    fade(0, retire);
}

void SplashScreen::fade(double to, std::function<void()> finished)
{
    if (m_fade)
        m_fade->stop();
    auto* animation = new QPropertyAnimation(m_view, "opacity", this);
    animation->setDuration(fadeMs);
    animation->setStartValue(m_view->opacity());
    animation->setEndValue(to);
    animation->setEasingCurve(to > 0 ? QEasingCurve::InOutQuad : QEasingCurve::OutCubic);
    connect(animation, &QPropertyAnimation::valueChanged, this, &SplashScreen::repaintWholeWindow);
    if (finished)
        connect(animation, &QPropertyAnimation::finished, this, std::move(finished));
    m_fade = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplashScreen::repaintWholeWindow()
{
    // Sending the X server a part of a window narrower than the whole (as the splash over the
    // content below the toolbar is) copies that part into a buffer that Qt's X11 backing store
    // keeps at its largest for the window's life when it does not share memory with the server,
    // (QT_XCB_NO_MITSHM, which the clock sets): about 1 MiB once the splash had gone. A frame of the
    // whole window is sent from the window's own image, with no copy.
    m_content->window()->update();
}

bool SplashScreen::reducesMotion() const
{
    return m_reduceMotion && m_reduceMotion->isOn();
}

void SplashScreen::publish()
{
    const bool showing = splashIsShowing();
    if (showing == m_published)
        return;
    m_published = showing;
    Q_EMIT splashIsShowingChanged(showing);
}
