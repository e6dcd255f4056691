// Whole fights: the program from the house rules through the menus into many half-turns, on the
// headless host. The character's rolls are typed in (house rule 2), which makes the results
// controllable; the opponent's come from the generator. The referee (tests/support/referee.h)
// plays the same fight by the rules beside the program; the fights it plans, and what each is
// meant to show, are in fights.h and fights.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/expected_tables.h"
#include "tests/support/generator.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_run_fixture.h"
#include "tests/whole_run/fights.h"

namespace {

using namespace whole_run;

// A planned fight through the program at its time of day, in a folder with its character file.
void play_planned(WholeRun& t, const PlannedFight& p) {
    TempFolder here("whole-run");
    if (p.character_file.empty()) {
        here.copy_sample_character();
    } else {
        here.write("ME.dat", p.character_file);
    }
    const Referee r = p.referee(p.time);
    EXPECT_EQ(missing(r, p.wanted), "");
    t.play(r, p.time);
}

TEST_F(WholeRun, ManAtArmsFight) { play_planned(*this, man_at_arms_fight); }

TEST_F(WholeRun, MastiffFight) { play_planned(*this, mastiff_fight); }

TEST_F(WholeRun, ThugFight) { play_planned(*this, thug_fight); }

// The long replay script: at every attack choice the attacker's sheet and the turn line of the
// half-turn, and between two of them the wounds' invariants and the blood lost at the heads of
// the loop (the bleeding count once per head, twice across a shot).
TEST_F(WholeRun, LongFightScript) {
    TempFolder here("whole-run");
    here.copy_sample_character();
    play_script("long_fight.script");
    std::vector<float> half_turns;
    for (float ht = 1; ht <= 30; ++ht)
        if (ht != 4 && ht != 12 && ht != 21) half_turns.push_back(ht);  // skipped after the shots
    ASSERT_EQ(shots.size(), half_turns.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        SCOPED_TRACE("attack choice of half-turn " + std::to_string(static_cast<int>(half_turns[i])));
        EXPECT_EQ(s.half_turn, half_turns[i]);
        const bool character = std::floor(s.half_turn / 2) != s.half_turn / 2;
        // The left column: 13 lines, the defense, missile and bleeding lines, the wound records;
        // with more than 23 the screen scrolls and the name leaves it.
        const combat::Combatant& c = character ? s.me : s.foe;
        const int column = 13 + 1 + character + (c.bleeding_wounds > 0) + c.wound_count;
        if (column <= 23) {
            EXPECT_EQ(s.rows[0].substr(0, c.combatant_name.size() + 1), " " + c.combatant_name);
        }
        EXPECT_EQ(c.combatant_name, character ? "Walter Greenhill" : "Man at Arms");
        EXPECT_EQ(s.rows[21].substr(1, 15), fill("Combat Turn##.#", {s.half_turn / 2 + 0.5f}));
        if (i == 0) continue;
        const Shot& before = shots[i - 1];
        const float heads = s.half_turn - before.half_turn;
        expect_invariants(before.me, s.me);
        expect_invariants(before.foe, s.foe);
        EXPECT_EQ(s.me.blood_loss - before.me.blood_loss, heads * s.me.bleeding_wounds);
        EXPECT_EQ(s.foe.blood_loss - before.foe.blood_loss, heads * s.foe.bleeding_wounds);
    }
    EXPECT_GT(shots.back().me.wound_count, 0);
    EXPECT_GT(shots.back().foe.wound_count, 0);
}

// The script that the window replays: its fixed texts here, and the first exchange worked out
// from the generator seeded at its time of day (the character's roll is the first draw, the
// bear's the second).
TEST_F(WholeRun, WindowFightScript) {
    TempFolder here("whole-run");
    here.copy_sample_character();
    play_script("window_fight.script");
    ASSERT_EQ(shots.size(), 9u);
    Referee r(0, {}, walter(), Fighter{}, shortbow);
    group_menu(r, "Walter Greenhill");
    r.marks[0].second(shots[0]);
    expect_screen(shots[1], as_lines(enemy_menu_lines(animals, false)), " ? ");
    EXPECT_EQ(trimmed(shots[2].rows[0]), " Walter Greenhill");
    EXPECT_EQ(shots[2].rows[21].substr(0, 16), " Combat Turn 1.0");
    EXPECT_EQ(trimmed(shots[2].rows[23]), " 60 % (B)lunt = 3   (E)dge = 6   (P)oint = 4   (M)issile = 5");
    EXPECT_EQ(trimmed(shots[3].rows[0]), " Bear, black");

    Gen g{seed_at(43200)};
    EXPECT_EQ(g.seed, 0x58E500u);
    const float roll = g.d100(), bear_roll = g.d100();
    const float bear_target = shots[4].foe.dodge_skill - shots[4].foe.skill_penalty;
    const std::string level = rate(roll, 60), bear_level = rate(bear_roll, bear_target);
    const std::vector<std::string> rows = {
        " Combat Turn 1.0", "", " Walter Greenhill slashes with a Broadsword", "",
        " Bear, black tries to dodge the attack.", "",
        fill("###/##", {60, roll}) + " Walter Greenhill" + fill(" rolls### - ", {roll}) + level, "",
        fill("###/##", {bear_target, bear_roll}) + " Bear, black" + fill(" rolls### - ", {bear_roll}) + bear_level, "",
        std::string(" Result : ") + expected_exchange_cell(false, "Dodge", level, bear_level)};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(trimmed(shots[4].rows[i]), trimmed(rows[i])) << "row " << i + 1;

    EXPECT_EQ(shots[5].rows[0].substr(0, 12), " Bear, black");
    EXPECT_EQ(shots[5].rows[21].substr(0, 16), " Combat Turn 1.5");
    EXPECT_EQ(trimmed(shots[6].rows[23]), " Aim (H)igh or (L)ow, any other key Body");
    EXPECT_EQ(shots[7].rows[0].substr(0, 17), " Walter Greenhill");
    EXPECT_EQ(trimmed(shots[8].rows[0]), " Combat Turn 1.5");
    EXPECT_EQ(shots[8].rows[2].substr(0, 12), " Bear, black");
    EXPECT_EQ(trimmed(shots[8].rows[4]), " Walter Greenhill ignores the attack.");
    expect_invariants(shots[4].me, shots[8].me);
    expect_invariants(shots[4].foe, shots[8].foe);
}

}  // namespace

