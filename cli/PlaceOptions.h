// The place options that velmora-cli's clock commands share (--name/--latitude/--longitude or
// --recent, and --apparent), and the clock model they set up to show that place.
#pragma once

#include "ClockViewModel.h"

#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>
#include <QtCore/QString>

#include <memory>
#include <optional>
#include <variant>

class Preferences;

class PlaceOptions {
public:
    // How the options are written, for a command's help text.
    static const char* const optionsHelp;

    PlaceOptions();

    // Adds these options and --help to `parser` (which holds the command's own options too),
    // parses the arguments of `command` and reads the place; the message when they are wrong or
    // do not name exactly one valid place. With --help nothing more is read.
    std::optional<QString> parse(QCommandLineParser& parser, const QString& command, const QStringList& arguments);
    bool helpRequested() const { return m_helpRequested; }

    // An in-memory copy of the user's clock settings (sidereal kind, the clock check's servers,
    // and the recents when --recent is used), with --apparent applied and the clock check switched
    // on or off as the command says: the commands never write the user's preferences.
    std::unique_ptr<Preferences> settings(bool checkClock) const;

    // A model on `settings` that shows the place, without timer, location service or checks; the
    // message when --recent names no recent or several.
    std::variant<std::unique_ptr<ClockViewModel>, QString>
    makeModel(Preferences& settings, std::shared_ptr<const TimeSource> timeSource = {}) const;

private:
    struct Entered {
        QString name;
        double latitude = 0;
        double longitude = 0;
    };
    struct Recent {
        QString name;
    };

    QCommandLineOption m_name;
    QCommandLineOption m_latitude;
    QCommandLineOption m_longitude;
    QCommandLineOption m_recent;
    QCommandLineOption m_apparent;
    QCommandLineOption m_help;
    std::variant<std::monostate, Entered, Recent> m_place; // monostate until read
    bool m_useApparent = false;
    bool m_helpRequested = false;

    std::optional<QString> read(const QCommandLineParser& parser);
};
