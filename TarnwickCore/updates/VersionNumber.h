// An application's version: the marketing version ("1.4.2") and the build number, their order,
// and the running application's own.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

// Equal only when both the text and the build are: 1.0 and 1.0.0 of one build are not equal,
// though neither is newer than the other.
struct VersionNumber {
    QString version;
    qint64 build = 0;

    // The version's dotted numbers; none when a piece is empty, is not a whole number (an optional
    // sign, then ASCII digits, fitting 64 bits) or is negative. "+1.2" reads as 1, 2.
    static std::optional<QList<qint64>> components(const QString& version);

    // "1.4.2 (37)".
    QString display() const;

    // Compares the numbers piece by piece (a missing piece counts as 0), then the builds; false
    // when either version has no components.
    bool isNewer(const VersionNumber& other) const;

    // From the application's version and build texts: none unless the build reads as a whole
    // number and the version has components.
    static std::optional<VersionNumber> fromTexts(const QString& version, const QString& build);
    // The running application's, from the version and build the application object names.
    static std::optional<VersionNumber> installed();

    bool operator==(const VersionNumber&) const = default;
};
