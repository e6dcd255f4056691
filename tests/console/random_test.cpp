// The random generator: its first values, the seed from the time of day, and skipping.
#include <gtest/gtest.h>

#include <cstdint>

#include "console/random.h"

namespace {

TEST(Random, FirstValuesFromTheStartSeed) {
    // 327680 * 16598013 + 12820163 = 5438943080803 = 324187 * 2^24 + 11837123, and so on.
    con::Random r;
    EXPECT_EQ(r.seed(), 327680u);
    EXPECT_FLOAT_EQ(r.next(), 11837123.0f / 16777216.0f);
    EXPECT_EQ(r.seed(), 11837123u);
    EXPECT_EQ(r.d100(), 54);  // seed 8949370: 100 r = 53.34...
    EXPECT_EQ(r.d6(), 4);     // seed 9722709: 6 r = 3.477...
    EXPECT_EQ(r.d100(), 29);  // seed 4858052: 100 r = 28.95...
}

TEST(Random, SeedFromTheTimeOfDay) {
    // 43200 s: 786240 ticks, t = 43200 exactly; as a double 0x40E5180000000000, so h = 0x40E51800
    // and (h ^ h >> 16) & 0xFFFF = 0x1800 ^ 0x40E5 = 0x58E5, in bits 8 to 23.
    struct Case {
        double seconds;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {0.0, 0x000000},
        {43200.0, 0x58E500},
        // 3600.5 s: 65529.1 ticks round to 65529; 65529 / 18.2 = 3600.494... in single
        // precision 3600.494384765625 = 0x40AC20FD80000000, h ^ h >> 16 = 0x20FD ^ 0x40AC = 0x6051.
        {3600.5, 0x605100},
    };
    for (const Case& c : cases) {
        con::Random r;
        r.seed_from_time(c.seconds);
        EXPECT_EQ(r.seed(), c.seed) << c.seconds;
    }
}

// skip(n) is n plain steps. The seed first comes back after 2^24 steps, so any larger n is
// its rest modulo 2^24.
TEST(Random, SkipIsPlainStepping) {
    constexpr std::uint32_t period = 1u << 24;
    con::Random lap;
    lap.set_seed(4711);
    std::uint32_t back = 0;
    for (std::uint32_t i = 1; i <= period && back == 0; ++i) {
        lap.next();
        if (lap.seed() == 4711u) back = i;
    }
    EXPECT_EQ(back, period);
    struct Case {
        std::uint64_t n;
        std::uint32_t steps;
    };
    const Case cases[] = {
        {0, 0},       {1, 1},           {2, 2}, {3, 3}, {1000, 1000}, {period - 1, period - 1}, {period, 0},
        {period + 7ull, 7}, {(5ull << 24) + 3, 3}, {~0ull, period - 1},
    };
    for (std::uint32_t start : {0u, 4711u}) {
        for (const Case& c : cases) {
            con::Random jumped, plain;
            jumped.set_seed(start);
            plain.set_seed(start);
            jumped.skip(c.n);
            for (std::uint32_t i = 0; i < c.steps; ++i) plain.next();
            EXPECT_EQ(jumped.seed(), plain.seed()) << "n " << c.n << " from " << start;
        }
    }
}

}  // namespace
