#include "LaunchOptions.h"

#include "VelmoraBuildInfo.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QFileInfo>

namespace LaunchOptions {

namespace {

// None when the parser itself refuses the line and `qtOptionsMayRemain`.
std::optional<Parsed> read(const QStringList& arguments, bool qtOptionsMayRemain)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sidereal clock for astronomical observers."));
    const QCommandLineOption positioning(QString::fromLatin1(PositioningSourceOption::name),
                                         PositioningSourceOption::description(),
                                         PositioningSourceOption::valueSyntax());
    parser.addOption(positioning);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments)) {
        if (qtOptionsMayRemain)
            return std::nullopt;
        return Exit{parser.errorText() + QLatin1Char('\n'), 2};
    }
    // Qt's own options are known only to the application object, which then prints them all.
    if (parser.isSet(QStringLiteral("help-all"))) {
        if (qtOptionsMayRemain)
            return std::nullopt;
        parser.process(arguments);
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot name the program itself.
        QString text = parser.helpText();
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("velmora"))).fileName();
        text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: %1 [options]").arg(program));
        return Exit{text, 0};
    }
    if (parser.isSet(version))
        return Exit{QString::fromLatin1(VelmoraBuildInfo::name) + QLatin1Char(' ')
                        + QString::fromLatin1(VelmoraBuildInfo::version) + QLatin1Char('\n'),
                    0};
    // A line the parser took holds no Qt option, so a stray argument is one already.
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

} // namespace

std::optional<Parsed> parseBeforeApplication(const QStringList& arguments)
{
    return read(arguments, true);
}

Parsed parse(const QStringList& arguments)
{
    return *read(arguments, false);
}

} // namespace LaunchOptions
