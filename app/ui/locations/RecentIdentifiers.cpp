/*
 * Writes a UUID as text and finds a recent by comparing that same spelling exactly, so lower-case
 * letters never match.
 */
#include "locations/RecentIdentifiers.h"

namespace RecentIdentifiers {

QString text(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<SavedLocation> find(const QList<SavedLocation>& recents, const QString& id)
{
    for (const SavedLocation& recent : recents)
        if (text(recent.id) == id)
            return recent;
    return std::nullopt;
}

} // namespace RecentIdentifiers
