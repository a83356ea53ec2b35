// velmora-cli name LAT LON: the place name and time zone the geocoder gives a position.

#include "CliCommand.h"
#include "CliFuture.h"
#include "CoordinateArguments.h"
#include "GeocoderArguments.h"
#include "places/NominatimGeocoder.h"
#include "places/PlaceLookup.h"
#include "strings/PrintableText.h"

namespace {

// Shown for a value the service did not give.
const QString unknown = QStringLiteral("\u2014");

// Holds degree signs as UTF-8 bytes, which is why it is converted with fromUtf8 before it is
// printed.
const char* const help = "usage: velmora-cli name LATITUDE LONGITUDE [--geocoder URL]\n\n"
                         "Prints the place name and time zone of a position. Coordinates are decimal degrees\n"
                         "(46.8721 -96.7898; north and east positive) or degrees, minutes and seconds with a\n"
                         "hemisphere (46°52'19.56\"N 96°47'23.28\"W).\n\n"
                         "  --geocoder URL  the Nominatim-compatible service to ask (default: the \"geocoderURL\"\n"
                         "                  preference, else https://nominatim.openstreetmap.org/)\n\n"
                         "exit status: 0 found, 1 nothing found, 2 bad arguments, 3 the service failed\n";

// Checks the arguments completely before it builds a geocoder, so a bad call sends no request. The
// result then splits three ways: an error from the service, no usable name or time zone, or at
// least one of the two to print.
int name(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const auto parsed =
        GeocoderArguments::forCommand(QStringLiteral("name"), arguments, QString::fromUtf8(help), out, err);
    // An int means the run is already over: the help or the refusal has been printed, and this is
    // the status to end with.
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    const GeocoderArguments& options = std::get<GeocoderArguments>(parsed);
    if (options.positional.size() != 2) {
        err << "velmora-cli name: give a latitude and a longitude, e.g. velmora-cli name 46.8721 9.5296\n";
        return CliExit::badArguments;
    }
    const auto position = CoordinateArguments::parse(options.positional[0], options.positional[1]);
    if (const auto* message = std::get_if<QString>(&position)) {
        err << "velmora-cli name: " << *message << '\n';
        return CliExit::badArguments;
    }

    // Must be declared outside the await expression, because the lookup works through this object
    // until its result has arrived.
    NominatimGeocoder geocoder(NominatimGeocoder::standardSettings(options.endpoint));
    const PlaceLookup::PlaceResult result =
        CliFuture::await(PlaceLookup::placeOrFailure(std::get<QGeoCoordinate>(position), geocoder));
    if (const auto* error = std::get_if<GeocoderError>(&result)) {
        err << "velmora-cli name: " << PrintableText::from(error->reason) << '\n';
        return CliExit::serviceFailure;
    }
    const std::optional<PlaceLookup::Place>& place = std::get<std::optional<PlaceLookup::Place>>(result);
    // An empty name counts as no name, so it is shown as a dash instead of a blank.
    const bool named = place && place->name && !place->name->isEmpty();
    // One of the two values is enough for success: a position with a time zone but no name prints
    // a dash for the name. Getting past this test also proves that `place` holds a value, which
    // the output below relies on when it reads `place->timeZone` unchecked.
    if (!named && !(place && place->timeZone)) {
        err << "velmora-cli name: no place is known at that position\n";
        return CliExit::notFound;
    }
    // Nothing the service sent reaches the terminal raw.
    out << "name: " << (named ? PrintableText::from(*place->name) : unknown) << '\n'
        << "time zone: " << (place->timeZone ? PrintableText::from(QString::fromUtf8(place->timeZone->id())) : unknown)
        << '\n';
    return CliExit::ok;
}

// Constructed during static initialization, before main() runs; this is what ties the word "name"
// to the function above.
const CliCommands::Registration registration{
    {QStringLiteral("name"), QStringLiteral("name a position: its place name and time zone"), name}};

} // namespace
