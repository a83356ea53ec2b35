// The toolbar's pin button (for entering a location). Its tooltip is the help text, or the title
// when no help is given. It reports through QAbstractButton::clicked.
#pragma once

#include <QtWidgets/QToolButton>

#include <optional>

class LocationPinButton : public QToolButton {
    Q_OBJECT

public:
    LocationPinButton(const QString& title, const std::optional<QString>& help, QWidget* parent = nullptr);
};
