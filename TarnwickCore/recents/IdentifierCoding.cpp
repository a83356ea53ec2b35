/*
 * Writes a UUID as 36 upper-case characters and reads either case back, checking the layout by
 * hand before Qt parses the text.
 */
#include "recents/IdentifierCoding.h"

std::optional<QJsonValue> IdentifierCoding<QUuid>::encode(const QUuid& id)
{
    return QJsonValue(id.toString(QUuid::WithoutBraces).toUpper());
}

std::optional<QUuid> IdentifierCoding<QUuid>::decode(const QJsonValue& json)
{
    if (!json.isString())
        return std::nullopt;
    const QString text = json.toString();
    constexpr qsizetype canonicalLength = 36;
    if (text.size() != canonicalLength)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hexDigit = (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
        if (hyphenPlace ? ch != u'-' : !hexDigit)
            return std::nullopt;
    }
    // fromString reports failure as a null UUID, which the all-zero text also gives; the checks
    // above keep malformed text apart from it.
    return QUuid::fromString(text);
}
