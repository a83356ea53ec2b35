// The rules that keep the list of recents tidy: at most 25 entries, newest first, one entry per
// spot, names unique regardless of case, and the 100-metre neighbourhood offered for refining.
#pragma once

#include "recents/CoordinateRecent.h"
#include "recents/GreatCircle.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

// All operations are pure: they take a list (index 0 is the newest) and return a new one.
namespace RecentsRules {

// The longest list that `adding` leaves.
inline constexpr qsizetype maxCount = 25;
// Metres: a place at most this far from a recent (and not at its very spot) may refine it.
inline constexpr double refineDistance = 100.0;

// The recent nearest to a place, with its distance in metres.
template<CoordinateRecent T>
struct Neighbour {
    T existing;
    double distance = 0;
};

// A changed list together with the entry as it now stands in it.
template<CoordinateRecent T>
struct Outcome {
    QList<T> list;
    T entry;
};

// The key two names are compared by: trimmed of white space and line breaks, then lower-cased
// by the full Unicode mapping (locale-independent).
QString nameKey(const QString& name);

// `base` when its key is not taken, else the first `base-2`, `base-3`, ... whose key is free.
QString firstFreeName(const QString& base, const QSet<QString>& takenKeys);

// `entry` takes `other`'s identity when its type can; a type without `keepIdentity` keeps its own.
template<CoordinateRecent T>
void keepIdentity(T& entry, const T& other)
{
    if constexpr (requires { entry.keepIdentity(other); })
        entry.keepIdentity(other);
}

// A name, trimmed, that clashes with no entry of `list` other than the one with identity `excluding`.
template<CoordinateRecent T>
QString uniqueName(const QString& name, const QList<T>& list,
                   const std::optional<typename T::ID>& excluding = std::nullopt)
{
    QSet<QString> taken;
    for (const T& entry : list) {
        if (!excluding || !(entry.id == *excluding))
            taken.insert(nameKey(entry.name));
    }
    return firstFreeName(name.trimmed(), taken);
}

// The entry nearest to `place` within `refineDistance` (inclusive), ignoring entries at the very
// same spot (adding merges with those instead); the earlier entry wins a tie.
template<CoordinateRecent T>
std::optional<Neighbour<T>> nearest(const T& place, const QList<T>& list)
{
    std::optional<Neighbour<T>> best;
    for (const T& entry : list) {
        if (entry.isSameSpot(place))
            continue;
        const double distance = GreatCircle::distance(place.latitude, place.longitude, entry.latitude, entry.longitude);
        if (distance <= refineDistance && (!best || distance < best->distance))
            best = Neighbour<T>{entry, distance};
    }
    return best;
}

// The recent a new place is offered as a refinement of: the nearest one (see `nearest`), but none
// when an entry already lies at the place's very spot. Adding then merges the place into that
// entry, and no question is needed; moving the neighbour there would put two entries on one spot.
template<CoordinateRecent T>
std::optional<Neighbour<T>> refineCandidate(const T& place, const QList<T>& list)
{
    for (const T& entry : list) {
        if (entry.isSameSpot(place))
            return std::nullopt;
    }
    return nearest(place, list);
}

// `entry` put at the front. An entry already at its spot is replaced and lends it its identity;
// the name is kept when it matches that entry's exactly, else made unique. The list is then
// trimmed to `maxCount` from the end, never dropping the entry with identity `keeping`.
template<CoordinateRecent T>
Outcome<T> adding(const T& entry, const QList<T>& list, const std::optional<typename T::ID>& keeping = std::nullopt)
{
    T stored = entry;
    const T* match = nullptr;
    for (const T& candidate : list) {
        if (candidate.isSameSpot(entry)) {
            match = &candidate;
            break;
        }
    }
    if (match)
        keepIdentity(stored, *match);
    if (!match || match->name != entry.name)
        stored.name = uniqueName(entry.name, list, std::optional<typename T::ID>(stored.id));

    QList<T> result;
    result.reserve(list.size() + 1);
    result.append(stored);
    for (const T& old : list) {
        if (!old.isSameSpot(entry))
            result.append(old);
    }
    while (result.size() > maxCount) {
        qsizetype last = result.size() - 1;
        while (last >= 0 && keeping && result.at(last).id == *keeping)
            --last;
        if (last < 0)
            break;
        result.removeAt(last);
    }
    return {std::move(result), std::move(stored)};
}

// `existing` moved to `place`'s position, keeping its identity and name, at the front, in place of
// the old entry. No renaming and no trimming. No other entry is removed: the user was asked about
// moving this one only (callers ask only when no entry sits at the new spot, but the list may have
// changed while the question was open).
template<CoordinateRecent T>
Outcome<T> refining(const T& existing, const T& place, const QList<T>& list)
{
    T refined = existing.withCoordinates(place);
    QList<T> result;
    result.reserve(list.size() + 1);
    result.append(refined);
    for (const T& old : list) {
        if (!(old.id == existing.id))
            result.append(old);
    }
    return {std::move(result), std::move(refined)};
}

// The list with the first entry of `old`'s identity replaced by `updated` (its name made unique),
// in place, and every other entry at `updated`'s spot removed. Unchanged when `old` is absent.
template<CoordinateRecent T>
QList<T> replacing(const T& old, const T& updated, const QList<T>& list)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == old.id) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return list;
    T replacement = updated;
    replacement.name = uniqueName(updated.name, list, std::optional<typename T::ID>(old.id));
    QList<T> result;
    result.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i == index)
            result.append(replacement);
        else if (!list.at(i).isSameSpot(replacement))
            result.append(list.at(i));
    }
    return result;
}

} // namespace RecentsRules
