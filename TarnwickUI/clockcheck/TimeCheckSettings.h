// The library's clock-check section for a sibling application's settings form: the switch, its
// caption, a check box per time server and the servers' caption, bound to the preferences.
#pragma once

#include "timecheck/TimeCheckWording.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class Preferences;
class QCheckBox;

// Content without a frame of its own, for the host's form. Each box writes its preference when the
// user ticks it and follows the store when anything else changes it. A server's box is disabled
// while the check is off, and while it is the only one ticked, so at least one server stays chosen.
class TimeCheckSettings : public QWidget {
    Q_OBJECT

public:
    // `enabledKey` / `enabledDefault`: the host's switch, as its TimeCheckController has them.
    // `preferences` (outlives the section) null: the process-wide store.
    TimeCheckSettings(QString enabledKey, bool enabledDefault, const std::optional<QLocale>& locale = std::nullopt,
                      Preferences* preferences = nullptr, QWidget* parent = nullptr);

    QCheckBox& toggle() const { return *m_toggle; }
    // The boxes of TimeCheck's servers, in their order.
    const QList<QCheckBox*>& serverBoxes() const { return m_servers; }

private:
    void refresh();

    Preferences& m_preferences;
    QString m_enabledKey;
    bool m_enabledDefault;
    TimeCheckWording m_wording;
    QCheckBox* m_toggle;
    QList<QCheckBox*> m_servers;
};
