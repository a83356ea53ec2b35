// Names the running program (organisation, application, version, build) and installs the
// application's translations; the window application and the command line both start with it.
#pragma once

class QCoreApplication;
class QString;

namespace ApplicationIdentity {

// Must run right after the Qt application object is created, before the preferences are opened
// (the preferences folder is named after the organisation and the application).
void apply(QCoreApplication& app);

// Installs Qt's own catalogue (standard buttons, the line edits' context menu, About Qt) for the
// language the application speaks, from the system's Qt translations; nothing for English or for a
// language the application does not ship, so Qt's words never speak another language than its own.
// Returns whether one was installed. Only the window application needs it.
bool installQtCatalogue(QCoreApplication& app);

// The folder of the application's translation catalogues, found from the running program's own
// folder: share/velmora/translations beside bin/ (in the build tree and once installed), or the
// bundle's resources on macOS.
QString translationsFolder();

} // namespace ApplicationIdentity
