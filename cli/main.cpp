// velmora-cli: the clock's readouts, lookups and clock checks on the command line.

#include "ApplicationIdentity.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ApplicationIdentity::apply(app);
    QTextStream(stderr) << "usage: velmora-cli COMMAND [OPTIONS]\n";
    return 2;
}
