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

Registration::Registration(CliCommand command)
{
    auto& commands = registry();
    commands.push_back(std::move(command));
    std::sort(commands.begin(), commands.end(), [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
}

} // namespace CliCommands
