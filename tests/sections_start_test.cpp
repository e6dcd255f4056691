// The start of the run, the menus, the head of the half-turn, the key wait, the status sheet and
// the attack, aim and defense choices, checked on the grid and on the fight's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/expected_tables.h"
#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

namespace {

using combat::Combatant;

using Startup = FightTest;
using HouseRules = FightTest;
using MissileRow = FightTest;
using Menus = FightTest;
using HalfTurn = FightTest;
using KeyWait = FightTest;
using StatusSheet = FightTest;
using AttackChoice = FightTest;
using AimChoice = FightTest;
using DefenseChoice = FightTest;

// Queues one key on a given fixture's host rather than this test's own; the key goes in as a whole
// std::string, so two-byte keys built with an explicit length keep their zero first byte.
void add_key(FightFixture& t, const std::string& k) { t.host.add_key(k); }

// ---------------------------------------------------------------------------------------------
// Start-up and the missile table.

TEST_F(Startup, PaletteColorsFontSeedAndClearedScreen) {
    // Text and colours put down before the start-up show that it clears every row, and that the
    // cell at row 10, column 5 takes the new colours rather than keeping its old ones.
    con.locate(10, 5);
    con.print("left from before");
    // With the host clock at zero the random seed comes out as 0, so the seed check below has one
    // known value.
    host.time_ = 0;
    // run reports false when the body does not finish, as the answers of N further down show, so a
    // true here means the start-up reached its end.
    ASSERT_TRUE(run([&] { combat::startup(f); }));
    EXPECT_TRUE(host.errors.empty());
    // Palette entry 1 is full white, and the expected foreground 0 on background 1 makes the
    // colour pair the screen keeps using after start-up.
    const con::Rgb white = con.screen().palette(1);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(white.b, 255);
    EXPECT_EQ(con.screen().fg(), 0);
    EXPECT_EQ(con.screen().bg(), 1);
    EXPECT_EQ(f.font_file, "DroidSansMono.ttf");
    EXPECT_EQ(f.font_style, "MONOSPACE, BOLD, ITALIC");
    EXPECT_EQ(f.font_handle, 1);
    EXPECT_EQ(host.font_, 1);
    EXPECT_EQ(con.random().seed(), 0u);  // seeded from midnight: bits 8 to 23 from 0, low bits 0
    EXPECT_EQ(f.armor_owner, 0);
    // row(r) returns the 80 cells of screen row r as text, so an all-blank row is exactly
    // blanks(80).
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), blanks(80)) << "row " << r;
    EXPECT_EQ(con.screen().cell(10, 5).fg, 0);
    EXPECT_EQ(con.screen().cell(10, 5).bg, 1);
    // After the clear the cursor is back at row 1, column 1, where the next menu starts printing.
    EXPECT_EQ(cursor_row(), 1);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(con.data().position(), 0u);  // the opponent table reads from the first item
}

TEST_F(Startup, LoadsTheFontAt22PixelsWithItsStyleWords) {
    // A host that only records what load_font receives; it returns handle 3 so the test can follow
    // that number into the fight and into the host.
    struct Recording : con::HeadlessHost {
        std::string file, style;
        int size = 0;
        int load_font(const std::string& fl, int px, const std::string& st) override {
            file = fl;
            size = px;
            style = st;
            return 3;
        }
    } rec;
    // A console and fight of their own, wired to the recording host, so the fixture's default host
    // plays no part in what is captured.
    con::Console console{rec};
    auto fight = std::make_unique<combat::Fight>(console);
    combat::startup(*fight);
    EXPECT_EQ(rec.file, "DroidSansMono.ttf");
    EXPECT_EQ(rec.size, 22);
    EXPECT_EQ(rec.style, "MONOSPACE, BOLD, ITALIC");
    EXPECT_EQ(fight->font_handle, 3);
    // font_ on the host becomes the returned handle, so the loaded font is the one in use and not
    // only stored in the fight.
    EXPECT_EQ(rec.font_, 3);
}

TEST_F(Startup, MissingFontGivesError258AndTheStartGoesOn) {
    // The font load fails, and the queued Y answers the error prompt so the start-up goes on.
    host.fail_font = true;
    keys({"Y"});
    ASSERT_TRUE(run([&] { combat::startup(f); }));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].code, 258);
    // On failure the fight keeps -1 as its handle while the host stays on font 0.
    EXPECT_EQ(f.font_handle, -1);
    EXPECT_EQ(host.font_, 0);  // the built-in font stays
    // The missile table is still built and the data position is back at the first item, so the
    // steps after the font run as they do on success.
    EXPECT_EQ(f.missile_table_text[1], expected_missile_rows[1].text);
    EXPECT_EQ(con.data().position(), 0u);
    EXPECT_EQ(row(1), blanks(80));

    // A second, independent fixture answers N to the same error, and then the start-up does not
    // finish.
    FightFixture no;
    no.host.fail_font = true;
    no.keys({"N"});
    EXPECT_FALSE(no.run([&] { combat::startup(no.f); }));
}

TEST_F(Startup, MissileTableColumns) {
    ASSERT_TRUE(run([&] { combat::startup(f); }));
    // The bound is inclusive: row 0 is checked too, and its name is the empty first zero
    // characters of its text.
    for (int i = 0; i <= combat::missile_row_count; ++i) {
        SCOPED_TRACE(i);
        const ExpectedMissileRow& m = expected_missile_rows[i];
        EXPECT_EQ(f.missile_table_text[i], m.text);
        // The name column is the first 11 characters of the row text, blanks included; for example
        // row 1 gives "Shortbow" followed by three blanks.
        EXPECT_EQ(f.missile_table_name[i], std::string(m.text).substr(0, i == 0 ? 0 : 11));
        EXPECT_EQ(f.missile_table_range1[i], m.r1);
        EXPECT_EQ(f.missile_table_impact1[i], m.i1);
        EXPECT_EQ(f.missile_table_range2[i], m.r2);
        EXPECT_EQ(f.missile_table_impact2[i], m.i2);
        EXPECT_EQ(f.missile_table_range3[i], m.r3);
        EXPECT_EQ(f.missile_table_impact3[i], m.i3);
        EXPECT_EQ(f.missile_table_range4[i], m.r4);
        EXPECT_EQ(f.missile_table_impact4[i], m.i4);
    }
    EXPECT_EQ(f.missile_table_name[1], "Shortbow   ");
    EXPECT_EQ(f.missile_table_name[7], "Staff Sling");
}

// ---------------------------------------------------------------------------------------------
// House rules.

TEST_F(HouseRules, ScreenOfTheFourQuestions) {
    // Four typed answers, one for each question, in the order the questions are asked; the empty
    // third answer prints nothing after its prompt.
    type("Y");
    type("n");
    type("");
    type("yes");
    ASSERT_TRUE(run([&] { combat::ask_house_rules(f); }));
    // line builds an 80-column row from pieces placed at given columns and pads the rest with
    // blanks.
    EXPECT_EQ(row(1), line({{1, " H O U S E R U L E S"}}));
    EXPECT_EQ(row(3), line({{1, " Possible to dodge Counterstrike Y/N ? Y"}}));
    EXPECT_EQ(row(5), line({{1, " Make your own Die rolls Y/N ? n"}}));
    EXPECT_EQ(row(7), line({{1, " Shock test only with serious or worse wounds Y/N ? "}}));
    EXPECT_EQ(row(9), line({{1, " D*0 instead of DTA results Y/N ? yes"}}));
    for (int r : {2, 4, 6, 8, 10}) EXPECT_EQ(row(r), blanks(80)) << "row " << r;
    // Each answer ends with a line end, so after the fourth answer on row 9 the cursor waits at
    // row 10, column 1.
    EXPECT_EQ(cursor_row(), 10);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(f.rules.rule_dodge_counterstrike, "Y");
    // Answers are stored upper-cased, "n" as "N" and "yes" as "YES"; an empty answer stays empty.
    EXPECT_EQ(f.rules.rule_own_rolls, "N");
    EXPECT_EQ(f.rules.rule_shock_serious_only, "");
    EXPECT_EQ(f.rules.rule_dta_as_d0, "YES");
}

TEST_F(HouseRules, OnlyYTurnsARuleOn) {
    struct Case {
        const char* typed;
        const char* stored;
        bool on;
    };
    // Only an answer that upper-cases to exactly "Y" counts as on; blanks around it, longer words
    // and trailing digits are kept as typed and leave the rule off.
    const Case cases[] = {
        {"Y", "Y", true},   {"y", "Y", true},   {"yes", "YES", false}, {"N", "N", false},
        {"", "", false},    {" Y", " Y", false}, {"Y ", "Y ", false},  {"yEs1", "YES1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        FightFixture t;
        // The same answer goes to all four questions, so one case checks every rule field.
        for (int q = 0; q < 4; ++q) t.type(c.typed);
        ASSERT_TRUE(t.run([&] { combat::ask_house_rules(t.f); }));
        for (const std::string* v : {&t.f.rules.rule_dodge_counterstrike, &t.f.rules.rule_own_rolls,
                                     &t.f.rules.rule_shock_serious_only, &t.f.rules.rule_dta_as_d0}) {
            EXPECT_EQ(*v, c.stored);
            // On means the stored text is exactly "Y"; that is the comparison every case is held
            // to.
            EXPECT_EQ(*v == "Y", c.on);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The row of the character's missile weapon.

TEST_F(MissileRow, FirstFiveCharactersChooseTheRow) {
    struct Case {
        const char* weapon;
        int row;
    };
    // The first five characters are matched case-sensitively: "Shorkana" and "Shortbow" differ in
    // their fifth letter and take rows 9 and 1, while "shortbow", "Bow", "" and "Dagger" match
    // nothing and fall to row 0.
    const Case cases[] = {
        {"Staff Sling", 7}, {"Sling", 6},    {"Shortbow", 1}, {"Shorkana", 9}, {"Javelins", 10},
        {"Crossbow, heavy", 4}, {"Spear", 11}, {"Blowgun", 5}, {"shortbow", 0}, {"Bow", 0},
        {"", 0},            {"Short", 1},    {"Dagger", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        FightFixture t;
        // The built-in data is loaded and the table built directly, without the rest of the
        // start-up, so each case only needs a weapon name.
        t.con.data().load(combat::builtin_data());
        combat::build_missile_table(t.f);
        t.f.who[0].missile_weapon_name = c.weapon;
        // Matching copies the chosen row's four range bands and four impacts into the fight, so
        // row 0 gives the values of the expected row 0.
        combat::match_missile_row(t.f);
        const ExpectedMissileRow& m = expected_missile_rows[c.row];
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

// ---------------------------------------------------------------------------------------------
// Group and opponent menus, and the reading of the opponent table.

// One menu entry of 39 columns: the number through "##. ", the name and blanks to 35 columns.
std::string entry(int n, const std::string& name) { return two(n) + ". " + name + blanks(35 - static_cast<int>(name.size())); }

// A menu entry as it is expected to appear: the record number in the opponent table and the name
// shown in the menu.
struct Listed {
    int record;
    const char* name;
};

// Listed in menu order, which goes by name and not by record number: Dejekra, record 50, comes
// before Dracofelas, record 53, and Mastiff, record 42, comes after Lion, record 54.
const std::vector<Listed> group1 = {
    {39, "Bear, black"}, {40, "Bear, brown"}, {41, "Bear, Snow"}, {51, "Cheetah"}, {52, "Cougar"},
    {50, "Dejekra"},     {53, "Dracofelas"},  {54, "Lion"},       {42, "Mastiff"}, {45, "Snowwolf"},
    {55, "Tiger"},       {43, "Wolfhound"},   {44, "Wolf"},
};
const std::vector<Listed> group2 = {
    {75, "Brigand, Leader"}, {76, "Brigand, common"}, {77, "Brigand, poor"},
    {12, "Feudal Squire"}, {60, "Feudal, landed Knight"}, {61, "Feudal, Knight Bachelor"},
    {62, "Feudal, Yeoman Scout"}, {63, "Feudal, Yeoman Spearman"}, {68, "Fighting Order, Scout"},
    {69, "Fighting Order, Infantry, Elite"}, {70, "Fighting Order, Infantry, Regular"},
    {71, "Fighting Order, Knight Commander"}, {72, "Gladiator, Elite"}, {73, "Gladiator, Elite, unarmored"},
    {74, "Gladiator, unarmored"}, {88, "Imperial Legionnaire, Scout"}, {89, "Imperial Legionnaire, Red Guard"},
    {90, "Imperial Legionnaire, Spearman"}, {91, "Imperial Legionnaire, Reserve"}, {92, "Imperial Militia"},
    {93, "Khuzdul, Elite High Guard"}, {94, "Khuzdul, High Guard"}, {95, "Khuzdul, Low Guard Elite"},
    {96, "Khuzdul, Low Guard"}, {97, "Khuzdul, Low Guard Spear"}, {9, "Lia-Kavair"},
    {78, "Lia-Kavair, Thug"}, {79, "Lia-Kavair, Thief"}, {80, "Lia-Kavair, Beggar"},
    {81, "Lia-Kavair, Assassin"}, {10, "Man at Arms"}, {84, "Monk"}, {82, "Priest, Agrik"},
    {83, "Priest, Larani"}, {85, "Priest, Naveh"}, {86, "Sindarin Knight"}, {87, "Sindarin Guardian"},
    {13, "Thug"}, {64, "Viking Huscarl, Sword"}, {65, "Viking Huscarl, Battleaxe"},
    {66, "Viking Clansman, Regular"}, {67, "Viking Clansman, Reserve"},
};
const std::vector<Listed> group3 = {
    {15, "Brannoch"}, {56, "Corlen of Amdrey"}, {5, "Drughu Chieftain"}, {59, "Dremic of Olvane"},
    {6, "Feudal Knight (HF)"}, {57, "Haldrit of Vasmere"}, {3, "Isbet Quarn"}, {7, "Khuzdul (MF)"},
    {8, "Laranian Knight (HF)"}, {1, "Ombrel Tavisk"}, {58, "Pellam of Thune"}, {11, "Torvin Adescu"},
    {2, "Vessa Drunmoor Halvik"}, {14, "Viking (MF)"},
};
const std::vector<Listed> group4 = {
    {4, "Barbarian Hunter"}, {16, "Barbarian, Adaenum"}, {17, "Barbarian, Anoa"}, {18, "Barbarian, Bujoc"},
    {19, "Barbarian, Chelni"}, {20, "Barbarian, Chymak"}, {21, "Barbarian, Equani"}, {22, "Barbarian, Gozyda"},
    {23, "Barbarian, Hodiri"}, {24, "Barbarian, Kabloqui"}, {25, "Barbarian, Kamaki"}, {26, "Barbarian, Kath"},
    {27, "Barbarian, Kubora"}, {28, "Barbarian, Pagaelin"}, {29, "Barbarian, Solori"}, {30, "Barbarian, Taelda"},
    {31, "Barbarian, Tulwyn"}, {32, "Barbarian, Tulwyn-Turenkemri"}, {33, "Barbarian, Urdu"},
    {34, "Barbarian, Ymodi"}, {35, "Gargu-Khanu"}, {36, "Gargu-Arak"}, {37, "Gargu-Hyeka"}, {38, "Gargu-Kyani"},
};
const std::vector<Listed> group5 = {
    {46, "Ivashu, Aklash"}, {47, "Ivashu, Hru"}, {48, "Ivashu, Nolah"}, {49, "Ivashu, Vlasta"},
};

// The start-up as the run makes it, and a character's name for the group menu.
void to_menus(FightFixture& t) {
    // Runs the whole start-up first, because choose_group uses what it sets up, then gives
    // combatant 0 the name the group menu shows on row 1.
    combat::startup(t.f);
    t.f.who[0].combatant_name = "Walter";
}

// Group menu first, then opponent menu, the order the run uses; the opponent table is read between
// the two.
void both_menus(FightFixture& t) {
    combat::choose_group(t.f);
    combat::choose_enemy(t.f);
}

TEST_F(Menus, GroupMenuScreen) {
    to_menus(*this);
    // The snapshot is queued before the group answer, so shots[0] is the screen with the group
    // prompt waiting.
    snapshot();
    type("3");
    ASSERT_TRUE(run([&] { combat::choose_group(f); }));
    ASSERT_EQ(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_EQ(s[0], line({{1, " Your character is Walter"}}));
    EXPECT_EQ(s[2], line({{1, " Choose a group:"}}));
    const char* groups[] = {" 1. Animals", " 2. Generic NPCs", " 3. Named NPCs", " 4. Barbarians and Gargun", " 5. Ivashu"};
    // The five groups sit on odd rows 5 to 13, one blank row between each, at indexes 4 + 2g in
    // the shot.
    for (int g = 0; g < 5; ++g) EXPECT_EQ(s[4 + 2 * g], line({{1, groups[g]}}));
    for (int r : {2, 4, 6, 8, 10, 12, 14}) EXPECT_EQ(s[r - 1], blanks(80)) << "row " << r;
    EXPECT_EQ(s[14], line({{1, " ? "}}));
    // The prompt " ? " is on row 15 and takes three columns, so the cursor waits at column 4.
    EXPECT_EQ(shot_cursor[0], std::make_pair(15, 4));
    // Then the heading of the opponent menu on a cleared screen, and the table is read.
    EXPECT_EQ(row(1), line({{1, " Choose an enemy:"}}));
    EXPECT_EQ(row(2), blanks(80));
    EXPECT_EQ(cursor_row(), 3);
    // Group 3 gives code "NC", and reading the table finds 97 records.
    EXPECT_EQ(f.group_choice, 3);
    EXPECT_EQ(f.group_code, "NC");
    EXPECT_EQ(f.record_count, 97);
}

TEST_F(Menus, GroupNumberToCode) {
    // "5.0" counts as 5, but a fraction such as "1.5", a number below 1 or above 5, or an empty
    // answer gives no code; the opponent menu instead rounds fractions.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "AN"}, {"2", "GC"}, {"3", "NC"}, {"4", "GA"}, {"5", "IV"}, {"5.0", "IV"}, {"0", ""},
        {"", ""},    {"1.5", ""}, {"-1", ""},  {"6", ""},   {"2.00001", ""},
    };
    for (const auto& [typed, code] : cases) {
        SCOPED_TRACE(typed);
        FightFixture t;
        to_menus(t);
        t.type(typed);
        ASSERT_TRUE(t.run([&] { combat::choose_group(t.f); }));
        EXPECT_EQ(t.f.group_code, code);
    }
}

TEST_F(Menus, EnemyMenuOfEachGroup) {
    struct Case {
        const char* group;
        const std::vector<Listed>* listed;
        int first_row;  // row of entries 1 and 2 when the prompt waits
        int step;       // rows from one pair of entries to the next
        int prompt_row;
    };
    // Group 2 fills rows 3 to 23; the menu's last line end scrolls it up by one.
    const Case cases[] = {
        {"1", &group1, 3, 2, 17}, {"2", &group2, 2, 1, 24}, {"3", &group3, 3, 2, 18},
        {"4", &group4, 3, 1, 16}, {"5", &group5, 3, 2, 8},
    };
    // Each group runs in its own fixture with a snapshot taken just before the opponent answer, so
    // the shot holds the full menu with its prompt waiting.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("group ") + c.group);
        FightFixture t;
        to_menus(t);
        t.type(c.group);
        t.snapshot();
        t.type("1");
        ASSERT_TRUE(t.run([&] { both_menus(t); }));
        ASSERT_EQ(t.shots.size(), 1u);
        const auto& s = t.shots[0];
        const auto& l = *c.listed;
        // menu_record is numbered from 1 and the slot after the last entry holds 0, so the list
        // has a clear end.
        EXPECT_EQ(t.f.menu_count, static_cast<int>(l.size()));
        for (std::size_t k = 0; k < l.size(); ++k) EXPECT_EQ(t.f.menu_record[k + 1], l[k].record) << "entry " << k + 1;
        EXPECT_EQ(t.f.menu_record[l.size() + 1], 0);
        for (std::size_t k = 0; k < l.size(); k += 2) {
            // Entries go two to a row; in group 1 entry 13 has k = 12, so r = 3 + 6 * 2 = 15, the
            // row Group1RowThreeColumns reads "13. Wolf" from.
            const int r = c.first_row + static_cast<int>(k / 2) * c.step;
            std::string expected = entry(static_cast<int>(k + 1), l[k].name);
            if (k + 1 < l.size()) expected += entry(static_cast<int>(k + 2), l[k + 1].name);
            EXPECT_EQ(s[r - 1], line({{1, expected}})) << "row " << r;
            if (c.step == 2) {
                EXPECT_EQ(s[r], blanks(80)) << "row " << r + 1;
            }
        }
        // The row of the last pair: group 1 with 13 entries gives 3 + 6 * 2 = 15, so row 16 is
        // blank and the prompt is on 17; group 2 with 42 entries gives 2 + 20 = 22, with the
        // prompt on 24.
        const int last_row = c.first_row + static_cast<int>((l.size() - 1) / 2) * c.step;
        for (int r = last_row + 1; r < c.prompt_row; ++r) EXPECT_EQ(s[r - 1], blanks(80)) << "row " << r;
        EXPECT_EQ(s[c.prompt_row - 1], line({{1, " ? "}}));
        EXPECT_EQ(t.shot_cursor[0], std::make_pair(c.prompt_row, 4));
        // Only group 2 scrolls, so its heading has gone from row 1 and that row is blank.
        EXPECT_EQ(s[0], c.first_row == 3 ? line({{1, " Choose an enemy:"}}) : blanks(80));
        // Answering 1 picks the first listed entry, whose record number becomes the opponent.
        EXPECT_EQ(t.f.enemy, l[0].record);
        EXPECT_TRUE(t.host.errors.empty());
    }
}

TEST_F(Menus, Group1RowThreeColumns) {
    to_menus(*this);
    type("1");
    type("9");
    ASSERT_TRUE(run([&] { both_menus(*this); }));
    // An entry takes 39 columns, the number field of four, the name and blanks to 35; the second
    // entry of a row therefore starts at column 40 and the row ends with 26 blanks.
    EXPECT_EQ(cells(3, 1, 4), " 1. ");
    EXPECT_EQ(cells(3, 5, 11), "Bear, black");
    EXPECT_EQ(cells(3, 16, 24), blanks(24));
    EXPECT_EQ(cells(3, 40, 4), " 2. ");
    EXPECT_EQ(cells(3, 44, 11), "Bear, brown");
    EXPECT_EQ(cells(3, 55, 26), blanks(26));
    EXPECT_EQ(cells(15, 1, 12), "13. Wolf    ");
    // Entry 9 of the animal menu is Mastiff, record 42.
    EXPECT_EQ(f.enemy_choice, 9);
    EXPECT_EQ(f.enemy, 42);  // Mastiff
}

TEST_F(Menus, FractionRoundsHalfToEven) {
    // Half rounds to the even whole number: 2.5 and 1.5 give entry 2, Bear, brown (40); 3.5 gives
    // entry 4, Cheetah (51); 12.5 gives 12, Wolfhound (43); 2.6 gives 3, Bear, Snow (41).
    const std::pair<const char*, int> cases[] = {{"2.5", 40}, {"3.5", 51}, {"1.5", 40}, {"12.5", 43}, {"2.4", 40}, {"2.6", 41}};
    for (const auto& [typed, record] : cases) {
        SCOPED_TRACE(typed);
        FightFixture t;
        to_menus(t);
        t.type("1");
        t.type(typed);
        ASSERT_TRUE(t.run([&] { both_menus(t); }));
        EXPECT_EQ(t.f.enemy, record);
    }
}

TEST_F(Menus, NumberNamingNoEntryIsAskedAgain) {
    // None of these picks an entry and none raises an error: after rounding, "150.5" is 150, and
    // "0.5" and "-0.5" are 0. The prompt comes back one row down.
    for (const char* typed : {"0", "", "14", "150", "150.5", "0.5", "-0.5"}) {
        SCOPED_TRACE(std::string("[") + typed + "]");
        FightFixture t;
        to_menus(t);
        t.type("1");
        t.type(typed);
        t.snapshot();
        t.type("1");
        ASSERT_TRUE(t.run([&] { both_menus(t); }));
        ASSERT_EQ(t.shots.size(), 1u);
        // Row 17 keeps the rejected answer after its prompt, and the new prompt waits on row 18,
        // column 4.
        EXPECT_EQ(t.shots[0][16], line({{1, std::string(" ? ") + typed}}));
        EXPECT_EQ(t.shots[0][17], line({{1, " ? "}}));
        EXPECT_EQ(t.shot_cursor[0], std::make_pair(18, 4));
        // The following "1" is taken, so the fight goes on with entry 1, Bear, black.
        EXPECT_EQ(t.f.enemy, 39);
        EXPECT_TRUE(t.host.errors.empty());
    }
}

TEST_F(Menus, NumberOutsideTheSlotsGivesError9AndIsAskedAgain) {
    // Unlike the numbers above, these end up above 150 or below 0 after rounding: "150.6" rounds
    // to 151 and "1E3" reads as 1000. Each raises error 9, which the queued Y answers.
    for (const char* typed : {"151", "-1", "150.6", "1E3"}) {
        SCOPED_TRACE(typed);
        FightFixture t;
        to_menus(t);
        t.type("1");
        t.type(typed);
        t.keys({"Y"});
        t.snapshot();
        t.type("9");
        ASSERT_TRUE(t.run([&] { both_menus(t); }));
        ASSERT_EQ(t.host.errors.size(), 1u);
        EXPECT_EQ(t.host.errors[0].code, 9);
        ASSERT_EQ(t.shots.size(), 1u);
        EXPECT_EQ(t.shots[0][17], line({{1, " ? "}}));
        // After the error the menu asks again and the answer 9 picks Mastiff, record 42.
        EXPECT_EQ(t.f.enemy, 42);
    }
    // Answering N to the same error stops the run before the menus end.
    FightFixture no;
    to_menus(no);
    no.type("1");
    no.type("151");
    no.keys({"N"});
    EXPECT_FALSE(no.run([&] { both_menus(no); }));
}

TEST_F(Menus, EmptyMenuBringsTheGroupMenuBack) {
    struct Case {
        const char* group;
        const char* answer;
        bool error;
    };
    // A group answer with no code gives an empty menu, and then any answer, even one that raises
    // error 9, brings the group menu back.
    const Case cases[] = {{"7", "0", false}, {"0", "", false}, {"1.5", "3", false}, {"", "151", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("group [") + c.group + "] answer [" + c.answer + "]");
        FightFixture t;
        to_menus(t);
        t.type(c.group);
        t.snapshot();
        t.type(c.answer);
        if (c.error) t.keys({"Y"});
        t.snapshot();
        t.type("1");
        t.type("1");
        ASSERT_TRUE(t.run([&] { both_menus(t); }));
        // Two shots: the empty opponent menu with its prompt waiting, then the group menu asked
        // again.
        ASSERT_EQ(t.shots.size(), 2u);
        // The empty menu: the heading, two empty rows, the prompt on row 4.
        EXPECT_EQ(t.shots[0][0], line({{1, " Choose an enemy:"}}));
        EXPECT_EQ(t.shots[0][1], blanks(80));
        EXPECT_EQ(t.shots[0][2], blanks(80));
        EXPECT_EQ(t.shots[0][3], line({{1, " ? "}}));
        // The group menu again.
        EXPECT_EQ(t.shots[1][0], line({{1, " Your character is Walter"}}));
        EXPECT_EQ(t.shots[1][14], line({{1, " ? "}}));
        EXPECT_EQ(t.host.errors.size(), c.error ? 1u : 0u);
        // The table read again from its first item: whole, marked for the new group only.
        EXPECT_EQ(t.f.enemy, 39);
        EXPECT_EQ(t.f.group_code, "AN");
        EXPECT_EQ(t.f.record_count, 97);
        // Record 98 holds the end row named "XXX", and a name outside the chosen group keeps its
        // group code in front, as "GC Lia-Kavair" does here.
        EXPECT_EQ(t.f.who[98].combatant_name, "XXX");
        EXPECT_EQ(t.f.who[39].combatant_name, "Bear, black");
        EXPECT_EQ(t.f.who[9].combatant_name, "GC Lia-Kavair");
        EXPECT_EQ(t.f.in_group[39], 1);
        EXPECT_EQ(t.f.in_group[9], 0);
        // The second pass builds the menu again from the new group: 13 animal entries.
        EXPECT_EQ(t.f.menu_count, 13);
    }
}

TEST_F(Menus, LoadEnemyTableMarksTheChosenGroup) {
    // load_table reads the whole opponent table as if the given group code had been chosen.
    load_table("AN");
    for (int i = 0; i <= combat::record_limit; ++i) {
        // Records 39 to 45 and 50 to 55 make up the 13 animals of group 1; every other record, the
        // end row included, must stay unmarked.
        const bool animal = (i >= 39 && i <= 45) || (i >= 50 && i <= 55);
        EXPECT_EQ(f.in_group[i], animal ? 1 : 0) << "combatant " << i;
    }
    // Names in the chosen group lose their code while names in other groups keep it, for example
    // "IV Ivashu, Aklash".
    for (const Listed& l : group1) EXPECT_EQ(f.who[l.record].combatant_name, l.name);
    EXPECT_EQ(f.who[9].combatant_name, "GC Lia-Kavair");
    EXPECT_EQ(f.who[46].combatant_name, "IV Ivashu, Aklash");
    EXPECT_EQ(f.record_count, 97);
}

TEST_F(Menus, LoadEnemyTableWithoutGroup) {
    // With no group code nothing is marked and every name keeps its code, such as "AN Bear,
    // black".
    load_table("");
    for (int i = 0; i <= combat::record_limit; ++i) EXPECT_EQ(f.in_group[i], 0) << "combatant " << i;
    EXPECT_EQ(f.who[39].combatant_name, "AN Bear, black");
    EXPECT_EQ(f.who[10].combatant_name, "GC Man at Arms");
    EXPECT_EQ(f.record_count, 97);
    // The end row, read whole into combatant 98; the position stops at the first missile row.
    const Combatant& x = f.who[98];
    EXPECT_EQ(x.combatant_name, "XXX");
    EXPECT_EQ(x.body_type, "4L");
    EXPECT_EQ(x.body_weight, 500);
    EXPECT_EQ(x.attack_weapon_name, "Bite");
    EXPECT_EQ(x.attack_weapon_quality, 0);
    EXPECT_EQ(x.attack_skill, 85);
    EXPECT_EQ(x.attack_weapon_defense, 0);
    EXPECT_EQ(x.attack_impact_blunt, 0);
    EXPECT_EQ(x.attack_impact_edge, 0);
    EXPECT_EQ(x.attack_impact_point, 8);
    EXPECT_EQ(x.defense_weapon_name, "Claw");
    EXPECT_EQ(x.defense_weapon_quality, 0);
    EXPECT_EQ(x.defense_weapon_attack, 68);
    EXPECT_EQ(x.defense_skill, 0);
    EXPECT_EQ(x.defense_impact_blunt, 0);
    EXPECT_EQ(x.defense_impact_edge, 6);
    EXPECT_EQ(x.defense_impact_point, 0);
    EXPECT_EQ(x.endurance, 18);
    EXPECT_EQ(x.dexterity, 18);
    EXPECT_EQ(x.agility, 18);
    EXPECT_EQ(x.dodge_skill, 90);
    EXPECT_EQ(x.initiative, 80);
    EXPECT_EQ(x.encumbrance, 0);
    EXPECT_EQ(x.wound_total, 0);
    EXPECT_EQ(x.armor_count, 1);
    EXPECT_EQ(x.armor[1].armor_location, "All");
    EXPECT_EQ(x.armor[1].armor_blunt, 4);
    EXPECT_EQ(x.armor[1].armor_edge, 3);
    EXPECT_EQ(x.armor[1].armor_point, 1);
    EXPECT_EQ(x.armor[1].armor_f, 3);
    // Reading stops at the end row, so record 99 is never filled.
    EXPECT_EQ(f.who[99].combatant_name, "");
    // After the end row, exactly the missile rows are left unread, and the missile table reads
    // them next.
    EXPECT_EQ(con.data().position(), con.data().size() - combat::missile_rows_in_data);
}

// ---------------------------------------------------------------------------------------------
// Head of the half-turn loop.

TEST_F(HalfTurn, RolesAndBloodLossOverSeveralHeads) {
    // The opponent bleeds from the start, but the first step below leaves its loss of 5 unchanged.
    f.enemy = 10;
    f.who[10].bleeding_wounds = 1;
    f.who[10].blood_loss = 5;
    // As start_fight leaves it: both sides name the character, who does not bleed yet.
    f.half_turn = 0;
    f.attacker = f.defender = 0;
    combat::next_half_turn(f);
    EXPECT_EQ(f.half_turn, 1);
    EXPECT_EQ(f.attacker, 0);
    EXPECT_EQ(f.defender, 10);
    EXPECT_EQ(f.who[0].blood_loss, 0);
    EXPECT_EQ(f.who[10].blood_loss, 5);

    // From here on the character bleeds 2 and the opponent 1 at each step.
    f.who[0].bleeding_wounds = 2;
    struct Step {
        float half_turn;
        int attacker, defender;
        float loss0, loss10;
    };
    // Each step swaps the two roles and adds bleeding_wounds to blood_loss on both sides; at
    // half-turn 2 the character has 0 + 2 = 2 and the opponent 5 + 1 = 6.
    const Step steps[] = {{2, 10, 0, 2, 6}, {3, 0, 10, 4, 7}, {4, 10, 0, 6, 8}, {5, 0, 10, 8, 9}};
    for (const Step& s : steps) {
        combat::next_half_turn(f);
        SCOPED_TRACE(s.half_turn);
        EXPECT_EQ(f.half_turn, s.half_turn);
        EXPECT_EQ(f.attacker, s.attacker);
        EXPECT_EQ(f.defender, s.defender);
        EXPECT_EQ(f.who[0].blood_loss, s.loss0);
        EXPECT_EQ(f.who[10].blood_loss, s.loss10);
        // Each step clears the missile flag.
        EXPECT_EQ(f.missile_attack, 0);
    }
}

TEST_F(HalfTurn, MissileAttackRepeatsTheShooter) {
    f.enemy = 10;
    f.half_turn = 1;
    f.attacker = 0;
    f.defender = 10;
    f.who[0].bleeding_wounds = 2;
    f.who[10].bleeding_wounds = 1;
    // A missile attack in the previous half-turn makes the next step jump two half-turns, from 1
    // to 3, and keeps the shooter as the attacker.
    f.missile_attack = 1;
    combat::next_half_turn(f);
    EXPECT_EQ(f.half_turn, 3);
    // The combat turn shown is half_turn / 2 + 0.5, here 3 / 2 + 0.5 = 2.0, the same count the
    // attack screen prints.
    EXPECT_EQ(f.half_turn / 2 + 0.5f, 2.0f);
    EXPECT_EQ(f.attacker, 0);
    EXPECT_EQ(f.defender, 10);
    EXPECT_EQ(f.missile_attack, 0);
    // Blood is added once for each half-turn passed: 2 * 2 = 4 for the character and 2 * 1 = 2 for
    // the opponent.
    EXPECT_EQ(f.who[0].blood_loss, 4);  // twice since half-turn 1
    EXPECT_EQ(f.who[10].blood_loss, 2);
    // Only the two combatants in the fight bleed; an unrelated record is not touched.
    EXPECT_EQ(f.who[20].blood_loss, 0);
}

// ---------------------------------------------------------------------------------------------
// The key wait.

TEST_F(KeyWait, UpperCasesLettersOnly) {
    // Only a to z are upper-cased: the characters just before a and just after z in ASCII, a byte
    // above 127, a carriage return and two-byte keys with a zero first byte all come back
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "A"},  {"z", "Z"}, {"e", "E"}, {"B", "B"}, {"1", "1"}, {" ", " "}, {"`", "`"},
        {"{", "{"},  {"\x82", "\x82"}, {"\r", "\r"},
        {std::string("\0H", 2), std::string("\0H", 2)}, {std::string("\0P", 2), std::string("\0P", 2)},
    };
    for (const auto& [k, expected] : cases) {
        FightFixture t;
        add_key(t, k);
        ASSERT_TRUE(t.run([&] { combat::wait_for_key(t.f); }));
        EXPECT_EQ(t.f.key, expected);
    }
}

TEST_F(KeyWait, NoPromptNoEchoCursorStays) {
    con.locate(12, 34);
    con.print("x");
    // screen_rows copies every row as text, so the whole screen can be compared before and after
    // the wait.
    const auto before = con::screen_rows(con);
    const int r = cursor_row(), c = cursor_col();
    keys({"q"});
    // The key wait prints no prompt and echoes nothing, so the screen and cursor are the same
    // afterwards.
    ASSERT_TRUE(run([&] { combat::wait_for_key(f); }));
    EXPECT_EQ(f.key, "Q");
    EXPECT_EQ(con::screen_rows(con), before);
    EXPECT_EQ(cursor_row(), r);
    EXPECT_EQ(cursor_col(), c);
}

TEST_F(KeyWait, WShowsTheWoundsReportAndWaitsAgain) {
    // fresh sets up combatant 5 under the given name, and subject selects it as the one whose
    // wounds report is shown.
    fresh(f, 5, "Walter");
    f.subject = 5;
    con.locate(25, 1);
    con.print("left from before");
    // A lower-case and an upper-case W each show the report and go back to waiting; only the third
    // key ends the wait.
    keys({"w"});
    snapshot();
    keys({"W"});
    snapshot();
    keys({"e"});
    ASSERT_TRUE(run([&] { combat::wait_for_key(f); }));
    EXPECT_EQ(f.key, "E");
    ASSERT_EQ(shots.size(), 2u);
    for (const auto& s : shots) {
        EXPECT_EQ(s[0], line({{1, " Walter"}}));
        // The report clears the screen first, so the text left on row 25 is gone in both shots.
        EXPECT_EQ(s[24], blanks(80));
    }
    // script_done confirms all three queued keys were read and none was left over.
    EXPECT_TRUE(host.script_done());
}

// ---------------------------------------------------------------------------------------------
// The status sheet.

TEST_F(StatusSheet, ManAtArmsAtTheStartOfTheFight) {
    load_table("GC");
    f.subject = 10;
    // A stale penalty shows that the sheet works it out again: 5 for each point of encumbrance and
    // wounds, so the Man at Arms with encumbrance 5 and no wounds gets 25.
    f.who[10].skill_penalty = 99;
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(f.who[10].skill_penalty, 25);
    // Every second value is the first less the penalty or less the encumbrance and wounds: attack
    // 105 - 25 = 80, block 100 - 25 = 75, dodge 66 - 25 = 41, endurance 13 - 5 = 8.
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
    // All 25 rows are compared, so text in any unexpected place fails the check.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), expected[r - 1]) << "row " << r;
    // cells(row, column, width) returns that stretch of one row: the quality field starts at
    // column 15, the skill pair at 20 and the three impacts at 31.
    EXPECT_EQ(cells(3, 15, 5), "WQ11 ");
    EXPECT_EQ(cells(3, 20, 10), "A:105 / 80");
    EXPECT_EQ(cells(3, 33, 8), " 4  0  7");
    EXPECT_EQ(cells(4, 68, 11), " 6 10  6  2");
    // The cursor waits on row 23 at column 1, after the line end of the last grid entry.
    EXPECT_EQ(cursor_row(), 23);
    EXPECT_EQ(cursor_col(), 1);
}

TEST_F(StatusSheet, AnimalHasNoDefenseLineAndOneAllEntry) {
    load_table("AN");
    f.subject = 42;  // Mastiff
    con.cls();
    combat::status_sheet(f);
    // The Mastiff record has no defense line, so the left column closes up by one row and
    // encumbrance is on row 5 instead of row 6.
    EXPECT_EQ(row(1), line({{1, " Mastiff"}}));
    EXPECT_EQ(row(3), line({{1, " Bite" + blanks(9) + "WQ 0 " + "A: 70 / 70" + "    0  0  5"}}));
    EXPECT_EQ(row(4), line({{57, grid_entry("All", 4, 3, 1, 3)}}));
    EXPECT_EQ(row(5), line({{1, fill(" Encumbrance / Wounds ## / ##", {" 0", " 0"})}}));
    EXPECT_EQ(row(7), line({{1, fill(" Initiative          ###", {" 65"})}}));
    EXPECT_EQ(row(8), line({{1, fill(" Dodge               ### /###", {" 70", " 70"})}}));
    // With encumbrance and wounds both 0, each second value equals the first, 10 / 10 for
    // endurance, and 10 fills the two-column field without a lead blank.
    EXPECT_EQ(row(10), line({{1, fill(" Endurance           ### / ##", {" 10", "10"})}}));
    EXPECT_EQ(row(12), line({{1, fill(" Dexterity           ### / ##", {" 14", "14"})}}));
    for (int r = 13; r <= 25; ++r) EXPECT_EQ(row(r), blanks(80)) << "row " << r;
    // No encumbrance and no wounds leave the penalty at 0.
    EXPECT_EQ(f.who[42].skill_penalty, 0);
}

TEST_F(StatusSheet, DefenseLineWithTheAttackWeaponsName) {
    load_table("GC");
    f.subject = 13;  // Thug: "Club 09" for attack and defense
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(cells(3, 1, 40), " Club" + blanks(9) + "WQ 9 " + "A: 65 / 65" + "    4  0  0");
    // Row 4 gives only the block pair and the impacts, with 19 blanks where the name and quality
    // would go.
    EXPECT_EQ(cells(4, 1, 40), blanks(19) + "D: 55 / 55" + "    4  0  0");
    // The grid follows the record's own order of locations, here Hip before Groin, which is the
    // reverse of the Man at Arms rows.
    EXPECT_EQ(row(16), line({{57, grid_entry("Hip", 4, 8, 6, 6)}}));
    EXPECT_EQ(row(17), line({{57, grid_entry("Groin", 4, 8, 6, 6)}}));
}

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
    // Being in shock adds the spaced-out word after the name on row 1; bleeding adds its own line
    // under encumbrance.
    c.in_shock = 1;
    c.bleeding_wounds = 2;
    c.blood_loss = 3;
    c.endurance = 12;
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    // Encumbrance 1 plus wounds 2 gives 3 * 5 = 15, so attack 70 becomes 55 and missile 60 becomes
    // 45.
    EXPECT_EQ(f.who[0].skill_penalty, 15);
    EXPECT_EQ(row(1), line({{1, " Walter in S H O C K !"}}));
    EXPECT_EQ(row(3), line({{1, " Javelin" + blanks(6) + "WQ10 " + "A: 70 / 55" + "    0  0  7"}}));
    // The missile weapon gets a line of its own marked "M:", right under the attack line.
    EXPECT_EQ(row(4), line({{1, " Javelin" + blanks(6) + "WQ10 " + "M: 60 / 45" + "    0  0  6"}}));
    EXPECT_EQ(row(5), blanks(80));
    EXPECT_EQ(row(6), line({{1, fill(" Encumbrance / Wounds ## / ##", {" 1", " 2"})}}));
    // The percentage is blood loss over endurance: 3 of 12 is 25.
    EXPECT_EQ(row(7), line({{1, fill(" Bleeding             ## /###%", {" 2", " 25"})}}));
    EXPECT_EQ(row(8), blanks(80));
    EXPECT_EQ(row(9), line({{1, fill(" Initiative          ###", {"  0"})}}));
    // Endurance 12 less encumbrance 1 and wounds 2 gives 9; agility and dexterity lose the same 3.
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
    // A value too wide for its field prints with a % in front and pushes the rest of the line
    // right, as "%100.0" does on the turn line.
    EXPECT_EQ(cells(10, 1, 43), " Endurance           %16777218 / %16777215 ");
    // Agility 12 less 1 and 1 gives 10, which fits the two-column field.
    EXPECT_EQ(cells(11, 1, 29), fill(" Agility             ### / ##", {" 12", "10"}));
}

TEST_F(StatusSheet, LongWeaponNamePushesTheLineRight) {
    Combatant& c = fresh(f, 0, "Walter");
    c.attack_weapon_name = "Leather Shield";
    c.attack_weapon_quality = 12;
    c.attack_skill = 50;
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    // A name longer than the 13-column field is not cut, so every later field moves right by one
    // and "WQ12" starts at column 16.
    EXPECT_EQ(cells(3, 1, 41), " Leather ShieldWQ12 A: 50 / 50    0  0  0");
}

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
    // Twelve wound lines, numbered with two(k), are added after the weapon and bleeding lines.
    for (int k = 1; k <= 12; ++k) c.wound_log.push_back("EM1 cut " + two(k));
    // The count matches the log, so every entry is printed.
    c.wound_count = 12;
    c.armor_count = 4;
    c.armor[1] = {"Skull", 3, 3, 3, 3};
    c.armor[2] = {"Face", 0, 1, 1, 1};
    c.armor[3] = {"Neck", 2, 2, 2, 2};
    c.armor[4] = {"Shoulder", 5, 4, 3, 2};
    f.subject = 0;
    con.cls();
    combat::status_sheet(f);
    EXPECT_TRUE(host.errors.empty());
    // 28 lines on the left: wounds 8 to 12 each scroll by one, so row n shows line n + 5.
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r).find("Walter"), std::string::npos) << "row " << r;
    EXPECT_EQ(row(1), blanks(80));
    // The grid heading is drawn at a fixed position after the left column has scrolled, so it
    // shares row 2 with the encumbrance line.
    EXPECT_EQ(row(2), line({{1, fill(" Encumbrance / Wounds ## / ##", {" 0", "12"})}, {69, "B  E  P  F"}}));
    EXPECT_EQ(row(3), line({{1, fill(" Bleeding             ## /###%", {" 2", " 25"})}}));
    EXPECT_EQ(row(4), line({{57, grid_entry("Skull", 3, 3, 3, 3)}}));
    EXPECT_EQ(row(5), line({{1, fill(" Initiative          ###", {"  0"})}}));
    // Dodge 0 less 5 * (0 + 12) = 60 gives -60, which fills the three-column field.
    EXPECT_EQ(row(6), line({{1, fill(" Dodge               ### /###", {"  0", "-60"})}, {57, grid_entry("Neck", 2, 2, 2, 2)}}));
    EXPECT_EQ(row(8), line({{1, fill(" Endurance           ### / ##", {" 12", " 0"})}, {57, grid_entry("Shoulder", 5, 4, 3, 2)}}));
    // Wound k ends up on row 11 + k, so wound 12 is on row 23 and row 24 is blank.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(row(11 + k), line({{1, " EM1 cut " + two(k)}})) << "wound " << k;
    EXPECT_EQ(row(24), blanks(80));
}

TEST_F(StatusSheet, CountBeyondTheLogReadsNothingPastIt) {
    Combatant& c = fresh(f, 0, "Walter");
    // One logged wound against a count of 3: only the logged line is printed.
    c.wound_log.push_back("EM1 cut");
    c.wound_count = 3;
    con.cls();
    combat::status_sheet(f);
    EXPECT_EQ(row(14), line({{1, " EM1 cut"}}));
    EXPECT_EQ(row(15), blanks(80));
}

// The row of armour entry i on a 17-entry sheet: i + 3, plus one blank row for each block passed,
// the blocks being entries 1 to 3, 4 to 8, 9 to 12 and 13 to 17. Entry 4 goes to 8, entry 13 to 19
// and entry 17 to 23.
int step18_row(int i) { return i + 3 + (i >= 13 ? 3 : i >= 9 ? 2 : i >= 4 ? 1 : 0); }

// Entries 1 to 17 keep the rows of their blocks whatever the count; 18 to 20 take the blank
// rows between the blocks, and nothing else of the 17-entry sheet moves or scrolls.
TEST_F(StatusSheet, MoreThanSeventeenArmorEntries) {
    // The 17-entry sheet, drawn once, is the reference each count is compared with.
    FightFixture base;
    armored(fresh(base.f, 0, "Walter"), 17);
    base.con.cls();
    combat::status_sheet(base.f);
    // The blank rows 7, 13 and 18, between the blocks of step18_row, are where entries 18, 19 and
    // 20 go.
    const int extra_row[] = {7, 13, 18};
    // A count of 25 must show the same as 20, since no entry past the 20th is placed anywhere.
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
            // At counts below 20 those rows stay blank; otherwise the entry fills 22 columns and
            // two blanks close the 24-column stretch.
            EXPECT_EQ(t.cells(r, 57, 24), count >= 20 ? grid_entry("L" + std::to_string(i), i, 1, 1, 1) + "  " : blanks(24))
                << "entry " << i;
            // The left 56 columns of those rows are the same as on the reference sheet.
            EXPECT_EQ(t.cells(r, 1, 56), base.cells(r, 1, 56)) << "row " << r;
        }
        for (int r = 1; r <= 25; ++r) {
            if (r == 7 || r == 13 || r == 18) continue;
            EXPECT_EQ(t.row(r), base.row(r)) << "row " << r;
        }
        EXPECT_EQ(t.row(1), line({{1, " Walter"}}));
        EXPECT_EQ(t.cells(2, 69, 10), "B  E  P  F");
        EXPECT_EQ(t.cells(3, 1, 29), " " + blanks(13) + "WQ 0 A:  0 /  0");
        EXPECT_EQ(t.cells(24, 57, 24), blanks(24));
        // The cursor ends after entry 17's line end and not after the extra entries, which are
        // placed without moving it on.
        EXPECT_EQ(std::make_pair(t.cursor_row(), t.cursor_col()), std::make_pair(24, 1));  // after entry 17
    }
}

// Entries past the 17th with no Blunt print nothing and leave the cursor alone: the sheet is
// the one of the record cut to 17, whether entry 17 itself ends on a line end or on a locate.
TEST_F(StatusSheet, ArmorEntriesPastSeventeenWithoutBlunt) {
    // Blunt values of 0, -2 and NaN all count as no Blunt for an entry past the 17th.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Entry 17 with Blunt 17 is printed and ends on a line end; with Blunt 0 it leaves the cursor
    // at a locate instead. Both cases are checked.
    for (float blunt17 : {17.0f, 0.0f}) {
        FightFixture cut;
        // The reference record has exactly 17 entries, with entry 17's Blunt set as for this pass.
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
            // Screen and cursor must match the 17-entry record, so the extra entries left no trace
            // at all.
            EXPECT_EQ(con::screen_rows(t.con), con::screen_rows(cut.con));
            EXPECT_EQ(t.cursor_row(), cut.cursor_row());
            EXPECT_EQ(t.cursor_col(), cut.cursor_col());
            // No line end left pending after the sheet, which would otherwise move the next print
            // down a row.
            EXPECT_FALSE(t.con.screen().line_end_pending());
        }
        // A printed entry 17 leaves the cursor at row 24, column 1; an unprinted one leaves it at
        // row 23, column 57.
        EXPECT_EQ(std::make_pair(cut.cursor_row(), cut.cursor_col()), blunt17 > 0 ? std::make_pair(24, 1) : std::make_pair(23, 57));
    }
}

// ---------------------------------------------------------------------------------------------
// Attack and aim choices.

// The character (combatant 0) attacks a humanoid opponent (combatant 1) in half-turn 1.
Combatant& attack_setup(FightFixture& t, float blunt, float edge, float point) {
    // Attacker skill 70 with encumbrance 1 gives penalty 5 and a 65 % line; the defender's
    // encumbrance of 2 gives it penalty 10.
    Combatant& a = fresh(t.f, 0, "Walter");
    a.attack_skill = 70;
    a.encumbrance = 1;
    a.attack_impact_blunt = blunt;
    a.attack_impact_edge = edge;
    a.attack_impact_point = point;
    Combatant& d = fresh(t.f, 1, "Brute");
    d.encumbrance = 2;
    t.f.enemy = 1;
    t.f.attacker = 0;
    t.f.defender = 1;
    t.f.half_turn = 1;
    return a;
}

TEST_F(AttackChoice, ExampleRowAndTurnLine) {
    // Blunt 3 and Edge 5 are offered; Point 0 is left out of the option row.
    attack_setup(*this, 3, 5, 0);
    keys({"E"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    EXPECT_EQ(row(1), line({{1, " Walter"}}));
    // The turn line starts at column 2 of row 22, under the status sheet.
    EXPECT_EQ(row(22), line({{2, "Combat Turn 1.0"}}));
    EXPECT_EQ(row(23), blanks(80));
    EXPECT_EQ(row(24), line({{1, " 65 % (B)lunt = 3   (E)dge = 5  "}}));
    EXPECT_EQ(f.who[0].skill_penalty, 5);
    EXPECT_EQ(f.who[1].skill_penalty, 10);
    EXPECT_EQ(f.subject, 0);
    // With two aspects on offer has_choice is 1 and the key is read.
    EXPECT_EQ(f.has_choice, 1);
    EXPECT_EQ(f.key, "E");
    EXPECT_EQ(f.aspect, "Edge");
    // Edge sets the word "Edge", the verb "slashes", strike aspect "E" and the strike impact from
    // the edge value, 5.
    EXPECT_EQ(f.attack_verb, "slashes");
    EXPECT_EQ(f.who[0].strike_aspect, "E");
    EXPECT_EQ(f.who[0].strike_impact, 5);
    EXPECT_EQ(f.missile_attack, 0);
}

TEST_F(AttackChoice, TurnNumber) {
    // The number is half_turn / 2 + 0.5, so half-turn 20 gives 10.5 and fills the field with no
    // blank before it, and 199 gives 100.0, which gets a % in front.
    const std::pair<float, const char*> cases[] = {
        {1, "Combat Turn 1.0"}, {2, "Combat Turn 1.5"}, {3, "Combat Turn 2.0"}, {20, "Combat Turn10.5"},
        {199, "Combat Turn%100.0"},
    };
    for (const auto& [half_turn, text] : cases) {
        SCOPED_TRACE(text);
        FightFixture t;
        attack_setup(t, 4, 0, 0);
        t.f.half_turn = half_turn;
        ASSERT_TRUE(t.run([&] { combat::choose_attack(t.f); }));
        EXPECT_EQ(t.row(22), line({{2, text}}));
    }
}

TEST_F(AttackChoice, AspectByKey) {
    struct Case {
        float blunt, edge, point, missile;
        std::vector<std::string> keys;
        const char* key;
        const char* aspect;
        const char* verb;
        float impact;
        float missile_attack;
    };
    // A key not among B, E, P and M leaves the default, except that a space redraws and W shows
    // the report; M takes the missile Point impact and raises missile_attack, and an aspect not on
    // offer is taken anyway, with an impact of 0.
    const Case cases[] = {
        {4, 0, 0, 0, {}, "B", "Blunt", "bludgeons", 4, 0},              // blunt only: no key read
        {3, 5, 0, 0, {"B"}, "B", "Blunt", "bludgeons", 3, 0},
        {3, 5, 0, 0, {"p"}, "P", "Point", "thrusts", 0, 0},             // not offered, taken anyway
        {3, 5, 0, 0, {"x"}, "E", "Edge", "slashes", 5, 0},              // not an aspect: default
        {5, 3, 4, 0, {"Q"}, "P", "Point", "thrusts", 4, 0},
        {0, 5, 0, 0, {"Z"}, "E", "Edge", "slashes", 5, 0},              // no Blunt preset
        {0, 5, 0, 0, {"b"}, "B", "Blunt", "bludgeons", 0, 0},
        {3, 5, 0, 0, {" ", "E"}, "E", "Edge", "slashes", 5, 0},         // a space draws it all again
        {3, 5, 0, 0, {"w", "E"}, "E", "Edge", "slashes", 5, 0},         // report, then the aspect
        {3, 5, 0, 0, {std::string("\0H", 2)}, "E", "Edge", "slashes", 5, 0},
        {3, 5, 0, 6, {"M"}, "M", "Point", "shoots", 6, 1},
        {4, 0, 0, 6, {"m"}, "M", "Point", "shoots", 6, 1},
        {0, 0, 0, 0, {"X"}, "B", "Blunt", "bludgeons", 0, 0},           // nothing offered: a key anyway
        {0, 0, 0, 0, {" ", "E"}, "E", "Edge", "slashes", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.blunt << "," << c.edge << "," << c.point << "," << c.missile << " keys "
                                          << c.keys.size() << (c.keys.empty() ? "" : " first [" + c.keys[0] + "]"));
        FightFixture t;
        Combatant& a = attack_setup(t, c.blunt, c.edge, c.point);
        a.missile_impact_point = c.missile;
        // Both values are preset before the choice: key "E" becomes the blunt-only default "B"
        // without a read, and missile_attack is cleared by every key other than M.
        t.f.key = "E";  // left from earlier
        t.f.missile_attack = 1;
        for (const auto& k : c.keys) t.host.add_key(k);
        ASSERT_TRUE(t.run([&] { combat::choose_attack(t.f); }));
        // Each case queues exactly the keys it uses, so a leftover key means a read was skipped
        // and a missing key means an extra one was needed.
        EXPECT_TRUE(t.host.script_done());
        EXPECT_EQ(t.f.key, c.key);
        EXPECT_EQ(t.f.aspect, c.aspect);
        EXPECT_EQ(t.f.attack_verb, c.verb);
        EXPECT_EQ(a.strike_aspect, c.key);
        EXPECT_EQ(a.strike_impact, c.impact);
        EXPECT_EQ(t.f.missile_attack, c.missile_attack);
        // With W the report replaces the screen, so the turn line and percentage are checked only
        // where no W was pressed.
        if (std::find(c.keys.begin(), c.keys.end(), "w") == c.keys.end()) {
            EXPECT_EQ(t.cells(22, 2, 11), "Combat Turn");
            EXPECT_EQ(t.cells(24, 1, 5), " 65 %");
        }
    }
}

TEST_F(AttackChoice, WoundsReportReplacesTheScreen) {
    attack_setup(*this, 3, 5, 0);
    keys({"w", "P"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    EXPECT_EQ(f.key, "P");
    EXPECT_EQ(row(1), line({{1, " Walter"}}));
    EXPECT_EQ(row(22), blanks(80));
    EXPECT_EQ(row(24), blanks(80));
}

TEST_F(AttackChoice, TableOpponentMissileKey) {
    // The attacker is the table's Man at Arms, whose Spear offers Blunt 4 and Point 7 at 105 - 25
    // = 80 %.
    load_table("GC");
    fresh(f, 0, "Walter");
    f.enemy = 10;
    f.attacker = 10;
    f.defender = 0;
    f.half_turn = 2;
    keys({"M"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    EXPECT_EQ(row(1), line({{1, " Man at Arms"}}));
    // The turn line is printed over the grid's row 22, which keeps its "Foot" entry.
    EXPECT_EQ(row(22), line({{2, "Combat Turn 1.5"}, {57, grid_entry("Foot", 3, 5, 4, 4)}}));
    EXPECT_EQ(row(24), line({{1, " 80 % (B)lunt = 4   (P)oint = 7  "}}));
    // M is taken although no missile option is on the row, and it still sets the missile flag,
    // Point and "shoots".
    EXPECT_EQ(f.missile_attack, 1);
    EXPECT_EQ(f.aspect, "Point");
    EXPECT_EQ(f.attack_verb, "shoots");
    EXPECT_EQ(f.who[10].strike_aspect, "M");
    // The strike impact is 0 here, not the Spear's point value.
    EXPECT_EQ(f.who[10].strike_impact, 0);
}

TEST_F(AttackChoice, LongSheetKeepsWhatTheTurnLineDoesNotCover) {
    Combatant& a = attack_setup(*this, 3, 5, 0);
    // Twelve long wounds make the left column long enough to scroll by two.
    for (int k = 1; k <= 12; ++k) a.wound_log.push_back("EM1 a long cut across the thigh, wound " + two(k));
    a.wound_count = 12;
    keys({"E"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    // 25 lines on the left: wounds 11 and 12 scroll it by two, so wound 11 stands on row 22.
    std::string wound11 = line({{1, " " + a.wound_log[11]}});
    // The turn line is printed over columns 2 to 16 of row 22 and the rest of wound 11 stays,
    // since that row is not cleared first.
    wound11.replace(1, 15, "Combat Turn 1.0");
    EXPECT_EQ(row(22), wound11);
    EXPECT_EQ(row(23), line({{1, " " + a.wound_log[12]}}));
    EXPECT_EQ(row(24), line({{1, " 65 % (B)lunt = 3   (E)dge = 5  "}}));
}

TEST_F(AttackChoice, PercentageAsFreeText) {
    // Encumbrance 5 gives penalty 25: 20 - 25 = -5, 25 - 25 = 0 and 130 - 25 = 105. The number is
    // printed without a field width, with a blank in front only when it is not negative.
    const std::pair<float, const char*> cases[] = {{20, "-5 % (B)lunt = 4  "}, {25, " 0 % (B)lunt = 4  "}, {130, " 105 % (B)lunt = 4  "}};
    for (const auto& [skill, text] : cases) {
        SCOPED_TRACE(text);
        FightFixture t;
        Combatant& a = attack_setup(t, 4, 0, 0);
        a.attack_skill = skill;
        a.encumbrance = 5;
        ASSERT_TRUE(t.run([&] { combat::choose_attack(t.f); }));
        EXPECT_EQ(t.row(24), line({{1, text}}));
    }
}

TEST_F(AttackChoice, DefaultAspect) {
    struct Case {
        float b, e, p;
        const char* aspect;
    };
    // All nine cases fit one rule: Point if it is above Edge, else Edge if it is above Blunt, else
    // Blunt. So (5, 3, 4) picks Point even though Blunt is the largest, and (3, 3, 3) falls to
    // Blunt.
    const Case cases[] = {{5, 3, 4, "P"}, {3, 5, 4, "E"}, {5, 6, 6, "E"}, {0, 0, 0, "B"}, {4, 0, 0, "B"},
                          {0, 0, 1, "P"}, {3, 3, 3, "B"}, {1, 2, 3, "P"}, {9, 0, 1, "P"}};
    for (const Case& c : cases)
        EXPECT_EQ(combat::default_aspect(c.b, c.e, c.p), c.aspect) << c.b << "," << c.e << "," << c.p;
}

TEST_F(AimChoice, HumanoidDefender) {
    struct Case {
        const char* key;
        const char* aim;
        float modifier;
    };
    // H or L in either case sets the aim with a modifier of -10; any other key clears the aim to
    // "" with modifier 0, overwriting the preset "4leg" and 5.
    const Case cases[] = {{"h", "High", -10}, {"H", "High", -10}, {"L", "Low", -10}, {"l", "Low", -10},
                          {"X", "", 0},       {"B", "", 0},       {" ", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        FightFixture t;
        attack_setup(t, 3, 5, 0);
        t.f.subject = 0;
        t.f.aim = "4leg";
        t.f.aim_modifier = 5;
        t.snapshot();
        t.keys({c.key});
        ASSERT_TRUE(t.run([&] { combat::choose_aim(t.f); }));
        EXPECT_TRUE(t.host.script_done());
        ASSERT_EQ(t.shots.size(), 1u);
        EXPECT_EQ(t.shots[0][0], line({{1, " Walter"}}));
        // The aim prompt starts at column 2 of row 24 and is 39 columns long, so the cursor waits
        // at column 41.
        EXPECT_EQ(t.shots[0][23], line({{2, "Aim (H)igh or (L)ow, any other key Body"}}));
        EXPECT_EQ(t.shot_cursor[0], std::make_pair(24, 41));
        // The line end after the key falls on row 24 and scrolls the screen by one.
        EXPECT_EQ(t.row(23), line({{2, "Aim (H)igh or (L)ow, any other key Body"}}));
        // After the scroll the old row 2, the sheet heading, is on row 1.
        EXPECT_EQ(t.row(1), line({{1, sheet_header}, {69, "B  E  P  F"}}));
        EXPECT_EQ(t.f.aim, c.aim);
        EXPECT_EQ(t.f.aim_modifier, c.modifier);
    }
}

TEST_F(AimChoice, OtherBodiesReadNoKey) {
    // Only a "4L" body gives the aim "4leg"; an empty body type and an unknown one give "", and
    // none of them reads a key.
    const std::pair<const char*, const char*> cases[] = {{"4L", "4leg"}, {"", ""}, {"h", ""}};
    for (const auto& [body, aim] : cases) {
        SCOPED_TRACE(body);
        FightFixture t;
        attack_setup(t, 3, 5, 0);
        t.f.who[1].body_type = body;
        t.f.subject = 0;
        t.f.key = "P";
        t.f.aim = "High";
        t.f.aim_modifier = -10;
        ASSERT_TRUE(t.run([&] { combat::choose_aim(t.f); }));
        EXPECT_EQ(t.f.aim, aim);
        EXPECT_EQ(t.f.aim_modifier, 0);
        // Because no key is read, the key left from before stays "P".
        EXPECT_EQ(t.f.key, "P");
        // No prompt is printed and the screen does not scroll, so row 24 is blank and the name
        // stays on row 1.
        EXPECT_EQ(t.row(24), blanks(80));
        EXPECT_EQ(t.row(1), line({{1, " Walter"}}));
    }
}

// The sheet leaves the cursor where entry 17 left it, so the line end of the aim choice against
// a non-humanoid still falls on row 24 and scrolls the sheet, entries 18 to 20 with it.
TEST_F(AimChoice, LineEndAfterTwentyArmorEntries) {
    struct Shown {
        std::vector<std::string> rows;
        int row, col;
    };
    // Draws the sheet through choose_aim against a four-legged defender and keeps the screen and
    // the final cursor.
    auto aim_after_sheet = [](float count) {
        FightFixture t;
        armored(attack_setup(t, 3, 5, 0), count);
        t.f.who[1].body_type = "4L";
        t.f.subject = 0;
        EXPECT_TRUE(t.run([&] { combat::choose_aim(t.f); }));
        return Shown{con::screen_rows(t.con), t.cursor_row(), t.cursor_col()};
    };
    const Shown seventeen = aim_after_sheet(17), twenty = aim_after_sheet(20);
    EXPECT_EQ(std::make_pair(twenty.row, twenty.col), std::make_pair(24, 1));
    EXPECT_EQ(std::make_pair(seventeen.row, seventeen.col), std::make_pair(24, 1));
    EXPECT_EQ(twenty.rows[0], line({{1, sheet_header}, {69, "B  E  P  F"}}));
    // Rows 7, 13 and 18 have moved up to 6, 12 and 17 in the scroll, carrying entries 18, 19 and
    // 20 with them.
    const int scrolled[] = {6, 12, 17};
    for (int r = 1; r <= 25; ++r) {
        const int* at = std::find(std::begin(scrolled), std::end(scrolled), r);
        if (at == std::end(scrolled)) {
            EXPECT_EQ(twenty.rows[r - 1], seventeen.rows[r - 1]) << "row " << r;
            continue;
        }
        // The position in the scrolled list gives the entry number, 18 for row 6 up to 20 for row
        // 17.
        const int i = 18 + static_cast<int>(at - scrolled);
        EXPECT_EQ(twenty.rows[r - 1].substr(0, 56), seventeen.rows[r - 1].substr(0, 56)) << "row " << r;
        EXPECT_EQ(twenty.rows[r - 1].substr(56), grid_entry("L" + std::to_string(i), i, 1, 1, 1) + "  ") << "row " << r;
    }
}

// ---------------------------------------------------------------------------------------------
// Defense choice.

// The character attacks; combatant 1 defends with penalty 10.
Combatant& defense_setup(FightFixture& t, float dodge, float defense, float attack, float quality) {
    // Encumbrance 2 gives the defender penalty 10, which each option percentage loses; the Spear's
    // Blunt 3 and Point 5 give the strike-back aspect Point.
    fresh(t.f, 0, "Walter");
    Combatant& d = fresh(t.f, 1, "Brute");
    d.encumbrance = 2;
    d.dodge_skill = dodge;
    d.defense_skill = defense;
    d.attack_skill = attack;
    d.defense_weapon_quality = quality;
    d.defense_weapon_name = "Round Shield";
    d.attack_weapon_name = "Spear";
    d.attack_impact_blunt = 3;
    d.attack_impact_point = 5;
    t.f.enemy = 1;
    t.f.attacker = 0;
    t.f.defender = 1;
    t.f.half_turn = 1;
    t.f.subject = 0;
    return d;
}

TEST_F(DefenseChoice, OptionRow) {
    struct Case {
        float dodge, defense, attack, quality, missile;
        const char* row;
    };
    // Block is defense less 10, dodge is dodge less 10 and counterstrike is attack less 10; a
    // value of 0 or below hides the option, block needs a weapon quality and counterstrike needs a
    // non-missile attack. Block goes ahead of dodge only when it is higher.
    const Case cases[] = {
        {65, 70, 55, 13, 0, " (B)lock 60 % (D)odge 55 % (C)ounterstrike 45 % (I)gnore"},
        {60, 60, 55, 13, 0, " (D)odge 50 % (B)lock 50 % (C)ounterstrike 45 % (I)gnore"},
        {60, 90, 55, 0, 0, " (D)odge 50 % (C)ounterstrike 45 % (I)gnore"},
        {65, 70, 55, 13, 1, " (B)lock 60 % (D)odge 55 % (I)gnore"},
        {10, 10, 10, 13, 0, " (I)gnore"},
        {5, -3, 0, 13, 0, " (I)gnore"},
        {125, 0, 0, 0, 0, " (D)odge 115 % (I)gnore"},
        {20, 11, 11, 13, 0, " (D)odge 10 % (B)lock 1 % (C)ounterstrike 1 % (I)gnore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        FightFixture t;
        defense_setup(t, c.dodge, c.defense, c.attack, c.quality);
        t.f.missile_attack = c.missile;
        t.keys({"I"});
        ASSERT_TRUE(t.run([&] { combat::choose_defense(t.f); }));
        EXPECT_EQ(t.row(24), line({{1, c.row}}));
        EXPECT_EQ(t.row(1), line({{1, " Brute"}}));
        // The defender becomes the subject, so its sheet is the one on screen.
        EXPECT_EQ(t.f.subject, 1);
        // The stored dodge and block percentages are after the penalty, even when their options
        // are hidden.
        EXPECT_EQ(t.f.defender_dodge, c.dodge - 10);
        EXPECT_EQ(t.f.defender_block, c.defense - 10);
    }
}

TEST_F(DefenseChoice, DefenseByKey) {
    struct Case {
        std::vector<std::string> keys;
        float missile;
        float quality;
        const char* defense;
        const char* text;
    };
    const Case cases[] = {
        {{"I"}, 0, 13, "Ignore", "ignores the attack."},
        {{"B"}, 0, 13, "Block", "tries to block with a Round Shield."},
        {{"B"}, 0, 0, "Block", "tries to block with a Round Shield."},  // hidden, taken anyway
        {{"d"}, 0, 13, "Dodge", "tries to dodge the attack."},
        {{"C"}, 0, 13, "Counterstrike", "tries a counterstrike with a Spear."},
        {{"C"}, 1, 13, "Counterstrike", "tries a counterstrike with a Spear."},
        {{"w", "D"}, 0, 13, "Dodge", "tries to dodge the attack."},
        {{"X", " ", "i"}, 0, 13, "Ignore", "ignores the attack."},
        {{std::string("\0K", 2), "E", "P", "M", "b"}, 0, 13, "Block", "tries to block with a Round Shield."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "last key " << c.keys.back() << " of " << c.keys.size());
        FightFixture t;
        defense_setup(t, 65, 70, 55, c.quality);
        t.f.missile_attack = c.missile;
        for (const auto& k : c.keys) t.host.add_key(k);
        ASSERT_TRUE(t.run([&] { combat::choose_defense(t.f); }));
        // Every key queued for a case must have been read, so each skipped key shows a further
        // read.
        EXPECT_TRUE(t.host.script_done());
        EXPECT_EQ(t.f.defense, c.defense);
        EXPECT_EQ(t.f.defense_text, c.text);
    }
}

TEST_F(DefenseChoice, WoundsReportThenDodge) {
    defense_setup(*this, 65, 70, 55, 13);
    snapshot();
    keys({"w"});
    // The second shot is the report that W shows, taken while D waits.
    snapshot();
    keys({"D"});
    ASSERT_TRUE(run([&] { combat::choose_defense(f); }));
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0][23].substr(0, 9), " (B)lock ");
    EXPECT_EQ(shots[1][0], line({{1, " Brute"}}));
    EXPECT_EQ(shots[1][23], blanks(80));
    // After the report only the key is read; the option row is not drawn again.
    EXPECT_EQ(row(24), blanks(80));  // the options are not drawn again
    EXPECT_EQ(f.defense, "Dodge");
}

TEST_F(DefenseChoice, SpaceEndsAsTheFirstDrawing) {
    defense_setup(*this, 65, 70, 55, 13);
    keys({" ", "Q", "I"});
    ASSERT_TRUE(run([&] { combat::choose_defense(f); }));
    FightFixture once;
    defense_setup(once, 65, 70, 55, 13);
    once.keys({"I"});
    ASSERT_TRUE(once.run([&] { combat::choose_defense(once.f); }));
    // A space redraws the whole screen, so after it the screen is the same as with a single
    // drawing.
    EXPECT_EQ(con::screen_rows(con), con::screen_rows(once.con));
    EXPECT_EQ(f.defense, "Ignore");
}

TEST_F(DefenseChoice, StrikeBackAspectIsSetBeforeTheKey) {
    struct Case {
        float b, e, p;
        const char* aspect;
        float impact;
    };
    // The defender's strike-back aspect follows the default_aspect rule and its impact takes that
    // aspect's value: (3, 0, 5) gives Point and 5, (0, 0, 0) gives Blunt and 0.
    for (const Case& c : {Case{3, 0, 5, "P", 5}, Case{5, 3, 4, "P", 4}, Case{3, 5, 4, "E", 5}, Case{4, 0, 0, "B", 4},
                          Case{0, 0, 0, "B", 0}}) {
        SCOPED_TRACE(c.aspect);
        FightFixture t;
        Combatant& d = defense_setup(t, 65, 70, 55, 13);
        d.attack_impact_blunt = c.b;
        d.attack_impact_edge = c.e;
        d.attack_impact_point = c.p;
        // Values that no aspect can give, so the checks below show they were overwritten.
        d.strike_aspect = "M";
        d.strike_impact = 99;
        std::string seen_aspect;
        float seen_impact = -1;
        // The hook records the two fields at the show queued ahead of the key, so the values seen
        // are the ones set before any key is read.
        t.host.on_show = [&] {
            seen_aspect = d.strike_aspect;
            seen_impact = d.strike_impact;
        };
        t.host.add_show();
        t.keys({"D"});
        ASSERT_TRUE(t.run([&] { combat::choose_defense(t.f); }));
        EXPECT_EQ(seen_aspect, c.aspect);
        EXPECT_EQ(seen_impact, c.impact);
        EXPECT_EQ(d.strike_aspect, c.aspect);
        EXPECT_EQ(d.strike_impact, c.impact);
    }
}

TEST_F(DefenseChoice, BlockTextKeepsTheStoredName) {
    Combatant& d = defense_setup(*this, 65, 70, 55, 0);
    d.defense_weapon_name = "Broadsword   12";
    // The split leaves the name with two trailing blanks, and the block text keeps them before its
    // full stop.
    combat::split_weapon_quality(d.defense_weapon_name, d.defense_weapon_quality);
    ASSERT_EQ(d.defense_weapon_name, "Broadsword  ");
    keys({"B"});
    ASSERT_TRUE(run([&] { combat::choose_defense(f); }));
    EXPECT_EQ(f.defense_text, "tries to block with a Broadsword  .");

    // The table's Man at Arms defends: block 100 - 25 = 75, dodge 66 - 25 = 41 and counterstrike
    // 105 - 25 = 80, so block goes first.
    FightFixture table;
    table.load_table("GC");
    fresh(table.f, 0, "Walter");
    table.f.enemy = 10;
    table.f.attacker = 0;
    table.f.defender = 10;
    table.keys({"B"});
    ASSERT_TRUE(table.run([&] { combat::choose_defense(table.f); }));
    EXPECT_EQ(table.row(24), line({{1, " (B)lock 75 % (D)odge 41 % (C)ounterstrike 80 % (I)gnore"}}));
    // The name read from the table has no trailing blanks, so the text ends right after "Round
    // Shield".
    EXPECT_EQ(table.f.defense_text, "tries to block with a Round Shield.");
}

}  // namespace
