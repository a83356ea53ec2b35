// Names the running program (organisation, application, version, build) and installs the
// application's translations; the window application and the command line both start with it.
#pragma once

class QCoreApplication;

namespace ApplicationIdentity {

// Must run right after the Qt application object is created, before the preferences are opened
// (the preferences folder is named after the organisation and the application).
void apply(QCoreApplication& app);

} // namespace ApplicationIdentity
