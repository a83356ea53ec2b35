// The application's help: its toolbar help and privacy summary windows (one of each, raised when
// opened again) and the Help menu's items that open them, the web pages and the update check.
#pragma once

#include "help/PrivacyPolicyWindow.h"
#include "help/ToolbarHelpWindow.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QMenu;
class QWidget;

class HelpScene : public QObject {
    Q_OBJECT

public:
    explicit HelpScene(QObject* parent = nullptr);
    ~HelpScene() override;

    // Adds the Help menu's items to `menu`.
    void fill(QMenu* menu);

    // Show the window, building it the first time, and bring it forward.
    void openToolbarHelp();
    void openPrivacyPolicy();

    ToolbarHelpWindow* toolbarHelp() const { return m_toolbarHelp; }
    PrivacyPolicyWindow* privacyPolicy() const { return m_privacyPolicy; }

Q_SIGNALS:
    // A window was made, before it first shows (the application gives it its commands).
    void windowBuilt(QWidget* window);

private:
    QPointer<ToolbarHelpWindow> m_toolbarHelp;
    QPointer<PrivacyPolicyWindow> m_privacyPolicy;
};
