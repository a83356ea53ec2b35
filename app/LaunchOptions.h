// The clock application's command line: --positioning (which location source to use), --help
// and --version.
#pragma once

#include "platform/PositioningSourceOption.h"

#include <QtCore/QStringList>

#include <optional>
#include <variant>

namespace LaunchOptions {

struct Launch {
    PositioningSource positioning;
};
// Text to print before exiting: the help or the version (exit status 0), or a refusal (2).
struct Exit {
    QString text;
    int status = 0;
};
using Parsed = std::variant<Launch, Exit>;

// Reads the command line before the application object exists, so that --help, --version and a
// refused value need no display. None when the line holds an option only Qt knows (-platform,
// -style, …): parse() reads it once the application object has taken Qt's options out.
// `arguments` includes the program name first.
std::optional<Parsed> parseBeforeApplication(const QStringList& arguments);

// `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
// --help-all, which lists Qt's options as well, is printed here and ends the process.
Parsed parse(const QStringList& arguments);

} // namespace LaunchOptions
