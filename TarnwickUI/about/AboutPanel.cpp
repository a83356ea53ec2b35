#include "about/AboutPanel.h"

#include "TarnwickBuildSettings.h"
#include "about/AboutPanelView.h"
#include "product/AppVersion.h"
#include "product/LibraryInfo.h"
#include "product/TarnwickSite.h"
#include "strings/UIStrings.h"
#include "windows/WindowAccessibility.h"
#include "windows/WindowChrome.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

// A panel without minimise or maximise buttons that moves when its background is dragged.
class PanelWindow : public QWidget {
public:
    PanelWindow()
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(QStringLiteral("AboutPanel"));
        WindowAccessibility::markAsWindow(this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // A panel closes from the keyboard as a dialog does: Escape or the platform's close keys.
        auto* close = new QAction(this);
        close->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close) << QKeySequence(Qt::Key_Escape));
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);
    }

    void setView(AboutPanelView* view)
    {
        if (m_view) {
            layout()->removeWidget(m_view);
            m_view->hide();
            m_view->deleteLater();
        }
        m_view = view;
        layout()->addWidget(view);
    }

    AboutPanelView* view() const { return m_view; }

protected:
    // Presses that no child takes (the labels, the background) start a move: the window
    // manager's own where it offers one, else the window follows the pointer.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        m_grab.reset();
        if (!windowHandle() || !windowHandle()->startSystemMove())
            m_grab = event->globalPosition().toPoint() - pos();
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_grab && (event->buttons() & Qt::LeftButton))
            move(event->globalPosition().toPoint() - *m_grab);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_grab.reset();
        event->accept();
    }

private:
    QPointer<AboutPanelView> m_view;
    std::optional<QPoint> m_grab;
};

QPointer<PanelWindow>& panel()
{
    static QPointer<PanelWindow> window;
    return window;
}

void centre(QWidget* window)
{
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The content is centred; the frame, unknown before the window is mapped, grows around it.
    window->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

} // namespace

namespace AboutPanel {

QUrl groupURL()
{
    return TarnwickSite::group();
}

QUrl authorURL()
{
    return QUrl(QString::fromUtf8(TarnwickBuildSettings::makerURL), QUrl::StrictMode);
}

QString title(const QString& appName, const std::optional<QLocale>& locale)
{
    return LibraryStrings::format(QStringLiteral("about.menuItem"), UIStrings::bundle(), locale, appName);
}

Lines lines(const QString& appName, const std::optional<QLocale>& locale)
{
    return {
        .appName = appName,
        .appVersion = AppVersion::display(locale),
        .libraryVersion = LibraryInfo::aboutLine(locale),
        .heading = UIStrings::text(QStringLiteral("about.acknowledgementsTitle"), locale),
        .copyright = LibraryStrings::format(QStringLiteral("about.copyright"), UIStrings::bundle(), locale,
                                            groupURL().toString()),
    };
}

void show(const QString& appName, const QString& acknowledgements, const std::optional<QString>& dedication,
          const std::optional<QLocale>& locale)
{
    const bool first = !panel();
    if (first) {
        panel() = new PanelWindow;
        WindowChrome::disableFullScreen(panel());
        // Closing keeps the panel for the next time; quitting takes it away with the windows.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, panel(), &QObject::deleteLater);
    }
    PanelWindow* window = panel();
    window->setWindowTitle(title(appName, locale));
    window->setView(new AboutPanelView(lines(appName, locale), acknowledgements, dedication));
    window->adjustSize();
    if (first)
        centre(window);
    WindowChrome::bringForward(window);
}

QWidget* window()
{
    return panel();
}

} // namespace AboutPanel
