#include "strings/PrintableText.h"

namespace PrintableText {

namespace {

// Every character removed lies in the Basic Multilingual Plane outside the surrogates, so
// looking at UTF-16 units one by one never splits a character that stays.
bool isRemoved(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || (unit >= 0x202A && unit <= 0x202E)
        || (unit >= 0x2066 && unit <= 0x2069);
}

} // namespace

QString from(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (!isRemoved(ch.unicode()))
            result.append(ch);
    }
    return result;
}

} // namespace PrintableText
