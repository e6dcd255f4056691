#include "tests/whole_run/fights.h"

#include <gtest/gtest.h>

#include "tests/support/expected_tables.h"
#include "tests/support/screen_text.h"

namespace whole_run {

namespace {

const char* const extra_pairs =
    "Sword,75\nShield,70\nBow,60\nDodge,55\nInitiative,60\nAwareness,62\nStealth,41\nClimbing,48\n"
    "Riding,52\nSwimming,44\nCondition,80\nTracking,46\nJumping,50\n";

Bands bands_of(const ExpectedMissileRow& m) { return {{m.r1, m.r2, m.r3, m.r4}, {m.i1, m.i2, m.i3, m.i4}}; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The fighters.

Fighter walter() {
    Fighter c;
    c.name = "Walter Greenhill";
    c.body = "H";
    c.weight = 165;
    c.attack_weapon = "Broadsword  ";  // "Broadsword   12" less its quality and one blank
    c.attack_quality = 12;
    c.attack_skill = 75;
    c.blunt = 3, c.edge = 6, c.point = 4;
    c.defense_weapon = "Round Shield";
    c.defense_quality = 14;
    c.defense_skill = 70;
    c.missile_weapon = "Shortbow";
    c.missile_skill = 60;
    c.missile_point = 5;
    c.endurance = 14, c.dexterity = 13, c.agility = 12, c.dodge = 55, c.initiative = 60, c.encumbrance = 3;
    c.armor = {{"Skull", 6, 5, 4, 4},   {"Face", 0, 0, 0, 0},      {"Neck", 4, 6, 3, 4},   {"Shoulder", 5, 7, 4, 5},
               {"Upper Arm", 5, 7, 4, 5}, {"Elbow", 3, 4, 2, 3},   {"Forearm", 3, 4, 2, 3}, {"Hand", 1, 2, 1, 1},
               {"Thorax", 5, 7, 4, 5},  {"Abdomen", 5, 7, 4, 5},   {"Groin", 4, 6, 3, 4},  {"Hip", 4, 6, 3, 4},
               {"Thigh", 4, 6, 3, 4},   {"Knee", 3, 4, 2, 3},      {"Calf", 3, 4, 2, 3},   {"Foot", 2, 3, 1, 2}};
    return c;
}

const Bands shortbow = bands_of(expected_missile_rows[1]);
const std::vector<std::string> animals = expected_group_names("AN");

namespace {

// A character with a javelin, a buckler and three armor entries, the third an "All" that covers
// nothing because it does not stand first.
const std::string tamsin_file = std::string("Tamsin Reed,H,140\nShortsword 10,70,40,2,5,5\nBuckler 11,10,60,2,0,0\n"
                                            "Javelin 10,0,65,0,0,6\n12,13,14\n60,55\n2,0\n3\nSkull,4,3,2,2\n"
                                            "Thorax,5,6,3,4\nAll,9,9,9,9\n") + extra_pairs;
Fighter tamsin() {
    Fighter c;
    c.name = "Tamsin Reed";
    c.body = "H";
    c.weight = 140;
    c.attack_weapon = "Shortsword";
    c.attack_quality = 10;
    c.attack_skill = 70;
    c.blunt = 2, c.edge = 5, c.point = 5;
    c.defense_weapon = "Buckler";
    c.defense_quality = 11;
    c.defense_skill = 60;
    c.missile_weapon = "Javelin";
    c.missile_skill = 65;
    c.missile_point = 6;
    c.endurance = 12, c.dexterity = 13, c.agility = 14, c.dodge = 60, c.initiative = 55, c.encumbrance = 2;
    c.armor = {{"Skull", 4, 3, 2, 2}, {"Thorax", 5, 6, 3, 4}, {"All", 9, 9, 9, 9}};
    return c;
}

// A character without armor, with endurance 12 and a blowgun.
const std::string orrin_file = std::string("Orrin Vale,H,165\nBroadsword   12,75,50,3,6,4\n"
                                           "Round Shield 14,15,70,3,1,0\nBlowgun 05,0,40,0,0,1\n"
                                           "12,13,12\n55,60\n3,0\n0\n") + extra_pairs;
Fighter orrin() {
    Fighter c = walter();
    c.name = "Orrin Vale";
    c.missile_weapon = "Blowgun";
    c.missile_skill = 40;
    c.missile_point = 1;
    c.endurance = 12, c.dexterity = 13, c.agility = 12;
    c.armor.clear();
    return c;
}

// Rows of the built-in table given in full.
Fighter man_at_arms() {
    Fighter c;
    c.name = "Man at Arms";
    c.body = "H";
    c.weight = 216;
    c.attack_weapon = "Spear";
    c.attack_quality = 11;
    c.attack_skill = 105;
    c.blunt = 4, c.edge = 0, c.point = 7;
    c.defense_weapon = "Round Shield";
    c.defense_quality = 13;
    c.defense_skill = 100;
    c.endurance = 13, c.dexterity = 14, c.agility = 13, c.dodge = 66, c.initiative = 86, c.encumbrance = 5;
    c.armor = {{"Skull", 6, 10, 6, 2},    {"Face", 0, 0, 0, 0},     {"Neck", 0, 0, 0, 0},    {"Shoulder", 6, 4, 3, 5},
               {"Upper Arm", 6, 4, 3, 5}, {"Elbow", 1, 1, 1, 1},    {"Forearm", 1, 1, 1, 1}, {"Hand", 0, 0, 0, 0},
               {"Thorax", 6, 4, 3, 5},    {"Abdomen", 6, 4, 3, 5},  {"Groin", 6, 4, 3, 5},   {"Hip", 6, 4, 3, 5},
               {"Thigh", 1, 1, 1, 1},     {"Knee", 1, 1, 1, 1},     {"Calf", 3, 5, 4, 4},    {"Foot", 3, 5, 4, 4}};
    return c;
}

Fighter thug() {
    Fighter c;
    c.name = "Thug";
    c.body = "H";
    c.weight = 150;
    c.attack_weapon = "Club";
    c.attack_quality = 9;
    c.attack_skill = 65;
    c.blunt = 4;
    c.defense_weapon = "Club";
    c.defense_quality = 9;
    c.defense_skill = 55;
    c.endurance = 13, c.dexterity = 12, c.agility = 11, c.dodge = 66, c.initiative = 55, c.encumbrance = 0;
    c.armor = {{"Skull", 2, 4, 3, 3},     {"Face", 0, 0, 0, 0},    {"Neck", 2, 4, 3, 3},    {"Shoulder", 2, 4, 3, 3},
               {"Upper Arm", 2, 4, 3, 3}, {"Elbow", 0, 0, 0, 0},   {"Forearm", 0, 0, 0, 0}, {"Hand", 0, 0, 0, 0},
               {"Thorax", 2, 4, 3, 3},    {"Abdomen", 2, 4, 3, 3}, {"Hip", 4, 8, 6, 6},     {"Groin", 4, 8, 6, 6},
               {"Thigh", 2, 4, 3, 3},     {"Knee", 2, 4, 3, 3},    {"Calf", 4, 8, 6, 6},    {"Foot", 4, 8, 6, 6}};
    return c;
}

Fighter mastiff() {
    Fighter c;
    c.name = "Mastiff";
    c.body = "4L";
    c.weight = 100;
    c.attack_weapon = "Bite";
    c.attack_skill = 70;
    c.point = 5;
    c.defense_weapon = "Bite";
    c.endurance = 10, c.dexterity = 14, c.agility = 14, c.dodge = 70, c.initiative = 65;
    c.armor = {{"All", 4, 3, 1, 3}};
    return c;
}

const Bands javelin = bands_of(expected_missile_rows[10]);
const Bands blowgun = bands_of(expected_missile_rows[5]);

const std::vector<std::string> generic_npcs = expected_group_names("GC");

// ---------------------------------------------------------------------------------------------
// The fights.

void plan_man_at_arms(Referee& r) {
    house_rules(r, {"n", "y", "N", "no"}, true);
    group_menu(r, "Walter Greenhill");
    r.type("2");
    // Group 2 fills rows 3 to 23; the empty line after it scrolls the screen by one row.
    r.show("group 2 menu", [](const Shot& s) {
        expect_screen(s, as_lines(enemy_menu_lines(generic_npcs, true)), " ? ");
        EXPECT_EQ(s.cursor_row, 24);
        EXPECT_EQ(s.cursor_col, 4);
    });
    r.type(std::to_string(menu_number(generic_npcs, "Man at Arms")));

    // The sheet of the Man at Arms at the start of the fight.
    Check example_sheet = [](const Shot& s) {
        const std::vector<std::string> rows = {
            " Man at Arms",
            line({{1, "                                 B  E  P"}, {69, "B  E  P  F"}}),
            " Spear        WQ11 A:105 / 80    4  0  7",
            line({{1, " Round Shield WQ13 D:100 / 75    2  0  0"}, {57, " Skull      6 10  6  2"}}),
            "",
            " Encumbrance / Wounds  5 /  0",
            "",
            line({{1, " Initiative           86"}, {57, " Shoulder   6  4  3  5"}}),
            line({{1, " Dodge                66 / 41"}, {57, " Upper Arm  6  4  3  5"}}),
            line({{57, " Elbow      1  1  1  1"}}),
            line({{1, " Endurance            13 /  8"}, {57, " Forearm    1  1  1  1"}}),
            " Agility              13 /  8",
            " Dexterity            14 /  9",
            line({{57, " Thorax     6  4  3  5"}}),
            line({{57, " Abdomen    6  4  3  5"}}),
            line({{57, " Groin      6  4  3  5"}}),
            line({{57, " Hip        6  4  3  5"}}),
            "",
            line({{57, " Thigh      1  1  1  1"}}),
            line({{57, " Knee       1  1  1  1"}}),
            line({{57, " Calf       3  5  4  4"}}),
            line({{57, " Foot       3  5  4  4"}}),
            "",
            " (B)lock 75 % (D)odge 41 % (C)ounterstrike 80 % (I)gnore",
        };
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(trimmed(s.rows[i]), trimmed(rows[i])) << "row " << i + 1;
    };
    // Half-turn 1: a sure hit, with a wounds report at each of the four key waits.
    r.play(Turn("E", "X", "I", level("CS")).reporting().checking(example_sheet));
    // 2: the opponent thrusts low at a character who ignores it.
    r.play(Turn("P", "L", "I", level("MS")).reporting());
    // 3: a shot at 10 feet, blocked where the levels allow; 4 is skipped.
    r.play(Turn("M", "H", "B", answer({{"CS", "MS"}, {"MS", "MS"}}, "CS")).at(10));
    // 5: a slash dodged: a standoff, or the opponent stumbles.
    r.play(Turn("E", "X", "D", answer({{"CF", "MF"}, {"MF", "MF"}}, "MS")));
    // 6: a counterstrike of the same level: both receive damage.
    r.play(Turn("B", "H", "C", answer({{"MS", "MS"}}, "CS")));
    // 7: a failed thrust against the opponent's counterstrike.
    r.play(Turn("P", "X", "C", level("CF")));
    r.play(Turn("P", "X", "D", level("MS")));
    // 9: a failed blunt blow that the opponent ignores: a miss, and the defender's report.
    r.play(Turn("B", "X", "I", level("CF")).reporting());
    // 10: a key that is no aspect: the opponent's own choice.
    r.play(Turn("x", "H", "B", level("MS")));
}

const std::vector<Wanted> man_at_arms_wanted = {
    {1, "A*4"}, {2, "A*"}, {3, "Block"}, {3, "Broadsword   damaged!"}, {5, " * "}, {6, "B*"}, {7, "D*"}, {9, "DTA"}};

void plan_mastiff(Referee& r) {
    house_rules(r, {"Y", "Y", "n", ""}, false);
    group_menu(r, "Tamsin Reed");
    r.type("1");
    r.show("group 1 menu", [](const Shot& s) {
        expect_screen(s, as_lines(enemy_menu_lines(animals, false)), " ? ");
        EXPECT_EQ(s.cursor_row, 17);
        EXPECT_EQ(s.cursor_col, 4);
    });
    r.type(std::to_string(menu_number(animals, "Mastiff")));
    // Half-turn 1: a failed slash that the mastiff blocks (not offered, target 0).
    r.play(Turn("E", "", "B", level("CF")));
    // 2: the bite, with its default aspect, at a failed dodge.
    r.play(Turn("X", "H", "D", level("CF")).reporting());
    // 3: a throw at 12 feet (the second band); 4 is skipped.
    r.play(Turn("M", "", "I", level("CS")).at(12));
    // 5: a slash dodged: the mastiff stumbles, or the character does.
    r.play(Turn("E", "", "D", answer({{"CF", "MF"}, {"MF", "CF"}}, "CS")));
    // 6: a counterstrike of the same level, which the mastiff may dodge.
    r.play(Turn("X", "L", "C", answer({{"MS", "MS"}, {"CF", "CF"}}, "CS")));
    // 7: a failed blow against the mastiff's counterstrike, on the four-legged locations.
    r.play(Turn("B", "", "C", level("CF")));
    r.play(Turn("P", "H", "I", level("MS")));
    // 9: a key that is no aspect: the character's own choice.
    r.play(Turn("X", "", "B", level("MF")));
}

const std::vector<Wanted> mastiff_wanted = {{1, "BF"}, {2, "A*"}, {3, "M*3"}, {5, "DS"},
                                           {6, "B*"}, {7, "D*"}, {7, "not dodged"}};

void plan_thug(Referee& r) {
    house_rules(r, {"y", "Y", "Y", "y"}, false);
    group_menu(r, "Orrin Vale");
    r.type("2");
    r.type(std::to_string(menu_number(generic_npcs, "Thug")));
    const Check example_report = [](const Shot& s) {
        expect_screen(s, as_lines({" Orrin Vale", "", " 1. minor Bruise to the skull. Swelling.",
                                   " Improvement chance without treatment : H5=60%",
                                   " Recommended treatment: Compress for Bonus of +30%",
                                   " Compress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...", ""}));
    };
    // Half-turn 1: a failed slash, ignored: "D*0", not dodged, a bruise on the skull.
    r.play(Turn("E", "H", "I", level("CF")).reporting().checking_report(example_report));
    // 2: the thug's club (no aspect asked) blocked, or the thug fumbles.
    r.play(Turn("", "L", "B", answer({{"CF", "MF"}}, "")));
    // 3: "D*0" again, dodged this time: the report at the end is the defender's.
    r.play(Turn("E", "H", "I", level("CF")).reporting());
    r.play(Turn("", "X", "I", level("MS")));
    // 5: the thug blocks, and its club may be damaged; or both fumble.
    r.play(Turn("E", "X", "B", answer({}, "")));
    r.play(Turn("", "H", "D", level("MS")));
    // 7: the blowgun at 3 feet, impact 0; 8 is skipped.
    r.play(Turn("M", "X", "I", level("CS")).at(3));
    r.play(Turn("P", "L", "C", level("CS")));
}

const std::vector<Wanted> thug_wanted = {{1, "D*0"}, {1, "not dodged"}, {1, "Skull"}, {3, "dodged"},
                                        {4, "A*"},  {5, "Club damaged!"}, {7, "M*3"}};

}  // namespace

Referee PlannedFight::referee(double seconds) const {
    Referee r(seconds, rules, me(), foe(), bands);
    plan(r);
    return r;
}

const PlannedFight man_at_arms_fight{"ManAtArmsFight", {false, true, false, false}, 9, walter, man_at_arms, shortbow, "",
                                     plan_man_at_arms, man_at_arms_wanted};
const PlannedFight mastiff_fight{"MastiffFight", {true, true, false, false}, 33, tamsin, mastiff, javelin, tamsin_file,
                                 plan_mastiff, mastiff_wanted};
const PlannedFight thug_fight{"ThugFight", {true, true, true, true}, 57, orrin, thug, blowgun, orrin_file, plan_thug,
                              thug_wanted};

}  // namespace whole_run
