// The toolbar's recents pull-down: a button labelled "Recents" with its symbol, whose menu is the
// recents menu content, rebuilt from the owner's provider on every opening.
#pragma once

#include "recents/RecentsMenuContent.h"

#include "widgets/MenuToolButton.h"

class RecentsMenu : public MenuToolButton {
    Q_OBJECT

public:
    // `content` gives the items, manage action and extras at the moment the menu opens; its
    // locale is ignored in favour of `locale`. `help` is the tooltip, already in the user's language.
    RecentsMenu(std::function<RecentsMenuContent()> content, const QString& help,
                const std::optional<QLocale>& locale = std::nullopt, QWidget* parent = nullptr);

    // Hides the drop-down arrow a tool button with a menu normally draws, where the platform's
    // own buttons have none (macOS 26 and later); elsewhere the arrow stays, and the style sheet
    // that hides it, which would take the button's look away from the style, is not set.
    static void hideIndicator(QToolButton* button);
};
