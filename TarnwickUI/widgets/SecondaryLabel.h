// A line of text in the secondary (dimmer) text colour, in a given font; it follows palette
// changes, so it stays readable in the light and the dark appearance.
#pragma once

#include <QtWidgets/QLabel>

class SecondaryLabel : public QLabel {
    Q_OBJECT

public:
    SecondaryLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);
};
