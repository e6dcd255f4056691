// The hit-location tables, checked row by row and roll by roll against the tables of the rules.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string_view>

#include "combat/tables/location_tables.h"
#include "tests/support/expected_tables.h"

namespace {

using namespace combat;

// The row the rule picks: the first whose bound is above the roll, else the last.
std::string_view location_for(std::span<const LocationRow> table, int roll) {
    // Only rows before the last are compared, so the last row takes every roll that is not below
    // an earlier bound, whatever its own bound holds.
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        if (table[i].bound > roll) return table[i].location;
    // An empty table gives an empty view, so back() is never read on an empty span.
    return table.empty() ? std::string_view{} : table.back().location;
}

// Each table is checked three ways: its rows against the expected rows field by field, every roll
// of each expected range through location_for, and that the ranges begin at 1 and end at 100.
TEST(LocationTable, RowsBoundsAndRolls) {
    struct Named {
        const char* name;
        std::span<const LocationRow> table;
        std::span<const ExpectedLocation> expected;
    };
    const Named tables[] = {
        {"high", high_location_table, expected_high},
        {"body", body_location_table, expected_body},
        {"low", low_location_table, expected_low},
        {"four-legged", four_legged_location_table, expected_four_legged},
    };
    for (const Named& t : tables) {
        SCOPED_TRACE(t.name);
        // ASSERT returns from the whole test, so one size mismatch also skips the tables after it;
        // the index loop below needs the sizes to be equal.
        ASSERT_EQ(t.table.size(), t.expected.size());
        for (std::size_t i = 0; i < t.table.size(); ++i) {
            EXPECT_EQ(t.table[i].location, t.expected[i].location) << "row " << i;
            EXPECT_EQ(t.table[i].bound, t.expected[i].bound) << t.expected[i].location;
        }
        // Every roll of the d100 lands on the row whose rolls the rules list.
        for (const ExpectedLocation& row : t.expected)
            for (int roll = row.first_roll; roll <= row.last_roll; ++roll)
                EXPECT_EQ(location_for(t.table, roll), row.location) << "roll " << roll;
        // These pin only the two ends of the d100; each range between them is covered by the roll
        // loop above.
        EXPECT_EQ(t.expected.front().first_roll, 1);
        EXPECT_EQ(t.expected.back().last_roll, 100);
    }
}

// Each pair sits on either side of a change of row, so a bound compared with >= instead of > would
// fail it; a roll of 100 must reach each table's last row.
TEST(LocationTable, RollsOnTheBounds) {
    EXPECT_EQ(location_for(high_location_table, 15), "Skull");
    EXPECT_EQ(location_for(high_location_table, 16), "Face");
    EXPECT_EQ(location_for(body_location_table, 35), "Elbow");
    EXPECT_EQ(location_for(body_location_table, 36), "Forearm");
    EXPECT_EQ(location_for(high_location_table, 100), "Abdomen");
    EXPECT_EQ(location_for(body_location_table, 100), "Foot");
    EXPECT_EQ(location_for(low_location_table, 100), "Foot");
    EXPECT_EQ(location_for(four_legged_location_table, 100), "Tail");
}

// The set keeps a name only once, so a location found in several tables counts once toward the 19.
TEST(LocationTable, NineteenNames) {
    std::set<std::string_view> names;
    for (auto table : {high_location_table, body_location_table, low_location_table,
                       four_legged_location_table})
        for (const LocationRow& row : table) names.insert(row.location);
    EXPECT_EQ(names.size(), 19u);
}

}  // namespace
