// The application's icon, a brass-ringed night-sky dial drawn as one SVG that reads from 16 px
// to 512 px; every window shows it, and the about panel shows it large.
#pragma once

#include <QtGui/QIcon>

namespace ApplicationIcon {

// The icon compiled into the program, so it never depends on an installed icon theme.
QIcon icon();

// The same icon as pictures drawn at build time in the sizes X11 window managers are given
// (16 to 128 px), for the windows' icon: handing it over draws nothing, and starts no threads.
QIcon windowIcon();

} // namespace ApplicationIcon
