// Free-text numbers: leading blank or sign, seven digits, the exponent form.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "console/number_text.h"

namespace {

using con::number_text;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A value and the exact text that number_text must give for it.
struct NumberCase {
    float value;
    const char* text;
};

// A blank stands where a minus sign would go, no zero is printed before the point, and negative
// zero prints as " 0".
TEST(NumberText, FixedForm) {
    const NumberCase cases[] = {
        {0.0f, " 0"},          {-0.0f, " 0"},           {-5.0f, "-5"},
        {65.0f, " 65"},        {1.5f, " 1.5"},          {123.456f, " 123.456"},
        {0.5f, " .5"},         {-0.25f, "-.25"},        {0.1f, " .1"},
        {1234567.0f, " 1234567"}, {9999999.0f, " 9999999"}, {-1234567.0f, "-1234567"},
        {0.01234f, " .01234"}, {0.000123f, " .000123"}, {1e-7f, " .0000001"},
        {0.1234567f, " .1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

// Seven significant digits are kept and the rest rounded: 2/3 gives .6666667, while -200/3, stored
// as -66.6666641, drops a 4 and gives -66.66666.
TEST(NumberText, RoundsToSevenDigits) {
    const NumberCase cases[] = {
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {100.0f / 3.0f, " 33.33333"},
        {-200.0f / 3.0f, "-66.66666"},  // stored -66.6666641...
        {1234567.375f, " 1234567"},
        {0.99999994f, " .9999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, ExponentForm) {
    const NumberCase cases[] = {
        {10000000.0f, " 1E+07"},         // exponent 7
        {12345678.0f, " 1.234568E+07"},
        {16777216.0f, " 1.677722E+07"},
        {1.5e10f, " 1.5E+10"},
        {-2.5e-9f, "-2.5E-09"},
        {1e-8f, " 1E-08"},               // 1 digit: exponent -8 < -7
        {0.01234567f, " 1.234567E-02"},  // 7 digits: exponent -2 < -1
        {0.0001234567f, " 1.234567E-04"},
        {1e38f, " 1E+38"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

// Infinities and NaN print as words, keeping the blank or the minus in the sign column.
TEST(NumberText, NonFinite) {
    EXPECT_EQ(number_text(kInf), " Inf");
    EXPECT_EQ(number_text(-kInf), "-Inf");
    EXPECT_EQ(number_text(kNaN), " NaN");
}

}  // namespace
