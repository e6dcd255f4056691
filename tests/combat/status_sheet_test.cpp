// The status sheet: the weapon lines, the values, the bleeding and wound lines and the armor grid.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

namespace {

using combat::Combatant;

using StatusSheet = FightTest;

// Combatant 10 of table GC starts with encumbrance 5 and no wounds. The sheet sets skill_penalty
// to 5 per point of encumbrance plus wounds, here 25, and each "/" pair shows a skill before and
// after it: attack 105 / 80, defense 100 / 75, dodge 66 / 41. Endurance, agility and dexterity
// lose encumbrance plus wounds instead, so endurance 13 becomes 8.
TEST_F(StatusSheet, ManAtArmsAtTheStartOfTheFight) {
    load_table("GC");
    f.subject = 10;
    // A stale value, so the check below shows that the sheet recomputes the penalty rather than
    // keeping what it finds.
    f.who[10].skill_penalty = 99;
    // Clears the screen so every row compared below holds only what the sheet writes.
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(f.who[10].skill_penalty, 25);
    // Weapon names fill a 14-column field, so WQ starts at column 15, the skill pair at 20 and the
    // three impacts at 33; the armor grid starts at column 57 under the header at 69. Each grid
    // entry keeps the row of its entry number, and entries with Blunt 0 (Face, Neck and Hand here)
    // leave their row without grid text, which is why rows 5, 6 and 12 have none.
    const std::vector<std::string> expected = {
        line({{1, " Man at Arms"}}),
        line({{1, sheet_header}, {69, "B  E  P  F"}}),
        line({{1, " Spear" + blanks(8) + fill("WQ## ", {"11"}) + fill("A:### /###", {"105", " 80"}) +
                      fill("   ## ## ##", {" 4", " 0", " 7"})}}),
        line({{1, " Round Shield" + blanks(1) + fill("WQ## ", {"13"}) + fill("D:### /###", {"100", " 75"}) +
                      fill("   ## ## ##", {" 2", " 0", " 0"})},
              {57, grid_entry("Skull", 6, 10, 6, 2)}}),
        blanks(80),
        line({{1, fill(" Encumbrance / Wounds ## / ##", {" 5", " 0"})}}),
        blanks(80),
        line({{1, fill(" Initiative          ###", {" 86"})}, {57, grid_entry("Shoulder", 6, 4, 3, 5)}}),
        line({{1, fill(" Dodge               ### /###", {" 66", " 41"})}, {57, grid_entry("Upper Arm", 6, 4, 3, 5)}}),
        line({{57, grid_entry("Elbow", 1, 1, 1, 1)}}),
        line({{1, fill(" Endurance           ### / ##", {" 13", " 8"})}, {57, grid_entry("Forearm", 1, 1, 1, 1)}}),
        line({{1, fill(" Agility             ### / ##", {" 13", " 8"})}}),
        line({{1, fill(" Dexterity           ### / ##", {" 14", " 9"})}}),
        line({{57, grid_entry("Thorax", 6, 4, 3, 5)}}),
        line({{57, grid_entry("Abdomen", 6, 4, 3, 5)}}),
        line({{57, grid_entry("Groin", 6, 4, 3, 5)}}),
        line({{57, grid_entry("Hip", 6, 4, 3, 5)}}),
        blanks(80),
        line({{57, grid_entry("Thigh", 1, 1, 1, 1)}}),
        line({{57, grid_entry("Knee", 1, 1, 1, 1)}}),
        line({{57, grid_entry("Calf", 3, 5, 4, 4)}}),
        line({{57, grid_entry("Foot", 3, 5, 4, 4)}}),
        blanks(80),
        blanks(80),
        blanks(80),
    };
    // All 25 rows are compared, then single fields by column, so a one-column shift is reported at
    // the field where it happens.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), expected[r - 1]) << "row " << r;
    EXPECT_EQ(cells(3, 15, 5), "WQ11 ");
    EXPECT_EQ(cells(3, 20, 10), "A:105 / 80");
    EXPECT_EQ(cells(3, 33, 8), " 4  0  7");
    EXPECT_EQ(cells(4, 68, 11), " 6 10  6  2");
    // The last grid entry, Foot on row 22, ends its line and leaves the cursor at the start of row
    // 23.
    EXPECT_EQ(cursor_row(), 23);
    EXPECT_EQ(cursor_col(), 1);
}

// The Mastiff row has defense skill 0 and its sheet has no D: line, so the left column sits one
// row higher than for the man at arms: encumbrance on 5, initiative on 7, dodge on 8. Its single
// All entry still lands on row 4, the row of entry 1.
TEST_F(StatusSheet, AnimalHasNoDefenseLineAndOneAllEntry) {
    load_table("AN");
    f.subject = 42;  // Mastiff
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(row(1), line({{1, " Mastiff"}}));
    EXPECT_EQ(row(3), line({{1, " Bite" + blanks(9) + "WQ 0 " + "A: 70 / 70" + "    0  0  5"}}));
    EXPECT_EQ(row(4), line({{57, grid_entry("All", 4, 3, 1, 3)}}));
    EXPECT_EQ(row(5), line({{1, fill(" Encumbrance / Wounds ## / ##", {" 0", " 0"})}}));
    EXPECT_EQ(row(7), line({{1, fill(" Initiative          ###", {" 65"})}}));
    EXPECT_EQ(row(8), line({{1, fill(" Dodge               ### /###", {" 70", " 70"})}}));
    // With no encumbrance or wounds both endurance figures stay 10; the second one fills its
    // two-column field with no leading blank.
    EXPECT_EQ(row(10), line({{1, fill(" Endurance           ### / ##", {" 10", "10"})}}));
    EXPECT_EQ(row(12), line({{1, fill(" Dexterity           ### / ##", {" 14", "14"})}}));
    // Nothing follows dexterity on the left, and the one grid entry leaves rows 13 to 25 empty.
    for (int r = 13; r <= 25; ++r) EXPECT_EQ(row(r), blanks(80)) << "row " << r;
    // No encumbrance and no wounds give a penalty of 0.
    EXPECT_EQ(f.who[42].skill_penalty, 0);
}

// The Thug defends with the same "Club 09" it attacks with. Its defense line leaves the 19 columns
// of name and quality blank and starts at the D: value, where 55 / 55 shows a penalty of 0.
TEST_F(StatusSheet, DefenseLineWithTheAttackWeaponsName) {
    load_table("GC");
    f.subject = 13;  // Thug: "Club 09" for attack and defense
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(cells(3, 1, 40), " Club" + blanks(9) + "WQ 9 " + "A: 65 / 65" + "    4  0  0");
    EXPECT_EQ(cells(4, 1, 40), blanks(19) + "D: 55 / 55" + "    4  0  0");
    // Its entries list Hip before Groin, and the grid follows entry order rather than body order:
    // entry 11 (Hip) sits on row 16 and entry 12 (Groin) on row 17.
    EXPECT_EQ(row(16), line({{57, grid_entry("Hip", 4, 8, 6, 6)}}));
    EXPECT_EQ(row(17), line({{57, grid_entry("Groin", 4, 8, 6, 6)}}));
}

// Encumbrance 1 and 2 wound points give a penalty of (1 + 2) times 5 = 15: attack 70 / 55, missile
// 60 / 45, endurance 12 - 3 = 9. The missile line takes row 4 and pushes encumbrance to row 6, and
// the bleeding line takes row 7, so initiative and everything after it sit two rows lower than
// without them.
TEST_F(StatusSheet, ShockBleedingAndMissileLines) {
    Combatant& c = fresh(f, 0, "Walter");
    c.attack_weapon_name = "Javelin";
    c.attack_weapon_quality = 10;
    c.attack_skill = 70;
    c.attack_impact_point = 7;
    c.missile_weapon_name = "Javelin";
    c.missile_weapon_quality = 10;
    c.missile_skill = 60;
    c.missile_impact_point = 6;
    c.encumbrance = 1;
    c.wound_total = 2;
    c.in_shock = 1;
    c.bleeding_wounds = 2;
    c.blood_loss = 3;
    c.endurance = 12;
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(f.who[0].skill_penalty, 15);
    EXPECT_EQ(row(1), line({{1, " Walter in S H O C K !"}}));
    EXPECT_EQ(row(3), line({{1, " Javelin" + blanks(6) + "WQ10 " + "A: 70 / 55" + "    0  0  7"}}));
    EXPECT_EQ(row(4), line({{1, " Javelin" + blanks(6) + "WQ10 " + "M: 60 / 45" + "    0  0  6"}}));
    EXPECT_EQ(row(5), blanks(80));
    EXPECT_EQ(row(6), line({{1, fill(" Encumbrance / Wounds ## / ##", {" 1", " 2"})}}));
    // Two bleeding wounds; the 25 equals the blood loss of 3 as a percentage of endurance 12.
    EXPECT_EQ(row(7), line({{1, fill(" Bleeding             ## /###%", {" 2", " 25"})}}));
    EXPECT_EQ(row(8), blanks(80));
    EXPECT_EQ(row(9), line({{1, fill(" Initiative          ###", {"  0"})}}));
    EXPECT_EQ(row(12), line({{1, fill(" Endurance           ### / ##", {" 12", " 9"})}}));
    EXPECT_EQ(row(13), line({{1, fill(" Agility             ### / ##", {" 11", " 8"})}}));
    EXPECT_EQ(row(14), line({{1, fill(" Dexterity           ### / ##", {" 10", " 7"})}}));
}

// 16777218 - 1 rounds to 16777216 in single precision, so one subtraction after the other
// leaves 16777215 where the sum subtracted at once would leave 16777216.
TEST_F(StatusSheet, EncumbranceAndWoundsSubtractedOneAfterTheOther) {
    Combatant& c = fresh(f, 0, "Walter");
    c.encumbrance = 1;
    c.wound_total = 1;
    c.endurance = 16777218;
    c.agility = 12;
    c.dexterity = 11;
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    // Both figures are wider than their fields and print with a leading % instead of being cut,
    // which is why 43 columns are compared.
    EXPECT_EQ(cells(10, 1, 43), " Endurance           %16777218 / %16777215 ");
    // Agility shows the same subtraction without rounding: 12 - 1 - 1 = 10, which fills the
    // two-column field.
    EXPECT_EQ(cells(11, 1, 29), fill(" Agility             ### / ##", {" 12", "10"}));
}

// " Leather Shield" has 15 characters, one more than the 14-column name field, so no padding
// follows it, WQ starts at column 16 and the rest of the line moves one column right instead of
// the name being cut.
TEST_F(StatusSheet, LongWeaponNamePushesTheLineRight) {
    Combatant& c = fresh(f, 0, "Walter");
    c.attack_weapon_name = "Leather Shield";
    c.attack_weapon_quality = 12;
    c.attack_skill = 50;
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(cells(3, 1, 41), " Leather ShieldWQ12 A: 50 / 50    0  0  0");
}

// Twelve wound points make the penalty 60, so dodge reads 0 / -60 and endurance 12 - 0 - 12 = 0.
// The grid keeps its entry rows (Skull 4, Neck 6, Shoulder 8, and no grid text on row 5 for Face
// with Blunt 0) even though the left column has scrolled beneath it.
TEST_F(StatusSheet, ManyWoundsScrollTheLeftColumnButNotTheGrid) {
    Combatant& c = fresh(f, 0, "Walter");
    c.attack_weapon_name = "Sword";
    c.attack_skill = 80;
    c.attack_impact_edge = 5;
    c.defense_weapon_name = "Shield";
    c.defense_weapon_quality = 14;
    c.defense_skill = 70;
    c.missile_weapon_name = "Shortbow";
    c.missile_skill = 60;
    c.missile_impact_point = 6;
    c.bleeding_wounds = 2;
    c.blood_loss = 3;
    c.wound_total = 12;
    for (int k = 1; k <= 12; ++k) c.wound_log.push_back("EM1 cut " + two(k));
    c.wound_count = 12;
    c.armor_count = 4;
    c.armor[1] = {"Skull", 3, 3, 3, 3};
    c.armor[2] = {"Face", 0, 1, 1, 1};
    c.armor[3] = {"Neck", 2, 2, 2, 2};
    c.armor[4] = {"Shoulder", 5, 4, 3, 2};
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    // Writing past the bottom of the screen records no error on the host.
    EXPECT_TRUE(host.errors.empty());
    // 28 lines on the left: wounds 8 to 12 each scroll by one, so row n shows line n + 5.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r).find("Walter"), std::string::npos) << "row " << r;
    EXPECT_EQ(row(1), blanks(80));
    EXPECT_EQ(row(2), line({{1, fill(" Encumbrance / Wounds ## / ##", {" 0", "12"})}, {69, "B  E  P  F"}}));
    EXPECT_EQ(row(3), line({{1, fill(" Bleeding             ## /###%", {" 2", " 25"})}}));
    EXPECT_EQ(row(4), line({{57, grid_entry("Skull", 3, 3, 3, 3)}}));
    EXPECT_EQ(row(5), line({{1, fill(" Initiative          ###", {"  0"})}}));
    EXPECT_EQ(row(6), line({{1, fill(" Dodge               ### /###", {"  0", "-60"})}, {57, grid_entry("Neck", 2, 2, 2, 2)}}));
    EXPECT_EQ(row(8), line({{1, fill(" Endurance           ### / ##", {" 12", " 0"})}, {57, grid_entry("Shoulder", 5, 4, 3, 2)}}));
    // Wound k lands on row 11 + k, so wound 12 is on row 23 and row 24 stays empty.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(row(11 + k), line({{1, " EM1 cut " + two(k)}})) << "wound " << k;
    EXPECT_EQ(row(24), blanks(80));
}

// wound_count claims 3 wounds while the log holds one: the sheet prints the one logged line on row
// 14 and leaves the next row blank.
TEST_F(StatusSheet, CountBeyondTheLogReadsNothingPastIt) {
    Combatant& c = fresh(f, 0, "Walter");
    c.wound_log.push_back("EM1 cut");
    c.wound_count = 3;
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(row(14), line({{1, " EM1 cut"}}));
    EXPECT_EQ(row(15), blanks(80));
}

// Row of grid entry i: i + 3, plus one blank row before entries 4, 9 and 13. Entry 1 goes to row
// 4, 4 to 8, 9 to 14, 13 to 19 and 17 to 23, leaving rows 7, 13 and 18 as the gaps.
int step18_row(int i) { return i + 3 + (i >= 13 ? 3 : i >= 9 ? 2 : i >= 4 ? 1 : 0); }

// Entries 1 to 17 keep the rows of their blocks whatever the count; 18 to 20 take the blank
// rows between the blocks, and nothing else of the 17-entry sheet moves or scrolls.
TEST_F(StatusSheet, MoreThanSeventeenArmorEntries) {
    // The 17-entry sheet that every larger count is compared against.
    FightFixture base;
    armored(fresh(base.f, 0, "Walter"), 17);
    base.con.cls();
    combat::status_sheet(base.f);
    // The gap rows taken by entries 18, 19 and 20, in that order.
    const int extra_row[] = {7, 13, 18};
    // A count of 25 must look the same as 20, so entries past the 20th print nothing; a count of
    // 17 checks that the gaps stay empty.
    for (float count : {17.0f, 20.0f, 25.0f}) {
        SCOPED_TRACE(count);
        FightFixture t;
        armored(fresh(t.f, 0, "Walter"), count);
        t.con.cls();
        combat::status_sheet(t.f);
        EXPECT_TRUE(t.host.errors.empty());
        for (int i = 1; i <= 17; ++i)
            EXPECT_EQ(t.cells(step18_row(i), 57, 22), grid_entry("L" + std::to_string(i), i, 1, 1, 1)) << "entry " << i;
        for (int i = 18; i <= 20; ++i) {
            const int r = extra_row[i - 18];
            // An entry fills 22 columns; the two trailing blanks take the line to column 80.
            EXPECT_EQ(t.cells(r, 57, 24), count >= 20 ? grid_entry("L" + std::to_string(i), i, 1, 1, 1) + "  " : blanks(24))
                << "entry " << i;
            // Writing into a gap row leaves its first 56 columns as they were on the 17-entry
            // sheet.
            EXPECT_EQ(t.cells(r, 1, 56), base.cells(r, 1, 56)) << "row " << r;
        }
        for (int r = 1; r <= 25; ++r) {
            if (r == 7 || r == 13 || r == 18) continue;
            EXPECT_EQ(t.row(r), base.row(r)) << "row " << r;
        }
        EXPECT_EQ(t.row(1), line({{1, " Walter"}}));
        EXPECT_EQ(t.cells(2, 69, 10), "B  E  P  F");
        // A fresh combatant has no weapon name, so the name field is all blanks and quality and
        // skill show 0.
        EXPECT_EQ(t.cells(3, 1, 29), " " + blanks(13) + "WQ 0 A:  0 /  0");
        EXPECT_EQ(t.cells(24, 57, 24), blanks(24));
        EXPECT_EQ(std::make_pair(t.cursor_row(), t.cursor_col()), std::make_pair(24, 1));  // after entry 17
    }
}

// A long location name or a wide protection of entries 18 to 20 cuts their line at column 80:
// nothing else of the sheet is written over, and nothing scrolls.
TEST_F(StatusSheet, LongArmorLinesPastSeventeenStayInTheGrid) {
    FightFixture base;
    armored(fresh(base.f, 0, "Walter"), 17);
    base.con.cls();
    combat::status_sheet(base.f);

    FightFixture t;
    Combatant& c = armored(fresh(t.f, 0, "Walter"), 20);
    c.armor[18].armor_location = "Left Upper Arm Plate";  // 20 characters
    c.armor[19].armor_edge = 123456;                      // wider than its field
    c.armor[20].armor_location = std::string(500, 'x');
    t.con.cls();
    combat::status_sheet(t.f);
    // One blank, the 20-character name, Blunt 18 and a blank fill exactly the 24 columns up to 80;
    // the rest of the entry is cut.
    EXPECT_EQ(t.cells(7, 57, 24), " Left Upper Arm Plate18 ");
    // The edge value is wider than its field and prints with a leading %, pushing point into the
    // last columns and cutting the F value at column 80.
    EXPECT_EQ(t.cells(13, 57, 24), " L19       19 %123456  1");
    // The 500-character name is cut after its first 23 characters, at column 80.
    EXPECT_EQ(t.cells(18, 57, 24), " " + std::string(23, 'x'));
    // In the gap rows only the grid part differs from the 17-entry sheet.
    for (int r : {7, 13, 18}) EXPECT_EQ(t.cells(r, 1, 56), base.cells(r, 1, 56)) << "row " << r;
    for (int r = 1; r <= 25; ++r) {
        if (r == 7 || r == 13 || r == 18) continue;
        EXPECT_EQ(t.row(r), base.row(r)) << "row " << r;
    }
    EXPECT_EQ(std::make_pair(t.cursor_row(), t.cursor_col()), std::make_pair(24, 1));
    // Cutting the line at column 80 leaves no line end pending on the screen.
    EXPECT_FALSE(t.con.screen().line_end_pending());
}

// Entries past the 17th with no Blunt print nothing and leave the cursor alone: the sheet is
// the one of the record cut to 17, whether entry 17 itself ends on a line end or on a locate.
TEST_F(StatusSheet, ArmorEntriesPastSeventeenWithoutBlunt) {
    // Blunt 0, -2 and NaN all count as no Blunt: an entry past the 17th with any of them prints
    // nothing.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Entry 17 either prints (Blunt 17) or is skipped itself (Blunt 0), so the reference ends once
    // on a line end and once on a locate.
    for (float blunt17 : {17.0f, 0.0f}) {
        FightFixture cut;
        armored(fresh(cut.f, 0, "Walter"), 17, {{17, blunt17}});
        cut.con.cls();
        combat::status_sheet(cut.f);
        struct Case {
            float count;
            Blunts blunt;
        };
        for (const Case& k : {Case{18, {{18, 0}}}, Case{20, {{18, 0}, {19, -2}, {20, nan}}}}) {
            SCOPED_TRACE(::testing::Message() << "count " << k.count << ", entry 17 Blunt " << blunt17);
            FightFixture t;
            Combatant& c = armored(fresh(t.f, 0, "Walter"), k.count, k.blunt);
            c.armor[17].armor_blunt = blunt17;
            t.con.cls();
            combat::status_sheet(t.f);
            // The whole screen and the cursor match the reference, so the extra entries neither
            // wrote nor moved anything.
            EXPECT_EQ(con::screen_rows(t.con), con::screen_rows(cut.con));
            EXPECT_EQ(t.cursor_row(), cut.cursor_row());
            EXPECT_EQ(t.cursor_col(), cut.cursor_col());
            EXPECT_FALSE(t.con.screen().line_end_pending());
        }
        // When entry 17 prints, its line end leaves the cursor at row 24, column 1; with Blunt 0
        // the cursor stays at row 23, column 57, where entry 17's row was located.
        EXPECT_EQ(std::make_pair(cut.cursor_row(), cut.cursor_col()), blunt17 > 0 ? std::make_pair(24, 1) : std::make_pair(23, 57));
    }
}

}  // namespace
