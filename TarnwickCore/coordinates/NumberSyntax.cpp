#include "coordinates/NumberSyntax.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace {

// The C locale, made once: strtod alone would follow the process locale's decimal separator.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// The text as bytes when every character is printable ASCII; anything else can be no number.
std::optional<QByteArray> printableAscii(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() <= 0x20 || ch.unicode() >= 0x7f)
            return std::nullopt;
    }
    return text.toLatin1();
}

} // namespace

namespace NumberSyntax {

std::optional<double> decimal(const QString& text)
{
    // Rejecting blanks and controls up front matters: strtod would skip leading white space.
    const auto bytes = printableAscii(text);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    const char* begin = bytes->constData();
    char* end = nullptr;
    const double value = strtod_l(begin, &end, cLocale());
    if (end != begin + bytes->size())
        return std::nullopt;
    return value;
}

std::optional<qint64> integer(const QString& text)
{
    const auto bytes = printableAscii(text);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    const char* begin = bytes->constData();
    const char* const end = begin + bytes->size();
    const bool negative = *begin == '-';
    if (negative || *begin == '+')
        ++begin;
    // from_chars takes neither a "+" nor a second sign, so only digits may follow.
    if (begin == end || *begin < '0' || *begin > '9')
        return std::nullopt;
    quint64 magnitude = 0;
    const auto [stop, error] = std::from_chars(begin, end, magnitude);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    constexpr quint64 largest = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > largest + 1)
            return std::nullopt;
        return magnitude == largest + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    }
    if (magnitude > largest)
        return std::nullopt;
    return qint64(magnitude);
}

} // namespace NumberSyntax
