#include "LaunchOptions.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>

namespace LaunchOptions {

std::variant<Launch, Exit> parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sidereal clock for astronomical observers."));
    const QCommandLineOption positioning(QString::fromLatin1(PositioningSourceOption::name),
                                         PositioningSourceOption::description(),
                                         PositioningSourceOption::valueSyntax());
    parser.addOption(positioning);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return Exit{parser.errorText() + QLatin1Char('\n'), 2};
    if (parser.isSet(help))
        return Exit{parser.helpText(), 0};
    if (parser.isSet(version))
        return Exit{QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                        + QLatin1Char('\n'),
                    0};
    if (!parser.positionalArguments().isEmpty())
        return Exit{QStringLiteral("unexpected argument '%1'\n").arg(parser.positionalArguments().constFirst()), 2};

    Launch launch;
    if (parser.isSet(positioning)) {
        const auto parsed = PositioningSourceOption::parse(parser.value(positioning));
        if (const auto* error = std::get_if<PositioningSourceOption::Error>(&parsed))
            return Exit{error->message + QLatin1Char('\n'), 2};
        launch.positioning = std::get<PositioningSource>(parsed);
    }
    return launch;
}

} // namespace LaunchOptions
