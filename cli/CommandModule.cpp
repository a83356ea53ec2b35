#include "CommandModule.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLibrary>

namespace {

// The module's one exported function (CommandModuleEntry.cpp).
using Entry = const std::vector<CliCommand>* (*)();
constexpr const char* entryName = "velmoraCliCommands";

} // namespace

namespace CommandModule {

QString path()
{
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(VELMORA_CLI_COMMANDS_FROM_PROGRAM)));
}

const std::vector<CliCommand>* commands(QString& error)
{
    static const std::vector<CliCommand>* loaded = nullptr;
    if (loaded)
        return loaded;
    // Never unloaded: the commands' code runs from it until the process ends.
    QLibrary module(path());
    const auto entry = reinterpret_cast<Entry>(module.resolve(entryName));
    if (!entry) {
        error = module.errorString();
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

} // namespace CommandModule
