// The yardstick for the clock window's costs: the least a Qt window can do to show a ticking time.
// It sets a label's text from a 20 Hz timer whenever the second changes and, with --animate,
// slides squares across it in four frames drawn on that timer's next ticks, as the clock draws a
// roll. Like the clock's readouts, the label is the size of its text: a label across the whole
// window sent the X server an image of about 100 kB at each change, and the program slept once
// more each second while sending it. The clock's readouts change on three beats (local time and
// UTC each civil second, sidereal time each sidereal second, the Julian date's fifth decimal every
// 0.864 s), so a square slides, on a row of its own, at each readout's change: as many four-frame
// changes a second as the clock shows. measure-window.sh runs it beside the clock, at the clock
// window's size (--size WIDTHxHEIGHT), so both are measured on the same machine at the same moment.
#include "FirstFrame.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <array>
#include <vector>

namespace {

constexpr int slideFrames = 4;
constexpr int squareSide = 40;
// Length of each readout's step in civil milliseconds: local time, UTC, sidereal time (a sidereal
// second), Julian date (1e-5 day).
constexpr std::array<double, 4> readoutStepsMs{1000, 1000, 1000 / 1.00273790935, 864};

// One square, sliding a row of its own whenever its readout's step changes.
struct Slide {
    QWidget* square = nullptr;
    double stepMs = 1000;
    qint64 shownStep = -1;
    int frame = slideFrames; // frames of the running slide drawn so far; all of them when still
};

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
    auto* label = new QLabel(QStringLiteral("00:00:00"), &window);
    label->move(10, 10);
    label->adjustSize();
    const int slideWidth = window.width() - 20 - squareSide;
    // Still, it shows one square, as it always did.
    std::vector<Slide> slides(animate ? readoutStepsMs.size() : 1);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        auto* square = new QWidget(&window);
        square->setGeometry(QRect(QPoint(10, 60 + int(i) * squareSide), QSize(squareSide, squareSide)));
        square->setAutoFillBackground(true);
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, Qt::darkGray);
        square->setPalette(palette);
        slides[i].square = square;
        slides[i].stepMs = readoutStepsMs[i];
    }

    QTimer tick;
    tick.setTimerType(Qt::CoarseTimer);
    tick.setInterval(50);
    qint64 shownSecond = -1;
    const auto showTime = [&] {
        const QDateTime now = QDateTime::currentDateTime();
        if (now.toSecsSinceEpoch() == shownSecond)
            return;
        shownSecond = now.toSecsSinceEpoch();
        label->setText(now.toString(QStringLiteral("HH:mm:ss")));
    };
    QObject::connect(&tick, &QTimer::timeout, [&] {
        showTime();
        if (!animate)
            return;
        const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
        for (Slide& slide : slides) {
            const auto step = qint64(double(nowMs) / slide.stepMs);
            if (step != slide.shownStep) {
                const bool first = slide.shownStep < 0;
                slide.shownStep = step;
                if (!first)
                    slide.frame = 0;
            }
            if (slide.frame < slideFrames) {
                ++slide.frame;
                slide.square->move(10 + slideWidth * slide.frame / slideFrames, slide.square->y());
            }
        }
    });
    // The first frame shows the time, as the clock's does.
    showTime();
    FirstFrame::then(&window, FirstFrame::report);
    window.show();
    tick.start();
    return QApplication::exec();
}
