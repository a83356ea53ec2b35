/*
 * Decides from the bare argument list whether the program starts or only prints something and
 * exits. parse() registers its own options and Qt's with one parser, then returns either a Launch
 * with the chosen positioning source or an Exit with text and status. finish() writes that text
 * and turns a failed write into a status of its own. Neither needs an application object.
 */
#include "LaunchOptions.h"

#include "VelmoraBuildInfo.h"
#include "strings/PrintableText.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFileInfo>

#include <cstdio>

namespace LaunchOptions {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take out of the command line,
// with the name of their value (none for a switch). Known here so that an unknown option is told
// apart from them without an application object, which would need a display.
struct QtOption {
    const char* name;
    const char* value;
    const char* description;
};
// Names are listed without a dash, as the parser expects them. A null value name marks a switch
// that takes no argument.
constexpr QtOption qtOptions[] = {
    {"platform", "platformName[:options]", "The Qt platform plugin to use (xcb, wayland, offscreen, ...)."},
    {"platformpluginpath", "path", "Where to look for platform plugins."},
    {"platformtheme", "platformTheme", "The platform theme to use."},
    {"plugin", "plugin", "An additional plugin to load (for input devices)."},
    {"qmljsdebugger", "options", "Activates the QML/JS debugger."},
    {"qwindowgeometry", "geometry", "The main window's geometry."},
    {"qwindowicon", "icon", "The main window's icon."},
    {"qwindowtitle", "title", "The main window's title."},
    {"reverse", nullptr, "Lays the interface out from right to left."},
    {"session", "session", "Restores the application from an earlier session."},
    {"display", "hostname:screen_number", "The X display to use (X11)."},
    {"geometry", "geometry", "The main window's geometry (X11)."},
    {"name", "name", "The application's name for the window system (X11)."},
    {"title", "title", "The application's title for the window system (X11)."},
    {"visual", "visual", "The X visual to use (X11)."},
    {"sync", nullptr, "Runs X11 synchronously, for debugging."},
    {"nograb", nullptr, "Never grabs the mouse or keyboard (X11)."},
    {"dograb", nullptr, "Overrides an implicit -nograb (X11)."},
    {"style", "style", "The widget style."},
    {"stylesheet", "stylesheet", "A style sheet for the widgets."},
    {"widgetcount", nullptr, "Prints how many widgets are left at the end."},
};

} // namespace

// The checks run in a fixed order and the first match wins: parse error, help, version, stray
// argument, positioning value. So "--help --version" prints the help, and an unknown option is
// refused even beside --help.
Parsed parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are written with one dash: "-platform xcb".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Sidereal clock for astronomical observers."));
    const QCommandLineOption positioning(QString::fromLatin1(PositioningSourceOption::name),
                                         PositioningSourceOption::description(),
                                         PositioningSourceOption::valueSyntax());
    parser.addOption(positioning);
    // Also --help-all, which lists Qt's options as well.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's options are listed by --help-all only.
    const bool listsQtOptions = arguments.contains(QLatin1String("--help-all"));
    for (const QtOption& option : qtOptions) {
        // An empty value name makes the option a switch. With a name, the parser takes the next
        // argument as the value; otherwise the "xcb" of "-platform xcb" would count as positional
        // and be refused below.
        QCommandLineOption qt(QString::fromLatin1(option.name), QString::fromLatin1(option.description),
                              QString::fromLatin1(option.value ? option.value : ""));
        if (!listsQtOptions)
            qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    // parse() only reports failure, whereas process() would print the error and exit by itself.
    if (!parser.parse(arguments))
        return Exit{PrintableText::from(parser.errorText()) + QLatin1Char('\n'), Status::badArguments};
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the parser cannot name the program itself.
        QString text = parser.helpText();
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("velmora"))).fileName();
        // Replaces the help's first line up to, but not including, its line break: started as
        // "/usr/bin/velmora", it reads "Usage: velmora [options]".
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: %1 [options]").arg(program));
        return Exit{text, Status::ok};
    }
    if (parser.isSet(version))
        return Exit{QString::fromLatin1(VelmoraBuildInfo::name) + QLatin1Char(' ')
                        + QString::fromLatin1(VelmoraBuildInfo::version) + QLatin1Char('\n'),
                    Status::ok};
    if (!parser.positionalArguments().isEmpty())
        return Exit{QStringLiteral("unexpected argument '%1'\n")
                        .arg(PrintableText::from(parser.positionalArguments().constFirst())),
                    Status::badArguments};

    Launch launch;
    // Without the option, `launch.positioning` keeps its default-constructed value.
    if (parser.isSet(positioning)) {
        const auto parsed = PositioningSourceOption::parse(parser.value(positioning));
        // The error alternative is ruled out first, so the std::get below finds a source and
        // cannot throw.
        if (const auto* error = std::get_if<PositioningSourceOption::Error>(&parsed))
            return Exit{error->message + QLatin1Char('\n'), Status::badArguments};
        launch.positioning = std::get<PositioningSource>(parsed);
    }
    return launch;
}

int finish(const Exit& exit)
{
    std::FILE* stream = exit.status == Status::ok ? stdout : stderr;
    const QByteArray text = exit.text.toLocal8Bit();
    // The flush belongs to the check: a short text may only reach the stream's buffer, and a full
    // disk then shows up when it is flushed. Help sent to such a disk gives status 3 instead of 0.
    const bool written = std::fwrite(text.constData(), 1, size_t(text.size()), stream) == size_t(text.size())
        && std::fflush(stream) == 0;
    // When standard error itself fails there is nowhere left to report it, so the exit keeps its
    // own status.
    if (written || stream == stderr)
        return exit.status;
    std::fputs("velmora: cannot write to the standard output\n", stderr);
    return Status::outputFailed;
}

} // namespace LaunchOptions
