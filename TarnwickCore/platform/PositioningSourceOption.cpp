/*
 * Turns the text of one command-line option into a Qt Positioning plugin name with its parameters,
 * or into a sentence saying why it was refused. parse() picks the source kind and passes the
 * remaining text to serial(), file() or socket(), which check it and build their result through
 * nmea(). Those helpers also receive the value as typed, used only to quote it in a refusal.
 * Nothing is opened or connected here, and no state is kept between calls.
 */
#include "platform/PositioningSourceOption.h"

#include "strings/PrintableText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

namespace PositioningSourceOption {

namespace {

const QString sourceKey = QStringLiteral("nmea.source");

PositioningSource nmea(const QString& source)
{
    return PositioningSource{QStringLiteral("nmea"), QVariantMap{{sourceKey, source}}};
}

// Both texts go into one arg() call, so a "%1" or "%2" typed by the user is not taken for a
// placeholder.
Error refuse(const QString& value, const QString& why)
{
    // The reason may quote the value too: the whole sentence is made printable.
    return Error{PrintableText::from(QStringLiteral("--positioning %1: %2").arg(value, why))};
}

std::variant<PositioningSource, Error> serial(const QString& value, const QString& port)
{
    if (port.isEmpty())
        return refuse(value, QStringLiteral("name the serial port, e.g. nmea:serial:/dev/ttyACM0"));
    return nmea(QStringLiteral("serial:") + port);
}

std::variant<PositioningSource, Error> file(const QString& value, const QString& location)
{
    QString path;
    if (location.startsWith(QLatin1String("//"))) {
        // The slashes belong to the URL: "///home/me/a%20b.nmea" becomes the path "/home/me/a
        // b.nmea". With only two, as in "//home/me/x", "home" would be the host, so that is
        // refused.
        const QUrl url(QStringLiteral("file:") + location, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
            return refuse(value, QStringLiteral("not a local file URL; write nmea:file:///absolute/path.nmea"));
        path = url.toLocalFile();
    } else {
        // A plain path is taken literally: "%20" in it stays three characters.
        path = location;
    }
    // Only a path from the root: Qt also counts ":/x", one of its own resources, as absolute.
    if (!path.startsWith(u'/'))
        return refuse(value,
                      QStringLiteral("the log file needs an absolute path, e.g. nmea:file:///home/me/track.nmea"));
    // The log reader replays a recorded file at its own pace and opens it waiting for a writer: a
    // FIFO (gpspipe -r > fifo) would hold the start for ever. A missing file is said later, by
    // the location service, as for a log that goes away.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refuse(value,
                      QStringLiteral("%1 is not a regular file; a recorded NMEA log is read from a file, and a "
                                     "live receiver through gpsd (nmea:socket:localhost:2947) or its serial "
                                     "port (nmea:serial:/dev/ttyACM0)")
                          .arg(path));
    return nmea(QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded));
}

std::variant<PositioningSource, Error> socket(const QString& value, QString address)
{
    if (address.startsWith(QLatin1String("//")))
        address = address.mid(2);
    // The last colon separates the port, since an IPv6 host has colons of its own: "[::1]:2947"
    // splits into "[::1]" and "2947". Zero or less means an empty host or no colon at all.
    const qsizetype colon = address.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return refuse(value, QStringLiteral("write the host and port, e.g. nmea:socket:localhost:2947"));
    QString host = address.left(colon);
    const QString portText = address.mid(colon + 1);
    bool isNumber = false;
    const int port = portText.toInt(&isNumber);
    if (!isNumber || port < 1 || port > 65535)
        return refuse(value, QStringLiteral("'%1' is not a port number (1 to 65535)").arg(portText));
    const bool bracketed = host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'));
    const QString bare = bracketed ? host.mid(1, host.size() - 2) : host;
    // Without brackets, "::1:2947" would leave "::1" as host, and whether the last group is a port
    // is ambiguous.
    if (bare.isEmpty() || (!bracketed && bare.contains(QLatin1Char(':'))))
        return refuse(value, QStringLiteral("'%1' is not a host name (write an IPv6 address as [::1])").arg(host));
    QUrl url;
    url.setScheme(QStringLiteral("socket"));
    url.setHost(bare, QUrl::StrictMode);
    url.setPort(port);
    // setHost() leaves the host empty when strict parsing rejects it, so this check must follow
    // it.
    if (!url.isValid() || url.host().isEmpty())
        return refuse(value, QStringLiteral("'%1' is not a host name").arg(host));
    return nmea(url.toString(QUrl::FullyEncoded));
}

} // namespace

QString valueSyntax()
{
    return QStringLiteral("default|nmea:serial:PORT|nmea:file:///PATH|nmea:socket:HOST:PORT");
}

QString description()
{
    return QStringLiteral("Where the device position comes from: the system's location service (default), "
                          "an NMEA receiver on a serial port, a recorded NMEA log, or an NMEA stream over TCP "
                          "(gpsd: nmea:socket:localhost:2947).");
}

std::variant<PositioningSource, Error> parse(const QString& value)
{
    const QString text = value.trimmed();
    // A default-constructed source has an empty plugin name, which isSystemDefault() tests.
    if (text == QLatin1String("default"))
        return PositioningSource{};
    const QString prefix = QStringLiteral("nmea:");
    if (!text.startsWith(prefix))
        return refuse(value,
                      QStringLiteral("expected 'default' or nmea:serial:PORT, nmea:file:///PATH or "
                                     "nmea:socket:HOST:PORT"));
    const QString rest = text.mid(prefix.size());
    // Only the first colon splits, so "socket:localhost:2947" keeps "localhost:2947" whole.
    // Without a colon the argument is empty, and the helper for that kind refuses it with its own
    // hint.
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const QString kind = colon < 0 ? rest : rest.left(colon);
    const QString argument = colon < 0 ? QString() : rest.mid(colon + 1);
    if (kind == QLatin1String("serial"))
        return serial(value, argument);
    if (kind == QLatin1String("file"))
        return file(value, argument);
    if (kind == QLatin1String("socket"))
        return socket(value, argument);
    return refuse(value, QStringLiteral("unknown NMEA source '%1' (serial, file or socket)").arg(kind));
}

} // namespace PositioningSourceOption
