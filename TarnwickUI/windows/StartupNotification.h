// Ends a launcher's startup feedback (busy cursor, pending taskbar entry) on X11 for a launch that
// the running copy answered: the launch showed no window of its own that would have ended it.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace StartupNotification {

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
