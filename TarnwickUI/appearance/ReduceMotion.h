// Whether the desktop asks applications to keep motion to a minimum (animations switched off).
// An interface, so views can be tested with a scripted value.
#pragma once

#include <QtCore/QObject>

class ReduceMotion : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // True while the desktop asks for reduced motion; false where that is unknown.
    virtual bool isOn() const = 0;

Q_SIGNALS:
    // Emitted when isOn() changes.
    void changed(bool on);
};
