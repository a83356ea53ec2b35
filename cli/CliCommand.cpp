#include "CliCommand.h"

#include <algorithm>

namespace CliCommands {

namespace {
std::vector<CliCommand>& registry()
{
    static std::vector<CliCommand> commands;
    return commands;
}
} // namespace

const std::vector<CliCommand>& all()
{
    return registry();
}

int refuse(QTextStream& err, const QString& command, const QString& message)
{
    err << "velmora-cli " << command << ": " << message << "\n(see 'velmora-cli " << command << " --help')\n";
    return CliExit::badArguments;
}

Registration::Registration(CliCommand command)
{
    auto& commands = registry();
    commands.push_back(std::move(command));
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
}

} // namespace CliCommands
