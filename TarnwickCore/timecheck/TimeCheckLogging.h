// The clock check's log categories: "tarnwick.timecheck" for the checks and their saved result,
// "tarnwick.ntp" for the exchanges with each time server. Failures the user is not shown go here.
#pragma once

#include <QtCore/QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTimeCheck)
Q_DECLARE_LOGGING_CATEGORY(lcNtp)
