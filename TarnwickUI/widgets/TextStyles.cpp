#include "widgets/TextStyles.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

constexpr qreal pointsPerInch = 72.0;
constexpr qreal fallbackDpi = 96.0;

QFont sized(QFont font, qreal pixels, QFont::Weight weight)
{
    font.setPointSizeF(TextStyles::pointSize(pixels, TextStyles::logicalDpi()));
    font.setWeight(weight);
    return font;
}

} // namespace

namespace TextStyles {

qreal pixelSize(Style style)
{
    switch (style) {
    case Style::body:
    case Style::headline:
        return 13;
    case Style::callout:
        return 12;
    case Style::caption:
        return 10;
    case Style::title2:
        return 17;
    }
    return 13;
}

QFont font(Style style)
{
    return system(pixelSize(style), style == Style::headline ? QFont::Bold : QFont::Normal);
}

QFont system(qreal pixels, QFont::Weight weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont), pixels, weight);
}

QFont monospaced(qreal pixels, QFont::Weight weight)
{
    QFont base = QFontDatabase::systemFont(QFontDatabase::FixedFont);
#ifndef Q_OS_MACOS
    // Font matching takes the first installed family of the list. Asking the database whether a
    // family is installed would make fontconfig resolve aliases for every family it knows.
    base.setFamilies({QStringLiteral("JetBrains Mono"), base.family()});
#endif
    base.setStyleHint(QFont::Monospace);
    // Digits, signs and capitals look the same unshaped; shaping would only bring JetBrains Mono's
    // programming ligatures ("->", "::") and cost HarfBuzz's tables of them (about 0.2 MiB a face)
    // and time at every layout.
    base.setStyleStrategy(QFont::PreferNoShaping);
    return sized(base, pixels, weight);
}

qreal pointSize(qreal pixels, qreal logicalDpi)
{
    return pixels * pointsPerInch / (logicalDpi > 0 ? logicalDpi : fallbackDpi);
}

qreal logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : fallbackDpi;
}

} // namespace TextStyles
