#include "recents/InUseBadge.h"

#include "widgets/TextStyles.h"
#include "strings/UIStrings.h"

InUseBadge::InUseBadge(const std::optional<QLocale>& locale, QWidget* parent)
    : SecondaryLabel(UIStrings::text(QStringLiteral("default.inUse"), locale),
                     TextStyles::font(TextStyles::Style::caption), parent)
{
}
