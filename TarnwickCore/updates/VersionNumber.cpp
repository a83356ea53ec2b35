/*
 * Orders versions by number rather than by text, so 1.10 comes after 1.9. components turns the
 * text into numbers; isNewer compares two such lists before looking at the builds, and fromTexts
 * uses it to refuse an unreadable version, which installed passes on as none.
 */
#include "updates/VersionNumber.h"

#include "coordinates/NumberSyntax.h"
#include "product/AppVersion.h"

#include <algorithm>

std::optional<QList<qint64>> VersionNumber::components(const QString& version)
{
    QList<qint64> numbers;
    // Split keeping empty pieces: "" is one empty piece, "1..2" has an empty middle one.
    for (const QString& piece : version.split(QLatin1Char('.'))) {
        const std::optional<qint64> number = NumberSyntax::integer(piece);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

QString VersionNumber::display() const
{
    return version + QStringLiteral(" (") + QString::number(build) + QLatin1Char(')');
}

bool VersionNumber::isNewer(const VersionNumber& other) const
{
    const std::optional<QList<qint64>> mine = components(version);
    if (!mine)
        return false;
    const std::optional<QList<qint64>> theirs = components(other.version);
    if (!theirs)
        return false;
    // For 1.4 against 1.4.2 the third round compares 0 with 2 and answers false. 1.4 and 1.4.0 tie
    // in every round, which leaves the builds to decide.
    for (qsizetype i = 0; i < std::max(mine->size(), theirs->size()); ++i) {
        const qint64 a = mine->value(i, 0);
        const qint64 b = theirs->value(i, 0);
        if (a != b)
            return a > b;
    }
    return build > other.build;
}

std::optional<VersionNumber> VersionNumber::fromTexts(const QString& version, const QString& build)
{
    const std::optional<qint64> number = NumberSyntax::integer(build);
    if (!number || !components(version))
        return std::nullopt;
    return VersionNumber{version, *number};
}

std::optional<VersionNumber> VersionNumber::installed()
{
    return fromTexts(AppVersion::shortVersion(), AppVersion::build());
}
