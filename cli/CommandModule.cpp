/*
 * Loads the command module that lies beside the program and gets its command list through one
 * exported function, keeping the pointer for later calls.
 */
#include "CommandModule.h"

#include "platform/ProgramModule.h"

namespace {

// The module's one exported function (CommandModuleEntry.cpp).
using Entry = const std::vector<CliCommand>* (*)();

} // namespace

namespace CommandModule {

QString path()
{
    return ProgramModule::path(VELMORA_CLI_COMMANDS_FROM_PROGRAM);
}

const std::vector<CliCommand>* commands(QString& error)
{
    static const std::vector<CliCommand>* loaded = nullptr;
    if (loaded)
        return loaded;
    const auto entry =
        reinterpret_cast<Entry>(ProgramModule::entry(VELMORA_CLI_COMMANDS_FROM_PROGRAM, "velmoraCliCommands", error));
    // `loaded` stays null here, so the next call tries again.
    if (!entry)
        return nullptr;
    loaded = entry();
    return loaded;
}

} // namespace CommandModule
