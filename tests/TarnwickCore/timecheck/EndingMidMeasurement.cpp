// A separate program that starts measuring a time server and ends as soon as its standard input
// closes, without waiting for the measurement: a program quitting in the middle of a clock check.
// EndingMidMeasurement PORT SPACING asks 127.0.0.1:PORT twice, SPACING seconds apart, waiting
// ten minutes for each reply. Exit status 0 when the measurement was still under way at the end.

#include "timecheck/UDPTimeSource.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    UDPTimeSource source(2, arguments.at(2).toDouble(), 600000);
    source.port = arguments.at(1);
    const auto measurement = source.sample(QStringLiteral("127.0.0.1"));
    std::string line;
    while (std::getline(std::cin, line)) {}
    return measurement.isFinished() ? 1 : 0;
}
