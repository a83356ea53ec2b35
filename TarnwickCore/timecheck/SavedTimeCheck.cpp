/*
 * Turns a finished clock check into a record that survives as JSON, and back into a state. The
 * record carries readings of two clocks, and comparing how far each has advanced since tells
 * whether the result still holds. Rebuilding the state does not test this, so a caller has to ask
 * isTrusted itself.
 */
#include "timecheck/SavedTimeCheck.h"

#include "platform/ClockReading.h"
#include "platform/WallClock.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <cmath>

namespace {

// Both clocks may drift apart by this much, plus the drift rate over the time since the save.
constexpr double trustedDifference = 0.05;   // s
constexpr double trustedDriftRate = 0.00005; // s per s

// Writing and reading share these names; after a rename, records already stored would read as
// nothing saved.
const QString offsetKey = QStringLiteral("offset");
const QString roundTripKey = QStringLiteral("roundTrip");
const QString serverKey = QStringLiteral("server");
const QString correctedKey = QStringLiteral("corrected");
const QString checkedAtKey = QStringLiteral("checkedAt");
const QString wallAtSaveKey = QStringLiteral("wallAtSave");
const QString sinceBootAtSaveKey = QStringLiteral("sinceBootAtSave");

} // namespace

std::optional<SavedTimeCheck> SavedTimeCheck::of(const TimeCheckState& state, double wallAtSave, double sinceBootAtSave)
{
    const TimeSample* sample = state.sample();
    if (!sample)
        return std::nullopt;
    // The values follow the declaration order of the fields. A state that has a sample but is not
    // Corrected is recorded as verified.
    return SavedTimeCheck{sample->offset,     sample->roundTrip, sample->server, state.is<TimeCheckState::Corrected>(),
                          *state.checkedAt(), wallAtSave,        sinceBootAtSave};
}

TimeCheckState SavedTimeCheck::state() const
{
    TimeSample sample{offset, roundTrip, server};
    return corrected ? TimeCheckState::corrected(std::move(sample), checkedAt)
                     : TimeCheckState::verified(std::move(sample), checkedAt);
}

bool SavedTimeCheck::isTrusted(const TimeCheckClocks& clocks) const
{
    const double wallElapsed = clocks.wall() - wallAtSave;
    const double bootElapsed = clocks.sinceBoot() - sinceBootAtSave;
    // A since-boot clock behind its saved reading means a reboot. After a reboot with a longer
    // uptime, the wall clock has advanced further than the difference shows, which the second test
    // catches. With 1000 s elapsed the tolerance is 0.05 + 0.05 = 0.1 s, so a wall advance of
    // 1000.08 s passes and 1000.2 s fails.
    return bootElapsed >= 0
        && std::fabs(wallElapsed - bootElapsed) <= trustedDifference + trustedDriftRate * bootElapsed;
}

std::optional<QByteArray> SavedTimeCheck::toJSON() const
{
    // Qt would write a non-finite number as null, which fromJSON then refuses.
    for (const double number : {offset, roundTrip, checkedAt, wallAtSave, sinceBootAtSave}) {
        if (!std::isfinite(number))
            return std::nullopt;
    }
    // Only the two wall-clock instants and checkedAt are shifted: 978307260 is stored as 60. The
    // since-boot reading has no calendar epoch and stays as it is.
    const QJsonObject object{
        {offsetKey, offset},
        {roundTripKey, roundTrip},
        {serverKey, server},
        {correctedKey, corrected},
        {checkedAtKey, checkedAt - storedEpochOffset},
        {wallAtSaveKey, wallAtSave - storedEpochOffset},
        {sinceBootAtSaveKey, sinceBootAtSave},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<SavedTimeCheck> SavedTimeCheck::fromJSON(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    for (const QString& key : {offsetKey, roundTripKey, checkedAtKey, wallAtSaveKey, sinceBootAtSaveKey}) {
        if (!object.value(key).isDouble())
            return std::nullopt;
    }
    if (!object.value(serverKey).isString() || !object.value(correctedKey).isBool())
        return std::nullopt;
    return SavedTimeCheck{
        object.value(offsetKey).toDouble(),
        object.value(roundTripKey).toDouble(),
        object.value(serverKey).toString(),
        object.value(correctedKey).toBool(),
        object.value(checkedAtKey).toDouble() + storedEpochOffset,
        object.value(wallAtSaveKey).toDouble() + storedEpochOffset,
        object.value(sinceBootAtSaveKey).toDouble(),
    };
}

TimeCheckClocks TimeCheckClocks::system()
{
    return {WallClock::now, ClockReading::sinceBoot};
}
