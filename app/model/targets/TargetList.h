// The user's targets, kept in the preferences under a key of their own and shared by every
// window. Stored as UTF-8 JSON: {"version": 1, "targets": [...]}, each target {"name": text} plus
// either {"body": "sun" | "moon" | "mercury" | ... | "neptune"} or {"rightAscensionDegrees",
// "declinationDegrees"} (ICRS, J2000) with optional "properMotionRaMasPerYear" (times
// cos declination), "properMotionDecMasPerYear" and "parallaxMas". A later version, or a value
// that does not read, is kept aside before the list is next saved, never overwritten.
#pragma once

#include "targets/Sky.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class Preferences;

struct NamedTarget {
    QString name;
    Sky::Target target;

    friend bool operator==(const NamedTarget&, const NamedTarget&) = default;
};

class TargetList {
public:
    static inline const QString defaultKey = QStringLiteral("targets");
    static constexpr int formatVersion = 1;

    // `preferences` must outlive the list.
    explicit TargetList(Preferences& preferences, QString key = defaultKey);

    // The stored list; empty when none is stored or it does not read.
    QList<NamedTarget> load() const;
    // Replaces the stored list; nothing is written for a list that cannot be encoded (a
    // coordinate that is not finite or out of range, an empty name).
    bool save(const QList<NamedTarget>& list) const;

    Preferences& preferences() const { return *m_preferences; }
    const QString& key() const { return m_key; }

    static std::optional<QByteArray> encode(const QList<NamedTarget>& list);
    static std::optional<QList<NamedTarget>> decode(const QByteArray& data);

private:
    Preferences* m_preferences;
    QString m_key;
};
