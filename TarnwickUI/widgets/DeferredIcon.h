// An icon whose picture is loaded the first time something asks for it (to draw it, or for its
// sizes), not when a widget is given it: a button that may never be shown costs nothing at start.
#pragma once

#include <QtGui/QIcon>

#include <functional>

namespace DeferredIcon {

// An icon that calls `load` once, at the first question put to it, and is that icon from then on.
QIcon make(std::function<QIcon()> load);

} // namespace DeferredIcon
