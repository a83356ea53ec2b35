/*
 * Holds three fixed looks as colour tables and repairs the faint secondary text of a fourth, the
 * desktop's own. Each fixed look fills the same struct, and one helper turns that into a QPalette,
 * so a role added there has to be given a colour in all three tables. The repair takes a finished
 * palette instead and changes at most one role, measuring contrast against both the window and the
 * field background.
 */
#include "appearance/AppearancePalettes.h"

#include "appearance/ContrastRatio.h"

namespace {

// Filled by designated initialisers, which must keep this order. A field left out becomes 0
// without an error and shows as opaque black, because QColor::fromRgb ignores the alpha.
struct Colors {
    QRgb window, windowText, base, alternateBase, text, button, buttonText, highlight, highlightedText, link,
        linkVisited, toolTipBase, toolTipText, placeholder, brightText, disabledText, light, midlight, mid, dark,
        shadow;
};

QPalette palette(const Colors& c)
{
    // Setting a role without naming a group sets it for the active, inactive and disabled groups
    // alike.
    QPalette p;
    p.setColor(QPalette::Window, QColor::fromRgb(c.window));
    p.setColor(QPalette::WindowText, QColor::fromRgb(c.windowText));
    p.setColor(QPalette::Base, QColor::fromRgb(c.base));
    p.setColor(QPalette::AlternateBase, QColor::fromRgb(c.alternateBase));
    p.setColor(QPalette::Text, QColor::fromRgb(c.text));
    p.setColor(QPalette::Button, QColor::fromRgb(c.button));
    p.setColor(QPalette::ButtonText, QColor::fromRgb(c.buttonText));
    p.setColor(QPalette::Highlight, QColor::fromRgb(c.highlight));
    p.setColor(QPalette::HighlightedText, QColor::fromRgb(c.highlightedText));
    p.setColor(QPalette::Link, QColor::fromRgb(c.link));
    p.setColor(QPalette::LinkVisited, QColor::fromRgb(c.linkVisited));
    p.setColor(QPalette::ToolTipBase, QColor::fromRgb(c.toolTipBase));
    p.setColor(QPalette::ToolTipText, QColor::fromRgb(c.toolTipText));
    p.setColor(QPalette::PlaceholderText, QColor::fromRgb(c.placeholder));
    p.setColor(QPalette::BrightText, QColor::fromRgb(c.brightText));
    p.setColor(QPalette::Light, QColor::fromRgb(c.light));
    p.setColor(QPalette::Midlight, QColor::fromRgb(c.midlight));
    p.setColor(QPalette::Mid, QColor::fromRgb(c.mid));
    p.setColor(QPalette::Dark, QColor::fromRgb(c.dark));
    p.setColor(QPalette::Shadow, QColor::fromRgb(c.shadow));
    // Must follow the general colours above, which would otherwise overwrite these disabled ones.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor::fromRgb(c.disabledText));
    // Selected text in a disabled widget is drawn in this role, so it needs the dimmed colour as
    // well.
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor::fromRgb(c.disabledText));
    return p;
}

} // namespace

namespace AppearancePalettes {

// Fields are lighter than the window here. The placeholder grey is close to the limit for readable
// text: about 4.6:1 on the window and 5.3:1 in a field, so a darker window or a lighter grey would
// soon drop it below 4.5:1.
QPalette light()
{
    return palette({
        .window = qRgb(0xEF, 0xEF, 0xEF),
        .windowText = qRgb(0x1C, 0x1C, 0x1E),
        .base = qRgb(0xFF, 0xFF, 0xFF),
        .alternateBase = qRgb(0xF5, 0xF5, 0xF7),
        .text = qRgb(0x1C, 0x1C, 0x1E),
        .button = qRgb(0xE8, 0xE8, 0xEA),
        .buttonText = qRgb(0x1C, 0x1C, 0x1E),
        .highlight = qRgb(0x2A, 0x6B, 0xC4),
        .highlightedText = qRgb(0xFF, 0xFF, 0xFF),
        .link = qRgb(0x1F, 0x5F, 0xC0),
        .linkVisited = qRgb(0x6A, 0x3F, 0xB5),
        .toolTipBase = qRgb(0xFF, 0xFF, 0xF0),
        .toolTipText = qRgb(0x1C, 0x1C, 0x1E),
        .placeholder = qRgb(0x6B, 0x6B, 0x70),
        .brightText = qRgb(0xFF, 0xFF, 0xFF),
        .disabledText = qRgb(0xA0, 0xA0, 0xA5),
        .light = qRgb(0xFF, 0xFF, 0xFF),
        .midlight = qRgb(0xF2, 0xF2, 0xF2),
        .mid = qRgb(0xB8, 0xB8, 0xBC),
        .dark = qRgb(0x9A, 0x9A, 0x9E),
        .shadow = qRgb(0x50, 0x50, 0x54),
    });
}

// Fields are darker than the window, yet the bevel roles still run from lightest to darkest as in
// the light look: light, midlight, button, mid, dark, shadow. The placeholder reads at about 4.9:1
// on the window and 5.5:1 in a field.
QPalette dark()
{
    return palette({
        .window = qRgb(0x1E, 0x22, 0x28),
        .windowText = qRgb(0xE6, 0xE7, 0xEA),
        .base = qRgb(0x15, 0x18, 0x1D),
        .alternateBase = qRgb(0x22, 0x26, 0x2C),
        .text = qRgb(0xE6, 0xE7, 0xEA),
        .button = qRgb(0x2A, 0x2F, 0x36),
        .buttonText = qRgb(0xE6, 0xE7, 0xEA),
        .highlight = qRgb(0x2E, 0x6A, 0xC6),
        .highlightedText = qRgb(0xFF, 0xFF, 0xFF),
        .link = qRgb(0x6C, 0xA8, 0xFF),
        .linkVisited = qRgb(0xA8, 0x8B, 0xF0),
        .toolTipBase = qRgb(0x2A, 0x2F, 0x36),
        .toolTipText = qRgb(0xE6, 0xE7, 0xEA),
        .placeholder = qRgb(0x8A, 0x8F, 0x98),
        .brightText = qRgb(0xFF, 0x6B, 0x6B),
        .disabledText = qRgb(0x6B, 0x70, 0x78),
        .light = qRgb(0x3A, 0x40, 0x48),
        .midlight = qRgb(0x30, 0x35, 0x3C),
        .mid = qRgb(0x24, 0x28, 0x2E),
        .dark = qRgb(0x12, 0x14, 0x18),
        .shadow = qRgb(0x00, 0x00, 0x00),
    });
}

// Selected text has the same colour as ordinary text, so a selection shows by its background
// alone, 30 03 00 against 22 02 00 in a field. A brighter highlight would stand out more but cost
// the text contrast.
QPalette nightVision()
{
    return palette({
        .window = qRgb(0x00, 0x00, 0x00),
        .windowText = qRgb(0xFF, 0x30, 0x14),
        .base = qRgb(0x22, 0x02, 0x00),
        .alternateBase = qRgb(0x2A, 0x03, 0x00),
        .text = qRgb(0xFF, 0x30, 0x14),
        .button = qRgb(0x22, 0x02, 0x00),
        .buttonText = qRgb(0xFF, 0x30, 0x14),
        .highlight = qRgb(0x30, 0x03, 0x00),
        .highlightedText = qRgb(0xFF, 0x30, 0x14),
        .link = qRgb(0xFF, 0x1E, 0x0C),
        .linkVisited = qRgb(0xF0, 0x1A, 0x0A),
        .toolTipBase = qRgb(0x1A, 0x02, 0x00),
        .toolTipText = qRgb(0xFF, 0x30, 0x14),
        .placeholder = qRgb(0xF0, 0x28, 0x12),
        .brightText = qRgb(0xFF, 0x30, 0x14),
        .disabledText = qRgb(0x5C, 0x08, 0x02),
        .light = qRgb(0x40, 0x04, 0x00),
        .midlight = qRgb(0x2C, 0x03, 0x00),
        .mid = qRgb(0x30, 0x04, 0x00),
        .dark = qRgb(0x10, 0x00, 0x00),
        .shadow = qRgb(0x00, 0x00, 0x00),
    });
}

// Works on its own copy, so the caller's palette is untouched. The colours are read from the
// palette's current group, while the replacement is written to all groups.
QPalette readable(QPalette platform)
{
    const QColor window = platform.color(QPalette::Window);
    const QColor base = platform.color(QPalette::Base);
    // Both backgrounds must pass, since the one role serves for secondary text in windows and in
    // fields. A translucent colour is judged as it looks once blended over each.
    const auto reads = [&](const QColor& color) {
        return ContrastRatio::contrast(color, window) >= ContrastRatio::textMinimum
            && ContrastRatio::contrast(color, base) >= ContrastRatio::textMinimum;
    };
    QColor secondary = platform.color(QPalette::PlaceholderText);
    // A palette that already reads well is returned exactly as it came.
    if (reads(secondary))
        return platform;
    // The window's text, as faint as it may be and still read; the text itself if nothing fainter does.
    secondary = platform.color(QPalette::WindowText);
    // Tries strengths from 5% to 95% in steps of 5%. Black text on a white window and white fields
    // gives about 4.0:1 at step 10 (0.5), which fails, and about 4.8:1 at step 11 (0.55), which is
    // taken.
    constexpr int steps = 20;
    for (int step = 1; step < steps; ++step) {
        // Each try starts from the full text colour, which stays in `secondary` as the fallback
        // until one passes.
        QColor faint = secondary;
        faint.setAlphaF(float(step) / steps);
        if (reads(faint)) {
            secondary = faint;
            break;
        }
    }
    platform.setColor(QPalette::PlaceholderText, secondary);
    return platform;
}

} // namespace AppearancePalettes
