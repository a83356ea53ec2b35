// What a recents row's main button does: use the location here, or open it in a new window.
// It picks icons and wording only; the owner's use callback does the work.
#pragma once

#include <QtCore/QString>

enum class RecentsPrimaryAction {
    use,
    openInNewWindow,
};

// The symbol of the row's main button.
inline QString primaryActionSymbol(RecentsPrimaryAction action)
{
    return action == RecentsPrimaryAction::openInNewWindow ? QStringLiteral("add-window") : QStringLiteral("select");
}
