// velmora-cli: the clock's readouts, lookups and clock checks on the command line.

#include "ApplicationIdentity.h"
#include "CliCommand.h"

#include <QtCore/QCoreApplication>

namespace {

void printUsage(QTextStream& stream)
{
    stream << "usage: velmora-cli COMMAND [OPTIONS]\n\ncommands:\n";
    for (const CliCommand& command : CliCommands::all())
        stream << "  " << command.name.leftJustified(14) << command.summary << '\n';
    stream << "\n'velmora-cli COMMAND --help' describes a command's options.\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ApplicationIdentity::apply(app);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        printUsage(err);
        return CliExit::badArguments;
    }
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage(out);
        return CliCommands::written(out, err, QString(), CliExit::ok);
    }
    for (const CliCommand& command : CliCommands::all()) {
        if (command.name == name)
            return CliCommands::run(command, arguments, out, err);
    }
    err << "velmora-cli: unknown command '" << name << "'\n\n";
    printUsage(err);
    return CliExit::badArguments;
}
