// The yardstick for the clock window's costs: a bare Qt window that sets a label's text from a
// 20 Hz timer whenever the second changes and, with --animate, slides a square across it in four
// frames drawn on that timer's next ticks, as the clock draws a roll. measure-window.sh runs it
// beside the clock, at the clock window's size (--size WIDTHxHEIGHT), so both are measured on the
// same machine at the same moment.
#include "FirstFrameReport.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace {

constexpr int slideFrames = 4;
constexpr int squareSide = 40;

QSize requestedSize(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--size"));
    if (at >= 0 && at + 1 < arguments.size()) {
        // Split by hand: a regular expression would load a library the clock does not.
        const QStringList sides = arguments.at(at + 1).split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        if (sides.size() == 2) {
            const QSize size(sides.at(0).toInt(&wide), sides.at(1).toInt(&high));
            if (wide && high)
                return size;
        }
    }
    return {640, 270};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool animate = arguments.contains(QStringLiteral("--animate"));

    QWidget window;
    window.resize(requestedSize(arguments));
    auto* label = new QLabel(&window);
    label->setGeometry(10, 10, window.width() - 20, 40);
    auto* square = new QWidget(&window);
    const QPoint slideStart(10, 60);
    const int slideWidth = window.width() - 20 - squareSide;
    square->setGeometry(QRect(slideStart, QSize(squareSide, squareSide)));
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, Qt::darkGray);
    square->setPalette(palette);

    QTimer tick;
    tick.setTimerType(Qt::CoarseTimer);
    tick.setInterval(50);
    qint64 shownSecond = -1;
    int slideFrame = slideFrames; // frames of the running slide drawn so far; all of them when still
    const auto showTime = [&] {
        const QDateTime now = QDateTime::currentDateTime();
        if (now.toSecsSinceEpoch() == shownSecond)
            return false;
        shownSecond = now.toSecsSinceEpoch();
        label->setText(now.toString(QStringLiteral("HH:mm:ss")));
        return true;
    };
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (showTime() && animate)
            slideFrame = 0;
        if (slideFrame < slideFrames) {
            ++slideFrame;
            square->move(slideStart + QPoint(slideWidth * slideFrame / slideFrames, 0));
        }
    });
    // The first frame shows the time, as the clock's does.
    showTime();
    FirstFrameReport::watch(&window);
    window.show();
    tick.start();
    return QApplication::exec();
}
