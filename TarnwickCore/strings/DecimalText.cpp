#include "strings/DecimalText.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <array>
#include <cstdio>

#include <locale.h>
#ifdef Q_OS_MACOS
#include <xlocale.h>
#endif

namespace DecimalText {

namespace {

constexpr int maximumDecimals = 17;

// Large enough for the longest double in fixed notation (309 integer digits) and its decimals.
using Buffer = std::array<char, 400>;

// The C locale's numbers: Qt takes the environment's locale at start, whose decimal separator may
// be a comma. Null when it cannot be made (out of memory), and then the process's is used.
locale_t cNumbers()
{
    static const locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return numbers;
}

} // namespace

QString fixed(double value, int decimals)
{
    // printf itself, in C's numbers: the C library every process has already does the exact
    // rounding (libstdc++'s std::to_chars would add code and tables of its own to the pages the
    // clock keeps).
    Buffer buffer;
    const locale_t numbers = cNumbers();
    const locale_t previous = numbers ? uselocale(numbers) : locale_t(nullptr);
    const int written =
        std::snprintf(buffer.data(), buffer.size(), "%.*f", std::clamp(decimals, 0, maximumDecimals), value);
    if (numbers)
        uselocale(previous);
    return QString::fromLatin1(buffer.data(), std::clamp(written, 0, int(buffer.size()) - 1));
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
