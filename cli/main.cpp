// velmora-cli: the clock's readouts, lookups and clock checks on the command line.

#include "ApplicationIdentity.h"
#include "CliCommand.h"
#include "CommandModule.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

// The command called `name` in `commands`; null when there is none.
const CliCommand* find(const std::vector<CliCommand>& commands, const QString& name)
{
    // The match is exact and case-sensitive, and the first of two equal names wins. The pointer
    // returned leads into `commands`, so it holds only while that vector lives unchanged.
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&name](const CliCommand& command) { return command.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

// Every command: the program's own and, when it loads, the module's (CommandModule.h).
void printUsage(QTextStream& stream, QTextStream& err)
{
    // Pointers let the two lists be sorted together without copying or reordering either. Both
    // lists must therefore outlive this function's use of them.
    std::vector<const CliCommand*> commands;
    for (const CliCommand& command : CliCommands::all())
        commands.push_back(&command);
    QString error;
    if (const auto* more = CommandModule::commands(error)) {
        for (const CliCommand& command : *more)
            commands.push_back(&command);
    }
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand* a, const CliCommand* b) { return a->name < b->name; });
    stream << "usage: velmora-cli COMMAND [OPTIONS]\n\ncommands:\n";
    // leftJustified pads but never cuts, so a name needs fewer than 14 characters to stay apart
    // from its summary.
    for (const CliCommand* command : commands)
        stream << "  " << command->name.leftJustified(14) << command->summary << '\n';
    stream << "\n'velmora-cli COMMAND --help' describes a command's options; 'velmora-cli --version' prints the\n"
              "version.\n";
    // A module that fails to load does not stop the usage: the program's own commands are listed
    // first, then the reason goes to `err`.
    if (!error.isEmpty())
        err << "velmora-cli: the other commands cannot be loaded from " << CommandModule::path() << ": " << error
            << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before QCoreApplication::arguments() is called, and the identity is applied
    // before --version reads the application version.
    QCoreApplication app(argc, argv);
    ApplicationIdentity::apply(app);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    // With no command the usage is an error message, so it goes to `err` with a failing status;
    // --help sends the same text to `out` with success.
    if (arguments.isEmpty()) {
        printUsage(err, err);
        return CliExit::badArguments;
    }
    // Taking the name off leaves `arguments` with just what follows it, which is what the command
    // receives.
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("--version")) {
        out << "velmora-cli " << QCoreApplication::applicationVersion() << '\n';
        return CliCommands::written(out, err, QString(), CliExit::ok);
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage(out, err);
        return CliCommands::written(out, err, QString(), CliExit::ok);
    }
    // The program's own commands come first: the module is consulted only for a name not found
    // here, and cannot replace a command of the same name.
    const CliCommand* command = find(CliCommands::all(), name);
    QString error;
    if (!command) {
        if (const auto* more = CommandModule::commands(error))
            command = find(*more, name);
    }
    if (command)
        return CliCommands::run(*command, arguments, out, err);
    // When the module could not be loaded, the name may still be one of its commands, so this
    // reports a service failure instead of calling the name unknown.
    if (!error.isEmpty()) {
        err << "velmora-cli: '" << name << "' is not a command here, and the other commands cannot be loaded from "
            << CommandModule::path() << ": " << error << '\n';
        return CliExit::serviceFailure;
    }
    err << "velmora-cli: unknown command '" << name << "'\n\n";
    printUsage(err, err);
    return CliExit::badArguments;
}
