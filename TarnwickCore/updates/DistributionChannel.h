// Where this copy of the application came from, as far as updates go: a store or a package manager
// brings them itself, so the application then offers no update check of its own.
#pragma once

namespace DistributionChannel {

// Whether the application bundle carries an app-store receipt (read afresh each time). Only macOS
// bundles have one; elsewhere false.
bool hasAppStoreReceipt();

// Whether this build checks for updates at all: false when built with VELMORA_UPDATE_CHECK=OFF,
// as distribution packages are.
bool updateChecksBuiltIn();

// The application wants update checks, no store receipt is present, and the build has them.
bool allowsUpdateChecks(bool appAllows, bool hasReceipt, bool builtIn = updateChecksBuiltIn());

} // namespace DistributionChannel
