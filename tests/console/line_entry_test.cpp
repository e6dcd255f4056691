// The line editor's entries: what a text or a number entry accepts, and its value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/line_entry.h"

namespace {

struct ValidCase {
    const char* entry;
    bool valid;
};

TEST(LineEntry, TextEntryValidity) {
    const ValidCase cases[] = {
        {"", true},         {"abc", true},        {" a b ", true},       {",", false},
        {"a,b", false},     {"\"", true},         {"\"a,b", true},       {"\"a,b\"", true},
        {"\"a,b\"x", false}, {"\"a,b\" ", false}, {"\"\"", true},        {"ab\"c", true},
        {"ab\"c,d", false},  {"ab\"c\",d", false},
    };
    for (const auto& c : cases) EXPECT_EQ(con::text_entry_valid(c.entry), c.valid) << c.entry;
}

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

TEST(LineEntry, NumberEntryValidity) {
    const std::string octal_2_127 = "&O2" + std::string(42, '0');
    const std::string octal_2_128 = "&O4" + std::string(42, '0');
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
