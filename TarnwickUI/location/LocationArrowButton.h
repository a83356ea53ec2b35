// The toolbar's use-device-location button: a filled arrow while the device's location is in use,
// an outlined one otherwise. Its tooltip is the help text, or the title when no help is given.
// It reports through QAbstractButton::clicked.
#pragma once

#include <QtWidgets/QToolButton>

#include <optional>

class LocationArrowButton : public QToolButton {
    Q_OBJECT

public:
    LocationArrowButton(const QString& title, const std::optional<QString>& help, bool isActive, bool isDisabled,
                        QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
};
