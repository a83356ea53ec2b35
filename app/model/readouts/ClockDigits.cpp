/*
 * Fills a stack buffer through one advancing cursor, field by field with colons between, then
 * copies just the characters written into a QString.
 */
#include "readouts/ClockDigits.h"

namespace ClockDigits {

namespace {

// printf "%02d" for |value| < 100.
void appendField(char16_t*& out, int value)
{
    if (value < 0) {
        *out++ = u'-';
        value = -value;
        if (value >= 10)
            *out++ = char16_t(u'0' + value / 10);
    } else {
        *out++ = char16_t(u'0' + value / 10);
    }
    *out++ = char16_t(u'0' + value % 10);
}

} // namespace

QString text(int hours, int minutes, int seconds)
{
    // Room for the longest text: three fields of three characters, such as "-15", and two colons,
    // 3 * 3 + 2 = 11.
    char16_t buffer[11];
    char16_t* out = buffer;
    appendField(out, hours);
    *out++ = u':';
    appendField(out, minutes);
    *out++ = u':';
    appendField(out, seconds);
    return QString(reinterpret_cast<const QChar*>(buffer), out - buffer);
}

} // namespace ClockDigits
