#include "FirstFrameReport.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The backing store is flushed to the window right after the paint pass that this
            // event starts, before the event loop turns again.
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::fprintf(stderr, "velmora: first frame at %lld.%09ld\n", static_cast<long long>(now.tv_sec),
                             now.tv_nsec);
                std::fflush(stderr);
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

namespace FirstFrameReport {

void watch(QWidget* widget)
{
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_FIRST_FRAME"))
        new FirstPaint(widget);
}

} // namespace FirstFrameReport
