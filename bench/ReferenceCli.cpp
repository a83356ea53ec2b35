// The yardstick for velmora-cli's start-up: a bare QtCore program that prints one line (the time),
// timed beside `velmora-cli now` by measure-window.sh.
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream(stdout) << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")) << '\n';
    return 0;
}
