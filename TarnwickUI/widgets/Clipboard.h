// The system clipboard as the family's copy commands use it: plain text only.
#pragma once

#include <QtCore/QString>

namespace Clipboard {

// Replaces whatever the clipboard holds with `text` as plain text.
void copy(const QString& text);

} // namespace Clipboard
