#include "widgets/SecondaryLabel.h"

SecondaryLabel::SecondaryLabel(const QString& text, const QFont& font, QWidget* parent) : QLabel(text, parent)
{
    setFont(font);
    // The placeholder role is the palette's dimmed text colour in both appearances.
    setForegroundRole(QPalette::PlaceholderText);
}
