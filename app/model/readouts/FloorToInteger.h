// floor() of a double as an integer, without a call into the maths library.
#pragma once

#include <cstdint>

// The largest integer not above `value`, for a finite value of magnitude below 2^63. On the x86-64
// baseline (no SSE4.1) std::floor is a call into libm; the tick would keep that page resident for
// this alone. Truncation toward zero, one less for a negative value with a fraction, is the same.
constexpr std::int64_t floorToInteger(double value)
{
    const auto truncated = static_cast<std::int64_t>(value);
    return static_cast<double>(truncated) > value ? truncated - 1 : truncated;
}
