#pragma once
// The tests' own model of the console's generator, written from its rule and kept apart from
// console/random.cpp so that a fault there shows against it:
// seed = (seed * 16598013 + 12820163) mod 2^24, r = seed / 2^24,
// d100 = floor(float(100 r)) + 1, d6 = floor(float(6 r)) + 1.
#include <cstdint>
#include <vector>

struct Gen {
    std::uint32_t seed = 0;
    float next();
    float d100();
    float d6();
    float dice(float n);  // n d6, added up in single precision
};

// The start seed from the time of day: the clock counts in steps of 1/18.2 s, the time is held
// in single precision, and the upper half of it as a double gives bits 8 to 23.
std::uint32_t seed_at(double seconds);

// The seed after `draws` steps from s.
std::uint32_t stepped(std::uint32_t s, int draws);

// One draw that a test needs: a d100 or a d6 within lo..hi.
struct Die {
    int sides, lo, hi;
};
inline Die d100(int v) { return {100, v, v}; }
inline Die d100(int lo, int hi) { return {100, lo, hi}; }
inline Die d6(int v) { return {6, v, v}; }
inline Die d6(int lo, int hi) { return {6, lo, hi}; }
inline constexpr Die any6{6, 1, 6};

// The first seed whose next draws give the dice wanted.
std::uint32_t seed_for(const std::vector<Die>& dice);
