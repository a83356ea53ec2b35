// The --positioning option: accepted forms become the NMEA plugin's source parameter; refused
// forms say what is wrong.

#include "platform/PositioningSourceOption.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

namespace {

// Flattens the parse result into one string so that a table can compare it: "error: " and the
// message, "default", or the plugin name, a space and its nmea.source parameter, as in "nmea
// serial:/dev/ttyACM0".
QString nmeaSourceOf(const QString& value)
{
    const auto parsed = PositioningSourceOption::parse(value);
    if (const auto* error = std::get_if<PositioningSourceOption::Error>(&parsed))
        return QStringLiteral("error: ") + error->message;
    const auto& source = std::get<PositioningSource>(parsed);
    // The system default is told apart first, so the tables can expect the plain word "default"
    // for it.
    if (source.isSystemDefault())
        return QStringLiteral("default");
    return source.plugin + QLatin1Char(' ') + source.parameters.value(QStringLiteral("nmea.source")).toString();
}

TEST(PositioningSourceOption, acceptedFormsBecomeTheNmeaSource)
{
    // Both spellings of a file or socket end as a URL: "file:/var/log/my track.nmea" gains the
    // empty host and has its space encoded as %20. The brackets in [::1]:2947 keep the address's
    // colons apart from the one before the port.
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
    // Opening a FIFO to replay it would wait for a writer for ever.
    const QTemporaryDir dir;
    // The FIFO lies in the temporary folder and is removed together with it when the test ends.
    const QString fifoPath = dir.filePath(QStringLiteral("gps"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifoPath).constData(), 0600), 0);
    const QString fifo = QStringLiteral("nmea:file://") + fifoPath;
    // Ports run from 1 to 65535, so 0 and 99999 fall just outside and well outside. In
    // "socket::::2947" the part before the last colon is "::", an address without its brackets.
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
        // A Qt resource path is no file of the system.
        {QStringLiteral("nmea:file::/x"), QStringLiteral("absolute path")},
        {QStringLiteral("nmea:file:///dev/null"), QStringLiteral("not a regular file")},
        {QStringLiteral("nmea:file:///tmp"), QStringLiteral("not a regular file")},
        {fifo, QStringLiteral("is not a regular file; a recorded NMEA log is read from a file")},
    };
    for (const auto& [value, reason] : cases) {
        const QString result = nmeaSourceOf(value);
        // The message has to repeat the option and the whole refused value before it gives the
        // reason.
        EXPECT_TRUE(result.startsWith(QStringLiteral("error: --positioning ") + value)) << result.toStdString();
        EXPECT_TRUE(result.contains(reason)) << result.toStdString();
    }
    // A refused value is echoed without the control characters a terminal would obey.
    const QString echoed = nmeaSourceOf(QStringLiteral("nmea:usb\x1b]0;owned\x07"));
    // ESC and BEL open and close a terminal's title command. Both must be gone, while the
    // printable characters between them may stay.
    EXPECT_FALSE(echoed.contains(QChar(0x1b)) || echoed.contains(QChar(0x07))) << echoed.toStdString();
}

} // namespace
