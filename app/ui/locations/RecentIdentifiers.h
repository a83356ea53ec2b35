// The identifiers of recents as the shared lists and menus carry them: the UUID's canonical text
// (upper case, no braces), and finding a recent again by that text.
#pragma once

#include "locations/SavedLocation.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace RecentIdentifiers {

QString text(const QUuid& id);

// The first recent whose identifier has the text `id`; none when no recent has it.
std::optional<SavedLocation> find(const QList<SavedLocation>& recents, const QString& id);

} // namespace RecentIdentifiers
