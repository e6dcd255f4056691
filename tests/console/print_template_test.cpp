// Print templates: digit fields, signs, rounding of the stored value, overflow.
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "console/print_template.h"

namespace {

using con::format_using;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct TemplateCase {
    const char* tpl;
    std::vector<float> values;
    std::string text;
};

void expect_cases(const std::vector<TemplateCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(format_using(c.tpl, std::span<const float>(c.values)), c.text)
            << "template \"" << c.tpl << "\" first value "
            << (c.values.empty() ? 0.0f : c.values.front());
    }
}

TEST(PrintTemplate, TemplatesOfTheFight) {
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

TEST(PrintTemplate, ValuesAndFields) {
    expect_cases({
        {"A:### /###", {105}, "A:105 /"},    // stops before the unused field
        {"A:### /###", {}, "A:"},
        {"No fields. - +", {1, 2}, "No fields. - +"},
        {"##", {1, 2}, " 1 2"},              // more values than fields: the template starts over
        {"#.#.", {1.25f}, "1.3."},           // a second point is text
    });
}

}  // namespace
