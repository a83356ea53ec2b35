// The clock window's per-second readout texts and date stamps, as one observable object: the
// clock model writes them on every tick, the readouts view redraws when one actually changes.
#pragma once

#include "readouts/DateStamp.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>

class ClockReadouts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString julianDate READ julianDate NOTIFY julianDateChanged)
    Q_PROPERTY(QString lstString READ lstString NOTIFY lstStringChanged)
    Q_PROPERTY(QString localTimeString READ localTimeString NOTIFY localTimeStringChanged)
    Q_PROPERTY(QString greenwichTimeString READ greenwichTimeString NOTIFY greenwichTimeStringChanged)
    Q_PROPERTY(std::optional<DateStamp> localDate READ localDate NOTIFY localDateChanged)
    Q_PROPERTY(std::optional<DateStamp> utcDate READ utcDate NOTIFY utcDateChanged)

public:
    // Every text starts as the placeholder "—" and both stamps as none, until the first tick.
    explicit ClockReadouts(QObject* parent = nullptr);

    QString julianDate() const { return m_julianDate; }
    QString lstString() const { return m_lstString; }
    QString localTimeString() const { return m_localTimeString; }
    QString greenwichTimeString() const { return m_greenwichTimeString; }
    std::optional<DateStamp> localDate() const { return m_localDate; }
    std::optional<DateStamp> utcDate() const { return m_utcDate; }

    // Each setter assigns and notifies only when the value differs from the current one.
    void setJulianDate(const QString& value);
    void setLstString(const QString& value);
    void setLocalTimeString(const QString& value);
    void setGreenwichTimeString(const QString& value);
    void setLocalDate(const std::optional<DateStamp>& value);
    void setUtcDate(const std::optional<DateStamp>& value);

Q_SIGNALS:
    void julianDateChanged(const QString& value);
    void lstStringChanged(const QString& value);
    void localTimeStringChanged(const QString& value);
    void greenwichTimeStringChanged(const QString& value);
    void localDateChanged(const std::optional<DateStamp>& value);
    void utcDateChanged(const std::optional<DateStamp>& value);

private:
    QString m_julianDate;
    QString m_lstString;
    QString m_localTimeString;
    QString m_greenwichTimeString;
    std::optional<DateStamp> m_localDate;
    std::optional<DateStamp> m_utcDate;
};
