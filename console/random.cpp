#include "console/random.h"

#include <cmath>
#include <cstring>

namespace con {

namespace {
constexpr std::uint64_t multiplier = 16598013, increment = 12820163, mask = 0xFFFFFF;
}

float Random::next() {
    seed_ = static_cast<std::uint32_t>((seed_ * multiplier + increment) & mask);
    return static_cast<float>(seed_) / 16777216.0f;
}

// One step is the map s -> a s + c; the map taken twice is s -> a a s + (a c + c). Squaring it
// for each bit of n gives n steps in as many rounds as n has bits.
void Random::skip(std::uint64_t n) {
    std::uint64_t a = multiplier, c = increment, s = seed_;
    for (; n != 0; n >>= 1) {
        if (n & 1) s = (a * s + c) & mask;
        c = (a * c + c) & mask;
        a = (a * a) & mask;
    }
    seed_ = static_cast<std::uint32_t>(s);
}

// 100 r and 6 r are rounded to single precision before the whole part is taken.
float Random::d100() {
    float s = 100.0f * next();
    return std::floor(s) + 1.0f;
}

float Random::d6() {
    float s = 6.0f * next();
    return std::floor(s) + 1.0f;
}

// The clock counts in steps of 1/18.2 s; the upper half of that time as a double feeds bits 8-23.
void Random::seed_from_time(double seconds) {
    double ticks = std::nearbyint(seconds * 18.2);
    float t = static_cast<float>(ticks / 18.2);
    double d = t;
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    std::uint32_t h = static_cast<std::uint32_t>(bits >> 32);
    std::uint32_t mix = (h ^ (h >> 16)) & 0xFFFFu;
    seed_ = (seed_ & 0xFFu) | (mix << 8);
}

}  // namespace con
