// The saved places ("savedLocations") and the default location ("defaultLocation") as stored JSON,
// which a hand edit or another version may have written. Whatever is stored, a value that reads
// is written back so that it reads the same again.

#include "FuzzSupport.h"

#include "locations/SavedLocationStore.h"
#include "recents/DefaultLocationStore.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QUuid>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray stored = Fuzz::bytes(data, size);

    if (const auto list = SavedLocationStore::decode(stored)) {
        const auto encoded = SavedLocationStore::encode(*list);
        Fuzz::require(encoded.has_value(), "saved places that were read can be written");
        const auto reread = SavedLocationStore::decode(*encoded);
        Fuzz::require(reread == list, "saved places read back as they were written");
        Fuzz::require(SavedLocationStore::encode(*reread) == encoded, "writing them again gives the same bytes");
    }

    using Store = DefaultLocationStore<QUuid>;
    if (const auto choice = Store::decode(stored)) {
        const auto json = choice->toJson();
        Fuzz::require(json.has_value(), "a default location that was read can be written");
        Fuzz::require(Store::decode(QJsonDocument(*json).toJson(QJsonDocument::Compact)) == choice,
                      "a default location reads back as it was written");
    }
    return 0;
}
