// The clock application's command line: --positioning (which location source to use), --help
// and --version.
#pragma once

#include "platform/PositioningSourceOption.h"

#include <QtCore/QStringList>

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

// `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
std::variant<Launch, Exit> parse(const QStringList& arguments);

} // namespace LaunchOptions
