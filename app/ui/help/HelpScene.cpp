/*
 * Fills the Help menu and owns the two windows it opens. Each window is built on its first
 * request, announced once through windowBuilt, and reused by later requests, which only bring it
 * forward.
 */
#include "help/HelpScene.h"

#include "help/PrivacyPolicyWindow.h"
#include "help/TarnwickHelpCommand.h"
#include "help/ToolbarHelpWindow.h"
#include "windows/WindowChrome.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace {

const QString appName = QStringLiteral("Velmora");

// The clock window's four toolbar controls, in their order, and what its status dot means.
ToolbarHelpWindow* buildToolbarHelp()
{
    const QList<ToolbarHelpItem> items{
        ToolbarHelpItem::locationArrow(HelpScene::tr("Use Device Location")),
        ToolbarHelpItem::locationPin(HelpScene::tr("Add Location")),
        ToolbarHelpItem::recents(),
        ToolbarHelpItem::appearance(),
    };
    const QList<ToolbarHelpNote> notes{{
        HelpScene::tr("Clock check"),
        HelpScene::tr("The dot beside Local Time shows whether your device's clock agrees with internet time "
                      "servers. Click it to see the result or check again. If the clock was off, it also tells you "
                      "how to have your device set it automatically. The app corrects the times it shows, but never "
                      "changes your device's clock."),
    }};
    return new ToolbarHelpWindow(appName, items, notes);
}

} // namespace

HelpScene::HelpScene(QObject* parent) : QObject(parent) {}

HelpScene::~HelpScene()
{
    // Both windows are made without a parent, so they are deleted here. One that was never opened
    // is null, and deleting it does nothing.
    delete m_toolbarHelp;
    delete m_privacyPolicy;
}

void HelpScene::fill(QMenu* menu)
{
    TarnwickHelpCommand command;
    command.appName = appName;
    command.app = TarnwickSite::App::velmora;
    // The command object is gone when fill returns, but these callbacks capture the scene, so the
    // scene must still exist whenever a menu entry runs them.
    command.openToolbarHelp = [this] { openToolbarHelp(); };
    command.openPrivacyPolicy = [this] { openPrivacyPolicy(); };
    command.fill(menu);
}

void HelpScene::openToolbarHelp()
{
    if (!m_toolbarHelp) {
        m_toolbarHelp = buildToolbarHelp();
        // Sent before the window is first brought forward, so receivers can finish setting it up
        // while it is still unseen.
        Q_EMIT windowBuilt(m_toolbarHelp);
    }
    WindowChrome::bringForward(m_toolbarHelp);
}

void HelpScene::openPrivacyPolicy()
{
    if (!m_privacyPolicy) {
        m_privacyPolicy = new PrivacyPolicyWindow(TarnwickSite::App::velmora);
        Q_EMIT windowBuilt(m_privacyPolicy);
    }
    WindowChrome::bringForward(m_privacyPolicy);
}
