// The place and instant that velmora-cli's sky commands (target, tonight) take: --latitude,
// --longitude, --elevation and --at, read as the location form and `now` read them.
#pragma once

#include "targets/Sky.h"

#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>
#include <QtCore/QString>

#include <optional>
#include <variant>

class SkyArguments {
public:
    // How the options are written, for a command's help text.
    static const char* const optionsHelp;

    // Adds the options to `parser`.
    explicit SkyArguments(QCommandLineParser& parser);

    struct Read {
        Sky::Observer observer;
        double instant = 0;
    };
    // The observer and instant (now unless --at); the message when an option is missing, given
    // twice or wrong.
    std::variant<Read, QString> read(const QCommandLineParser& parser) const;

private:
    QCommandLineOption m_latitude;
    QCommandLineOption m_longitude;
    QCommandLineOption m_elevation;
    QCommandLineOption m_at;
};
