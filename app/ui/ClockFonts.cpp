/*
 * Builds the clock's fonts from one shared base font. The first request picks the base and keeps
 * it for the life of the process; each font is a copy with its pixel size converted to points and
 * its weight set.
 */
#include "ClockFonts.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

const QString preferredFamily = QStringLiteral("JetBrains Mono");

// Decided once: the fonts must not change under a running clock.
const QFont& baseFont()
{
    static const QFont font = [] {
        QFont preferred(preferredFamily);
        // fixedPitch() is unreliable for substituted families; the resolved family tells the truth.
        if (QFontInfo(preferred).family() == preferredFamily)
            return preferred;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }();
    return font;
}

} // namespace

namespace ClockFonts {

double pointsFromPixels(double pixels)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // A point is 1/72 inch, so 32 pixels at 96 dpi become 24 points. With no screen, or a reported
    // dpi of zero, 96 stands in.
    return pixels * 72.0 / (dpi > 0 ? dpi : 96.0);
}

QFont monospaced(double pixelSize, QFont::Weight weight)
{
    QFont font = baseFont();
    font.setPointSizeF(pointsFromPixels(pixelSize));
    font.setWeight(weight);
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont readout(double scale)
{
    return monospaced(readoutSize * scale, QFont::Light);
}

QFont label(double scale)
{
    QFont font = monospaced(labelSize * scale, QFont::DemiBold);
    // The spacing is scaled along with the size, so labels keep their proportions.
    font.setLetterSpacing(QFont::AbsoluteSpacing, labelLetterSpacing * scale);
    return font;
}

QFont dateStamp(double pixelSize)
{
    return monospaced(pixelSize, QFont::DemiBold);
}

} // namespace ClockFonts
