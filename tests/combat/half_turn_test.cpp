// The head of the half-turn loop (roles, blood loss, the missile repeat) and the key wait.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

namespace {

using HalfTurn = FightTest;
using KeyWait = FightTest;

// Pushes one key string onto the given fixture's host queue, so that a fresh FightFixture made
// inside a loop can be fed input without the test's own fixture.
void add_key(FightFixture& t, const std::string& k) { t.host.add_key(k); }

TEST_F(HalfTurn, RolesAndBloodLossOverSeveralHeads) {
    // The opponent is slot 10. The first call below takes the defender from f.enemy, so f.enemy
    // must be set before the first head of a half-turn.
    f.enemy = 10;
    f.who[10].bleeding_wounds = 1;
    f.who[10].blood_loss = 5;
    // As start_fight leaves it: both sides name the character, who does not bleed yet.
    f.half_turn = 0;
    f.attacker = f.defender = 0;
    // The first head moves half_turn from 0 to 1 with the character attacking. It adds no blood
    // loss, even for combatant 10, which already has one bleeding wound.
    combat::next_half_turn(f);
    EXPECT_EQ(f.half_turn, 1);
    EXPECT_EQ(f.attacker, 0);
    EXPECT_EQ(f.defender, 10);
    EXPECT_EQ(f.who[0].blood_loss, 0);
    EXPECT_EQ(f.who[10].blood_loss, 5);

    f.who[0].bleeding_wounds = 2;
    struct Step {
        float half_turn;
        int attacker, defender;
        float loss0, loss10;
    };
    // Each later head swaps attacker and defender and adds each side's bleeding_wounds to its
    // blood_loss. For example, half-turn 2 gives the character 0+2=2 and the foe 5+1=6, and
    // half-turn 3 gives 4 and 7.
    const Step steps[] = {{2, 10, 0, 2, 6}, {3, 0, 10, 4, 7}, {4, 10, 0, 6, 8}, {5, 0, 10, 8, 9}};
    for (const Step& s : steps) {
        combat::next_half_turn(f);
        SCOPED_TRACE(s.half_turn);
        EXPECT_EQ(f.half_turn, s.half_turn);
        EXPECT_EQ(f.attacker, s.attacker);
        EXPECT_EQ(f.defender, s.defender);
        EXPECT_EQ(f.who[0].blood_loss, s.loss0);
        EXPECT_EQ(f.who[10].blood_loss, s.loss10);
        // With missile_attack at 0, no head sets it.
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
    // A set missile_attack makes one call advance half_turn by two, from 1 to 3. The shooter stays
    // the attacker, the flag is cleared and bleeding is added once per skipped head.
    f.missile_attack = 1;
    combat::next_half_turn(f);
    EXPECT_EQ(f.half_turn, 3);
    // The round number derived from the half-turn: 3/2 + 0.5 gives 2.0, so half-turns 3 and 4 form
    // round 2.
    EXPECT_EQ(f.half_turn / 2 + 0.5f, 2.0f);
    EXPECT_EQ(f.attacker, 0);
    EXPECT_EQ(f.defender, 10);
    EXPECT_EQ(f.missile_attack, 0);
    // Traced: 2 wounds × 2 heads = 4 for the character, and 1 × 2 = 2 for the foe.
    EXPECT_EQ(f.who[0].blood_loss, 4);  // twice since half-turn 1
    EXPECT_EQ(f.who[10].blood_loss, 2);
    // Combatant 20 is neither attacker nor defender, so it gets no blood loss.
    EXPECT_EQ(f.who[20].blood_loss, 0);
}

// ---------------------------------------------------------------------------------------------
// The key wait.

TEST_F(KeyWait, UpperCasesLettersOnly) {
    // Only a to z are uppercased. Digits, the blank, the characters on either side of the
    // lower-case range, a high byte, the carriage return and the two-byte keys that begin with a
    // zero byte all come back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "A"},  {"z", "Z"}, {"e", "E"}, {"B", "B"}, {"1", "1"}, {" ", " "}, {"`", "`"},
        {"{", "{"},  {"\x82", "\x82"}, {"\r", "\r"},
        {std::string("\0H", 2), std::string("\0H", 2)}, {std::string("\0P", 2), std::string("\0P", 2)},
    };
    for (const auto& [k, expected] : cases) {
        // A fresh fixture for each case, so the key queue holds just that one key.
        FightFixture t;
        add_key(t, k);
        ASSERT_TRUE(t.run([&] { combat::wait_for_key(t.f); }));
        EXPECT_EQ(t.f.key, expected);
    }
}

TEST_F(KeyWait, NoPromptNoEchoCursorStays) {
    con.locate(12, 34);
    con.print("x");
    const auto before = con::screen_rows(con);
    const int r = cursor_row(), c = cursor_col();
    keys({"q"});
    ASSERT_TRUE(run([&] { combat::wait_for_key(f); }));
    EXPECT_EQ(f.key, "Q");
    // The wait draws nothing: the screen rows and the cursor are the same as before the key was
    // read.
    EXPECT_EQ(con::screen_rows(con), before);
    EXPECT_EQ(cursor_row(), r);
    EXPECT_EQ(cursor_col(), c);
}

TEST_F(KeyWait, WShowsTheWoundsReportAndWaitsAgain) {
    // Slot 5 is named so that the wounds report has a name to print. f.subject points the report
    // at that combatant.
    fresh(f, 5, "Walter");
    f.subject = 5;
    con.locate(25, 1);
    con.print("left from before");
    keys({"w"});
    // A snapshot queued after each of "w" and "W" captures the report screen. It shows that both
    // cases open the report and that the wait then starts over until "e" arrives.
    snapshot();
    keys({"W"});
    snapshot();
    keys({"e"});
    ASSERT_TRUE(run([&] { combat::wait_for_key(f); }));
    EXPECT_EQ(f.key, "E");
    ASSERT_EQ(shots.size(), 2u);
    for (const auto& s : shots) {
        EXPECT_EQ(s[0], line({{1, " Walter"}}));
        // Row 25 of each shot is blank, so the old text there was cleared before the report was
        // drawn.
        EXPECT_EQ(s[24], blanks(80));
    }
    // All queued keys and snapshots were used, so neither wound key was skipped.
    EXPECT_TRUE(host.script_done());
}

}  // namespace
