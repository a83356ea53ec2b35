/*
 * Sends http and https links to the `open` slot by name, and takes both handlers back before the
 * object they point to is gone.
 */
#include "OpenedUrls.h"

#include <QtGui/QDesktopServices>

OpenedUrls::OpenedUrls()
{
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
