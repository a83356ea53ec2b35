/*
 * Keeps the list of commands and the steps they share around their own work. Registration objects
 * fill the list during static initialization, and all() hands it out for reading. run() calls a
 * command and passes its status through written(), which flushes the output and replaces the
 * status when text was lost. Commands call parse() and refuse() themselves.
 */
#include "CliCommand.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QIODevice>

#include <algorithm>

namespace CliCommands {

namespace {
std::vector<CliCommand>& registry()
{
    // Built on first use, so a Registration in another file finds it whatever the order of static
    // initialization.
    static std::vector<CliCommand> commands;
    return commands;
}
} // namespace

const std::vector<CliCommand>& all()
{
    return registry();
}

std::optional<QString> parse(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                             const QCommandLineOption& help)
{
    // QCommandLineParser skips the first entry as the program name, so the command's name fills
    // that place.
    if (!parser.parse(QStringList{command} + arguments))
        return parser.errorText();
    if (!parser.isSet(help) && !parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
    return std::nullopt;
}

int refuse(QTextStream& err, const QString& command, const QString& message)
{
    err << "velmora-cli " << command << ": " << message << "\n(see 'velmora-cli " << command << " --help')\n";
    return CliExit::badArguments;
}

int written(QTextStream& out, QTextStream& err, const QString& command, int status, const QString& what)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    const QString name = command.isEmpty() ? QStringLiteral("velmora-cli") : QStringLiteral("velmora-cli ") + command;
    const QString reason = out.device() ? out.device()->errorString() : QString();
    err << name << ": cannot write " << (what.isEmpty() ? QString() : what + QLatin1Char(' '))
        << "to the standard output" << (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')') << '\n';
    err.flush();
    return CliExit::serviceFailure;
}

int run(const CliCommand& command, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const int status = command.run(arguments, out, err);
    if (status == CliExit::serviceFailure)
        return status;
    return written(out, err, command.name, status);
}

Registration::Registration(CliCommand command)
{
    auto& commands = registry();
    commands.push_back(std::move(command));
    // Sorted after each insertion, so the order does not depend on which file registers first.
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
}

} // namespace CliCommands
