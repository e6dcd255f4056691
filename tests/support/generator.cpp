/*
 * Implements the tests' generator model: next advances the 24-bit seed, the dice scale its
 * fraction, and seed_at, stepped and seed_for work out seeds for a test to plant.
 */
#include "tests/support/generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

float Gen::next() {
    // From seed 0 the next seed is 12820163 and r is about 0.7641, so d100 gives 77 and d6 gives
    // 5; the 64-bit product keeps the multiply from overflowing.
    seed = static_cast<std::uint32_t>((std::uint64_t{seed} * 16598013u + 12820163u) % 16777216u);
    return static_cast<float>(seed) / 16777216.0f;
}

float Gen::d100() { return std::floor(100.0f * next()) + 1; }

float Gen::d6() { return std::floor(6.0f * next()) + 1; }

float Gen::dice(float n) {
    float t = 0;
    for (float i = 1; i <= n; ++i) t += d6();
    return t;
}

std::uint32_t seed_at(double seconds) {
    const double ticks = std::nearbyint(seconds * 18.2);  // half to even
    const float t = static_cast<float>(ticks / 18.2);
    const double d = t;
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const auto h = static_cast<std::uint32_t>(bits >> 32);
    return ((h ^ (h >> 16)) & 0xFFFFu) << 8;
}

std::uint32_t stepped(std::uint32_t s, int draws) {
    Gen g{s};
    for (int i = 0; i < draws; ++i) g.next();
    return g.seed;
}

std::uint32_t seed_for(const std::vector<Die>& dice) {
    // Tries every 24-bit seed in order, so the smallest match wins; with no match a test failure
    // is recorded and 0 returned.
    for (std::uint32_t s = 0; s < (1u << 24); ++s) {
        Gen g{s};
        bool ok = true;
        for (const Die& d : dice) {
            const float v = d.sides == 100 ? g.d100() : g.d6();
            if (v < static_cast<float>(d.lo) || v > static_cast<float>(d.hi)) {
                ok = false;
                break;
            }
        }
        if (ok) return s;
    }
    ADD_FAILURE() << "no seed gives these dice";
    return 0;
}
