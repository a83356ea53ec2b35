/*
 * Combines the caller's wish, the store receipt on disk and a build setting into one answer on
 * offering update checks.
 */
#include "updates/DistributionChannel.h"

#include "TarnwickBuildSettings.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace DistributionChannel {

// On macOS the application object must exist first, as the path starts from its folder.
bool hasAppStoreReceipt()
{
#ifdef Q_OS_MACOS
    // Contents/_MASReceipt/receipt, beside the executable's Contents/MacOS folder.
    return QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../_MASReceipt/receipt")).isFile();
#else
    return false;
#endif
}

bool updateChecksBuiltIn()
{
    return TarnwickBuildSettings::updateCheck;
}

bool allowsUpdateChecks(bool appAllows, bool hasReceipt, bool builtIn)
{
    return appAllows && !hasReceipt && builtIn;
}

} // namespace DistributionChannel
