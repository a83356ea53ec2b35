// The velmora-cli commands that need more than QtCore (the clock model with its location, network
// and D-Bus services) live in a module beside the program, loaded only when one of them is asked
// for, so `velmora-cli now` starts as a bare QtCore program does.
#pragma once

#include "CliCommand.h"

#include <QtCore/QString>

#include <vector>

namespace CommandModule {

// Where the module is, beside the program.
QString path();

// The module's commands, loaded on the first call; null when it cannot be loaded, with the reason
// in `error`.
const std::vector<CliCommand>* commands(QString& error);

} // namespace CommandModule
