// The entry point of velmora-cli's command module: the program asks it for the commands that
// registered themselves in the module (CommandModule.h).

#include "CliCommand.h"

#include <QtCore/QtGlobal>

extern "C" Q_DECL_EXPORT const std::vector<CliCommand>* velmoraCliCommands()
{
    return &CliCommands::all();
}
