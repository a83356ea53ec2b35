// Why stored JSON could not be read back as a value: the kind of mismatch and a description for
// logs and tests.
#pragma once

#include <QtCore/QString>

struct DecodingError {
    enum class Kind {
        dataCorrupted, // not JSON, or not the JSON value expected at the top
        typeMismatch,  // a value of the wrong type or shape
        keyNotFound,   // a required member is missing
        valueInvalid,  // the member is there but its content cannot be read
    };
    Kind kind = Kind::dataCorrupted;
    QString description;

    bool operator==(const DecodingError&) const = default;
};
