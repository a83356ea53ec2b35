// Reads the application's `--positioning` option: which Qt Positioning source supplies the
// device position (the system's default service, or an NMEA receiver, log or gpsd socket).
#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <variant>

// A Qt Positioning plugin and its parameters; an empty plugin name is the system default.
struct PositioningSource {
    QString plugin;
    QVariantMap parameters;

    bool isSystemDefault() const { return plugin.isEmpty(); }
    friend bool operator==(const PositioningSource&, const PositioningSource&) = default;
};

namespace PositioningSourceOption {

// The option's name and the forms it takes, for the application's --help.
inline constexpr const char* name = "positioning";
QString valueSyntax();
QString description();

// Why a value was refused, in a sentence for the command line.
struct Error {
    QString message;
};

// "default", "nmea:serial:PORT", "nmea:file:///PATH" (or nmea:file:PATH with an absolute path),
// "nmea:socket:HOST:PORT" (also nmea:socket://HOST:PORT; [IPv6]:PORT).
std::variant<PositioningSource, Error> parse(const QString& value);

} // namespace PositioningSourceOption
