// The console's text rules: free-text numbers, print templates, and the line editor's entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/line_entry.h"
#include "console/number_text.h"
#include "console/print_template.h"

namespace {

using con::format_using;
using con::number_text;

// Non-finite inputs shared by the number text tests and the template tests below.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---------------------------------------------------------------------------------------------
// Free-text numbers

struct NumberCase {
    // The float passed to number_text; text is the exact string expected, including the leading
    // blank that values of zero and above begin with.
    float value;
    const char* text;
};

// Fixed form for values that fit in seven significant digits: a blank or a minus sign first, no 0
// before the point, and no trailing point or zeros; -0 prints like 0, with the blank.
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

// Values with more digits are rounded to seven significant digits: 1234567.375 keeps 1234567
// because the eighth digit, 3, rounds down.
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

// At 10^7 and above the exponent form is used; below 1, fixed form is kept while the digits after
// the point number at most seven, so .0000001 has seven, but .01234567 would have eight and
// becomes 1.234567E-02; every exponent here has a sign and two digits.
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

// Infinities and NaN print as words in the same sign column as numbers.
TEST(NumberText, NonFinite) {
    EXPECT_EQ(number_text(kInf), " Inf");
    EXPECT_EQ(number_text(-kInf), "-Inf");
    EXPECT_EQ(number_text(kNaN), " NaN");
}

// ---------------------------------------------------------------------------------------------
// Print templates

struct TemplateCase {
    const char* tpl;
    std::vector<float> values;
    std::string text;
};

// Formats each template with its values; the failure message shows the template and the first
// value, or 0 when there are none, to tell cases apart.
void expect_cases(const std::vector<TemplateCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(format_using(c.tpl, std::span<const float>(c.values)), c.text)
            << "template \"" << c.tpl << "\" first value "
            << (c.values.empty() ? 0.0f : c.values.front());
    }
}

// Templates shaped like game screens: # marks a digit position, other text is copied, + asks for a
// sign, and a value too wide for its field is printed whole after a %.
TEST(PrintTemplate, TemplatesOfTheFight) {
    // Turns a half-turn count into a turn number: 1 gives 1.0, 2 gives 1.5 and 199 gives 100.0,
    // which no longer fits ##.# and comes out as %100.0.
    auto turn = [](float half_turn) { return half_turn / 2 + 0.5f; };
    expect_cases({
        {"Combat Turn##.#", {turn(1)}, "Combat Turn 1.0"},
        {"Combat Turn##.#", {turn(2)}, "Combat Turn 1.5"},
        {"Combat Turn##.#", {turn(199)}, "Combat Turn%100.0"},
        {"##. ", {1}, " 1. "},
        {"##. ", {13}, "13. "},
        {"###/##", {100, 55}, "100/55"},
        {"###/##", {45, 100}, " 45/%100"},
        {"+#", {-4}, "-4"},
        {"+#", {1}, "+1"},
        {" for Bonus of +##%", {5}, " for Bonus of + 5%"},
        {"WQ## ", {9}, "WQ 9 "},
        {"A:### /###", {105, 80}, "A:105 / 80"},
        {"   ## ## ##", {4, 0, 7}, "    4  0  7"},
        {" Bleeding             ## /###%", {2, 25}, " Bleeding              2 / 25%"},
        {" Shock Roll with##D vs. END## =", {3, 12}, " Shock Roll with 3D vs. END12 ="},
        {" Amputation Roll with##D vs. Weight/10:## =", {5, 650},
         " Amputation Roll with 5D vs. Weight/10:%650 ="},
        {" - Target### D100 =### ", {27.5f, 28}, " - Target 28 D100 = 28 "},
        {" Shock recovery H5/##% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", {60},
         " Shock recovery H5/60% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2"},
        {" Shock recovery H5/##% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", {100},
         " Shock recovery H5/%100% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2"},
        {" CF/H#=##%", {3, 45}, " CF/H3=45%"},
    });
}

// Rounding works on the exact stored float, half away from zero: 0.15f lies just above 0.15 and so
// goes up to 0.2, while 0.35f lies just below 0.35 and goes down to 0.3.
TEST(PrintTemplate, RoundsTheStoredValueHalfAwayFromZero) {
    expect_cases({
        {"##", {18.5f}, "19"},
        {"#", {2.5f}, "3"},
        {"##", {-2.5f}, "-3"},
        {"#.#", {0.25f}, "0.3"},
        {"#.#", {0.15f}, "0.2"},     // stored 0.15000000596...
        {"#.#", {0.35f}, "0.3"},     // stored 0.34999999403...
        {"#.##", {2.675f}, "2.67"},  // stored 2.67499995231...
        {"##.##", {3.14159f}, " 3.14"},
        {"##", {99.5f}, "%100"},     // the carry adds a digit
        {"#.#", {9.96f}, "%10.0"},
    });
}

// The same rounding for fields of more than 4 decimals and values of 2^32 and above, which are
// rounded from the printed expansion rather than by arithmetic.
TEST(PrintTemplate, LongFieldsAndLargeValuesRoundTheSameWay) {
    // 0.03125 and 0.015625 are exact in binary, so these are true ties, and both round away from
    // zero like the short fields.
    expect_cases({
        {"#.####", {0.03125f}, "0.0313"},    // a tie at 4 decimals
        {"#.#####", {0.015625f}, "0.01563"},  // a tie at 5 decimals
        {"#.#####", {0.15f}, "0.15000"},      // stored 0.15000000596...
        {"#.######", {2.675f}, "2.675000"},   // stored 2.67499995231...
        {"#.######", {1e-5f}, "0.000010"},    // stored 0.00000999999974...
        {"##########", {4294967040.0f}, "4294967040"},  // the largest float below 2^32
        {"##########", {4294967296.0f}, "4294967296"},  // 2^32
    });
}

// A minus sign uses one digit position of a plain field, while a + field keeps the sign in a
// column of its own, followed by the digits right-aligned with blanks: 0 in +## gives + 0.
TEST(PrintTemplate, SignsAndZeroWholePart) {
    expect_cases({
        {"###", {-5}, " -5"},
        {"##", {0}, " 0"},
        {"##.#", {0.5f}, " 0.5"},
        {"##.#", {-0.5f}, "-0.5"},
        {"#.#", {-0.5f}, "-.5"},   // the "-" takes the only position
        {"+##", {0}, "+ 0"},
        {"+##.#", {-0.5f}, "- 0.5"},
    });
}

// When the digits, together with a minus sign, need more positions than the field has, the value
// is printed whole after a %: -100 needs 4 positions and ### has 3; NaN and the infinities take
// this path in these fields, and 1e30f prints its exact whole value.
TEST(PrintTemplate, OverflowWidensTheField) {
    expect_cases({
        {"##", {100}, "%100"},
        {"###", {-100}, "%-100"},
        {"+#", {-100}, "%-100"},
        {"+##", {100}, "%+100"},
        {"##", {1e30f}, "%1000000015047466219876688855040"},
        {"A:###/", {kNaN}, "A:%NaN/"},
        {"##", {kInf}, "%Inf"},
        {"##", {-kInf}, "%-Inf"},
    });
}

// Output ends right at the first field that has no value left, so text before that field is
// printed; a template without fields prints in full, and extra values start the template over.
TEST(PrintTemplate, ValuesAndFields) {
    expect_cases({
        {"A:### /###", {105}, "A:105 /"},    // stops before the unused field
        {"A:### /###", {}, "A:"},
        {"No fields. - +", {1, 2}, "No fields. - +"},
        {"##", {1, 2}, " 1 2"},              // more values than fields: the template starts over
        {"#.#.", {1.25f}, "1.3."},           // a second point is text
    });
}

// ---------------------------------------------------------------------------------------------
// Line entries

struct ValidCase {
    const char* entry;
    bool valid;
};

// A comma is allowed only inside a quote that opens the entry; after the closing quote nothing may
// follow, not even a blank, and a quote later in the entry is plain text.
TEST(LineEntry, TextEntryValidity) {
    const ValidCase cases[] = {
        {"", true},         {"abc", true},        {" a b ", true},       {",", false},
        {"a,b", false},     {"\"", true},         {"\"a,b", true},       {"\"a,b\"", true},
        {"\"a,b\"x", false}, {"\"a,b\" ", false}, {"\"\"", true},        {"ab\"c", true},
        {"ab\"c,d", false},  {"ab\"c\",d", false},
    };
    for (const auto& c : cases) EXPECT_EQ(con::text_entry_valid(c.entry), c.valid) << c.entry;
}

// Blanks and letter case are kept as typed; a leading quote is removed, together with its closing
// quote if there is one, while a quote inside the text stays.
TEST(LineEntry, TextEntryValue) {
    const struct {
        const char* entry;
        const char* value;
    } cases[] = {
        {"", ""},
        {"  Hi there ", "  Hi there "},
        {"lower Case", "lower Case"},
        {"\"a,b\"", "a,b"},
        {"\"abc", "abc"},
        {"\"\"", ""},
        {"ab\"c", "ab\"c"},
    };
    for (const auto& c : cases) EXPECT_EQ(con::text_entry_value(c.entry), c.value) << c.entry;
}

// Prefixes met while typing count as valid, such as - or 1E+, while anything that can no longer
// become a number does not.
TEST(LineEntry, NumberEntryValidity) {
    // 2 followed by 42 octal zeros is 2 * 8^42 = 2^127, inside the float range; 4 followed by 42
    // zeros is 2^128, above the largest float, and is rejected.
    const std::string octal_2_127 = "&O2" + std::string(42, '0');
    const std::string octal_2_128 = "&O4" + std::string(42, '0');
    // Sixteen F digits fill 64 bits and are accepted; 1 followed by sixteen zeros is 2^64, which
    // is rejected although it lies well inside the float range.
    const std::string hex_16 = "&H" + std::string(16, 'F');
    const std::string hex_17 = "&H1" + std::string(16, '0');
    const ValidCase cases[] = {
        // prefixes met while typing
        {"", true}, {"-", true}, {".", true}, {"-.", true}, {"1E", true}, {"1e-", true},
        {"1E+", true}, {"&", true}, {"&H", true}, {"&o", true},
        // mantissa
        {"0", true}, {"-0", true}, {"0.", true}, {"0.5", true}, {"-0.5", true}, {"123", true},
        {"05", false}, {"00", false}, {"-05", false}, {"+1", false}, {"--1", false},
        {"1.2.3", false}, {"1..", false}, {"1-", false}, {"1a", false},
        // no blanks anywhere
        {" 1", false}, {"1 ", false}, {"- 1", false},
        // exponent
        {"1E0", true}, {"1E5", true}, {"1e-5", true}, {".5E3", true}, {"0E1", true},
        {"E", false}, {"-E", false}, {".E", false}, {"1E05", false}, {"1E00", false},
        {"1E+05", false}, {"1E1.5", false}, {"1E-1-", false}, {"1E2E3", false}, {"1D2", false},
        // at most 8 digits in all with a fractional part
        {"12345678.", true}, {"1234.5678", true}, {".12345678", true}, {"123456789", true},
        {"123456789.", false}, {"1.23456789", false}, {"0.12345678", false},
        // single-precision range
        {"3.4E38", true}, {"-3.4E38", true}, {"1E-50", true},
        {"3.5E38", false}, {"1E39", false}, {"-1E39", false}, {"1e400", false},
        {"340282346638528859811704183484516925441", false},  // one above the largest float
        // hexadecimal and octal
        {"&HFF", true}, {"&hff", true}, {"&O17", true}, {hex_16.c_str(), true},
        {octal_2_127.c_str(), true},
        {"&X", false}, {"&H1G", false}, {"&O8", false}, {"-&H1", false}, {"1&H", false},
        {"&H-1", false}, {"& H1", false}, {hex_17.c_str(), false}, {octal_2_128.c_str(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(con::number_entry_valid(c.entry), c.valid) << c.entry;
}

// An entry that is only a prefix gives what it holds so far: a dangling exponent mark is ignored,
// so 1E- gives 1 and 2E+ gives 2, while & and &H give 0; hex and octal entries are read as whole
// numbers and then turned into floats.
TEST(LineEntry, NumberEntryValue) {
    // Decimal entries are rounded once, from their decimal text, to single precision.
    const struct {
        std::string entry;
        float value;
    } cases[] = {
        {"", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"-.", 0.0f},
        {"5", 5.0f},
        {"-5", -5.0f},
        {"0.5", 0.5f},
        {"-0.25", -0.25f},
        {".1", static_cast<float>(0.1)},
        {"1E3", 1000.0f},
        {"1.5e-2", static_cast<float>(1.5e-2)},
        {"1E", 1.0f},
        {"1E-", 1.0f},
        {"2E+", 2.0f},
        {"123456789", static_cast<float>(123456789.0)},
        {"3.4E38", static_cast<float>(3.4e38)},
        // Just above halfway between 1 and the next float, 1 + 2^-23: rounded once it goes up.
        // Through a double it would first become the halfway value 1 + 2^-24 exactly, and then
        // round to even, down to 1.
        {"100000005960464477539062500001E-29", 1.0f + std::ldexp(1.0f, -23)},
        // The largest float written out in full is taken; one more in its last digit is not.
        {"340282346638528859811704183484516925440", std::numeric_limits<float>::max()},
        {"&", 0.0f},
        {"&H", 0.0f},
        {"&HFF", 255.0f},
        {"&hff", 255.0f},
        {"&O17", 15.0f},
        {"&HFFFFFFFFFFFFFFFF", static_cast<float>(18446744073709551615.0)},
        {"&O2" + std::string(42, '0'), std::ldexp(1.0f, 127)},
    };
    for (const auto& c : cases) EXPECT_EQ(con::number_entry_value(c.entry), c.value) << c.entry;
}

}  // namespace
