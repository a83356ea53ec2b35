// The --positioning option: accepted forms become the NMEA plugin's source parameter; refused
// forms say what is wrong.

#include "platform/PositioningSourceOption.h"

#include <gtest/gtest.h>

namespace {

// Flattens a parse result into one string that a table row can state: "error: " and the message,
// "default", or the plugin name, a space and its nmea.source parameter.
QString nmeaSourceOf(const QString& value)
{
    const auto parsed = PositioningSourceOption::parse(value);
    if (const auto* error = std::get_if<PositioningSourceOption::Error>(&parsed))
        return QStringLiteral("error: ") + error->message;
    const auto& source = std::get<PositioningSource>(parsed);
    if (source.isSystemDefault())
        return QStringLiteral("default");
    return source.plugin + QLatin1Char(' ') + source.parameters.value(QStringLiteral("nmea.source")).toString();
}

TEST(PositioningSourceOption, acceptedFormsBecomeTheNmeaSource)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("default"), QStringLiteral("default")},
        {QStringLiteral("nmea:serial:/dev/ttyACM0"), QStringLiteral("nmea serial:/dev/ttyACM0")},
        {QStringLiteral("nmea:file:///var/log/track.nmea"), QStringLiteral("nmea file:///var/log/track.nmea")},
        {QStringLiteral("nmea:file:/var/log/my track.nmea"), QStringLiteral("nmea file:///var/log/my%20track.nmea")},
        {QStringLiteral("nmea:socket:localhost:2947"), QStringLiteral("nmea socket://localhost:2947")},
        {QStringLiteral("nmea:socket://gps.lan:10110"), QStringLiteral("nmea socket://gps.lan:10110")},
        {QStringLiteral("nmea:socket:[::1]:2947"), QStringLiteral("nmea socket://[::1]:2947")},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(nmeaSourceOf(value), expected) << value.toStdString();
}

TEST(PositioningSourceOption, refusedFormsSayWhy)
{
    // Port 0 and anything above 65535 are refused alike. The row with four colons leaves ":::2947"
    // after the source kind: a bare "::" as host, refused because it lacks the brackets of the
    // accepted "[::1]".
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("gps"), QStringLiteral("expected 'default'")},
        {QStringLiteral("nmea:usb:/dev/x"), QStringLiteral("unknown NMEA source 'usb'")},
        {QStringLiteral("nmea:serial:"), QStringLiteral("name the serial port")},
        {QStringLiteral("nmea:file:track.nmea"), QStringLiteral("absolute path")},
        {QStringLiteral("nmea:file://otherhost/track.nmea"), QStringLiteral("not a local file URL")},
        {QStringLiteral("nmea:socket:localhost"), QStringLiteral("host and port")},
        {QStringLiteral("nmea:socket:localhost:0"), QStringLiteral("not a port number")},
        {QStringLiteral("nmea:socket:localhost:99999"), QStringLiteral("not a port number")},
        {QStringLiteral("nmea:socket::::2947"), QStringLiteral("not a host name")},
        {QStringLiteral("nmea:socket:bad host:2947"), QStringLiteral("not a host name")},
    };
    for (const auto& [value, reason] : cases) {
        const QString result = nmeaSourceOf(value);
        // The message must repeat the value as typed right after the option's name. The "error: "
        // prefix comes from nmeaSourceOf, so a value that was accepted by mistake fails here too.
        EXPECT_TRUE(result.startsWith(QStringLiteral("error: --positioning ") + value)) << result.toStdString();
        EXPECT_TRUE(result.contains(reason)) << result.toStdString();
    }
}

} // namespace
