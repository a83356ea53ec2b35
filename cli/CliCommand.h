// The command-line companion's commands: each command file registers itself with a name, a
// one-line summary and its run function; main() dispatches on the first argument.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>

#include <functional>
#include <optional>
#include <vector>

class QCommandLineOption;
class QCommandLineParser;

namespace CliExit {
inline constexpr int ok = 0;
// A lookup found nothing.
inline constexpr int notFound = 1;
inline constexpr int badArguments = 2;
// A service the command needs failed, or its output could not be written (the reason is printed).
inline constexpr int serviceFailure = 3;
} // namespace CliExit

struct CliCommand {
    QString name;
    QString summary;
    // Gets the arguments after the command name; returns the process exit status. A Qt core
    // application exists, so a command may run an event loop.
    std::function<int(const QStringList& arguments, QTextStream& out, QTextStream& err)> run;
};

namespace CliCommands {

const std::vector<CliCommand>& all();

// Reads `arguments` of `command` with `parser`, its options added: the parser's own refusal, or
// one of an argument no option takes; none when they read, or when `help` is asked for (whatever
// else is given then goes unread).
std::optional<QString> parse(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                             const QCommandLineOption& help);

// Prints why `command` refuses its arguments, and where its help is; gives CliExit::badArguments.
int refuse(QTextStream& err, const QString& command, const QString& message);

// Flushes `out`. When anything written to it was lost (a full disk, a closed pipe), says so on
// `err` and gives CliExit::serviceFailure: output that never reached its reader is no success.
// Otherwise gives `status`. `what` names the output in the message ("the report"); `command`
// may be empty for velmora-cli itself.
int written(QTextStream& out, QTextStream& err, const QString& command, int status, const QString& what = {});

// Runs `command` and then checks its output as `written` does, unless the command already
// failed with CliExit::serviceFailure (and so said why).
int run(const CliCommand& command, const QStringList& arguments, QTextStream& out, QTextStream& err);

// Defined at namespace scope in a command's file: `static const CliCommands::Registration r{{...}};`
struct Registration {
    explicit Registration(CliCommand command);
};

} // namespace CliCommands
