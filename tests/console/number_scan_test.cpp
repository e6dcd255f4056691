// One number scanner for files, built-in data and value_of: a number is rounded once, from its
// decimal text.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "combat/text.h"
#include "console/checked.h"
#include "console/errors.h"
#include "console/headless.h"
#include "console/items.h"
#include "console/text_file.h"

namespace {

TEST(NumberScanner, RoundsOnceFromTheDecimalText) {
    // 1 + 2^-24 = 1.000000059604644775390625 is the midpoint between the floats 1 and 1 + 2^-23,
    // 1 + 3 x 2^-24 = 1.000000178813934326171875 the one between 1 + 2^-23 and 1 + 2^-22. A text
    // 10^-29 beside a midpoint lies within half a double's step (2^-53) of it, so its double is
    // the midpoint itself, whose tie then goes to the even float; rounded once, the text goes to
    // the float on its own side. At the top, 2^128 - 2^103 = 340282356779733661637539395458142568448
    // is the midpoint between the largest float and 2^128: 3.4028235677973366e38 lies below it,
    // but its double is that midpoint, whose tie goes to an infinity.
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float one_up = std::nextafter(1.0f, 2.0f);
    const float two_up = std::nextafter(one_up, 2.0f);
    struct Case {
        const char* text;
        float once;
        float through_double;
    };
    const Case cases[] = {
        {"1.00000005960464477539062500001", one_up, 1.0f},
        {"1.00000017881393432617187499999", one_up, two_up},
        {"3.4028235677973366e38", FLT_MAX, inf},
        {"-3.4028235677973366e38", -FLT_MAX, -inf},
    };
    con::HeadlessHost host;
    con::Console console(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(con::to_single(std::strtod(c.text, nullptr)), c.through_double);  // a real double rounding
        EXPECT_EQ(combat::value_of(c.text), c.once);
        con::DataReader data(std::string("\"x\",") + c.text);
        EXPECT_EQ(data.read_text(console), "x");
        EXPECT_EQ(data.read_number(console), c.once);
        con::TextFile file;
        file.open_bytes(c.text);
        float v = 0;
        const bool over = std::fabs(c.once) > 3.402823466E+38;  // the file's limit, as a double
        EXPECT_EQ(file.read_number(v), over ? con::err::overflow : 0);
        EXPECT_EQ(v, over ? 0.0f : c.once);
    }
    EXPECT_TRUE(host.errors.empty());
}

TEST(NumberScanner, ValueOfAText) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::pair<const char*, float> cases[] = {
        {" 12", 12},    {"1.5D2", 150}, {"2e-1", 0.2f},  {"5.e1", 50},  {".5", 0.5f},   {"-.25x", -0.25f},
        {"09", 9},      {"00", 0},      {"237.6", 237.6f}, {"1e", 1},   {"1E+", 1},      {"7d-", 7},
        {"12 34", 12},  {"x", 0},       {"-", 0},        {".", 0},      {".e3", 0},      {"+-5", 0},
        {"\t5", 0},     {"", 0},        {"1E39", inf},   {"-1E39", -inf}, {"1e-50", 0},  {"1E-45", 1e-45f},
    };
    for (const auto& [t, want] : cases) EXPECT_EQ(combat::value_of(t), want) << '"' << t << '"';
    EXPECT_TRUE(std::signbit(combat::value_of("-0")));  // as the built-in data always gave it
}

}  // namespace
