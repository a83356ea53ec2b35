/*
 * Turns a content value into menu actions and can tie that to a menu's opening. The attached
 * handler first clears the menu, since filling only appends, then fills it from a new value.
 */
#include "recents/RecentsMenuContent.h"

#include "strings/UIStrings.h"
#include "widgets/Symbols.h"

#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QMenu>

#include <utility>

void RecentsMenuContent::fill(QMenu* menu) const
{
    if (items.isEmpty()) {
        QAction* none = menu->addAction(UIStrings::text(QStringLiteral("recents.none"), locale));
        none->setEnabled(false);
    }
    // A long name is cut at a width a menu can take (the whole name in the item's tooltip); an
    // ampersand is the name's own, not a mnemonic.
    const QFontMetrics metrics(menu->font());
    // With an average width of 7 pixels the limit is 7 * 40 = 280 pixels, so a name in narrow
    // letters may keep more than 40 characters.
    const int widest = metrics.averageCharWidth() * longestMenuTitle;
    for (const RecentsMenuItem& item : items) {
        const QString shown = metrics.elidedText(item.title, Qt::ElideRight, widest);
        QAction* action = menu->addAction(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Tested before ampersands are doubled, so "A & B" alone needs no tooltip.
        if (shown != item.title) {
            action->setToolTip(item.title);
            menu->setToolTipsVisible(true);
        }
        if (item.isInUse)
            action->setIcon(Symbols::icon(QStringLiteral("checkmark")));
        // Each callback is copied, as the content may be a temporary that dies before the user
        // chooses.
        QObject::connect(action, &QAction::triggered, menu, [run = item.action] {
            if (run)
                run();
        });
    }
    menu->addSeparator();
    QAction* manageAction = menu->addAction(UIStrings::text(QStringLiteral("recents.manage"), locale));
    QObject::connect(manageAction, &QAction::triggered, menu, [run = manage] {
        if (run)
            run();
    });
    if (extra)
        extra(menu);
}

void RecentsMenuContent::attach(QMenu* menu, std::function<RecentsMenuContent()> provider)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, provider = std::move(provider)] {
        menu->clear();
        if (provider)
            provider().fill(menu);
    });
}
