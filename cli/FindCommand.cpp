// velmora-cli find TEXT: the first place the geocoder finds for a name or address.

#include "CliCommand.h"
#include "CliFuture.h"
#include "GeocoderArguments.h"
#include "coordinates/CoordinateForm.h"
#include "coordinates/CoordinateText.h"
#include "places/NominatimGeocoder.h"
#include "places/PlaceLookup.h"
#include "strings/PrintableText.h"

namespace {

const char* const help = "usage: velmora-cli find TEXT [--geocoder URL]\n\n"
                         "Looks TEXT (a place name or an address) up and prints the first match's latitude,\n"
                         "longitude and a suggested location name.\n\n"
                         "  --geocoder URL  the Nominatim-compatible service to ask (default: the \"geocoderURL\"\n"
                         "                  preference, else https://nominatim.openstreetmap.org/)\n\n"
                         "exit status: 0 found, 1 nothing found, 2 bad arguments, 3 the service failed\n";

int find(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Gives either an exit status, which is passed on unchanged, or the parsed options.
    const auto parsed =
        GeocoderArguments::forCommand(QStringLiteral("find"), arguments, QString::fromUtf8(help), out, err);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const GeocoderArguments& options = std::get<GeocoderArguments>(parsed);
    // The text must arrive as one argument: without quotes, Chur, Switzerland comes as two and is
    // refused. A text of nothing but white space is refused too.
    if (options.positional.size() != 1 || options.positional.first().trimmed().isEmpty()) {
        err << "velmora-cli find: give one place name or address, e.g. velmora-cli find \"Chur, Switzerland\"\n";
        return CliExit::badArguments;
    }
    const QString text = options.positional.first().trimmed();

    // A local object is enough, because the wait below ends before the geocoder goes out of scope.
    NominatimGeocoder geocoder(NominatimGeocoder::standardSettings(options.endpoint));
    // The result has two layers: an error means the service failed (3), and an empty optional
    // means it answered without a match (1). The error is tested first, since std::get on the
    // other alternative would throw.
    const PlaceLookup::CoordinateResult result = CliFuture::await(PlaceLookup::coordinate(text, geocoder));
    if (const auto* error = std::get_if<GeocoderError>(&result)) {
        err << "velmora-cli find: " << PrintableText::from(error->reason) << '\n';
        return CliExit::serviceFailure;
    }
    const std::optional<QGeoCoordinate>& coordinate = std::get<std::optional<QGeoCoordinate>>(result);
    if (!coordinate) {
        err << "velmora-cli find: no place matches '" << PrintableText::from(text) << "'\n";
        return CliExit::notFound;
    }
    // The name is made from the text that was typed, not from the place found, so only the two
    // coordinates come from the lookup. Results go to `out` and messages to `err`, so a script can
    // read the three lines without filtering.
    out << "latitude: " << CoordinateText::editable(coordinate->latitude()) << '\n'
        << "longitude: " << CoordinateText::editable(coordinate->longitude()) << '\n'
        << "name: " << PrintableText::from(CoordinateForm::nameFromSearch(text)) << '\n';
    return CliExit::ok;
}

const CliCommands::Registration registration{
    {QStringLiteral("find"), QStringLiteral("look a place name up: its coordinates and a name"), find}};

} // namespace
