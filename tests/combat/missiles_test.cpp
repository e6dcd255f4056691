// The row of the missile table that the character's missile weapon picks.
#include <gtest/gtest.h>

#include "tests/support/expected_tables.h"
#include "tests/support/fight_fixture.h"

namespace {

using MissileRow = FightTest;

TEST_F(MissileRow, FirstFiveCharactersChooseTheRow) {
    struct Case {
        const char* weapon;
        int row;
    };
    // The row is chosen from the first five characters of the weapon name, matched with case.
    // "Short" matches Shortbow's row 1, while "shortbow", "Bow", the empty name and "Dagger" match
    // nothing and get row 0.
    const Case cases[] = {
        {"Staff Sling", 7}, {"Sling", 6},    {"Shortbow", 1}, {"Shorkana", 9}, {"Javelins", 10},
        {"Crossbow, heavy", 4}, {"Spear", 11}, {"Blowgun", 5}, {"shortbow", 0}, {"Bow", 0},
        {"", 0},            {"Short", 1},    {"Dagger", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        FightFixture t;
        // The table must be built from the built-in data before match_missile_row, which reads the
        // built table.
        t.con.data().load(combat::builtin_data());
        combat::build_missile_table(t.f);
        t.f.who[0].missile_weapon_name = c.weapon;
        combat::match_missile_row(t.f);
        const ExpectedMissileRow& m = expected_missile_rows[c.row];
        // The matched row's four range bands and impacts are copied into the range_band and
        // range_impact fields. Row 0 supplies the values for no match.
        EXPECT_EQ(t.f.missile_row, c.row);
        EXPECT_EQ(t.f.range_band_1, m.r1);
        EXPECT_EQ(t.f.range_impact_1, m.i1);
        EXPECT_EQ(t.f.range_band_2, m.r2);
        EXPECT_EQ(t.f.range_impact_2, m.i2);
        EXPECT_EQ(t.f.range_band_3, m.r3);
        EXPECT_EQ(t.f.range_impact_3, m.i3);
        EXPECT_EQ(t.f.range_band_4, m.r4);
        EXPECT_EQ(t.f.range_impact_4, m.i4);
    }
}

}  // namespace
