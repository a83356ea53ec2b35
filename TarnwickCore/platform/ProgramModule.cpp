/*
 * Resolves modules against the program's folder, not the working directory, and looks up their
 * exported functions.
 */
#include "platform/ProgramModule.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibrary>

namespace ProgramModule {

QString path(const char* fromProgram)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(fromProgram)));
}

QFunctionPointer entry(const char* fromProgram, const char* entry, QString& error)
{
    // Never unloaded: QLibrary's destructor leaves the module loaded.
    QLibrary module(path(fromProgram));
    // resolve() loads the module first, so null means a failed load or a missing symbol.
    const QFunctionPointer function = module.resolve(entry);
    if (!function)
        error = module.errorString();
    return function;
}

} // namespace ProgramModule
