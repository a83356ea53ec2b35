// What a saved location must offer for the recents rules to keep a list of it tidy: an identity,
// a name, a position, and how two entries compare as spots and merge.
#pragma once

#include <QtCore/QString>

#include <concepts>
#include <utility>

// A conforming type `T` names its identifier type `T::ID` (comparable for equality) and offers:
// - `id` (read), `name` (read and write), `latitude` and `longitude` (read, degrees);
// - `isSameSpot(other)`: both coordinates lie within the type's spot tolerance;
// - `withCoordinates(other)`: a copy with this identity and name and the other's position;
// - optionally `keepIdentity(other)`: this entry takes the other's identity. Types without it
//   keep their own identity when merged (see `RecentsRules::keepIdentity`).
template<typename T>
concept CoordinateRecent = std::copyable<T> && std::equality_comparable<typename T::ID> && requires(T entry,
                                                                                                    const T& other)
{
    {
        std::as_const(entry).id
        } -> std::convertible_to<typename T::ID>;
    {
        std::as_const(entry).name
        } -> std::convertible_to<QString>;
    entry.name = QString();
    {
        std::as_const(entry).latitude
        } -> std::convertible_to<double>;
    {
        std::as_const(entry).longitude
        } -> std::convertible_to<double>;
    {
        other.isSameSpot(other)
        } -> std::convertible_to<bool>;
    {
        other.withCoordinates(other)
        } -> std::convertible_to<T>;
};
