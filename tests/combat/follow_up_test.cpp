// The follow-up rolls: stumble, fumble, kill, amputation and shock, with large dice counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/exchange_fixture.h"
#include "tests/support/generator.h"
#include "tests/support/screen_text.h"

namespace {

class FollowUpRolls : public ExchangeFixture {};

TEST_F(FollowUpRolls, LinesAndTargets) {
    struct Case {
        const char* what;
        void (*roll)(combat::Fight&);
        std::vector<Die> dice;
        std::string line;
    } cases[] = {
        {"stumble at the target", combat::stumble_roll, {d6(3), d6(3), d6(3)}, " Stumble Roll with 3D vs. AGI 9 = 9"},
        {"stumble above", combat::stumble_roll, {d6(4), d6(3), d6(3)}, " Stumble Roll with 3D vs. AGI 9 = 10 - Aldo stumbles!"},
        {"fumble", combat::fumble_roll, {d6(6), d6(6), d6(1)}, " Fumble Roll with 3D vs. DEX13 = 13"},
        {"fumble above", combat::fumble_roll, {d6(6), d6(6), d6(2)}, " Fumble Roll with 3D vs. DEX13 = 14 - Aldo fumbles!"},
        {"kill", combat::kill_roll, {d6(3), d6(3), d6(3), d6(3)}, " Kill Roll with 4D vs. END12 = 12"},
        {"kill above", combat::kill_roll, {d6(6), d6(6), d6(1), d6(1)}, " Kill Roll with 4D vs. END12 = 14 - Aldo is K I L L E D!"},
        {"amputation above 18.5", combat::amputation_roll, {d6(6), d6(6), d6(3), d6(2), d6(2)},
         " Amputation Roll with 4D vs. Weight/10:19 = 19 Aldo- A M P U T A T I O N !"},
        {"amputation 18", combat::amputation_roll, {d6(6), d6(6), d6(2), d6(2), d6(2)},
         " Amputation Roll with 4D vs. Weight/10:19 = 18"},
    };
    me.agility = 11;
    me.dexterity = 15;
    me.skill_penalty = 10;  // a fifth of it comes off agility and dexterity
    me.body_weight = 185;
    me.endurance = 12;
    f.injury_code = "SK4A";
    f.subject = 0;
    for (Case& c : cases) {
        con.cls();
        if (c.roll == combat::amputation_roll) {
            f.injury_code = "SK5A";
            c.line.replace(c.line.find("4D"), 2, "5D");
        } else {
            f.injury_code = "SK4A";
        }
        const std::uint32_t s = seed_for(c.dice);
        seed(s);
        c.roll(f);
        SCOPED_TRACE(c.what);
        expect_rows({c.line, ""});
        EXPECT_EQ(seed_now(), stepped(s, static_cast<int>(c.dice.size())));
    }
    EXPECT_EQ(me.in_shock, 0);
}

TEST_F(FollowUpRolls, AmputationTargetWiderThanItsField) {
    me.body_weight = 6500;
    f.injury_code = " G5A";
    f.subject = 0;
    combat::amputation_roll(f);
    EXPECT_EQ(line(1).substr(0, 45), " Amputation Roll with 5D vs. Weight/10:%650 =");
}

TEST_F(FollowUpRolls, FumbleOfAFourLeggedCombatantIsAStumble) {
    foe.body_type = "4L";
    foe.agility = 10;
    foe.dexterity = 30;
    f.subject = 1;
    const std::uint32_t s = seed_for({d6(6), d6(6), d6(6)});
    seed(s);
    combat::fumble_roll(f);
    expect_rows({" Stumble Roll with 3D vs. AGI10 = 18 - Orc stumbles!", ""});
}

TEST_F(FollowUpRolls, StumbleTargetBelowThree) {
    me.agility = 4;
    me.skill_penalty = 10;
    f.subject = 0;
    const std::uint32_t s = seed_for({d6(1), d6(1), d6(1)});
    seed(s);
    combat::stumble_roll(f);
    expect_rows({" Stumble Roll with 3D vs. AGI 2 = 3 - Aldo stumbles!", ""});
}

TEST_F(FollowUpRolls, Shock) {
    f.subject = 0;
    me.endurance = 12;
    // The dice are the wound total after the new level, the start value included.
    me.wound_total = 2;
    f.injury_level = 3;
    me.in_shock = 1;  // never cleared by a failed roll
    std::uint32_t s = seed_for({d6(1), d6(1), d6(1), d6(1), d6(1)});
    seed(s);
    combat::shock_roll(f);
    expect_rows({" Shock Roll with 5D vs. END12 = 5", ""});
    EXPECT_EQ(me.wound_total, 5);
    EXPECT_EQ(me.in_shock, 1);

    con.cls();
    me.in_shock = 0;
    me.wound_total = 0;
    f.injury_level = 2;
    s = seed_for({d6(6), d6(6), d6(1)});
    seed(s);
    combat::shock_roll(f);
    EXPECT_EQ(line(1), " Shock Roll with 2D vs. END12 = 12");
    EXPECT_EQ(me.in_shock, 0);

    con.cls();
    me.wound_total = 1;
    f.injury_level = 2;
    s = seed_for({d6(6), d6(6), d6(1)});
    seed(s);
    combat::shock_roll(f);
    expect_rows({" Shock Roll with 3D vs. END12 = 13 - Aldo is in S H O C K !", ""});
    EXPECT_EQ(me.in_shock, 1);

    // Already in shock: a further success sets the flag again and prints the message again.
    con.cls();
    me.wound_total = 2;
    f.injury_level = 1;
    s = seed_for({d6(6), d6(6), d6(6)});
    seed(s);
    combat::shock_roll(f);
    expect_rows({" Shock Roll with 3D vs. END12 = 18 - Aldo is in S H O C K !", ""});
    EXPECT_EQ(me.in_shock, 1);
}

TEST_F(FollowUpRolls, ShockOnlyForSeriousWounds) {
    f.rules.rule_shock_serious_only = "Y";
    f.subject = 0;
    me.wound_total = 3;
    f.injury_level = 1;
    seed(321);
    combat::shock_roll(f);
    EXPECT_EQ(me.wound_total, 4);  // still counted
    EXPECT_EQ(seed_now(), 321u);
    EXPECT_EQ(cursor_row(), 1);
    EXPECT_EQ(line(1), "");

    f.injury_level = 2;
    combat::shock_roll(f);
    EXPECT_EQ(me.wound_total, 6);
    EXPECT_EQ(line(1).substr(0, 31), " Shock Roll with 6D vs. END12 =");  // all wound levels as dice
    EXPECT_EQ(seed_now(), stepped(321, 6));
}

// Every die of a large count is drawn: the total and the generator end as after a plain loop of
// single-precision additions, die by die. 2^24 + 5 is no float; 2^24 + 6 is the next above it.
// From seed 8 the total reaches 2^27 between 40 and 50 million dice, where it stops changing.
TEST_F(FollowUpRolls, LargeDiceCountsRolledDieByDie) {
    f.subject = 0;
    Gen g{8};  // the plain loop goes on from one count to the next, all rolled from seed 8
    float total = 0;
    double drawn = 0;
    for (double count : {1000003.0, 16777216.0 + 6, 40000000.0, 50000000.0}) {
        SCOPED_TRACE(count);
        con.cls();
        me.in_shock = 0;
        me.wound_total = static_cast<float>(count - 4);
        f.injury_level = 4;
        seed(8);
        combat::shock_roll(f);
        ASSERT_EQ(f.dice_count, count);
        for (; drawn < count; ++drawn) total += g.d6();
        EXPECT_EQ(total >= 134217728.0f, count == 50000000.0);
        EXPECT_EQ(f.roll_total, total);
        EXPECT_EQ(seed_now(), g.seed);
        Gen after = g;
        EXPECT_EQ(con.random().next(), after.next());
        EXPECT_EQ(line(1).substr(0, 17), " Shock Roll with%");  // the template shows the count
        EXPECT_EQ(me.in_shock, 1);
    }
}

// Counts no loop could finish: the total stops at the first die that brings it to 2^27, where
// no die can change it any more, and the rest of the count steps the generator its number
// modulo 2^24 times (the generator's period).
TEST_F(FollowUpRolls, AbsurdDiceCountsEndWhereTheGeneratorRepeats) {
    constexpr double period = 16777216.0;
    Gen stopped{8};
    float total = 0;
    double rolled = 0;
    for (; total < 134217728.0f; ++rolled) total += stopped.d6();
    for (int d = 1; d <= 6; ++d) ASSERT_EQ(total + static_cast<float>(d), total);
    f.subject = 0;
    for (float count : {1e12f, 1e30f, 3.4e38f}) {
        SCOPED_TRACE(count);
        con.cls();
        me.in_shock = 0;
        me.wound_total = count;
        f.injury_level = 1;  // below a step of the count: it stays as it is
        seed(8);
        combat::shock_roll(f);
        ASSERT_EQ(f.dice_count, count);
        Gen g = stopped;
        const double rest = std::fmod(std::fmod(static_cast<double>(count), period) - std::fmod(rolled, period) + period, period);
        for (double k = 0; k < rest; ++k) g.next();
        EXPECT_EQ(f.roll_total, total);
        EXPECT_EQ(seed_now(), g.seed);
        EXPECT_EQ(line(1).substr(0, 17), " Shock Roll with%");
        EXPECT_EQ(me.in_shock, 1);
    }
}

}  // namespace
