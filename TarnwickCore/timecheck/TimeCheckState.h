// The outcome of a clock check: one server's sample, why a check failed, and the judged state
// whose correction shifts every displayed time.
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <optional>
#include <type_traits>
#include <variant>

// One measurement of a time server.
struct TimeSample {
    double offset = 0;    // seconds the server's clock is ahead of the computer's (negative: computer ahead)
    double roundTrip = 0; // seconds, never negative
    QString server;       // host name that answered

    // Half the round trip: how far the true offset may lie from `offset`.
    double uncertainty() const { return roundTrip >= 0 ? roundTrip / 2 : 0; }

    bool operator==(const TimeSample&) const = default;
};

enum class TimeCheckFailure {
    noReply,         // no usable sample
    serversDisagree, // the servers' offsets do not agree
    tooImprecise,    // the round trip is too long to tell the clock to within the tolerance
};

class TimeCheckState {
public:
    // The clock agrees with the servers within the tolerance; no correction.
    struct Verified {
        TimeSample sample;
        double checkedAt = 0; // instant the check finished, seconds since 1970 UTC
        bool operator==(const Verified&) const = default;
    };
    // The clock is off by more than the tolerance; displayed times add `sample.offset`.
    struct Corrected {
        TimeSample sample;
        double checkedAt = 0;
        bool operator==(const Corrected&) const = default;
    };
    // The check ended without a trustworthy answer.
    struct Unavailable {
        TimeCheckFailure failure = TimeCheckFailure::noReply;
        double checkedAt = 0;
        bool operator==(const Unavailable&) const = default;
    };
    // The clock check is switched off.
    struct Off {
        bool operator==(const Off&) const = default;
    };
    // No result yet: a check is pending or running.
    struct Checking {
        bool operator==(const Checking&) const = default;
    };
    using Value = std::variant<Verified, Corrected, Unavailable, Off, Checking>;

    TimeCheckState() : m_value(Checking{}) {}
    TimeCheckState(Value value) : m_value(std::move(value)) {}
    // One case, built in place (moving a whole variant in makes GCC 12 warn about the other cases).
    template<typename Case>
    requires std::is_constructible_v<Value, Case> TimeCheckState(Case value)
        : m_value(std::in_place_type<Case>, std::move(value))
    {
    }

    static TimeCheckState verified(TimeSample sample, double checkedAt)
    {
        return TimeCheckState(Verified{std::move(sample), checkedAt});
    }
    static TimeCheckState corrected(TimeSample sample, double checkedAt)
    {
        return TimeCheckState(Corrected{std::move(sample), checkedAt});
    }
    static TimeCheckState unavailable(TimeCheckFailure failure, double checkedAt)
    {
        return TimeCheckState(Unavailable{failure, checkedAt});
    }
    static TimeCheckState off() { return TimeCheckState(Off{}); }
    static TimeCheckState checking() { return TimeCheckState(Checking{}); }

    const Value& value() const { return m_value; }
    template<typename Case>
    bool is() const
    {
        return std::holds_alternative<Case>(m_value);
    }
    template<typename Case>
    const Case* get() const
    {
        return std::get_if<Case>(&m_value);
    }

    // Seconds to add to the system time: the sample's offset when corrected, otherwise 0.
    double correction() const
    {
        const auto* corrected = get<Corrected>();
        return corrected ? corrected->sample.offset : 0;
    }

    // The sample a verified or corrected state rests on; null for the other states.
    const TimeSample* sample() const
    {
        if (const auto* verified = get<Verified>())
            return &verified->sample;
        if (const auto* corrected = get<Corrected>())
            return &corrected->sample;
        return nullptr;
    }

    // When the check finished; none while off or checking.
    std::optional<double> checkedAt() const
    {
        if (const auto* verified = get<Verified>())
            return verified->checkedAt;
        if (const auto* corrected = get<Corrected>())
            return corrected->checkedAt;
        if (const auto* unavailable = get<Unavailable>())
            return unavailable->checkedAt;
        return std::nullopt;
    }

    bool operator==(const TimeCheckState&) const = default;

private:
    Value m_value;
};

Q_DECLARE_METATYPE(TimeCheckState)
