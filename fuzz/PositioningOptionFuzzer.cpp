// The clock's --positioning value as people type it. Whatever is typed, it becomes the system's
// default source or an NMEA source of one of the three kinds (a file only by an absolute path, a
// socket with a host and a port), and a refusal is a sentence a terminal prints as it is.

#include "FuzzSupport.h"

#include "platform/PositioningSourceOption.h"

#include <QtCore/QUrl>

#include <algorithm>

namespace {

bool isPrintable(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() <= 0x9f);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString value = Fuzz::text(data, size);
    const auto parsed = PositioningSourceOption::parse(value);
    if (const auto* error = std::get_if<PositioningSourceOption::Error>(&parsed)) {
        Fuzz::require(error->message.startsWith(QLatin1String("--positioning ")), "a refusal names the option");
        Fuzz::require(isPrintable(error->message), "a refusal holds no control character");
        return 0;
    }
    const auto& source = std::get<PositioningSource>(parsed);
    if (source.isSystemDefault()) {
        Fuzz::require(source.parameters.isEmpty(), "the default source has no parameters");
        return 0;
    }
    Fuzz::require(source.plugin == QLatin1String("nmea"), "any other source is the NMEA plugin");
    const QString nmea = source.parameters.value(QStringLiteral("nmea.source")).toString();
    if (nmea.startsWith(QLatin1String("serial:"))) {
        Fuzz::require(nmea.size() > 7, "a serial source names its port");
    } else if (nmea.startsWith(QLatin1String("file:"))) {
        const QUrl url(nmea);
        Fuzz::require(url.isLocalFile() && url.toLocalFile().startsWith(u'/'), "a log is a local absolute path");
    } else {
        const QUrl url(nmea, QUrl::StrictMode);
        Fuzz::require(url.scheme() == QLatin1String("socket") && !url.host().isEmpty() && url.port() >= 1,
                      "a socket source has a host and a port");
    }
    return 0;
}
