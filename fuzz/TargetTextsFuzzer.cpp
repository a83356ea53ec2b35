// The targets' outside texts: coordinates as typed, the stored list (a hand edit or another
// version may have written it) and the name resolver's answer. Whatever comes in, an accepted
// place lies on the sky, a refusal has a message, and a list that reads is written back so that it
// reads the same again.

#include "FuzzSupport.h"

#include "targets/CelestialNotation.h"
#include "targets/SesameResolver.h"
#include "targets/TargetList.h"

#include <cmath>

namespace {

void checkAscension(const std::variant<double, QString>& result)
{
    if (const auto* degrees = std::get_if<double>(&result))
        Fuzz::require(std::isfinite(*degrees) && *degrees >= 0 && *degrees < 360, "a right ascension lies in [0, 360)");
    else
        Fuzz::require(!std::get<QString>(result).isEmpty(), "a refused right ascension has a message");
}

void checkDeclination(const std::variant<double, QString>& result)
{
    if (const auto* degrees = std::get_if<double>(&result))
        Fuzz::require(std::isfinite(*degrees) && std::fabs(*degrees) <= 90, "a declination lies within ±90°");
    else
        Fuzz::require(!std::get<QString>(result).isEmpty(), "a refused declination has a message");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::text(data, size);
    checkAscension(CelestialNotation::rightAscension(text));
    checkDeclination(CelestialNotation::declination(text));
    const auto place = CelestialNotation::place(text);
    if (const auto* found = std::get_if<CelestialNotation::Place>(&place)) {
        checkAscension(found->rightAscensionDegrees);
        checkDeclination(found->declinationDegrees);
    }

    const QByteArray bytes = Fuzz::bytes(data, size);
    if (const auto list = TargetList::decode(bytes)) {
        const auto encoded = TargetList::encode(*list);
        Fuzz::require(encoded.has_value(), "targets that were read can be written");
        Fuzz::require(TargetList::decode(*encoded) == list, "targets read back as they were written");
    }

    const SesameResolver::Answer answer = SesameResolver::read(bytes);
    if (const auto* found = std::get_if<SesameResolver::Found>(&answer)) {
        checkAscension(found->place.rightAscensionDegrees);
        checkDeclination(found->place.declinationDegrees);
    }
    return 0;
}
