// Names the running program (organisation, application, version, build) and installs the
// application's translations; the window application and the command line both start with it.
#pragma once

class QCoreApplication;
class QString;

namespace ApplicationIdentity {

// Must run right after the Qt application object is created, before the preferences are opened
// (the preferences folder is named after the organisation and the application).
void apply(QCoreApplication& app);

// The folder of the application's translation catalogues, found from the running program's own
// folder: share/velmora/translations beside bin/ (in the build tree and once installed), or the
// bundle's resources on macOS.
QString translationsFolder();

} // namespace ApplicationIdentity
