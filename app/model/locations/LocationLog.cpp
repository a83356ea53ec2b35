/*
 * Builds the category name once in a static, because QLoggingCategory keeps the pointer, not a
 * copy.
 */
#include "locations/LocationLog.h"

#include "VelmoraBuildInfo.h"

#include <QtCore/QByteArray>

namespace {

const char* categoryName()
{
    static const QByteArray name = QByteArray(VelmoraBuildInfo::bundleIdentifier) + ".location";
    return name.constData();
}

} // namespace

Q_LOGGING_CATEGORY(locationLog, categoryName())
