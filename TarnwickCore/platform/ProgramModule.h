// Modules a program loads when it first needs them, found beside it: the same path relative to
// the program in the build tree and when installed.
#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace ProgramModule {

// The module at `fromProgram`, a path relative to the program's folder.
QString path(const char* fromProgram);

// The function the module at `fromProgram` exports as `entry`, or null with the loader's reason in
// `error`. A loaded module stays: code from it may run until the process ends.
QFunctionPointer entry(const char* fromProgram, const char* entry, QString& error);

} // namespace ProgramModule
