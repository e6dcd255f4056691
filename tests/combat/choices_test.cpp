// The attack, aim and defense choices, checked on the grid and on the fight's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

namespace {

using combat::Combatant;

using AttackChoice = FightTest;
using AimChoice = FightTest;
using DefenseChoice = FightTest;

// The character (combatant 0) attacks a humanoid opponent (combatant 1) in half-turn 1.
Combatant& attack_setup(FightFixture& t, float blunt, float edge, float point) {
    Combatant& a = fresh(t.f, 0, "Walter");
    // With encumbrance 1 the skill penalty is 5, so the option row shows 70 - 5 = 65 %.
    a.attack_skill = 70;
    a.encumbrance = 1;
    a.attack_impact_blunt = blunt;
    a.attack_impact_edge = edge;
    a.attack_impact_point = point;
    Combatant& d = fresh(t.f, 1, "Brute");
    // Encumbrance 2 gives the opponent a penalty of 10.
    d.encumbrance = 2;
    t.f.enemy = 1;
    t.f.attacker = 0;
    t.f.defender = 1;
    t.f.half_turn = 1;
    return a;
}

// With point at 0, only Blunt and Edge are offered. Key "E" picks Edge, which sets the aspect, the
// verb, and the attacker's strike aspect and impact. Both combatants' penalties are set, five for
// each unit of encumbrance.
TEST_F(AttackChoice, ExampleRowAndTurnLine) {
    attack_setup(*this, 3, 5, 0);
    keys({"E"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    EXPECT_EQ(row(1), line({{1, " Walter"}}));
    EXPECT_EQ(row(22), line({{2, "Combat Turn 1.0"}}));
    EXPECT_EQ(row(23), blanks(80));
    EXPECT_EQ(row(24), line({{1, " 65 % (B)lunt = 3   (E)dge = 5  "}}));
    EXPECT_EQ(f.who[0].skill_penalty, 5);
    EXPECT_EQ(f.who[1].skill_penalty, 10);
    EXPECT_EQ(f.subject, 0);
    EXPECT_EQ(f.has_choice, 1);
    EXPECT_EQ(f.key, "E");
    EXPECT_EQ(f.aspect, "Edge");
    EXPECT_EQ(f.attack_verb, "slashes");
    EXPECT_EQ(f.who[0].strike_aspect, "E");
    EXPECT_EQ(f.who[0].strike_impact, 5);
    EXPECT_EQ(f.missile_attack, 0);
}

// The turn is (half_turn + 1) / 2 with one decimal, so 2 gives 1.5 and 20 gives 10.5. The number
// fills four places right after "Turn". A value of 1.0 is printed with a leading blank, and 100.0,
// being too wide, comes out as "%100.0".
TEST_F(AttackChoice, TurnNumber) {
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

// Keys are taken in either case. An aspect that is not offered is still taken with its impact,
// even 0. A key that names no aspect gives the default aspect, and M shoots with the missile point
// impact. In these cases, the key read is skipped only when blunt is the sole aspect offered.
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
        // Preset so the cases show the choice overwrites the key, and clears the missile flag when
        // no M is pressed.
        t.f.key = "E";  // left from earlier
        t.f.missile_attack = 1;
        for (const auto& k : c.keys) t.host.add_key(k);
        ASSERT_TRUE(t.run([&] { combat::choose_attack(t.f); }));
        // Every queued key must have been read.
        EXPECT_TRUE(t.host.script_done());
        EXPECT_EQ(t.f.key, c.key);
        EXPECT_EQ(t.f.aspect, c.aspect);
        EXPECT_EQ(t.f.attack_verb, c.verb);
        EXPECT_EQ(a.strike_aspect, c.key);
        EXPECT_EQ(a.strike_impact, c.impact);
        EXPECT_EQ(t.f.missile_attack, c.missile_attack);
        // After "w" the report replaces the screen, so the turn line and option row are checked
        // only in the other cases.
        if (std::find(c.keys.begin(), c.keys.end(), "w") == c.keys.end()) {
            EXPECT_EQ(t.cells(22, 2, 11), "Combat Turn");
            EXPECT_EQ(t.cells(24, 1, 5), " 65 %");
        }
    }
}

// After the report, row 1 shows the attacker again while rows 22 and 24 stay blank. Neither the
// turn line nor the options are drawn again before the second key.
TEST_F(AttackChoice, WoundsReportReplacesTheScreen) {
    attack_setup(*this, 3, 5, 0);
    keys({"w", "P"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    EXPECT_EQ(f.key, "P");
    EXPECT_EQ(row(1), line({{1, " Walter"}}));
    EXPECT_EQ(row(22), blanks(80));
    EXPECT_EQ(row(24), blanks(80));
}

// Combatant 10, from the loaded table, attacks the character in half-turn 2. Row 24 offers its
// Blunt 4 and Point 7 at 80 %. M still makes a missile attack, with a strike impact of 0.
TEST_F(AttackChoice, TableOpponentMissileKey) {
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
    EXPECT_EQ(f.missile_attack, 1);
    EXPECT_EQ(f.aspect, "Point");
    EXPECT_EQ(f.attack_verb, "shoots");
    EXPECT_EQ(f.who[10].strike_aspect, "M");
    EXPECT_EQ(f.who[10].strike_impact, 0);
}

TEST_F(AttackChoice, LongSheetKeepsWhatTheTurnLineDoesNotCover) {
    Combatant& a = attack_setup(*this, 3, 5, 0);
    // Twelve wound lines make the sheet longer than the screen, so the turn line and option row
    // must overwrite only the rows they use.
    for (int k = 1; k <= 12; ++k) a.wound_log.push_back("EM1 a long cut across the thigh, wound " + two(k));
    a.wound_count = 12;
    keys({"E"});
    ASSERT_TRUE(run([&] { combat::choose_attack(f); }));
    // 25 lines on the left: wounds 11 and 12 scroll it by two, so wound 11 stands on row 22.
    std::string wound11 = line({{1, " " + a.wound_log[11]}});
    // "Combat Turn 1.0" is fifteen characters written from column 2, so the rest of wound 11's
    // text stays on row 22.
    wound11.replace(1, 15, "Combat Turn 1.0");
    EXPECT_EQ(row(22), wound11);
    EXPECT_EQ(row(23), line({{1, " " + a.wound_log[12]}}));
    EXPECT_EQ(row(24), line({{1, " 65 % (B)lunt = 3   (E)dge = 5  "}}));
}

// Encumbrance 5 makes the penalty 25: skill 20 gives -5, 25 gives 0, and 130 gives 105. A value of
// 0 or more gets a leading blank, a negative value puts its sign in that place, and the width
// grows with the number.
TEST_F(AttackChoice, PercentageAsFreeText) {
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

// The nine cases fit this order. Point is chosen when it is above edge, and edge when it is above
// point. When the two are equal, edge wins only if it is above blunt; otherwise blunt is chosen.
// Blunt loses to any point above edge, however large blunt is, as 9,0,1 shows.
TEST_F(AttackChoice, DefaultAspect) {
    struct Case {
        float b, e, p;
        const char* aspect;
    };
    const Case cases[] = {{5, 3, 4, "P"}, {3, 5, 4, "E"}, {5, 6, 6, "E"}, {0, 0, 0, "B"}, {4, 0, 0, "B"},
                          {0, 0, 1, "P"}, {3, 3, 3, "B"}, {1, 2, 3, "P"}, {9, 0, 1, "P"}};
    for (const Case& c : cases)
        EXPECT_EQ(combat::default_aspect(c.b, c.e, c.p), c.aspect) << c.b << "," << c.e << "," << c.p;
}

// Against a humanoid, H or L in either case aims High or Low with -10. Any other key, a blank
// included, clears the aim and its modifier. The preset "4leg" and 5 show that both are written
// each time.
TEST_F(AimChoice, HumanoidDefender) {
    struct Case {
        const char* key;
        const char* aim;
        float modifier;
    };
    const Case cases[] = {{"h", "High", -10}, {"H", "High", -10}, {"L", "Low", -10}, {"l", "Low", -10},
                          {"X", "", 0},       {"B", "", 0},       {" ", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        FightFixture t;
        attack_setup(t, 3, 5, 0);
        t.f.subject = 0;
        t.f.aim = "4leg";
        t.f.aim_modifier = 5;
        // The snapshot before the keys captures the screen as the key is read. The prompt fills
        // columns 2 to 40 of row 24, so the cursor waits at column 41.
        t.snapshot();
        t.keys({c.key});
        ASSERT_TRUE(t.run([&] { combat::choose_aim(t.f); }));
        EXPECT_TRUE(t.host.script_done());
        ASSERT_EQ(t.shots.size(), 1u);
        EXPECT_EQ(t.shots[0][0], line({{1, " Walter"}}));
        EXPECT_EQ(t.shots[0][23], line({{2, "Aim (H)igh or (L)ow, any other key Body"}}));
        EXPECT_EQ(t.shot_cursor[0], std::make_pair(24, 41));
        // The line end after the key falls on row 24 and scrolls the screen by one.
        EXPECT_EQ(t.row(23), line({{2, "Aim (H)igh or (L)ow, any other key Body"}}));
        EXPECT_EQ(t.row(1), line({{1, sheet_header}, {69, "B  E  P  F"}}));
        EXPECT_EQ(t.f.aim, c.aim);
        EXPECT_EQ(t.f.aim_modifier, c.modifier);
    }
}

// A defender whose body type is "4L", empty, or a lowercase "h" gets no prompt and no key read.
// "4L" sets the aim "4leg" and the others clear it. The modifier is reset to 0, the key stays "P",
// row 24 stays blank, and the screen does not scroll.
TEST_F(AimChoice, OtherBodiesReadNoKey) {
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
        EXPECT_EQ(t.f.key, "P");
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
    // Runs the aim choice against a non-humanoid after the sheet of a character given count armor
    // entries by armored. It returns all the screen rows and the cursor position.
    auto aim_after_sheet = [](float count) {
        FightFixture t;
        armored(attack_setup(t, 3, 5, 0), count);
        t.f.who[1].body_type = "4L";
        t.f.subject = 0;
        EXPECT_TRUE(t.run([&] { combat::choose_aim(t.f); }));
        return Shown{con::screen_rows(t.con), t.cursor_row(), t.cursor_col()};
    };
    const Shown seventeen = aim_after_sheet(17), twenty = aim_after_sheet(20);
    // Both sheets end with the cursor at row 24, column 1.
    EXPECT_EQ(std::make_pair(twenty.row, twenty.col), std::make_pair(24, 1));
    EXPECT_EQ(std::make_pair(seventeen.row, seventeen.col), std::make_pair(24, 1));
    EXPECT_EQ(twenty.rows[0], line({{1, sheet_header}, {69, "B  E  P  F"}}));
    // These are the rows where entries 18, 19 and 20 land after the scroll. Every other row
    // matches the 17-entry screen, and these rows match it on their first 56 columns.
    const int scrolled[] = {6, 12, 17};
    for (int r = 1; r <= 25; ++r) {
        const int* at = std::find(std::begin(scrolled), std::end(scrolled), r);
        if (at == std::end(scrolled)) {
            EXPECT_EQ(twenty.rows[r - 1], seventeen.rows[r - 1]) << "row " << r;
            continue;
        }
        // Row 6 maps to entry 18, row 12 to entry 19, and row 17 to entry 20.
        const int i = 18 + static_cast<int>(at - scrolled);
        EXPECT_EQ(twenty.rows[r - 1].substr(0, 56), seventeen.rows[r - 1].substr(0, 56)) << "row " << r;
        // From column 57, the row holds that entry's grid text followed by two blanks.
        EXPECT_EQ(twenty.rows[r - 1].substr(56), grid_entry("L" + std::to_string(i), i, 1, 1, 1) + "  ") << "row " << r;
    }
}

// ---------------------------------------------------------------------------------------------
// Defense choice.

// The character attacks; combatant 1 defends with penalty 10.
Combatant& defense_setup(FightFixture& t, float dodge, float defense, float attack, float quality) {
    fresh(t.f, 0, "Walter");
    Combatant& d = fresh(t.f, 1, "Brute");
    // Encumbrance 2 gives a penalty of 10, which is taken from every percentage shown.
    d.encumbrance = 2;
    d.dodge_skill = dodge;
    d.defense_skill = defense;
    d.attack_skill = attack;
    d.defense_weapon_quality = quality;
    // These are the names quoted in the block and counterstrike texts.
    d.defense_weapon_name = "Round Shield";
    d.attack_weapon_name = "Spear";
    d.attack_impact_blunt = 3;
    d.attack_impact_point = 5;
    t.f.enemy = 1;
    t.f.attacker = 0;
    t.f.defender = 1;
    t.f.half_turn = 1;
    // The subject starts at 0; the choice switches it to the defender.
    t.f.subject = 0;
    return d;
}

// Percentages are the skill minus 10, and an option appears only when its percentage is above 0.
// Block also needs a weapon quality above 0, and Counterstrike is dropped against a missile
// attack. Block comes before Dodge only when it is higher; equal values put Dodge first. In every
// case the row ends with Ignore.
TEST_F(DefenseChoice, OptionRow) {
    struct Case {
        float dodge, defense, attack, quality, missile;
        const char* row;
    };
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
        EXPECT_EQ(t.f.subject, 1);
        // The stored chances are the skill minus 10 even for options that are not shown, such as
        // -13 for a defense skill of -3.
        EXPECT_EQ(t.f.defender_dodge, c.dodge - 10);
        EXPECT_EQ(t.f.defender_block, c.defense - 10);
    }
}

// Keys are taken in either case, and a hidden Block or a Counterstrike against a missile is still
// taken. "w" shows the wounds report before the next key. Blanks, unknown keys, an extended key
// and aspect keys are each followed by another key read, until a defense key comes.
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
        EXPECT_TRUE(t.host.script_done());
        EXPECT_EQ(t.f.defense, c.defense);
        EXPECT_EQ(t.f.defense_text, c.text);
    }
}

// The first snapshot shows the options before "w", and the second shows the report after it, with
// row 24 blank.
TEST_F(DefenseChoice, WoundsReportThenDodge) {
    defense_setup(*this, 65, 70, 55, 13);
    snapshot();
    keys({"w"});
    snapshot();
    keys({"D"});
    ASSERT_TRUE(run([&] { combat::choose_defense(f); }));
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0][23].substr(0, 9), " (B)lock ");
    EXPECT_EQ(shots[1][0], line({{1, " Brute"}}));
    EXPECT_EQ(shots[1][23], blanks(80));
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
    EXPECT_EQ(con::screen_rows(con), con::screen_rows(once.con));
    EXPECT_EQ(f.defense, "Ignore");
}

// on_show records the defender's strike aspect and impact when the scripted show is reached,
// before the key. By then they must already hold the default aspect of the defender's attack
// impacts and its value, not the preset "M" and 99.
TEST_F(DefenseChoice, StrikeBackAspectIsSetBeforeTheKey) {
    struct Case {
        float b, e, p;
        const char* aspect;
        float impact;
    };
    for (const Case& c : {Case{3, 0, 5, "P", 5}, Case{5, 3, 4, "P", 4}, Case{3, 5, 4, "E", 5}, Case{4, 0, 0, "B", 4},
                          Case{0, 0, 0, "B", 0}}) {
        SCOPED_TRACE(c.aspect);
        FightFixture t;
        Combatant& d = defense_setup(t, 65, 70, 55, 13);
        d.attack_impact_blunt = c.b;
        d.attack_impact_edge = c.e;
        d.attack_impact_point = c.p;
        d.strike_aspect = "M";
        d.strike_impact = 99;
        std::string seen_aspect;
        float seen_impact = -1;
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

// The block text quotes the stored weapon name as it stands, so the two blanks left by the split
// appear before the full stop. The second part has combatant 10 from the loaded table defend, and
// its option row and text come from that table entry.
TEST_F(DefenseChoice, BlockTextKeepsTheStoredName) {
    Combatant& d = defense_setup(*this, 65, 70, 55, 0);
    d.defense_weapon_name = "Broadsword   12";
    combat::split_weapon_quality(d.defense_weapon_name, d.defense_weapon_quality);
    ASSERT_EQ(d.defense_weapon_name, "Broadsword  ");
    keys({"B"});
    ASSERT_TRUE(run([&] { combat::choose_defense(f); }));
    EXPECT_EQ(f.defense_text, "tries to block with a Broadsword  .");

    FightFixture table;
    table.load_table("GC");
    fresh(table.f, 0, "Walter");
    table.f.enemy = 10;
    table.f.attacker = 0;
    table.f.defender = 10;
    table.keys({"B"});
    ASSERT_TRUE(table.run([&] { combat::choose_defense(table.f); }));
    EXPECT_EQ(table.row(24), line({{1, " (B)lock 75 % (D)odge 41 % (C)ounterstrike 80 % (I)gnore"}}));
    EXPECT_EQ(table.f.defense_text, "tries to block with a Round Shield.");
}

}  // namespace
