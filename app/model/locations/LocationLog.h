// The application's location log, "<bundle identifier>.location": failures of the device
// position and of naming places that the user is not shown are logged here, each once.
#pragma once

#include <QtCore/QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(locationLog)
