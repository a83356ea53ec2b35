// The Check for Updates… action: one check at a time in the whole process, then an alert with the
// result that can send the user to the download page.
#pragma once

#include "product/TarnwickSite.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace CheckForUpdates {

// Checks through UpdateCheck::fetchOverTheNetwork (without waiting on it), then brings the
// application forward with an application-modal alert: the primary button, then the secondary
// one when the result has it. Only the primary button opens the download link, in the browser.
// Does nothing while a check started here is running or its alert is open. Main thread only.
void run(const QString& appName, TarnwickSite::App app, const std::optional<QLocale>& locale = std::nullopt);

// Whether a check (or its alert) is under way.
bool isRunning();

} // namespace CheckForUpdates
