/*
 * Holds the latest readout values and turns a stream of writes into change signals. Each setter
 * passes its field and the new value through one shared comparison, which stores the value and
 * allows the signal only when the two differ. Texts begin as the placeholder, so writing the
 * placeholder first emits nothing.
 */
#include "readouts/ClockReadouts.h"

#include "readouts/ClockDigits.h"

namespace {

// Assigns and reports whether anything changed, so each setter notifies only on a real change.
template<typename T>
bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

ClockReadouts::ClockReadouts(QObject* parent)
    : QObject(parent)
    , m_julianDate(ClockDigits::placeholder())
    , m_lstString(ClockDigits::placeholder())
    , m_localTimeString(ClockDigits::placeholder())
    , m_greenwichTimeString(ClockDigits::placeholder())
{
}

void ClockReadouts::setJulianDate(const QString& value)
{
    // The field is stored before the signal goes out, so a directly connected slot that calls the
    // getter already reads the new text.
    if (assign(m_julianDate, value))
        Q_EMIT julianDateChanged(m_julianDate);
}

void ClockReadouts::setLstString(const QString& value)
{
    if (assign(m_lstString, value))
        Q_EMIT lstStringChanged(m_lstString);
}

void ClockReadouts::setLocalTimeString(const QString& value)
{
    if (assign(m_localTimeString, value))
        Q_EMIT localTimeStringChanged(m_localTimeString);
}

void ClockReadouts::setGreenwichTimeString(const QString& value)
{
    if (assign(m_greenwichTimeString, value))
        Q_EMIT greenwichTimeStringChanged(m_greenwichTimeString);
}

void ClockReadouts::setLocalDate(const std::optional<DateStamp>& value)
{
    // Two empty optionals compare equal, so none after none stays silent, while a change between
    // none and a stamp notifies.
    if (assign(m_localDate, value))
        Q_EMIT localDateChanged(m_localDate);
}

void ClockReadouts::setUtcDate(const std::optional<DateStamp>& value)
{
    if (assign(m_utcDate, value))
        Q_EMIT utcDateChanged(m_utcDate);
}
