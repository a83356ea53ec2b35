/*
 * Reads which place a clock command is about, either a typed name with coordinates or the name of
 * a saved location, and builds a clock model that shows it. The calls follow one order: `parse`
 * fills the members, `settings` makes an in-memory copy of the preferences that suits them, and
 * `makeModel` builds the model on that copy. `settings` and `makeModel` both depend on the kind of
 * place that `parse` stored. Bad input comes back as a message for the command to print.
 */
#include "PlaceOptions.h"

#include "CliCommand.h"
#include "CoordinateArguments.h"
#include "clockcheck/ClockCheckPolicy.h"
#include "locations/SavedLocationStore.h"
#include "preferences/Preferences.h"
#include "readouts/TickingReadouts.h"
#include "recents/RecentsRules.h"
#include "timecheck/TimeCheck.h"

namespace {

// Copies a value just when the user has set it. An unset key stays unset in the copy, so whoever
// reads it there falls back to the same default as with the real preferences.
void copyValue(const Preferences& from, Preferences& to, const QString& key)
{
    if (const auto value = from.object(key))
        to.set(key, *value);
}

// Returns an error message when the option was given more than once, and nothing when it is fine.
// The option's value itself is not returned; `read` fetches it from the parser.
std::optional<QString> singleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return QStringLiteral("--%1 is given more than once").arg(option.names().constFirst());
    return std::nullopt;
}

} // namespace

// The degree signs make this UTF-8 text, so a command has to decode it as UTF-8 before joining it
// to a QString.
const char* const PlaceOptions::optionsHelp =
    "  --name NAME          the place's name, with --latitude and --longitude\n"
    "  --latitude DEGREES   north positive: decimal (46.8721) or degrees, minutes, seconds (46°52'19\"N)\n"
    "  --longitude DEGREES  east positive: decimal (-96.7898) or degrees, minutes, seconds (96°47'23\"W)\n"
    "  --recent NAME        one of your saved locations, by name (case and surrounding spaces do not matter)\n"
    "  --apparent           apparent instead of mean sidereal time (your setting is left as it is)\n";

// The third argument names an option's value and is what makes the option take one, so --apparent
// and --help without it are plain switches. The descriptions are empty because the help text is
// written by hand in `optionsHelp`.
PlaceOptions::PlaceOptions()
    : m_name(QStringLiteral("name"), QString(), QStringLiteral("name"))
    , m_latitude(QStringLiteral("latitude"), QString(), QStringLiteral("degrees"))
    , m_longitude(QStringLiteral("longitude"), QString(), QStringLiteral("degrees"))
    , m_recent(QStringLiteral("recent"), QString(), QStringLiteral("name"))
    , m_apparent(QStringLiteral("apparent"))
    , m_help(QStringLiteral("help"))
{
}

// The arguments are parsed in here, so a command has to add its own options to `parser` before the
// call and can read them from it afterwards.
std::optional<QString> PlaceOptions::parse(QCommandLineParser& parser, const QString& command,
                                           const QStringList& arguments)
{
    parser.addOptions({m_name, m_latitude, m_longitude, m_recent, m_apparent, m_help});
    if (auto refusal = CliCommands::parse(parser, command, arguments, m_help))
        return refusal;
    // Help ends the reading before a place is demanded. `m_place` then stays empty, so the command
    // should print its help and not go on to `makeModel`.
    m_helpRequested = parser.isSet(m_help);
    if (m_helpRequested)
        return std::nullopt;
    return read(parser);
}

std::optional<QString> PlaceOptions::read(const QCommandLineParser& parser)
{
    for (const QCommandLineOption* option : {&m_name, &m_latitude, &m_longitude, &m_recent}) {
        if (auto error = singleValue(parser, *option))
            return error;
    }
    m_useApparent = parser.isSet(m_apparent);
    // One of the three is enough to count as entered, so `--recent Home --latitude 10` is refused
    // and the latitude is not silently dropped.
    const bool entered = parser.isSet(m_name) || parser.isSet(m_latitude) || parser.isSet(m_longitude);
    if (parser.isSet(m_recent)) {
        if (entered)
            return QStringLiteral("give either --recent or --name with --latitude and --longitude, not both");
        const QString name = parser.value(m_recent).trimmed();
        if (name.isEmpty())
            return QStringLiteral("--recent needs the name of a saved location");
        m_place = Recent{name};
        return std::nullopt;
    }
    if (!parser.isSet(m_name) || !parser.isSet(m_latitude) || !parser.isSet(m_longitude))
        return QStringLiteral("name the place: --name, --latitude and --longitude together, or --recent");
    const QString name = parser.value(m_name).trimmed();
    if (name.isEmpty())
        return QStringLiteral("--name must not be empty");
    const auto position = CoordinateArguments::parse(parser.value(m_latitude), parser.value(m_longitude));
    if (const auto* error = std::get_if<QString>(&position))
        return *error;
    const QGeoCoordinate& coordinate = std::get<QGeoCoordinate>(position);
    m_place = Entered{name, coordinate.latitude(), coordinate.longitude()};
    return std::nullopt;
}

// Starts from an empty set and copies chosen keys, so any other preference appears unset to the
// model. The overrides come after the copies, since a later value replaces an earlier one.
std::unique_ptr<Preferences> PlaceOptions::settings(bool checkClock) const
{
    const Preferences& user = Preferences::standard();
    auto copy = std::make_unique<Preferences>();
    copyValue(user, *copy, TickingReadouts::useApparentSiderealTimeKey);
    for (const QString& host : TimeCheck::servers)
        copyValue(user, *copy, TimeCheck::serverKey(host));
    // For an entered place the list is left out on purpose: `makeModel` relies on finding no
    // recents in that case.
    if (std::holds_alternative<Recent>(m_place))
        copyValue(user, *copy, SavedLocationStore::defaultKey());
    // Without --apparent the user's own choice, copied above, stands; the switch can turn apparent
    // time on but not off.
    if (m_useApparent)
        copy->setBoolean(TickingReadouts::useApparentSiderealTimeKey, true);
    copy->setBoolean(ClockCheckPolicy::checkTimeServerKey, checkClock);
    return copy;
}

// The model gets a pointer to `settings` and no ownership, so the caller has to keep them alive
// for as long as the model.
std::variant<std::unique_ptr<ClockViewModel>, QString>
PlaceOptions::makeModel(Preferences& settings, std::shared_ptr<const TimeSource> timeSource) const
{
    ClockViewModel::Dependencies dependencies;
    dependencies.preferences = &settings;
    dependencies.startServices = false;
    dependencies.timeSource = std::move(timeSource);
    auto model = std::make_unique<ClockViewModel>(std::move(dependencies));

    if (const auto* entered = std::get_if<Entered>(&m_place)) {
        // The settings hold no recents, so nothing is near enough to ask about refining.
        model->useEnteredLocation(entered->name, entered->latitude, entered->longitude);
        return model;
    }
    const auto* recent = std::get_if<Recent>(&m_place);
    if (!recent)
        return QStringLiteral("no place was given");
    // Taken out before the loop, where the name `recent` stands for a saved location and hides the
    // pointer.
    const QString wanted = recent->name;
    QList<SavedLocation> matches;
    // Both names go through the same key function, so they match under the rules of the recents
    // list. All matches are gathered and not just the first, because two places with one name must
    // lead to a message and not to an arbitrary pick.
    for (const SavedLocation& recent : model->savedLocations()) {
        if (RecentsRules::nameKey(recent.name) == RecentsRules::nameKey(wanted))
            matches.append(recent);
    }
    if (matches.isEmpty())
        return QStringLiteral("no saved location is named '%1'").arg(wanted);
    if (matches.size() > 1)
        return QStringLiteral("%1 saved locations are named '%2'; rename one in the clock's Recents window")
            .arg(matches.size())
            .arg(wanted);
    model->showRecent(matches.constFirst().id);
    return model;
}
