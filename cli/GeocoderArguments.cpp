/*
 * Turns the arguments of a lookup command into positional texts, a help flag and the geocoder URL
 * to ask. The scan only collects the option's text; the URL is checked once the scan has
 * succeeded, and the preferences are consulted only when no option was given. The command-level
 * wrapper turns a refusal or a help request into printed text plus an exit status, so a caller
 * goes on only when it holds arguments.
 */
#include "GeocoderArguments.h"

#include "CliCommand.h"

#include "places/NominatimGeocoder.h"
#include "preferences/Preferences.h"

namespace {

const QString option = QStringLiteral("--geocoder");

std::variant<QUrl, GeocoderArguments::Error> endpointFrom(const QString& text)
{
    // White space around it is a slip (a pasted line break), not part of an address.
    const std::optional<QUrl> url =
        text == text.trimmed() ? NominatimGeocoder::endpointFromText(text) : std::optional<QUrl>();
    if (url)
        return *url;
    return GeocoderArguments::Error{
        QStringLiteral("--geocoder: '%1' is not an http or https URL (e.g. http://localhost:8080/)").arg(text)};
}

} // namespace

std::variant<GeocoderArguments, GeocoderArguments::Error> GeocoderArguments::parse(const QStringList& arguments)
{
    GeocoderArguments parsed;
    std::optional<QString> endpointText;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A single dash does not make an option, so "-33.9" lands here. After the first "--"
        // everything does, even "--help" or a second "--".
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            parsed.positional.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help")) {
            parsed.help = true;
        } else if (argument == option) {
            if (i + 1 >= arguments.size())
                return Error{QStringLiteral("--geocoder needs a URL")};
            // Takes the next argument whatever it looks like and skips it in the loop. When the
            // option is repeated, the last text wins and only that one is checked.
            endpointText = arguments[++i];
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            endpointText = argument.mid(option.size() + 1);
        } else {
            return Error{QStringLiteral("unknown option '%1'").arg(argument)};
        }
    }
    if (endpointText) {
        auto endpoint = endpointFrom(*endpointText);
        if (const auto* error = std::get_if<Error>(&endpoint))
            return *error;
        parsed.endpoint = std::get<QUrl>(endpoint);
    } else {
        parsed.endpoint = NominatimGeocoder::endpoint(Preferences::standard());
    }
    return parsed;
}

std::variant<GeocoderArguments, int> GeocoderArguments::forCommand(const QString& command, const QStringList& arguments,
                                                                   const QString& help, QTextStream& out,
                                                                   QTextStream& err)
{
    auto parsed = parse(arguments);
    if (const auto* error = std::get_if<Error>(&parsed)) {
        err << "velmora-cli " << command << ": " << error->message << '\n';
        return CliExit::badArguments;
    }
    GeocoderArguments& options = std::get<GeocoderArguments>(parsed);
    if (options.help) {
        out << help;
        return CliExit::ok;
    }
    // `options` is a reference into `parsed`, which a plain return would copy; the move hands its
    // contents over.
    return std::move(options);
}
