/*
 * Builds the readout fonts from one monospaced style; size and letter spacing grow by the same
 * scale, so label widths keep their proportion.
 */
#include "clockwindow/ClockFonts.h"

#include "widgets/TextStyles.h"

namespace ClockFonts {

QFont readout(double scale)
{
    return TextStyles::monospaced(readoutSize * scale, QFont::Light);
}

QFont label(double scale)
{
    QFont font = TextStyles::monospaced(labelSize * scale, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, labelLetterSpacing * scale);
    return font;
}

QFont dateStamp(double pixelSize)
{
    return TextStyles::monospaced(pixelSize, QFont::DemiBold);
}

} // namespace ClockFonts
