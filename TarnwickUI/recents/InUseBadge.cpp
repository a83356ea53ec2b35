/*
 * Passes the translated in-use text and the caption font to SecondaryLabel, so a new locale needs
 * a new badge.
 */
#include "recents/InUseBadge.h"

#include "strings/UIStrings.h"
#include "widgets/TextStyles.h"

InUseBadge::InUseBadge(const std::optional<QLocale>& locale, QWidget* parent)
    : SecondaryLabel(UIStrings::text(QStringLiteral("default.inUse"), locale),
                     TextStyles::font(TextStyles::Style::caption), parent)
{
}
