#include "widgets/Clipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace Clipboard {

void copy(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // setText replaces every earlier format, so nothing richer lingers beside the text.
    clipboard->setText(text, QClipboard::Clipboard);
}

} // namespace Clipboard
