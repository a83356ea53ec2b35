// The Targets window's table without widgets: the stored targets with their live hour angle,
// transit, altitude, azimuth, airmass, rise and set for one observer, and the Tonight line.
// Positions are refreshed on every call to refresh(); events only when one has passed or the
// observer or the list changed, so a second's refresh costs little more than the positions. Each
// cell's text is kept, and a refresh announces only the cells whose text changed, a column's
// neighbouring cells together, so a view repaints just those (in a second, mostly the hour angles)
// and hears of them once.
#pragma once

#include "targets/SkyEvents.h"
#include "targets/TargetList.h"
#include "targets/Tonight.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>

#include <array>
#include <optional>
#include <string>

class TargetsTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { name, hourAngle, transitIn, transitAt, altitude, azimuth, airmass, rise, set, columns };
    // The number a column sorts by (hours, seconds, degrees); rows without one sort last.
    static constexpr int sortRole = Qt::UserRole;

    // The list is read from and written to `preferences` under TargetList's key, and read again
    // whenever the preferences change (another window edited it). `preferences` must outlive it.
    explicit TargetsTable(Preferences& preferences, QObject* parent = nullptr);

    // Where the sky is seen from; none shows names only.
    void setObserver(std::optional<Sky::Observer> observer);
    const std::optional<Sky::Observer>& observer() const { return m_observer; }
    // Recomputes for the instant (Unix seconds, UTC).
    void refresh(double now);
    // Writes the local times again (the events' and the Tonight line's texts are otherwise
    // written only when those are found again): the computer's time zone changed.
    void rewriteLocalTimes();

    const QList<NamedTarget>& targets() const { return m_targets; }
    // Edits of the stored list (by its own order); false when it could not be stored.
    bool add(const NamedTarget& target);
    // Puts the target at `row` (clamped to the list), as a removal is undone.
    bool insert(int row, const NamedTarget& target);
    bool replace(int row, const NamedTarget& target);
    bool remove(int row);
    // Moves the row one place up (-1) or down (+1) in the stored order.
    bool move(int row, int by);

    // One line of the night's events in local time, or empty without an observer.
    QString tonightText() const { return m_tonightText; }
    // The table as plain text: a header line and a line per target of `rows` (in their order),
    // columns aligned with spaces.
    QString plainText(const QList<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void tonightTextChanged();

private:
    struct Row {
        // A catalogue star's intermediate place in the current frame, which it keeps.
        std::optional<Sky::IntermediatePlace> place;
        std::optional<Sky::ObservedPosition> position;
        std::optional<SkyEvents::Events> events;
        // Events are found again from this instant on (the earliest of them, or in six hours).
        double eventsUntil = 0;
        // The texts last announced, by column; and for the columns that move with the clock, the
        // characters they were made of, compared each second before any text is made.
        std::array<QString, Column::columns> texts;
        std::array<std::string, Column::columns> digits;
    };

    void reload();
    bool store(const QList<NamedTarget>& list);
    void invalidateEvents();
    // The frame of the instant: the current one turned to it, or a new one when there is none or
    // it is a minute away. None without an observer or for an instant ERFA refuses.
    std::optional<Sky::Frame> frameAt(double now);
    // Recomputes row `row`'s texts that move with the clock, or all of them when `eventsFound`
    // (its events were found again), and notes each one that changed.
    void updateTexts(int row, bool eventsFound);
    // Announces the cells noted since the last time.
    void announceChanges();
    void setTonightText(const QString& text);
    static QString tonightLine(const Tonight::Night& night);
    // The text of an event's cell (the transit's time, the rise, the set).
    QString eventText(int row, int column) const;
    // What a cell that moves with the clock shows, as SkyText's characters (empty for unknown);
    // and its text from those.
    std::string movingDigits(int row, int column) const;
    static QString movingText(int column, const std::string& digits);
    QVariant sortValue(int row, int column) const;

    Preferences& m_preferences;
    TargetList m_list;
    QList<NamedTarget> m_targets;
    QList<Row> m_rows;
    std::optional<Sky::Observer> m_observer;
    // Computed afresh once a minute: most of a second's cost is its nutation and the Earth's place.
    std::optional<Sky::Frame> m_frame;
    struct Change {
        int row;
        int column;
        bool sortValue; // its sort value changed too
    };
    QList<Change> m_changes;
    double m_now = 0;
    std::optional<Tonight::Night> m_night;
    QString m_tonightText;
};
