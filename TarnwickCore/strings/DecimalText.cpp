#include "strings/DecimalText.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <array>
#include <charconv>

namespace DecimalText {

namespace {

constexpr int maximumDecimals = 17;

// Large enough for the longest double in fixed notation (309 integer digits) and its decimals.
using Buffer = std::array<char, 400>;

} // namespace

QString fixed(double value, int decimals)
{
    // std::to_chars with a precision writes what printf("%.*f") writes in the C locale, whatever
    // the process's locale is.
    Buffer buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, maximumDecimals));
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data());
}

QString fixedSigned(double value, int decimals)
{
    const QString text = fixed(value, decimals);
    return text.startsWith(u'-') || text == QLatin1String("nan") ? text : QLatin1Char('+') + text;
}

QString localized(double value, int decimals, const QLocale& locale)
{
    QString text = fixed(value, decimals);
    text.replace(u'.', locale.decimalPoint());
    if (text.startsWith(u'-'))
        text.replace(0, 1, locale.negativeSign());
    return text;
}

} // namespace DecimalText
