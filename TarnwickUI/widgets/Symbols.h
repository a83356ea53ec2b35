// Icons for the symbols the interface names by what they show ("place", "delete", "recents", ...):
// the desktop's icon theme where it has a matching icon, else the library's own tinted SVG.
#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>

namespace Symbols {

// The icon for a symbol name; a null icon for a name the library does not know.
QIcon icon(const QString& name);

// The library's own drawing of a symbol, ignoring the desktop theme (always tinted with the
// palette's text colour); a null icon for an unknown name.
QIcon ownIcon(const QString& name);

} // namespace Symbols
