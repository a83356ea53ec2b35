// The yardstick for the clock window's CPU use: a bare Qt window that sets a label's text from a
// 20 Hz timer whenever the second changes and, with --animate, slides a small square for 0.2 s
// each second with Qt's own animation. measure-window.sh runs it beside the clock, so both are
// measured on the same machine at the same moment.
#include <QtCore/QDateTime>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool animate = QCoreApplication::arguments().contains(QStringLiteral("--animate"));

    QWidget window;
    window.resize(400, 120);
    auto* label = new QLabel(&window);
    label->setGeometry(10, 10, 380, 40);
    auto* square = new QWidget(&window);
    square->setGeometry(10, 60, 40, 40);
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, Qt::darkGray);
    square->setPalette(palette);
    QPropertyAnimation slide(square, "pos");
    slide.setDuration(200);
    slide.setStartValue(QPoint(10, 60));
    slide.setEndValue(QPoint(340, 60));
    window.show();

    QTimer tick;
    tick.setTimerType(Qt::CoarseTimer);
    tick.setInterval(50);
    qint64 shownSecond = -1;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QDateTime now = QDateTime::currentDateTime();
        if (now.toSecsSinceEpoch() == shownSecond)
            return;
        shownSecond = now.toSecsSinceEpoch();
        label->setText(now.toString(QStringLiteral("HH:mm:ss")));
        if (animate)
            slide.start();
    });
    tick.start();
    return QApplication::exec();
}
