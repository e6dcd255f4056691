#pragma once
// The one way a float becomes an integer: conversions out of range or of NaN are undefined in C++.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace con {

// A double rounded to single precision; beyond the single range it becomes an infinity
// (a plain conversion of such a value is undefined).
inline float to_single(double d) {
    constexpr double limit = 3.4028235677973366e38;  // largest float plus half a step
    if (d >= limit) return std::numeric_limits<float>::infinity();
    if (d <= -limit) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// Whole part rounded down, as a float (no integer conversion).
inline float whole_part(float v) { return std::floor(v); }

// v rounded half to even, when it lies within [lo, hi]; nothing for NaN or out of range.
inline std::optional<std::int64_t> index_of(double v, std::int64_t lo, std::int64_t hi) {
    if (!(v >= static_cast<double>(lo) - 1.0 && v <= static_cast<double>(hi) + 1.0)) return std::nullopt;
    double r = std::nearbyint(v);  // default rounding mode: half to even
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

// Whole part (rounded down) of v clamped into [lo, hi]; NaN gives lo.
inline std::int64_t clamp_floor(double v, std::int64_t lo, std::int64_t hi) {
    if (!(v >= static_cast<double>(lo))) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    return static_cast<std::int64_t>(std::floor(v));
}

// A count of things as wide as a float can be: the largest float is below 2^128.
using WideCount = unsigned __int128;

// Whole part (rounded down) of a count, exactly; NaN and values below 1 give 0, and +inf counts
// as the largest float.
inline WideCount whole_count(float v) {
    if (!(v >= 1)) return 0;
    const float whole = std::floor(std::fmin(v, std::numeric_limits<float>::max()));
    return static_cast<WideCount>(whole);
}

}  // namespace con
