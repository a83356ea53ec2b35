/*
 * Fills a Help menu from the command's fields. Conditions are evaluated during the fill, and the
 * actions keep copies of what they need, so the command itself may be gone when one is chosen.
 */
#include "help/TarnwickHelpCommand.h"

#include "strings/UIStrings.h"
#include "updates/CheckForUpdates.h"

#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QMenu>

namespace {

// An empty callback leaves an item that is shown but does nothing.
QAction* item(QMenu* menu, const QString& title, std::function<void()> run)
{
    QAction* action = menu->addAction(title);
    QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] {
        if (run)
            run();
    });
    return action;
}

std::function<void()> opening(const QUrl& url)
{
    return [url] { QDesktopServices::openUrl(url); };
}

} // namespace

void TarnwickHelpCommand::fill(QMenu* menu) const
{
    const auto text = [this](const char* key) { return UIStrings::text(QString::fromLatin1(key), locale); };
    if (showsToolbarHelp) {
        QAction* help = item(menu, text("help.menuItem").arg(appName), openToolbarHelp);
        help->setShortcut(QKeySequence::HelpContents);
        // Without this role, Qt on macOS may move an item to the application menu because of words
        // in its title.
        help->setMenuRole(QAction::NoRole);
        menu->addSeparator();
    }
    item(menu, text("help.homepage").arg(appName), opening(TarnwickSite::homepage(app)));
    item(menu, text("help.group"), opening(TarnwickSite::group()));
    if (showsPrivacyPolicy)
        item(menu, text("help.privacy"), openPrivacyPolicy);
    // The receipt function is called without a test for emptiness, so unlike the two window
    // callbacks it must hold a target.
    if (DistributionChannel::allowsUpdateChecks(allowsUpdateChecks, hasAppStoreReceipt(), updateChecksBuiltIn)) {
        menu->addSeparator();
        QAction* check = item(menu, text("update.menu"), [appName = appName, app = app, locale = locale] {
            CheckForUpdates::run(appName, app, locale);
        });
        // It stays in the Help menu on macOS too, whatever its title.
        check->setMenuRole(QAction::NoRole);
    }
}
