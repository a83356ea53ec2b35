/*
 * Keeps the stored targets and, in a parallel list, a Row of cached results and texts for each.
 * The preferences fill m_targets through reload; refresh computes positions and events for an
 * instant, updateTexts turns them into cell texts and notes the differences, and announceChanges
 * emits them. Views read the cached texts through data. Edits change a copy of the list and pass
 * through store to the preferences. Cells other than the name show the placeholder until
 * setObserver has given a place and refresh an instant; m_now is 0 until the first refresh.
 */
#include "targets/TargetsTable.h"

#include "preferences/Preferences.h"
#include "readouts/ClockDigits.h"
#include "targets/SkyText.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Events are looked for again at least this often, so a target that neither rises nor sets
// is checked anew as the days go by.
constexpr double eventsLifetimeSeconds = 6 * 3600.0;
// A frame turned for up to a minute keeps every place within 0.1" of a fresh frame's.
constexpr double frameLifetimeSeconds = 60.0;

// Rounds to the nearest second, then the format cuts the seconds off: 12:34:59.6 reads 12:35, but
// 12:34:59.4 reads 12:34. fromMSecsSinceEpoch without a zone gives the computer's local time.
QString localTime(std::optional<double> instant)
{
    if (!instant)
        return ClockDigits::placeholder();
    return QDateTime::fromMSecsSinceEpoch(std::llround(*instant) * 1000).toString(QStringLiteral("HH:mm"));
}

} // namespace

TargetsTable::TargetsTable(Preferences& preferences, QObject* parent)
    : QAbstractTableModel(parent)
    , m_preferences(preferences)
    , m_list(preferences)
{
    reload();
    // The signal also comes for preferences that have nothing to do with the targets. Comparing
    // the lists first avoids a model reset, which would cost the views their selection.
    connect(&m_preferences, &Preferences::changed, this, [this] {
        if (m_list.load() != m_targets)
            reload();
    });
}

// Replaces targets and rows together inside the reset, so the two lists have the same length
// whenever a view looks. The new rows hold no place, position or events, so everything is computed
// again. The refresh waits until after endResetModel because it emits dataChanged, which does not
// belong inside a reset.
void TargetsTable::reload()
{
    beginResetModel();
    m_targets = m_list.load();
    m_rows = QList<Row>(m_targets.size());
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        // Every value reads unknown until it is computed (without a place, until there is one).
        m_rows[i].texts.fill(ClockDigits::placeholder());
        m_rows[i].texts[Column::name] = m_targets[i].name;
    }
    endResetModel();
    if (m_now != 0)
        refresh(m_now);
}

// The way by which add, insert, replace, remove and move reach the preferences. m_targets is left
// alone until reload, so a list that cannot be saved leaves the table as it was. The comparison
// after saving covers the case where the change signal has not already brought the new list in.
bool TargetsTable::store(const QList<NamedTarget>& list)
{
    if (!m_list.save(list))
        return false;
    // Saving changes the preferences, and that reloads the table in every window.
    if (m_targets != list)
        reload();
    return true;
}

bool TargetsTable::add(const NamedTarget& target)
{
    return insert(int(m_targets.size()), target);
}

bool TargetsTable::insert(int row, const NamedTarget& target)
{
    QList<NamedTarget> list = m_targets;
    // In a list of three, row 9 becomes 3 (the end) and row -1 becomes 0, so an undo still works
    // after the list has shrunk.
    list.insert(std::clamp<qsizetype>(row, 0, list.size()), target);
    return store(list);
}

bool TargetsTable::replace(int row, const NamedTarget& target)
{
    if (row < 0 || row >= m_targets.size())
        return false;
    QList<NamedTarget> list = m_targets;
    list[row] = target;
    return store(list);
}

bool TargetsTable::remove(int row)
{
    if (row < 0 || row >= m_targets.size())
        return false;
    QList<NamedTarget> list = m_targets;
    list.removeAt(row);
    return store(list);
}

bool TargetsTable::move(int row, int by)
{
    // Both ends are tested because QList::move needs valid indexes: moving row 0 up gives -1 and
    // returns false, with nothing stored.
    const int to = row + by;
    if (row < 0 || row >= m_targets.size() || to < 0 || to >= m_targets.size())
        return false;
    QList<NamedTarget> list = m_targets;
    list.move(row, to);
    return store(list);
}

void TargetsTable::setObserver(std::optional<Sky::Observer> observer)
{
    // Two absent observers are equal, and so are two with the same four numbers. Setting the same
    // place again therefore keeps the frame, the events and the night.
    const auto same = [](const std::optional<Sky::Observer>& a, const std::optional<Sky::Observer>& b) {
        return a.has_value() == b.has_value()
            && (!a
                || (a->latitudeDegrees == b->latitudeDegrees && a->eastLongitudeDegrees == b->eastLongitudeDegrees
                    && a->elevationMetres == b->elevationMetres && a->ut1MinusUtcSeconds == b->ut1MinusUtcSeconds));
    };
    if (same(observer, m_observer))
        return;
    m_observer = observer;
    // The frame, the events and the night all belong to the old place, and their own time limits
    // would keep them in use. The rows' intermediate places need no reset here: without a frame,
    // frameAt makes a new one and drops them.
    m_frame.reset();
    invalidateEvents();
    m_night.reset();
    if (m_now != 0)
        refresh(m_now);
}

void TargetsTable::invalidateEvents()
{
    for (Row& row : m_rows)
        row.events.reset();
}

std::optional<Sky::Frame> TargetsTable::frameAt(double now)
{
    if (!m_observer)
        return std::nullopt;
    // The distance is absolute, so a clock set back by more than a minute also gets a new frame.
    // The stars' intermediate places belong to the frame they were computed in and must go with
    // it.
    if (!m_frame || std::fabs(now - m_frame->instant()) > frameLifetimeSeconds) {
        m_frame = Sky::Frame::at(*m_observer, now);
        for (Row& row : m_rows)
            row.place.reset();
        return m_frame;
    }
    // The turned frame is returned but not stored. m_frame keeps the instant it was computed for,
    // so the age is measured from there and turns do not add up: a frame made at 0 s serves up to
    // 60 s, and 61 s makes a new one.
    return m_frame->rotatedTo(now);
}

void TargetsTable::refresh(double now)
{
    // Set before any text is written, since the countdown to the transit is measured from m_now.
    m_now = now;
    const auto frame = frameAt(now);
    for (qsizetype i = 0; i < m_targets.size(); ++i) {
        Row& row = m_rows[i];
        const Sky::Target& target = m_targets[i].target;
        bool eventsFound = false;
        if (!frame) {
            // True once, when a known position is lost: the event cells then have to go back to
            // the placeholder too. Later refreshes without a frame find nothing to rewrite.
            eventsFound = row.position.has_value();
            row.position.reset();
            row.events.reset();
        } else {
            // A first position also lifts the placeholder from the event cells, so all the texts
            // are due.
            eventsFound = !row.position;
            if (std::holds_alternative<Sky::CatalogueCoordinates>(target)) {
                // A catalogue star's place is computed once per frame and observed again at each
                // refresh; a body goes through the whole calculation every time.
                if (!row.place)
                    row.place = frame->intermediate(target);
                row.position = frame->observe(*row.place);
            } else {
                row.position = frame->observe(target);
            }
            // The search for events is repeated only when its result has run out. With a transit
            // in 2 h, a rise in 5 h and a set in 9 h, the limit below is 2 h from now; with no
            // event at all it is the full six hours.
            if (!row.events || now >= row.eventsUntil) {
                row.events = SkyEvents::next(target, *m_observer, now);
                row.eventsUntil = now + eventsLifetimeSeconds;
                for (const auto& event : {row.events->nextTransit, row.events->nextRise, row.events->nextSet}) {
                    if (event)
                        row.eventsUntil = std::min(row.eventsUntil, *event);
                }
                eventsFound = true;
            }
        }
        updateTexts(int(i), eventsFound);
    }
    announceChanges();

    if (!frame) {
        m_night.reset();
        setTonightText(QString());
    } else if (!m_night || now >= m_night->noon + 86400.0) {
        // A night serves for a day from its noon. When none could be computed, m_night stays
        // empty, the line is empty and the next refresh tries again.
        m_night = Tonight::of(*m_observer, now);
        setTonightText(m_night ? tonightLine(*m_night) : QString());
    }
}

// Passing true rewrites the event cells from the events already held, so nothing astronomical is
// computed. Texts that come out the same are not announced.
void TargetsTable::rewriteLocalTimes()
{
    for (qsizetype i = 0; i < m_targets.size(); ++i)
        updateTexts(int(i), true);
    announceChanges();
    if (m_night)
        setTonightText(tonightLine(*m_night));
}

void TargetsTable::updateTexts(int row, bool eventsFound)
{
    // The texts that move with the clock; the events' own texts change only with the events.
    static constexpr std::array moving{Column::hourAngle, Column::transitIn, Column::altitude, Column::azimuth,
                                       Column::airmass};
    static constexpr std::array all{Column::hourAngle, Column::transitIn, Column::transitAt, Column::altitude,
                                    Column::azimuth,   Column::airmass,   Column::rise,      Column::set};
    // The proxy that sorts the table re-sorts a row only when told its sort value changed: the
    // positions' values change every second, the events' only when the events are found again.
    // Positions therefore re-sort when their text changes, which keeps rows in the order they read.
    Row& r = m_rows[row];
    // Two comparisons keep unchanged cells quiet. The digits are compared first, without making a
    // QString; the finished text is compared second, which also covers event cells and rows whose
    // events were just found.
    const auto update = [&](Column column) {
        QString text;
        if (std::find(moving.begin(), moving.end(), column) != moving.end()) {
            std::string digits = movingDigits(row, column);
            if (digits == r.digits[column] && !eventsFound)
                return;
            text = movingText(column, digits);
            r.digits[column] = std::move(digits);
        } else {
            text = eventText(row, column);
        }
        if (text == r.texts[column])
            return;
        r.texts[column] = std::move(text);
        // The countdown is left out although it moves with the clock: it sorts by the instant of
        // the transit, which stays the same while the minutes run down.
        const bool position = column == Column::hourAngle || column == Column::altitude || column == Column::azimuth
            || column == Column::airmass;
        // Only noted here; announceChanges emits after all rows are up to date, so a listener does
        // not see a table half of one second and half of the next.
        m_changes.append({row, column, position || eventsFound});
    };
    if (eventsFound) {
        for (const Column column : all)
            update(column);
    } else {
        for (const Column column : moving)
            update(column);
    }
}

void TargetsTable::announceChanges()
{
    static const QList<int> textRoles{Qt::DisplayRole, Qt::AccessibleTextRole};
    static const QList<int> textAndSortRoles{Qt::DisplayRole, Qt::AccessibleTextRole, sortRole};
    // Taken first: a listener may refresh the table again while it hears of these.
    QList<Change> changes = std::exchange(m_changes, {});
    // By column, then row: a column's changed cells in neighbouring rows go as one range, which
    // a sorting proxy and a view each handle once (every hour angle changes every second).
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.column < b.column; });
    // The sort compares columns alone and relies on being stable: rows were noted in ascending
    // order and stay so within a column. If the hour angles of rows 0, 1, 2 and 5 changed, two
    // signals go out, for 0 to 2 and for 5. Cells that differ in whether their sort value changed
    // are kept apart, because one signal carries one set of roles.
    for (qsizetype first = 0; first < changes.size();) {
        const Change& start = changes[first];
        qsizetype last = first;
        while (last + 1 < changes.size() && changes[last + 1].column == start.column
               && changes[last + 1].row == changes[last].row + 1 && changes[last + 1].sortValue == start.sortValue)
            ++last;
        Q_EMIT dataChanged(index(start.row, start.column), index(changes[last].row, start.column),
                           start.sortValue ? textAndSortRoles : textRoles);
        first = last + 1;
    }
}

void TargetsTable::setTonightText(const QString& text)
{
    if (text == m_tonightText)
        return;
    m_tonightText = text;
    Q_EMIT tonightTextChanged();
}

// The arguments follow the numbers of the markers, so a new time has to be added at the same
// position in both. The last %12% is marker 12 followed by a literal percent sign; a fraction of
// 0.456 is written as 46.
QString TargetsTable::tonightLine(const Tonight::Night& night)
{
    //: The Targets window's line for the night ahead; times are local (HH:mm), %12 is the
    //: Moon's lit percentage
    return tr("Tonight: sunset %1 · dusk %2 civil, %3 nautical, %4 astronomical · dawn %5 astronomical, "
              "%6 nautical, %7 civil · sunrise %8 · Moon rises %9, transits %10, sets %11, %12% lit")
        .arg(localTime(night.sunset), localTime(night.civilDusk), localTime(night.nauticalDusk),
             localTime(night.astronomicalDusk), localTime(night.astronomicalDawn), localTime(night.nauticalDawn),
             localTime(night.civilDawn), localTime(night.sunrise), localTime(night.moonrise),
             localTime(night.moonTransit), localTime(night.moonset),
             QString::number(std::lround(night.moonIlluminatedFraction * 100.0)));
}

int TargetsTable::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_targets.size());
}

int TargetsTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Column::columns;
}

QString TargetsTable::eventText(int row, int column) const
{
    const Row& r = m_rows[row];
    // Unknown until the clock shows a place.
    if (!r.position)
        return ClockDigits::placeholder();
    const SkyEvents::Events events = r.events.value_or(SkyEvents::Events{});
    // Gives the reason for a missing rise or set where one is known, and the placeholder
    // otherwise, as when the search did not converge. The transit does not use it, since a target
    // that stays above the horizon still transits.
    const auto noCrossing = [&events] {
        if (events.circumpolar)
            return tr("circumpolar");
        if (events.neverRises)
            return tr("never rises");
        return ClockDigits::placeholder();
    };
    switch (column) {
    case Column::transitAt:
        return localTime(events.nextTransit);
    case Column::rise:
        return events.nextRise ? localTime(events.nextRise) : noCrossing();
    case Column::set:
        return events.nextSet ? localTime(events.nextSet) : noCrossing();
    default:
        return QString();
    }
}

// An empty result means unknown, and movingText shows it as the placeholder. A new row starts with
// empty digits and placeholder texts, so the two agree before the first refresh.
std::string TargetsTable::movingDigits(int row, int column) const
{
    const Row& r = m_rows[row];
    if (!r.position)
        return {};
    const Sky::ObservedPosition& p = *r.position;
    switch (column) {
    case Column::hourAngle:
        return SkyText::hourAngleDigits(p.hourAngleHours);
    case Column::transitIn: {
        // Negative once the transit has passed, which countdownDigits shows as zero.
        const auto transit = r.events ? r.events->nextTransit : std::nullopt;
        return SkyText::countdownDigits(transit ? std::optional<double>(*transit - m_now) : std::nullopt);
    }
    case Column::altitude:
        return SkyText::fixedDigits(p.apparentAltitudeDegrees, 1);
    case Column::azimuth:
        return SkyText::fixedDigits(p.azimuthDegrees, 1);
    case Column::airmass: {
        const auto airmass = SkyText::airmass(p.apparentAltitudeDegrees);
        return airmass ? SkyText::fixedDigits(*airmass, 2) : std::string();
    }
    default:
        return {};
    }
}

QString TargetsTable::movingText(int column, const std::string& digits)
{
    if (digits.empty())
        return ClockDigits::placeholder();
    QString text = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    // The degree sign is added after the comparison of digits, so the stored characters are the
    // bare number.
    if (column == Column::altitude || column == Column::azimuth)
        text += QChar(0x00B0);
    return text;
}

// Gives the number behind a cell and not its text, since as text 10.2 would sort before 9.5. An
// invalid QVariant marks a cell without a value, and a new column needs a case here as well as in
// the texts.
QVariant TargetsTable::sortValue(int row, int column) const
{
    const Row& r = m_rows[row];
    const auto instant = [](std::optional<double> value) { return value ? QVariant(*value) : QVariant(); };
    if (column == Column::name)
        return m_targets[row].name;
    if (!r.position)
        return QVariant();
    const SkyEvents::Events events = r.events.value_or(SkyEvents::Events{});
    switch (column) {
    case Column::hourAngle:
        return r.position->hourAngleHours;
    case Column::transitIn:
    // Both transit columns share the instant: the order of the countdowns is the order of the
    // transits.
    case Column::transitAt:
        return instant(events.nextTransit);
    case Column::altitude:
        return r.position->apparentAltitudeDegrees;
    case Column::azimuth:
        return r.position->azimuthDegrees;
    case Column::airmass: {
        const auto airmass = SkyText::airmass(r.position->apparentAltitudeDegrees);
        return airmass ? QVariant(*airmass) : QVariant();
    }
    case Column::rise:
        return instant(events.nextRise);
    case Column::set:
        return instant(events.nextSet);
    default:
        return QVariant();
    }
}

QVariant TargetsTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_targets.size())
        return QVariant();
    // Texts come from the cache, so painting computes nothing; what a view shows is as old as the
    // last refresh. Sort values are worked out from the row when asked for.
    const QString& text = m_rows[index.row()].texts[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole:
        // A screen reader hears the column's name with the value ("Altitude 23.4°").
        return QString(headerData(index.column(), Qt::Horizontal).toString() + QLatin1Char(' ') + text);
    case sortRole:
        return sortValue(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Column::name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant TargetsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles keep Qt's defaults. The titles below also serve data's
    // accessible text and the header line of plainText.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Column::name:
        return tr("Name");
    case Column::hourAngle:
        return tr("Hour Angle");
    case Column::transitIn:
        return tr("Transit In");
    case Column::transitAt:
        return tr("Transit");
    case Column::altitude:
        return tr("Altitude");
    case Column::azimuth:
        return tr("Azimuth");
    case Column::airmass:
        return tr("Airmass");
    case Column::rise:
        return tr("Rise");
    case Column::set:
        return tr("Set");
    default:
        return QVariant();
    }
}

// `rows` are indexes into the stored order and are not checked, so a caller with a sorted view
// must map them back first and pass none outside the table.
QString TargetsTable::plainText(const QList<int>& rows) const
{
    QList<QStringList> lines;
    QStringList header;
    for (int column = 0; column < Column::columns; ++column)
        header.append(headerData(column, Qt::Horizontal).toString());
    lines.append(header);
    for (const int row : rows) {
        QStringList line;
        for (int column = 0; column < Column::columns; ++column)
            line.append(m_rows[row].texts[column]);
        lines.append(line);
    }
    // The header counts as a line here, so a column is at least as wide as its title: Name, Vega
    // and Aldebaran give a width of 9. Names are then padded on the right and the other columns on
    // the left, which lines up their last characters.
    QList<qsizetype> widths(Column::columns, 0);
    for (const QStringList& line : lines) {
        for (int column = 0; column < Column::columns; ++column)
            widths[column] = std::max(widths[column], line[column].size());
    }
    QString table;
    for (const QStringList& line : lines) {
        QString out;
        for (int column = 0; column < Column::columns; ++column) {
            const QString& cell = line[column];
            out += column == Column::name ? cell.leftJustified(widths[column]) : cell.rightJustified(widths[column]);
            if (column + 1 < Column::columns)
                out += QStringLiteral("  ");
        }
        table += out + QLatin1Char('\n');
    }
    // The night's line follows after a blank line, and is left out when there is none.
    if (!m_tonightText.isEmpty())
        table += QLatin1Char('\n') + m_tonightText + QLatin1Char('\n');
    return table;
}
