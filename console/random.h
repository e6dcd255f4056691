#pragma once
#include <cstdint>

namespace con {

// The 24-bit generator: seed = (seed * 16598013 + 12820163) mod 2^24, r = seed / 2^24.
class Random {
public:
    static constexpr std::uint32_t start_seed = 327680;
    static constexpr std::uint32_t period = 1u << 24;  // every seed comes once per period

    float next();              // steps the seed, gives r (0 <= r < 1, exact in single precision)
    float d100();              // floor(100 r rounded to single) + 1
    float d6();                // floor(6 r rounded to single) + 1
    void skip(std::uint64_t n);  // steps the seed n times, in O(log n)
    void seed_from_time(double seconds_since_midnight);
    std::uint32_t seed() const { return seed_; }
    void set_seed(std::uint32_t s) { seed_ = s & 0xFFFFFFu; }

private:
    std::uint32_t seed_ = start_seed;
};

}  // namespace con
