// The arguments shared by the lookup commands: positional texts and `--geocoder URL`. Negative
// numbers ("-33.9") are positional texts, not options.
#pragma once

#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>

#include <variant>

struct GeocoderArguments {
    QStringList positional;
    // The geocoder to ask: --geocoder, else the "geocoderURL" preference, else the public service.
    QUrl endpoint;
    bool help = false;

    // Why the arguments were refused, as a sentence for the command line.
    struct Error {
        QString message;
    };
    static std::variant<GeocoderArguments, Error> parse(const QStringList& arguments);

    // parse() for `command`: prints a refusal to `err` or the help to `out` and gives the exit
    // status to end with; otherwise gives the arguments to run with.
    static std::variant<GeocoderArguments, int> forCommand(const QString& command, const QStringList& arguments,
                                                           const QString& help, QTextStream& out, QTextStream& err);
};
