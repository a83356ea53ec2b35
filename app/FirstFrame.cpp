/*
 * Defers work until just after a widget's first paint, using an event filter that deletes itself,
 * and separately prints clock and processor times on request.
 */
#include "FirstFrame.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <ctime>
#include <utility>

namespace {

class FirstPaint : public QObject {
public:
    // As a child of the widget, this object dies with it; a widget that is never painted never
    // runs the work.
    FirstPaint(QWidget* widget, std::function<void()> work) : QObject(widget), m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, because a second paint before the timer fires would queue the work
            // again.
            watched->removeEventFilter(this);
            // The backing store is flushed to the window right after the paint pass that this
            // event starts, before the event loop turns again.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

namespace FirstFrame {

void then(QWidget* widget, std::function<void()> work)
{
    new FirstPaint(widget, std::move(work));
}

void report()
{
    if (!qEnvironmentVariableIsSet("VELMORA_REPORT_FIRST_FRAME"))
        return;
    timespec now{};
    timespec used{};
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    // Nanoseconds are padded to nine digits: 5 s and 40000000 ns print as 5.040000000, where
    // unpadded digits would read as 5.4.
    std::fprintf(stderr, "velmora: first frame at %lld.%09ld, after %lld.%09ld s of processor time\n",
                 static_cast<long long>(now.tv_sec), now.tv_nsec, static_cast<long long>(used.tv_sec), used.tv_nsec);
    std::fflush(stderr);
}

} // namespace FirstFrame
