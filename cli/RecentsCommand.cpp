// velmora-cli recents: the names of the saved places, as --recent takes them (and the shells'
// completion offers them).

#include "CliCommand.h"
#include "locations/SavedLocationStore.h"
#include "preferences/Preferences.h"
#include "strings/PrintableText.h"

#include <QtCore/QCommandLineParser>

namespace {

const char* const usage = "usage: velmora-cli recents\n"
                          "\n"
                          "Prints the names of your saved locations, newest first, one a line: the names\n"
                          "that report and watch take for a saved location.\n"
                          "\n"
                          "  --help  this text\n"
                          "\n"
                          "Exit status: 0 printed (nothing when there are none), 2 bad arguments, 3 the\n"
                          "output could not be written.\n";

int recents(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const QString command = QStringLiteral("recents");
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(helpOption);
    if (const auto refusal = CliCommands::parse(parser, command, arguments, helpOption))
        return CliCommands::refuse(err, command, *refusal);
    if (parser.isSet(helpOption)) {
        out << usage;
        return CliExit::ok;
    }
    // A name is one line: control characters (a hand-edited file's line break) are left out.
    for (const SavedLocation& recent : SavedLocationStore(Preferences::standard()).load())
        out << PrintableText::from(recent.name) << '\n';
    return CliExit::ok;
}

const CliCommands::Registration registration{{
    QStringLiteral("recents"),
    QStringLiteral("the names of your saved locations"),
    recents,
}};

} // namespace
