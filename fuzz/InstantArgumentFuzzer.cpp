// The instant velmora-cli's --at takes: Unix seconds or an ISO-8601 time with Z or an offset.
// Whatever is typed, an accepted instant is finite and datable, and a text with white space or a
// control character in it (a pasted line break) is never accepted.

#include "FuzzSupport.h"

#include "InstantArgument.h"
#include "readouts/DateStamp.h"

#include <cmath>

namespace {

bool hasSpaceOrControl(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.isSpace() || ch.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Fuzz::text(data, size);
    if (const auto instant = InstantArgument::instant(text)) {
        Fuzz::require(std::isfinite(*instant) && std::abs(*instant) < DateStamp::instantLimit,
                      "an accepted instant is finite and datable");
        Fuzz::require(!hasSpaceOrControl(text), "an accepted time has no white space or control character");
    } else {
        Fuzz::require(!InstantArgument::unreadable(text).isEmpty(), "a refused time has a message");
    }
    if (const auto number = InstantArgument::finiteNumber(text)) {
        Fuzz::require(std::isfinite(*number), "an accepted number is finite");
        Fuzz::require(!hasSpaceOrControl(text), "an accepted number has no white space or control character");
    }
    return 0;
}
