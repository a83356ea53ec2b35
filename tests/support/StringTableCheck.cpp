/*
 * Compares the JSON string table of each shipped language with the English one and gathers the
 * differences as readable lines. An unreadable English table ends the check at once, since nothing
 * can be compared without it, while another unreadable table costs one line and the loop goes on.
 * Entries are checked first in the direction of the language's table, then the English keys are
 * searched for gaps.
 */
#include "StringTableCheck.h"

#include "strings/LibraryLanguage.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <optional>

namespace StringTableCheck {

namespace {

std::optional<QJsonObject> readTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Collects the distinct numbered markers, so order and repetition do not matter: "%1 of %2" and
// "%2: %1, %1" both give the set %1, %2.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

} // namespace

QStringList mismatches(const QString& folder)
{
    QStringList problems;
    const QString english = QStringLiteral("en");
    const auto reference = readTable(folder + QStringLiteral("/en.json"));
    if (!reference)
        return {folder + QStringLiteral("/en.json is missing or not a JSON object")};
    for (const QString& language : LibraryLanguage::shipped) {
        const QString path = folder + QLatin1Char('/') + language + QStringLiteral(".json");
        const auto table = readTable(path);
        if (!table) {
            problems << path + QStringLiteral(" is missing or not a JSON object");
            continue;
        }
        for (auto entry = table->constBegin(); entry != table->constEnd(); ++entry) {
            // At most one problem is reported per entry. The key must be known to exist in English
            // before the placeholders are compared, as a missing key would read as an empty text.
            if (!entry.value().isString())
                problems << path + QStringLiteral(": ") + entry.key() + QStringLiteral(" is not a text");
            else if (!reference->contains(entry.key()))
                problems << path + QStringLiteral(": ") + entry.key() + QStringLiteral(" is not in en.json");
            else if (placeholders(entry.value().toString()) != placeholders(reference->value(entry.key()).toString()))
                problems << path + QStringLiteral(": ") + entry.key()
                        + QStringLiteral(" has other placeholders than in en.json");
        }
        // English would be searched for its own keys here; the loop above still reports its values
        // that are not texts.
        if (language == english)
            continue;
        for (const QString& key : reference->keys()) {
            if (!table->contains(key))
                problems << path + QStringLiteral(": ") + key + QStringLiteral(" is missing");
        }
    }
    return problems;
}

} // namespace StringTableCheck
