/*
 * Coordinates get a fixed-pitch font of size 11; any other style gets the caption font.
 */
#include "recents/RecentsSubtitleStyle.h"

#include "widgets/TextStyles.h"

QFont subtitleFont(RecentsSubtitleStyle style)
{
    if (style == RecentsSubtitleStyle::coordinates)
        return TextStyles::monospaced(11);
    return TextStyles::font(TextStyles::Style::caption);
}
