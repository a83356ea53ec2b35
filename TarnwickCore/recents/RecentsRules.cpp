#include "recents/RecentsRules.h"

namespace RecentsRules {

QString nameKey(const QString& name)
{
    // QString::toLower applies the full, locale-independent mapping (U+0130 becomes "i" + U+0307).
    return name.trimmed().toLower();
}

QString firstFreeName(const QString& base, const QSet<QString>& takenKeys)
{
    if (!takenKeys.contains(nameKey(base)))
        return base;
    // At most as many tries as there are taken names.
    for (qsizetype n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('-') + QString::number(n);
        if (!takenKeys.contains(nameKey(candidate)))
            return candidate;
    }
}

} // namespace RecentsRules
