// The group and opponent menus, and the reading of the opponent table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

namespace {

using combat::Combatant;

using Menus = FightTest;

// One menu entry of 39 columns: the number through "##. ", the name and blanks to 35 columns.
std::string entry(int n, const std::string& name) { return two(n) + ". " + name + blanks(35 - static_cast<int>(name.size())); }

// A menu entry as the tests expect it: the record number of the combatant in the opponent table,
// and the name shown.
struct Listed {
    int record;
    const char* name;
};

// Group 1 in the order the menu lists it, which is not record order. For example, Dejekra, record
// 50, comes before Dracofelas, record 53, but after Cougar, record 52.
const std::vector<Listed> group1 = {
    {39, "Bear, black"}, {40, "Bear, brown"}, {41, "Bear, Snow"}, {51, "Cheetah"}, {52, "Cougar"},
    {50, "Dejekra"},     {53, "Dracofelas"},  {54, "Lion"},       {42, "Mastiff"}, {45, "Snowwolf"},
    {55, "Tiger"},       {43, "Wolfhound"},   {44, "Wolf"},
};
// Forty-two entries, so 21 rows at one row per pair. This is the only group whose menu runs past
// the bottom of the screen.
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
    // The character is named after startup because the group menu's first line prints this name.
    combat::startup(t.f);
    t.f.who[0].combatant_name = "Walter";
}

// The group menu and then the opponent menu, in the order a run calls them. The second one reads
// the group chosen by the first.
void both_menus(FightFixture& t) {
    combat::choose_group(t.f);
    combat::choose_enemy(t.f);
}

TEST_F(Menus, GroupMenuScreen) {
    to_menus(*this);
    snapshot();
    type("3");
    // Typing "3" picks the named-NPC group. The snapshot queued before the typed answer shows the
    // menu as it waits.
    ASSERT_TRUE(run([&] { combat::choose_group(f); }));
    ASSERT_EQ(shots.size(), 1u);
    const auto& s = shots[0];
    EXPECT_EQ(s[0], line({{1, " Your character is Walter"}}));
    EXPECT_EQ(s[2], line({{1, " Choose a group:"}}));
    const char* groups[] = {" 1. Animals", " 2. Generic NPCs", " 3. Named NPCs", " 4. Barbarians and Gargun", " 5. Ivashu"};
    for (int g = 0; g < 5; ++g) EXPECT_EQ(s[4 + 2 * g], line({{1, groups[g]}}));
    // The rows between the group lines stay blank. Shot rows are 0-based, so row r is s[r - 1].
    for (int r : {2, 4, 6, 8, 10, 12, 14}) EXPECT_EQ(s[r - 1], blanks(80)) << "row " << r;
    EXPECT_EQ(s[14], line({{1, " ? "}}));
    // The cursor waits after " ? " on row 15, in column 4.
    EXPECT_EQ(shot_cursor[0], std::make_pair(15, 4));
    // Then the heading of the opponent menu on a cleared screen, and the table is read.
    EXPECT_EQ(row(1), line({{1, " Choose an enemy:"}}));
    EXPECT_EQ(row(2), blanks(80));
    EXPECT_EQ(cursor_row(), 3);
    EXPECT_EQ(f.group_choice, 3);
    EXPECT_EQ(f.group_code, "NC");
    // Choosing the group also reads the opponent table: 97 records come in before the heading of
    // the opponent menu is drawn.
    EXPECT_EQ(f.record_count, 97);
}

TEST_F(Menus, GroupNumberToCode) {
    // Only a value equal to a whole number from 1 to 5 picks a code, so "5.0" counts as 5. Zero,
    // the empty answer, fractions, negatives, 6 and "2.00001" all leave the code empty.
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
        // Each pair of entries shares a row: entry 1 in the first 39 columns and entry 2 from
        // column 40.
        int first_row;  // row of entries 1 and 2 when the prompt waits
        int step;       // rows from one pair of entries to the next
        int prompt_row;
    };
    // Group 2 fills rows 3 to 23; the menu's last line end scrolls it up by one.
    const Case cases[] = {
        {"1", &group1, 3, 2, 17}, {"2", &group2, 2, 1, 24}, {"3", &group3, 3, 2, 18},
        {"4", &group4, 3, 1, 16}, {"5", &group5, 3, 2, 8},
    };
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
        // The menu holds as many entries as the group has members. menu_record is 1-based, and the
        // slot just past the last entry is 0.
        EXPECT_EQ(t.f.menu_count, static_cast<int>(l.size()));
        for (std::size_t k = 0; k < l.size(); ++k) EXPECT_EQ(t.f.menu_record[k + 1], l[k].record) << "entry " << k + 1;
        EXPECT_EQ(t.f.menu_record[l.size() + 1], 0);
        for (std::size_t k = 0; k < l.size(); k += 2) {
            // Traced for group 1: entry 13 (k = 12) lands on row 3 + 6 × 2 = 15.
            const int r = c.first_row + static_cast<int>(k / 2) * c.step;
            std::string expected = entry(static_cast<int>(k + 1), l[k].name);
            if (k + 1 < l.size()) expected += entry(static_cast<int>(k + 2), l[k + 1].name);
            EXPECT_EQ(s[r - 1], line({{1, expected}})) << "row " << r;
            // Menus with a step of 2 leave a blank row under each pair.
            if (c.step == 2) {
                EXPECT_EQ(s[r], blanks(80)) << "row " << r + 1;
            }
        }
        // The row of the last pair. For group 5, with 4 entries, that is 3 + 1 × 2 = 5, leaving
        // rows 6 and 7 blank before the prompt on row 8.
        const int last_row = c.first_row + static_cast<int>((l.size() - 1) / 2) * c.step;
        for (int r = last_row + 1; r < c.prompt_row; ++r) EXPECT_EQ(s[r - 1], blanks(80)) << "row " << r;
        EXPECT_EQ(s[c.prompt_row - 1], line({{1, " ? "}}));
        EXPECT_EQ(t.shot_cursor[0], std::make_pair(c.prompt_row, 4));
        // In group 2 the heading has scrolled off the top, so row 1 is blank there.
        EXPECT_EQ(s[0], c.first_row == 3 ? line({{1, " Choose an enemy:"}}) : blanks(80));
        // Answering "1" picks menu_record[1], the first record listed.
        EXPECT_EQ(t.f.enemy, l[0].record);
        EXPECT_TRUE(t.host.errors.empty());
    }
}

TEST_F(Menus, Group1RowThreeColumns) {
    to_menus(*this);
    type("1");
    type("9");
    ASSERT_TRUE(run([&] { both_menus(*this); }));
    // Entry 1 fills columns 1 to 39 as " 1. ", 11 name characters and 24 blanks. Entry 2 starts in
    // column 40.
    EXPECT_EQ(cells(3, 1, 4), " 1. ");
    EXPECT_EQ(cells(3, 5, 11), "Bear, black");
    EXPECT_EQ(cells(3, 16, 24), blanks(24));
    EXPECT_EQ(cells(3, 40, 4), " 2. ");
    EXPECT_EQ(cells(3, 44, 11), "Bear, brown");
    EXPECT_EQ(cells(3, 55, 26), blanks(26));
    // two() gives "13" without a leading blank, so a two-digit number still takes four columns
    // with ". ".
    EXPECT_EQ(cells(15, 1, 12), "13. Wolf    ");
    EXPECT_EQ(f.enemy_choice, 9);
    // Answer 9 picks the ninth entry of group 1, whose record is 42.
    EXPECT_EQ(f.enemy, 42);  // Mastiff
}

TEST_F(Menus, FractionRoundsHalfToEven) {
    // Answers are rounded half to even before use. Traced: 2.5 gives 2 (40), 3.5 gives 4 (51), 1.5
    // gives 2 (40), 12.5 gives 12 (43), 2.4 gives 2 (40) and 2.6 gives 3 (41).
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
    // Each answer rounds to 0 or to a number from 14 to 150 that names no entry of the 13-entry
    // menu. Such an answer brings no error, only the prompt again. For example, 150.5 rounds to
    // 150, and -0.5 and 0.5 round to 0.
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
        // The rejected answer stays on row 17 and the new prompt appears below it on row 18. After
        // that, "1" picks record 39.
        EXPECT_EQ(t.shots[0][16], line({{1, std::string(" ? ") + typed}}));
        EXPECT_EQ(t.shots[0][17], line({{1, " ? "}}));
        EXPECT_EQ(t.shot_cursor[0], std::make_pair(18, 4));
        EXPECT_EQ(t.f.enemy, 39);
        EXPECT_TRUE(t.host.errors.empty());
    }
}

TEST_F(Menus, NumberOutsideTheSlotsGivesError9AndIsAskedAgain) {
    // Numbers that round above 150 or below 0 raise error 9: 150.6 rounds to 151, and 1E3 is read
    // as 1000. Answering "Y" goes on and asks again, and then "9" picks record 42.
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
        EXPECT_EQ(t.f.enemy, 42);
    }
    FightFixture no;
    to_menus(no);
    no.type("1");
    no.type("151");
    no.keys({"N"});
    // Answering "N" to the error ends the run, so run reports false.
    EXPECT_FALSE(no.run([&] { both_menus(no); }));
}

TEST_F(Menus, EmptyMenuBringsTheGroupMenuBack) {
    struct Case {
        const char* group;
        const char* answer;
        bool error;
    };
    // A group answer with no code gives an empty opponent menu. Any answer there, even 0 or the
    // empty answer, brings the group menu back. "151" still raises error 9 before that happens.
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
        // The table is read again from its first item: all 97 records and the end row in slot 98.
        // Only names in the new group lose their two-letter group prefix.
        EXPECT_EQ(t.f.who[98].combatant_name, "XXX");
        EXPECT_EQ(t.f.who[39].combatant_name, "Bear, black");
        EXPECT_EQ(t.f.who[9].combatant_name, "GC Lia-Kavair");
        EXPECT_EQ(t.f.in_group[39], 1);
        EXPECT_EQ(t.f.in_group[9], 0);
        EXPECT_EQ(t.f.menu_count, 13);
    }
}

TEST_F(Menus, LoadEnemyTableMarksTheChosenGroup) {
    // Marks group AN: exactly records 39 to 45 and 50 to 55 get in_group 1, and their names lose
    // the "AN " prefix. Every other name keeps its own prefix, such as "GC " or "IV ".
    load_table("AN");
    for (int i = 0; i <= combat::record_limit; ++i) {
        const bool animal = (i >= 39 && i <= 45) || (i >= 50 && i <= 55);
        EXPECT_EQ(f.in_group[i], animal ? 1 : 0) << "combatant " << i;
    }
    for (const Listed& l : group1) EXPECT_EQ(f.who[l.record].combatant_name, l.name);
    EXPECT_EQ(f.who[9].combatant_name, "GC Lia-Kavair");
    EXPECT_EQ(f.who[46].combatant_name, "IV Ivashu, Aklash");
    EXPECT_EQ(f.record_count, 97);
}

TEST_F(Menus, LoadEnemyTableWithoutGroup) {
    // With no group code, no record is marked and every name keeps its two-letter prefix.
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
    // Slot 99 stays empty because reading stops after the end row.
    EXPECT_EQ(f.who[99].combatant_name, "");
    // The data position ends exactly where the missile rows begin, so the missile rows are still
    // left to read after the opponent table.
    EXPECT_EQ(con.data().position(), con.data().size() - combat::missile_rows_in_data);
}

}  // namespace
