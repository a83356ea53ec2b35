// The settings window's content: mean or apparent sidereal time, the clock check and its servers,
// and whether digits roll. Every control writes its preference at once and follows it as it
// changes, whoever changed it; only rolling digits against the desktop's reduce motion asks first.
#pragma once

#include "readouts/DigitRoll.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

class Popover;
class Preferences;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QStackedWidget;
class QToolButton;
class ReduceMotion;
class SiderealTimeInfoView;

// The server check boxes and the own server's field are disabled while the check is off, and the
// only chosen server's box is disabled so that one always stays chosen (unless an own server is
// set: it may be asked alone); "Respect Reduce Motion" is disabled while digits do not animate.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    // `preferences` and `reduceMotion` (may be null: the desktop never asks for reduced motion)
    // must outlive the view.
    SettingsView(Preferences& preferences, ReduceMotion* reduceMotion, QWidget* parent = nullptr);

    QCheckBox* apparentSiderealTime() const { return m_apparent; }
    QCheckBox* checkTimeServer() const { return m_check; }
    // In the order of TimeCheck::servers.
    QList<QCheckBox*> servers() const { return m_servers; }
    // The own time server's address; stored when the user finishes typing it, if it is one.
    QLineEdit* ownServer() const { return m_ownServer; }
    // Why the typed own server was not stored; none while there is no such reason.
    std::optional<QString> ownServerProblem() const;
    QCheckBox* animateDigits() const { return m_animate; }
    QCheckBox* respectReduceMotion() const { return m_respect; }
    QToolButton* siderealInfoButton() const { return m_info; }
    // The explanation while its popover is open, else null.
    SiderealTimeInfoView* siderealInfo() const;

    // The digit-roll switches waiting for confirmation, and the question asking for it; none while
    // nothing waits.
    std::optional<DigitRoll::Switches> unconfirmedRoll() const { return m_unconfirmedRoll; }
    QMessageBox* rollConfirmation() const;

    // The section headers in order (for assistive technology and tests).
    QStringList sectionTitles() const;

private:
    void sync();
    void storeOwnServer();
    void proposeRoll(const DigitRoll::Switches& proposed);
    void askToRoll(const DigitRoll::Switches& proposed);
    void showSiderealInfo();

    Preferences& m_preferences;
    ReduceMotion* m_reduceMotion;
    QCheckBox* m_apparent;
    QToolButton* m_info;
    QCheckBox* m_check;
    QList<QCheckBox*> m_servers;
    QLineEdit* m_ownServer;
    QStackedWidget* m_ownServerNote;
    QLabel* m_ownServerProblem;
    QCheckBox* m_animate;
    QCheckBox* m_respect;
    QStringList m_sectionTitles;
    std::optional<DigitRoll::Switches> m_unconfirmedRoll;
    QPointer<QMessageBox> m_confirmation;
    QPointer<Popover> m_infoPopover;
};
