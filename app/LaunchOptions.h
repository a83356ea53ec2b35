// The clock application's command line: --positioning (which location source to use), --help,
// --help-all and --version, read before the application object exists so that none of them
// needs a display.
#pragma once

#include "platform/PositioningSourceOption.h"

#include <QtCore/QStringList>

#include <variant>

namespace LaunchOptions {

// The exit statuses of the program, as its manual page lists them.
namespace Status {
inline constexpr int ok = 0;
inline constexpr int runningCopyUnreachable = 1;
inline constexpr int badArguments = 2;
// What was to be printed could not be written (a full disk, a closed pipe).
inline constexpr int outputFailed = 3;
// No display could be opened.
inline constexpr int noDisplay = 4;
} // namespace Status

struct Launch {
    PositioningSource positioning;
};
// Text to print before exiting: the help or the version (on standard output, status ok), or a
// refusal (on standard error).
struct Exit {
    QString text;
    int status = Status::ok;
};
using Parsed = std::variant<Launch, Exit>;

// `arguments` includes the program name first. Qt's own options for graphical programs
// (-platform, -style, …) are known here too and left for the application object.
Parsed parse(const QStringList& arguments);

// Prints the exit's text; its status, or outputFailed (said on standard error) when the text
// could not be written.
int finish(const Exit& exit);

} // namespace LaunchOptions
