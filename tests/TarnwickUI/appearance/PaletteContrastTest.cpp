// Every text colour the views draw against the background they draw it on, measured as WCAG's
// contrast ratio in each look.
#include "ContrastRatio.h"
#include "appearance/AppearancePalettes.h"
#include "appearance/NamedColors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TestSupport::contrast;
// The shared minimum for text, the same one AppearanceFollowerTest holds the system look to.
constexpr double textMinimum = TestSupport::textContrastMinimum;

using Pick = std::function<QColor(const QPalette&)>;

// Wraps a palette role as a function, so that roles and the NamedColors functions fit the same
// table.
Pick role(QPalette::ColorRole r)
{
    return [r](const QPalette& p) { return p.color(r); };
}

} // namespace

TEST(PaletteContrast, everyTextTheViewsDrawReadsAtLeastFourAndAHalfToOneInEveryLook)
{
    // Both colours are functions of the palette, not fixed values, so one row serves every look.
    struct Pair {
        const char* what;
        Pick text, background;
    };
    // One row for each combination of text and background; 16 rows in three looks make 48 checks.
    // A new text colour in the views is covered only once it has a row here.
    const Pair pairs[] = {
        {"text on a window", role(QPalette::WindowText), role(QPalette::Window)},
        {"text in a field", role(QPalette::Text), role(QPalette::Base)},
        {"a button's label", role(QPalette::ButtonText), role(QPalette::Button)},
        {"a tooltip", role(QPalette::ToolTipText), role(QPalette::ToolTipBase)},
        {"a selected item", role(QPalette::HighlightedText), role(QPalette::Highlight)},
        {"a link on a window", role(QPalette::Link), role(QPalette::Window)},
        {"a link in a text box", role(QPalette::Link), role(QPalette::Base)},
        {"a visited link", role(QPalette::LinkVisited), role(QPalette::Window)},
        // Secondary labels (captions, the popover's detail and legend) and placeholders.
        {"a secondary label", role(QPalette::PlaceholderText), role(QPalette::Window)},
        {"a placeholder in a field", role(QPalette::PlaceholderText), role(QPalette::Base)},
        {"the readouts' digits", NamedColors::primaryText, NamedColors::appBackground},
        {"the readouts' labels and date stamps", NamedColors::secondaryText, NamedColors::appBackground},
        {"the splash screen's name", NamedColors::splashName, NamedColors::splashBackground},
        {"the splash screen's lines", NamedColors::secondaryText, NamedColors::splashBackground},
        {"a message about what was typed", NamedColors::systemRed, role(QPalette::Window)},
        {"a message about a lookup", NamedColors::systemOrange, role(QPalette::Window)},
    };
    const std::pair<const char*, QPalette> looks[] = {
        {"light", AppearancePalettes::light()},
        {"dark", AppearancePalettes::dark()},
        {"night vision", AppearancePalettes::nightVision()},
    };
    // A focus mark is not text: WCAG asks 3:1 of it against what it is drawn on.
    constexpr double markMinimum = 3;
    for (const auto& [look, palette] : looks) {
        // Measured outside the table because the lower minimum applies, once per look on each of
        // the two backgrounds.
        EXPECT_GE(contrast(NamedColors::focusMark(palette), NamedColors::appBackground(palette)), markMinimum) << look;
        EXPECT_GE(contrast(NamedColors::focusMark(palette), palette.color(QPalette::Window)), markMinimum) << look;
        for (const Pair& pair : pairs) {
            // May be translucent, as secondary text can be, so the failure message prints it with
            // its alpha.
            const QColor text = pair.text(palette);
            const QColor background = pair.background(palette);
            // An expectation and not an assertion, so one run lists every pair that falls short,
            // with its look and both colours.
            EXPECT_GE(contrast(text, background), textMinimum)
                << look << ": " << pair.what << ", " << text.name(QColor::HexArgb).toStdString() << " on "
                << background.name().toStdString();
        }
    }
}
