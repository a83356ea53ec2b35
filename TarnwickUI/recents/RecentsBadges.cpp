/*
 * Both badges are secondary labels in the caption font that differ only in their text, which is
 * looked up once at construction and stays in that locale.
 */
#include "recents/RecentsBadges.h"

#include "strings/UIStrings.h"
#include "widgets/TextStyles.h"

DefaultBadge::DefaultBadge(const std::optional<QLocale>& locale, QWidget* parent)
    : SecondaryLabel(UIStrings::text(QStringLiteral("default.badge"), locale),
                     TextStyles::font(TextStyles::Style::caption), parent)
{
}

InUseBadge::InUseBadge(const std::optional<QLocale>& locale, QWidget* parent)
    : SecondaryLabel(UIStrings::text(QStringLiteral("default.inUse"), locale),
                     TextStyles::font(TextStyles::Style::caption), parent)
{
}
