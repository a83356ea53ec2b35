// A launch on X11 that the running copy answered: its window comes forward as of the user's click
// in the launcher, and the launcher's startup feedback (busy cursor, pending taskbar entry) ends,
// since the launch showed no window of its own that would have ended it.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class QWindow;

namespace StartupNotification {

// Asks the window manager to bring `window` (shown) forward for the click the startup id stems
// from, at once or, for a window not yet mapped, once it is; the click becomes the window's latest
// user input. A window manager that prevents focus
// stealing weighs such a request by its time against the user's latest input; Qt 6.4 stamps its
// own request with the last event this copy saw, which is older than the click. Does nothing off
// X11 or for an id without a time.
void activate(QWindow* window, const QString& startupId);

// The X server time of the launcher's click, which the startup id ends in as `_TIME<n>`; none when
// it has none, anything but digits follows, or it is 0 (X's "current time", no time at all).
std::optional<quint32> launchTime(const QString& startupId);

// Sends the end of `startupId`'s feedback to the application's X11 display; does nothing on other
// platforms or for an empty id.
void finish(const QString& startupId);

// The startup-notification message that ends it: `remove: ID=…`, the id quoted where it holds a
// space, a quote or a backslash.
QByteArray removeMessage(const QString& startupId);

// `message` with its terminating zero, cut into the 20-byte pieces X client messages carry, the
// last padded with zeros.
QList<QByteArray> pieces(const QByteArray& message);

} // namespace StartupNotification
