// The checked conversions from float.
#include <gtest/gtest.h>

#include <limits>

#include "console/checked.h"

namespace {

// A count's whole part, exact up to the largest float (below 2^128).
TEST(Checked, WholeCount) {
    using con::WideCount;
    const float inf = std::numeric_limits<float>::infinity();
    const WideCount largest = WideCount{0xFFFFFF} << 104;  // (2^24 - 1) * 2^104
    struct Case {
        float v;
        WideCount count;
    };
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-inf, 0},
        {-3, 0},
        {0, 0},
        {0.999f, 0},
        {1, 1},
        {2.5f, 2},
        {1000003, 1000003},
        {16777218, 16777218},
        {1e30f, WideCount{13234890} << 76},      // the float 1E+30: 0x7149F2CA
        {3.4e38f, WideCount{16763294} << 104},   // the float 3.4E+38: 0x7F7FC99E
        {std::numeric_limits<float>::max(), largest},
        {inf, largest},
    };
    for (const Case& c : cases) EXPECT_TRUE(con::whole_count(c.v) == c.count) << c.v;
}

}  // namespace
