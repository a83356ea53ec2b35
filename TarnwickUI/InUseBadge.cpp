/*
 * A secondary label in the caption font, its text looked up once at construction.
 */
#include "InUseBadge.h"

#include "TextStyles.h"
#include "UIStrings.h"

InUseBadge::InUseBadge(const std::optional<QLocale>& locale, QWidget* parent)
    : SecondaryLabel(UIStrings::text(QStringLiteral("default.inUse"), locale),
                     TextStyles::font(TextStyles::Style::caption), parent)
{
}
