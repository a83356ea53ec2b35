// The clock needs a display: where none can be used, Qt's platform start aborts the process with
// advice meant for a broken installation. This turns that into one line and a documented status.
#pragma once

namespace DisplayRequirement {

// Around the application object's construction: Qt's platform messages are held back meanwhile;
// when no platform plugin can start, one line is printed and the process exits with
// LaunchOptions::Status::noDisplay.
void watchStart();
// After the construction: the held messages go on to the previous handler, which is restored.
void started();

} // namespace DisplayRequirement
