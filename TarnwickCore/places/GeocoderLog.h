// The geocoder's log, "tarnwick.geocoder": failures of place lookups that the user is not shown
// with their reason (a reverse lookup that fails only gives no name), each logged once.
#pragma once

#include <QtCore/QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGeocoder)
