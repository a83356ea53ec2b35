#include "timecheck/TimeCheckLogging.h"

// Warnings and above by default; QT_LOGGING_RULES="tarnwick.ntp.debug=true" shows every exchange.
Q_LOGGING_CATEGORY(lcTimeCheck, "tarnwick.timecheck", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNtp, "tarnwick.ntp", QtInfoMsg)
