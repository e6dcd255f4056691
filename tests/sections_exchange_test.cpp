// The exchange and what follows it: rolls and levels, the table lookup, the outcome, one strike
// with its location, armor and injury, the wound record, the follow-up rolls and the wounds report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/exchange_fixture.h"
#include "tests/support/generator.h"
#include "tests/support/screen_text.h"

namespace {

using combat::Combatant;

// Empty subclasses of the shared exchange fixture, one per group, so each group's tests report
// under their own suite name. gtest builds a fresh fixture for every TEST_F, so no test sees
// another's fight, seed, keys or screen.
class ExchangeRolls : public ExchangeFixture {};
class RateRoll : public ExchangeFixture {};
class RangeBands : public ExchangeFixture {};
class ExchangeLookup : public ExchangeFixture {};
class ShowExchange : public ExchangeFixture {};
class ExchangeOutcome : public ExchangeFixture {};
class Block : public ExchangeFixture {};
class FollowUpRolls : public ExchangeFixture {};
class Strike : public ExchangeFixture {};
class WeightModifier : public ExchangeFixture {};
class HitLocation : public ExchangeFixture {};
class Armor : public ExchangeFixture {};
class Injury : public ExchangeFixture {};
class RecordWound : public ExchangeFixture {};
class WoundsReport : public ExchangeFixture {};

// ---------------------------------------------------------------- rolls and levels

TEST_F(RateRoll, Bounds) {
    // The cases follow one rule: a roll at or below the target succeeds, a roll above it fails,
    // and a roll divisible by 5 makes either level critical. So 45 vs 45 is CS, 44 vs 44 is MS, 46
    // vs 45 is MF and 50 vs 45 is CF. Against a target of 0 or below every roll fails: 5 gives CF,
    // while 1 and 7 give MF.
    struct Case {
        float roll, target;
        const char* level;
    } cases[] = {
        {45, 45, "CS"}, {44, 44, "MS"}, {46, 45, "MF"}, {50, 45, "CF"},
        {100, 99, "CF"}, {100, 100, "CS"}, {1, 1, "MS"}, {5, 4.9f, "CF"},
        {5, 115, "CS"}, {7, 115, "MS"}, {100, 115, "CS"},
        {5, 0, "CF"}, {1, 0, "MF"}, {100, 0, "CF"}, {7, -20, "MF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combat::rate_roll(c.roll, c.target), c.level) << c.roll << " vs " << c.target;
}

// Without the own-rolls rule, roll_d100 takes its total from one draw, the first d100 of seed
// 4711. The generator moves one step on and nothing is printed.
TEST_F(ExchangeRolls, RollD100DrawsOnEveryCall) {
    seed(4711);
    combat::roll_d100(f);
    EXPECT_EQ(f.dice_total, Gen{4711}.d100());
    EXPECT_EQ(seed_now(), stepped(4711, 1));
    EXPECT_EQ(line(1), "");  // no prompt without the house rule

    // With the rule on, the total comes from the two typed digits, 4 then 2 giving 42. The
    // generator is still stepped once, so later draws come out the same whether rolls are typed or
    // drawn.
    f.rules.rule_own_rolls = "Y";
    seed(4711);
    keys({"4", "2"});
    // run is expected to finish here because both digits the prompt needs are already queued.
    ASSERT_TRUE(run([&] { combat::roll_d100(f); }));
    EXPECT_EQ(f.dice_total, 42);
    EXPECT_EQ(seed_now(), stepped(4711, 1));  // drawn although typed
}

// Only digits are taken at the Die Roll prompt. Letters, the arrow key (a zero byte followed by
// H), blank, minus and dot are passed over without echo. W brings no wounds report here, unlike at
// the outcome's key wait. The first digit 7 and the second 3 give 73.
TEST_F(ExchangeRolls, TypedRollPassesOverEveryKeyButDigits) {
    f.rules.rule_own_rolls = "Y";
    keys({"a", "W", "w"});
    host.add_key(std::string("\0H", 2));  // an arrow key
    keys({" ", "-", ".", "7", "Q", "3", "9"});
    ASSERT_TRUE(run([&] { combat::roll_d100(f); }));
    EXPECT_EQ(f.dice_total, 73);
    EXPECT_EQ(f.key, "7");
    EXPECT_EQ(f.second_digit, "3");
    expect_rows({" Die Roll ?", ""});  // no report for "W", nothing echoed
    EXPECT_EQ(line(3), "");
    EXPECT_FALSE(host.script_done());  // the "9" is still waiting
}

// Two typed digits give tens and units, except that 00 gives 100: 05 is 5, 10 is 10 and 99 is 99.
TEST_F(ExchangeRolls, TypedRollDigits) {
    f.rules.rule_own_rolls = "Y";
    struct Case {
        const char *first, *second;
        float total;
    } cases[] = {{"0", "0", 100}, {"0", "5", 5}, {"9", "9", 99}, {"1", "0", 10}};
    for (const Case& c : cases) {
        keys({c.first, c.second});
        ASSERT_TRUE(run([&] { combat::roll_d100(f); }));
        EXPECT_EQ(f.dice_total, c.total) << c.first << c.second;
    }
}

// The range prompt takes two digits the same way a typed roll does and passes over x and F. So 0
// then 0 gives 100 feet, and a second entry of 3 then 0 gives 30.
TEST_F(ExchangeRolls, EnterRange) {
    seed(99);
    keys({"x", "0", "F", "0"});
    ASSERT_TRUE(run([&] { combat::enter_range(f); }));
    EXPECT_EQ(f.target_range, 100);
    expect_rows({" Range to target in foot, enter two numbers?", ""});
    EXPECT_EQ(seed_now(), 99u);  // the range draws nothing
    keys({"3", "0"});
    ASSERT_TRUE(run([&] { combat::enter_range(f); }));
    EXPECT_EQ(f.target_range, 30);
}

// The opponent (index 1) attacks on half-turn 2, which the heading shows as Combat Turn 1.5. With
// the own-rolls rule only the user's defense roll is typed; the attacker's roll is drawn from seed
// 1234 with no prompt.
TEST_F(ExchangeRolls, MeleeNarrationAndTypedDefenseRoll) {
    f.half_turn = 2;
    f.attacker = 1;
    f.defender = 0;
    f.attack_verb = "swings";
    f.defense = "Dodge";
    f.defense_text = "tries to dodge the attack.";
    f.range_modifier = 40;  // left from an earlier missile attack
    f.rules.rule_own_rolls = "Y";
    seed(1234);
    keys({"4", "2"});
    ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
    expect_rows({" Combat Turn 1.5", "", " Orc swings with a Club", "", " Aldo tries to dodge the attack.", "",
                 " Die Roll ?", ""});
    EXPECT_EQ(f.weapon_phrase, "Club");
    // A melee exchange sets the range modifier back to 0, so the 40 left by a missile attack
    // cannot lower this attack's target.
    EXPECT_EQ(f.range_modifier, 0);
    EXPECT_EQ(f.attacker_roll, Gen{1234}.d100());  // the opponent's roll, no prompt
    EXPECT_EQ(f.defender_roll, 42);
}

// When the user attacks, the Die Roll prompt comes between the attack narration and the defense
// narration, and the typed 00 gives an attack roll of 100.
TEST_F(ExchangeRolls, OwnRollWhenTheUserAttacks) {
    f.attack_verb = "swings";
    f.defense_text = "ignores the attack.";
    f.rules.rule_own_rolls = "Y";
    seed(1234);
    keys({"0", "0"});
    ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
    expect_rows({" Combat Turn 1.0", "", " Aldo swings with a Longsword", "", " Die Roll ?", "",
                 " Orc ignores the attack.", ""});
    EXPECT_EQ(f.attacker_roll, 100);
    // The opponent's roll is therefore the second d100 of seed 1234, not the first.
    Gen g{1234};
    g.next();  // roll_d100 drew before the typed roll
    EXPECT_EQ(f.defender_roll, g.d100());
}

// Targets are skill less skill penalty, less the aim modifier: the attack target is 60 − 10 = 50,
// or 60 with an aim modifier of −10. The defense uses a different skill per choice. Block and
// Ignore use the defense skill (40 − 5 = 35), Dodge uses the dodge skill (55 − 5 = 50) and
// Counterstrike uses the attack skill (45 − 5 = 40).
TEST_F(ExchangeRolls, Targets) {
    me.attack_skill = 60;
    me.skill_penalty = 10;
    foe.defense_skill = 40;
    foe.dodge_skill = 55;
    foe.attack_skill = 45;
    foe.skill_penalty = 5;
    f.attack_verb = "swings";
    struct Case {
        const char* defense;
        float aim_modifier, attacker_target, defender_target;
    } cases[] = {
        {"Block", 0, 50, 35},        {"Ignore", 0, 50, 35}, {"Dodge", 0, 50, 50},
        {"Counterstrike", 0, 50, 40}, {"Block", -10, 60, 35},  // aim High or Low raises the target by 10
    };
    for (const Case& c : cases) {
        f.defense = c.defense;
        f.aim_modifier = c.aim_modifier;
        ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
        EXPECT_EQ(f.attacker_target, c.attacker_target) << c.defense;
        EXPECT_EQ(f.defender_target, c.defender_target) << c.defense;
    }
}

// ---------------------------------------------------------------- missile range

TEST_F(RangeBands, BandsVerbAndPhrase) {
    // The typed range picks a band. At or below band 1 the modifier is 0 with band 1's impact;
    // within band 2 it is 20 with band 2's impact; within band 4 it is 80 with band 4's impact;
    // past band 4 it is 100 with impact 0. So a Shortbow at 21 feet gets 20 and impact 5, and a
    // Taburi at 40 feet, past its band 4 of 32, gets 100. A Rock with all bands 0 gets 100 even at
    // 1 foot.
    struct Case {
        const char* weapon;
        float band[4], impact[4];
        const char *first, *second;
        float modifier, strike_impact;
        const char *verb, *narration;
    } cases[] = {
        {"Shortbow", {20, 40, 80, 160}, {6, 5, 4, 3}, "2", "0", 0, 6, "shoots", " Aldo shoots with a Shortbow at 20 feet."},
        {"Shortbow", {20, 40, 80, 160}, {6, 5, 4, 3}, "2", "1", 20, 5, "shoots", " Aldo shoots with a Shortbow at 21 feet."},
        {"Shortbow", {20, 40, 80, 160}, {6, 5, 4, 3}, "0", "0", 80, 3, "shoots", " Aldo shoots with a Shortbow at 100 feet."},
        {"Taburi 10", {4, 8, 16, 32}, {4, 3, 2, 2}, "4", "0", 100, 0, "throws", " Aldo throws with a Taburi 10 at 40 feet."},
        {"Taburi 10", {4, 8, 16, 32}, {4, 3, 2, 2}, "3", "2", 80, 2, "throws", " Aldo throws with a Taburi 10 at 32 feet."},
        {"Taburi 10", {4, 8, 16, 32}, {4, 3, 2, 2}, "0", "4", 0, 4, "throws", " Aldo throws with a Taburi 10 at 4 feet."},
        {"Javelin", {8, 16, 32, 64}, {7, 6, 5, 4}, "6", "4", 80, 4, "throws", " Aldo throws with a Javelin at 64 feet."},
        {"Sling", {15, 30, 60, 120}, {4, 3, 2, 2}, "6", "1", 80, 2, "shoots", " Aldo shoots with a Sling at 61 feet."},
        {"Blowgun", {5, 10, 20, 40}, {0, 0, 0, 0}, "0", "5", 0, 0, "shoots", " Aldo shoots with a Blowgun at 5 feet."},
        {"Rock", {0, 0, 0, 0}, {0, 0, 0, 0}, "0", "1", 100, 0, "throws", " Aldo throws with a Rock at 1 feet."},
        {"Bola", {10, 20, 40, 70}, {3, 2, 1, 1}, "7", "0", 80, 1, "shoots", " Aldo shoots with a Bola at 70 feet."},
    };
    // An attack skill of 90 makes each expected target 90 less the range modifier, for instance 10
    // at a modifier of 80.
    me.attack_skill = 90;
    f.defense_text = "ignores the attack.";
    for (const Case& c : cases) {
        con.cls();
        me.missile_weapon_name = c.weapon;
        f.range_band_1 = c.band[0], f.range_band_2 = c.band[1], f.range_band_3 = c.band[2], f.range_band_4 = c.band[3];
        f.range_impact_1 = c.impact[0], f.range_impact_2 = c.impact[1], f.range_impact_3 = c.impact[2],
        f.range_impact_4 = c.impact[3];
        // A missile attack asks for the range before the narration, which is why the range prompt
        // sits on row 3 and the narration on row 5.
        f.missile_attack = 1;
        f.attack_verb = "shoots";  // as the aspect choice sets it
        // No case expects an impact of 99, so setting it shows that the range band always
        // overwrites the striker's impact.
        me.strike_impact = 99;
        keys({c.first, c.second});
        ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
        EXPECT_EQ(f.range_modifier, c.modifier) << c.narration;
        EXPECT_EQ(me.strike_impact, c.strike_impact) << c.narration;
        EXPECT_EQ(f.attack_verb, c.verb) << c.narration;
        EXPECT_EQ(line(3), " Range to target in foot, enter two numbers?");
        EXPECT_EQ(line(5), c.narration);
        EXPECT_EQ(line(7), " Orc ignores the attack.");
        EXPECT_EQ(f.attacker_target, 90 - c.modifier) << c.narration;
    }
}

// The opponent's missile attack still reads the bands set in the fight, while the narration names
// the Orc and its phrase has an empty weapon name. 30 feet lies above band 3's 20 and within band
// 4's 40, giving modifier 80 and band 4's impact 0 to the Orc.
TEST_F(RangeBands, AnOpponentsMissileAttackUsesTheUsersBands) {
    f.attacker = 1;
    f.defender = 0;
    f.half_turn = 2;
    me.missile_weapon_name = "Blowgun";
    f.range_band_1 = 5, f.range_band_2 = 10, f.range_band_3 = 20, f.range_band_4 = 40;
    f.range_impact_1 = f.range_impact_2 = f.range_impact_3 = f.range_impact_4 = 0;
    foe.strike_impact = 7;
    foe.attack_skill = 50;
    f.missile_attack = 1;
    f.attack_verb = "shoots";
    f.defense = "Counterstrike";
    f.defense_text = "tries a counterstrike with a Longsword.";
    me.attack_skill = 45;
    me.defense_skill = 20;
    keys({"3", "0"});
    ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
    EXPECT_EQ(line(5), " Orc shoots with a  at 30 feet.");
    EXPECT_EQ(f.weapon_phrase, " at 30 feet.");
    EXPECT_EQ(f.range_modifier, 80);
    EXPECT_EQ(foe.strike_impact, 0);
    // The Orc's attack skill 50 less the modifier 80 gives a target of −30, below which every roll
    // fails, as the rate_roll cases show.
    EXPECT_EQ(f.attacker_target, -30);
    EXPECT_EQ(f.defender_target, 45);  // Counterstrike uses the attack skill, missile or not
}

// ---------------------------------------------------------------- table lookup

TEST_F(ExchangeLookup, LevelDispatchPicksTheTableAndTheCell) {
    // Rolls against a target of 50 that give each level.
    auto roll_of = [](std::string_view level) -> float {
        // Against a target of 50, 10 is a multiple of 5 at or below it (CS), 11 is below it (MS),
        // 51 is above it (MF) and 55 is a multiple of 5 above it (CF).
        if (level == "CS") return 10;
        if (level == "MS") return 11;
        if (level == "MF") return 51;
        return 55;
    };
    // Each row gives the strike aspect, the defense choice, the two levels and the expected cell.
    // The M aspect gives other cells for the same defense and levels: Counterstrike CS/CS gives
    // B*2 under B but M*3 under M.
    struct Case {
        const char *aspect, *defense, *attacker, *defender, *result;
    } cases[] = {
        {"E", "Block", "CS", "CS", "Block"},         {"E", "Block", "MF", "CF", "DF"},
        {"B", "Block", "CF", "CF", "BF"},            {"B", "Counterstrike", "CS", "CS", "B*2"},
        {"P", "Counterstrike", "MS", "MS", "B*1"},   {"B", "Counterstrike", "MF", "MF", "Block"},
        {"B", "Counterstrike", "CF", "CF", "BF"},    {"B", "Counterstrike", "CF", "CS", "D*3"},
        {"B", "Dodge", "CF", "CF", "BS"},            {"B", "Dodge", "MF", "CS", "DTA"},
        {"B", "Ignore", "CF", "CF", "DTA"},          {"B", "Ignore", "CS", "CF", "A*4"},
        {"B", "Ignore", "MS", "CS", "A*3"},          {"B", "Ignore", "MF", "MS", "A*1"},
        {"B", "", "MS", "CF", "A*3"},                {"M", "Counterstrike", "CS", "CS", "M*3"},
        {"M", "Counterstrike", "MS", "CF", "M*2"},   {"M", "Counterstrike", "MF", "CS", " * "},
        {"M", "Counterstrike", "CF", "CS", "Wild"},  {"M", "Block", "CS", "CS", "Block"},
        {"M", "Block", "MS", "MS", "Block"},         {"M", "Dodge", "CS", "CS", " * "},
        {"M", "Dodge", "MS", "CF", "M*2"},           {"M", "Ignore", "CS", "CF", "M*3"},
    };
    // Both targets are 50, so the roll alone decides each level, and level_dispatch must both rate
    // the two rolls and pick the cell from them.
    for (const Case& c : cases) {
        me.strike_aspect = c.aspect;
        f.defense = c.defense;
        f.attacker_roll = roll_of(c.attacker);
        f.defender_roll = roll_of(c.defender);
        f.attacker_target = f.defender_target = 50;
        combat::level_dispatch(f);
        EXPECT_EQ(f.attacker_level, c.attacker);
        EXPECT_EQ(f.defender_level, c.defender);
        EXPECT_EQ(f.exchange_result, c.result) << c.aspect << " " << c.defense << " " << c.attacker << "/" << c.defender;
    }
}

// ---------------------------------------------------------------- the result shown

TEST_F(ShowExchange, SixLines) {
    // With the DTA rule on, a table DTA is shown and kept as D*0. Other results pass unchanged,
    // and with the rule off DTA stays as it is.
    struct Case {
        const char *rule, *table_result, *shown;
    } cases[] = {{"N", "DTA", "DTA"}, {"Y", "DTA", "D*0"}, {"Y", " * ", " * "}, {"Y", "A*4", "A*4"}};
    for (const Case& c : cases) {
        con.cls();
        f.rules.rule_dta_as_d0 = c.rule;
        f.exchange_result = c.table_result;
        f.attacker_target = 60, f.attacker_roll = 100, f.attacker_level = "CF";
        f.defender_target = 35, f.defender_roll = 7, f.defender_level = "MS";
        // The target and roll fields are two characters wide, so 7 shows as " 7". 100 overflows
        // the field after the slash and shows as %100, while after "rolls" it is printed as 100
        // with no mark.
        combat::show_exchange(f);
        expect_rows({" 60/%100 Aldo rolls100 - CF", "", " 35/ 7 Orc rolls  7 - MS", "",
                     std::string(" Result : ") + c.shown, ""});
        EXPECT_EQ(f.exchange_result, c.shown);
    }
}

// A whole user attack from narration to outcome. The typed 10 against 50 is CS and the Orc's drawn
// 7 against 40 is MS, so the E table gives A*4 against Ignore. Four damage dice are drawn, and a
// location roll of 1 to 5 lands on the Skull, where armor 99 stops the blow.
TEST_F(ShowExchange, GoesOnFromTheNarration) {
    f.rules.rule_own_rolls = "Y";
    f.attack_verb = "swings";
    f.defense = "Ignore";
    f.defense_text = "ignores the attack.";
    me.attack_skill = 50;
    me.strike_aspect = "E";
    foe.defense_skill = 40;
    armor_all(foe, 99);
    // roll_d100 draws, the opponent's d100, four damage dice, the location.
    const std::uint32_t s = seed_for({{100, 1, 100}, d100(7), any6, any6, any6, any6, d100(1, 5)});
    seed(s);
    keys({"1", "0", "Q"});
    ASSERT_TRUE(run([&] {
        combat::announce_exchange(f);
        combat::level_dispatch(f);
        combat::show_exchange(f);
        combat::exchange_outcome(f);
    }));
    expect_rows({" Combat Turn 1.0", "", " Aldo swings with a Longsword", "", " Die Roll ?", "",
                 " Orc ignores the attack.", "", " 50/10 Aldo rolls 10 - CS", "", " 40/ 7 Orc rolls  7 - MS", "",
                 " Result : A*4", "", " Orc receives a hit on the armor (Skull).", "", ""});
    // Seven steps: the draw roll_d100 makes for the typed roll, the Orc's d100, four damage dice
    // and the location. The typed digits add none.
    EXPECT_EQ(seed_now(), stepped(s, 7));
    EXPECT_TRUE(host.script_done());
}

// ---------------------------------------------------------------- the outcome

TEST_F(ExchangeOutcome, StrikesSetStrikerAndVictim) {
    // Armor 99 everywhere stops every strike, so each case prints only the receives line. The
    // draws are then just the damage dice plus one location roll.
    armor_all(me, 99);
    armor_all(foe, 99);
    f.aim = "";
    // A and M results are strikes by the user on the Orc, and D results are strikes by the Orc on
    // the user. The digit after * is the number of damage dice, 0 included.
    struct Case {
        const char* result;
        int dice, striker, victim;
        const char* receives;
    } cases[] = {
        {"A*3", 3, 0, 1, " Orc receives a hit on the armor (Skull)."},
        {"M*2", 2, 0, 1, " Orc receives a hit on the armor (Skull)."},
        {"A*4", 4, 0, 1, " Orc receives a hit on the armor (Skull)."},
        {"D*2", 2, 1, 0, " Aldo receives a hit on the armor (Skull)."},
        {"D*0", 0, 1, 0, " Aldo receives a hit on the armor (Skull)."},
    };
    me.strike_aspect = "E";
    foe.strike_aspect = "B";
    for (const Case& c : cases) {
        con.cls();
        std::vector<Die> dice(static_cast<std::size_t>(c.dice), any6);
        dice.push_back(d100(1, 5));
        const std::uint32_t s = seed_for(dice);
        seed(s);
        f.exchange_result = c.result;
        f.counter_dodged = 1;  // the outcome clears it before a counterstrike
        keys({"Q"});
        ASSERT_TRUE(run([&] { combat::exchange_outcome(f); })) << c.result;
        EXPECT_TRUE(host.script_done());  // the key that ends the half-turn
        EXPECT_EQ(f.damage_dice, c.dice);
        EXPECT_EQ(f.striker, c.striker);
        EXPECT_EQ(f.victim, c.victim);
        expect_rows({c.receives, "", ""});
        // For D*0 this is a single step, the location roll, because no damage die is drawn.
        EXPECT_EQ(seed_now(), stepped(s, c.dice + 1)) << c.result;
    }
}

// B*1 is two strikes: first the user's on the Orc, then the Orc's on the user. Each has one die
// and one location roll, four steps in all, and striker and victim end as the second strike left
// them.
TEST_F(ExchangeOutcome, BothReceiveDamage) {
    armor_all(me, 99);
    armor_all(foe, 99);
    me.strike_aspect = "E";
    foe.strike_aspect = "B";
    const std::uint32_t s = seed_for({any6, d100(1, 5), any6, d100(1, 5)});
    seed(s);
    f.exchange_result = "B*1";
    f.counter_dodged = 1;  // left from before: cleared, so the second strike is made
    keys({"Q"});
    ASSERT_TRUE(run([&] { combat::exchange_outcome(f); }));
    expect_rows({" Both receive damage!", "", " Orc receives a hit on the armor (Skull).", "",
                 " Aldo receives a hit on the armor (Skull).", "", ""});
    EXPECT_EQ(f.striker, 1);
    EXPECT_EQ(f.victim, 0);
    EXPECT_EQ(f.counter_dodged, 0);
    EXPECT_EQ(seed_now(), stepped(s, 4));
}

// With the dodge rule on, only the Orc's second strike gets a dodge roll. The draws are two dice
// and a location for the first strike, then the dodge. The drawn 12 lies under the target, so the
// second strike's dice and location are never drawn.
TEST_F(ExchangeOutcome, OnlyTheSecondStrikeOfBothCanBeDodged) {
    armor_all(me, 99);
    armor_all(foe, 99);
    me.strike_aspect = "E";
    foe.strike_aspect = "B";
    me.dodge_skill = 55;  // 55 / 2 = 27.5
    f.rules.rule_dodge_counterstrike = "Y";
    const std::uint32_t s = seed_for({any6, any6, d100(1, 5), d100(12)});
    seed(s);
    f.exchange_result = "B*2";
    keys({"Q"});
    ASSERT_TRUE(run([&] { combat::exchange_outcome(f); }));
    expect_rows({" Both receive damage!", "", " Orc receives a hit on the armor (Skull).", "",
                 " - Target 28 D100 = 12  Aldo dodges the Counterattack!", ""});
    EXPECT_EQ(f.counter_dodged, 1);
    EXPECT_EQ(seed_now(), stepped(s, 4));
}

// Misses, standoffs and a wild result draw nothing and strike nobody. They still clear the damage
// dice, damage and injury level left from an earlier strike. No key is queued, so run reports
// false at the wait.
TEST_F(ExchangeOutcome, MissesAndTheKeyWait) {
    struct Case {
        const char* result;
        std::vector<std::string> rows;
    } cases[] = {
        {"DTA", {" Miss, Orc takes advantage!", ""}},
        {" * ", {" Miss, Standoff!", ""}},
        {"Wild", {""}},
    };
    for (const Case& c : cases) {
        con.cls();
        seed(77);
        f.exchange_result = c.result;
        f.damage_dice = 3, f.damage = 7, f.injury_level = 2;
        EXPECT_FALSE(run([&] { combat::exchange_outcome(f); })) << "waits for a key";
        expect_rows(c.rows);
        EXPECT_EQ(f.damage_dice, 0);
        EXPECT_EQ(f.damage, 0);
        EXPECT_EQ(f.injury_level, 0);
        EXPECT_EQ(seed_now(), 77u);
    }
}

// W at the final key wait shows the current subject's wounds report before Q ends the half-turn. A
// DTA leaves the subject untouched, here the Orc. AF runs the user's fumble roll, which makes the
// user the subject.
TEST_F(ExchangeOutcome, SubjectAtTheEndForTheWoundsReport) {
    // With no follow-up roll the report at the last key is the defender's, as the defense choice left it.
    f.exchange_result = "DTA";
    keys({"W", "Q"});
    ASSERT_TRUE(run([&] { combat::exchange_outcome(f); }));
    EXPECT_EQ(line(1), " Orc");
    EXPECT_EQ(f.key, "Q");

    con.cls();
    f.exchange_result = "AF";
    keys({"W", "Q"});
    ASSERT_TRUE(run([&] { combat::exchange_outcome(f); }));
    EXPECT_EQ(f.subject, 0);
    EXPECT_EQ(line(1), " Aldo");
}

// The Orc is four-legged, so its fumble is rolled as a stumble. In the paired results the user
// rolls first and the Orc second, and the subject ends on whoever rolled last. A starting subject
// of 7 shows it is set in every case here.
TEST_F(ExchangeOutcome, FumblesAndStumbles) {
    foe.body_type = "4L";
    // Targets above 18: no roll succeeds, so each line is its template and the total.
    const std::string aldo_fumble = " Fumble Roll with 3D vs. DEX20 =", aldo_stumble = " Stumble Roll with 3D vs. AGI19 =";
    const std::string orc_stumble = " Stumble Roll with 3D vs. AGI19 =";
    struct Case {
        const char* result;
        const char* heading;
        std::vector<std::string> rolls;
        int subject;
    } cases[] = {
        {"AF", nullptr, {aldo_fumble}, 0},
        {"DF", nullptr, {orc_stumble}, 1},  // four-legged: its fumble roll is a stumble roll
        {"BF", " Both fumble!", {aldo_fumble, orc_stumble}, 1},
        {"AS", nullptr, {aldo_stumble}, 0},
        {"DS", nullptr, {orc_stumble}, 1},
        {"BS", " Both stumble!", {aldo_stumble, orc_stumble}, 1},
    };
    for (const Case& c : cases) {
        con.cls();
        seed(555);
        f.subject = 7;
        f.exchange_result = c.result;
        keys({"Q"});
        ASSERT_TRUE(run([&] { combat::exchange_outcome(f); }));
        Gen g{555};
        std::vector<std::string> rows;
        if (c.heading) rows.push_back(c.heading);
        for (const std::string& r : c.rolls) {
            // Each follow-up roll draws three d6, replayed here in the order the outcome drew
            // them.
            rows.push_back(r + item(g.dice(3)));
            rows.push_back("");
        }
        rows.push_back("");
        expect_rows(rows);
        EXPECT_EQ(f.subject, c.subject) << c.result;
        EXPECT_EQ(seed_now(), g.seed) << c.result;
    }
}

// ---------------------------------------------------------------- block

TEST_F(Block, WeaponDamageTests) {
    // The first three d6 test the defense weapon and the last three the attack weapon; a weapon is
    // damaged when its total is above its quality. The rows show damage only for the lower-quality
    // weapon (the defense on a tie), never for the attacker in melee, and never for a defense
    // quality of 0. So at attack 3 against defense 5 in a missile attack, a first die of 2 to 6 in
    // the second test damages the Longsword, and the Buckler is not damaged.
    struct Case {
        const char* what;
        float attack_quality, defense_quality, missile;
        std::vector<Die> dice;  // the first test's three d6, then the second's
        bool defense_damaged, attack_damaged;
    } cases[] = {
        {"3 is not above 3", 5, 3, 0, {d6(1), d6(1), d6(1)}, false, false},
        {"above the defense quality", 5, 3, 0, {d6(2, 6)}, true, false},
        {"first dice first", 5, 5, 0, {d6(1), d6(1), d6(1, 3), d6(4, 6)}, false, false},
        {"melee never damages the attacker", 3, 5, 0, {any6, any6, any6, d6(6), d6(6), d6(6)}, false, false},
        {"missile, attack quality 0", 0, 3, 1, {}, false, true},
        {"missile, 3 is not above 3", 3, 5, 1, {any6, any6, any6, d6(1), d6(1), d6(1)}, false, false},
        {"missile, above the attack quality", 3, 5, 1, {any6, any6, any6, d6(2, 6)}, false, true},
        {"missile, equal qualities", 5, 5, 1, {d6(6), any6, any6}, true, false},
        {"defense quality 0, melee", 5, 0, 0, {d6(6), d6(6), d6(6)}, false, false},
        {"defense quality 0, missile", 5, 0, 1, {d6(6), d6(6), d6(6), d6(6), d6(6), d6(6)}, false, false},
        {"defense quality 0, attack below 0", -1, 0, 1, {}, false, true},
    };
    for (const Case& c : cases) {
        con.cls();
        const std::uint32_t s = seed_for(c.dice);
        seed(s);
        me.attack_weapon_quality = c.attack_quality;
        foe.defense_weapon_quality = c.defense_quality;
        f.missile_attack = c.missile;
        f.exchange_result = "Block";
        keys({"Q"});
        ASSERT_TRUE(run([&] { combat::exchange_outcome(f); })) << c.what;
        std::vector<std::string> rows{" Orc blocks the attack!"};
        if (c.defense_damaged) rows.insert(rows.end(), {"", " Buckler damaged!"});
        if (c.attack_damaged) rows.insert(rows.end(), {"", " Longsword damaged!"});
        rows.push_back("");
        SCOPED_TRACE(c.what);
        expect_rows(rows);
        // A damaged weapon loses one point of quality, and an undamaged one keeps its quality.
        EXPECT_EQ(foe.defense_weapon_quality, c.defense_quality - (c.defense_damaged ? 1 : 0));
        EXPECT_EQ(me.attack_weapon_quality, c.attack_quality - (c.attack_damaged ? 1 : 0));
        EXPECT_EQ(seed_now(), stepped(s, 6));  // six d6 every time
    }
}

// ---------------------------------------------------------------- follow-up rolls

TEST_F(FollowUpRolls, LinesAndTargets) {
    // Agility and dexterity lose a fifth of the skill penalty (11 − 2 = 9, 15 − 2 = 13), and
    // endurance is used unchanged. The amputation target is body weight over 10: 185 / 10 = 18.5,
    // shown as 19. Each roll succeeds only above its target: 9 against AGI 9 fails and 10
    // stumbles, 19 beats 18.5 but 18 does not.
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
        // The dice count comes from the level digit of the injury code. So the amputation cases
        // switch to a level-5 code and change their expected 4D to 5D, while the kill roll's 4D
        // comes from SK4A.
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
        // Each roll draws exactly its count of dice and nothing else.
        EXPECT_EQ(seed_now(), stepped(s, static_cast<int>(c.dice.size())));
    }
    // None of these rolls touches the shock flag.
    EXPECT_EQ(me.in_shock, 0);
}

// 6500 / 10 = 650 has three digits, wider than the field, so it prints with a leading %.
TEST_F(FollowUpRolls, AmputationTargetWiderThanItsField) {
    me.body_weight = 6500;
    f.injury_code = " G5A";
    f.subject = 0;
    combat::amputation_roll(f);
    EXPECT_EQ(line(1).substr(0, 45), " Amputation Roll with 5D vs. Weight/10:%650 =");
}

// The four-legged Orc's fumble roll tests AGI 10 instead of its DEX 30, so 18 fails it.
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

// Agility 4 less a fifth of 10 is 2. The smallest 3d6 total, 3, is already above it, so this
// stumble is certain.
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
    // The dice are 2 + 3 = 5 ones, totalling 5, which is not above END 12. There is no shock, and
    // the failed roll leaves the flag that was already set.
    combat::shock_roll(f);
    expect_rows({" Shock Roll with 5D vs. END12 = 5", ""});
    EXPECT_EQ(me.wound_total, 5);
    EXPECT_EQ(me.in_shock, 1);

    con.cls();
    me.in_shock = 0;
    me.wound_total = 0;
    // 0 + 2 = 2 dice: 6 + 6 = 12 equals the endurance and so fails. The third listed die is never
    // drawn.
    f.injury_level = 2;
    s = seed_for({d6(6), d6(6), d6(1)});
    seed(s);
    combat::shock_roll(f);
    EXPECT_EQ(line(1), " Shock Roll with 2D vs. END12 = 12");
    EXPECT_EQ(me.in_shock, 0);

    con.cls();
    me.wound_total = 1;
    // 1 + 2 = 3 dice: 6 + 6 + 1 = 13 is above 12, so the user goes into shock.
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

// Under the serious-only rule a level-1 wound still adds to the total (3 + 1 = 4), but it rolls
// nothing, draws nothing and prints nothing.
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

    // A level-2 wound is rolled: the total becomes 4 + 2 = 6, and all six levels are rolled as
    // dice, six steps of the generator.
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
        // A wound total of count − 4 plus level 4 makes the dice count exactly count. For 2^24 + 6
        // that is 16777222, which a float holds exactly.
        me.wound_total = static_cast<float>(count - 4);
        f.injury_level = 4;
        seed(8);
        combat::shock_roll(f);
        ASSERT_EQ(f.dice_count, count);
        // The replay keeps its total and generator from the previous count. Every shock roll
        // restarts from seed 8, so the first dice of a larger count are the dice already summed.
        for (; drawn < count; ++drawn) total += g.d6();
        // From 2^27 = 134217728 upward, neighbouring floats are 16 apart. Adding a die of 6 or
        // less rounds back to the same total, so the total stops growing there.
        EXPECT_EQ(total >= 134217728.0f, count == 50000000.0);
        EXPECT_EQ(f.roll_total, total);
        EXPECT_EQ(seed_now(), g.seed);
        // Comparing the next value of the console's generator with a copy of the replay checks the
        // generator's whole state, not only the seed.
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
    // The reference roll sums dice from seed 8 until the float total first reaches 2^27, and
    // counts them in rolled.
    for (; total < 134217728.0f; ++rolled) total += stopped.d6();
    // At that total no die from 1 to 6 changes it any more, so no further die of any count can
    // change the result.
    for (int d = 1; d <= 6; ++d) ASSERT_EQ(total + static_cast<float>(d), total);
    f.subject = 0;
    for (float count : {1e12f, 1e30f, 3.4e38f}) {
        SCOPED_TRACE(count);
        con.cls();
        me.in_shock = 0;
        // These counts are far beyond any loop; as floats, all three are whole numbers many times
        // the generator's period.
        me.wound_total = count;
        f.injury_level = 1;  // below a step of the count: it stays as it is
        seed(8);
        combat::shock_roll(f);
        ASSERT_EQ(f.dice_count, count);
        Gen g = stopped;
        // The generator must end where rolled steps plus the rest of the count would bring it. The
        // rest is count minus rolled, reduced modulo 2^24, and adding period keeps the difference
        // from going negative before the last fmod.
        const double rest = std::fmod(std::fmod(static_cast<double>(count), period) - std::fmod(rolled, period) + period, period);
        for (double k = 0; k < rest; ++k) g.next();
        EXPECT_EQ(f.roll_total, total);
        EXPECT_EQ(seed_now(), g.seed);
        EXPECT_EQ(line(1).substr(0, 17), " Shock Roll with%");
        EXPECT_EQ(me.in_shock, 1);
    }
}

// ---------------------------------------------------------------- one strike

TEST_F(WeightModifier, Table) {
    // The weight ratio (striker over victim, as the zero-weight strike below shows) maps to a die
    // modifier. 0.25 to 4 gives 0; just above 4 and 8 give +1, 16 gives +2, 32 gives +3 and
    // anything above 32 gives +4. Just below 0.25 and 0.125 give −1, 0.0625 gives −2, below that
    // down to 0.03125 gives −3, and anything smaller −4. Zero gives −4, infinity +4 and NaN 0.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float ratio, modifier;
    } cases[] = {
        {4, 0},      {0.25f, 0},  {1, 0},  {8, 1},   {std::nextafter(4.0f, inf), 1}, {0.125f, -1},
        {std::nextafter(0.25f, 0.0f), -1}, {16, 2}, {32, 3}, {std::nextafter(32.0f, inf), 4},
        {0.0625f, -2}, {std::nextafter(0.0625f, 0.0f), -3}, {0.03125f, -3},
        {std::nextafter(0.03125f, 0.0f), -4}, {0, -4}, {inf, 4},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(combat::weight_modifier_table(c.ratio), c.modifier) << c.ratio;
}

// Striker 150 over victim 0 is infinite, giving +4, so the single die of 1 shows as 5. 0 over 0 is
// NaN, giving 0. The damage is the modified roll plus the Blunt impact 4 less armor 0: 9 and 5.
TEST_F(WeightModifier, ZeroWeightsThroughAStrike) {
    me.strike_aspect = "B";
    me.strike_impact = 4;
    struct Case {
        float striker_weight, victim_weight, modifier;
        const char* line;
    } cases[] = {
        {150, 0, 4, " 1D+4 Damage, Roll : 5 + Blunt 4 - Armor 0 = 9   S3"},
        {0, 0, 0, " 1D Damage, Roll : 1 + Blunt 4 - Armor 0 = 5   S2"},
    };
    for (const Case& c : cases) {
        con.cls();
        me.body_weight = c.striker_weight;
        foe.body_weight = c.victim_weight;
        seed(seed_for({d6(1), d100(1, 5)}));
        f.exchange_result = "A*1";
        f.striker = 0, f.victim = 1, f.damage_dice = 1;
        combat::resolve_strike(f);
        EXPECT_EQ(f.die_modifier, c.modifier);
        EXPECT_EQ(line(3), c.line);
    }
}

// The dodge target is the dodge skill divided by the dice count, with 0 counted as 1, and with the
// skill penalty taken off (60 and 10 give 50 for one die). A roll at or below the target dodges.
// D*2 at 55 gives 27.5, shown as 28 but tested unrounded, so 28 fails and 27 dodges. D*3 gives
// 18.33, shown as 18.
TEST_F(Strike, DodgeCounterstrike) {
    me.combatant_name = "Aldo";
    struct Case {
        const char* result;
        float dodge, penalty;
        int roll;
        const char* shown;
        bool dodged;
    } cases[] = {
        {"D*2", 55, 0, 28, " - Target 28 D100 = 28 ", false},  // 27.5 shows 28, the test is unrounded
        {"D*2", 55, 0, 27, " - Target 28 D100 = 27 ", true},
        {"D*0", 55, 0, 55, " - Target 55 D100 = 55 ", true},   // 0 counts as 1
        {"B*1", 60, 10, 51, " - Target 50 D100 = 51 ", false},
        {"D*3", 55, 0, 18, " - Target 18 D100 = 18 ", true},
        {"D*1", 0, 0, 1, " - Target  0 D100 =  1 ", false},
    };
    f.rules.rule_dodge_counterstrike = "Y";
    for (const Case& c : cases) {
        con.cls();
        me.dodge_skill = c.dodge;
        me.skill_penalty = c.penalty;
        f.exchange_result = c.result;
        f.counter_dodged = 0;
        const std::uint32_t s = seed_for({d100(c.roll)});
        seed(s);
        combat::dodge_counterstrike(f);
        EXPECT_EQ(seed_now(), stepped(s, 1));
        EXPECT_EQ(f.counter_dodged, c.dodged ? 1 : 0) << c.result << " " << c.roll;
        if (c.dodged) {
            expect_rows({std::string(c.shown) + " Aldo dodges the Counterattack!"});
        } else {
            // A failed dodge prints only its 23-character test and leaves the cursor after it in
            // column 24, so the strike's next line continues on the same row.
            EXPECT_EQ(row(1).substr(0, 23), c.shown);
            EXPECT_EQ(cursor_row(), 1);  // left open on its line
            EXPECT_EQ(cursor_col(), 24);
        }
    }

    // With the rule off there is no dodge roll at all: no draw, no output and no dodge.
    con.cls();
    f.rules.rule_dodge_counterstrike = "N";
    f.counter_dodged = 0;
    seed(5);
    combat::dodge_counterstrike(f);
    EXPECT_EQ(seed_now(), 5u);
    EXPECT_EQ(f.counter_dodged, 0);
    EXPECT_EQ(cursor_col(), 1);
}

// Strikes by the user are never offered a dodge, even with the rule on and dodge skill 100. Only
// the damage die and the location are drawn.
TEST_F(Strike, TheAttackersStrikesAreNeverDodged) {
    f.rules.rule_dodge_counterstrike = "Y";
    me.dodge_skill = 100;
    armor_all(foe, 99);
    me.strike_aspect = "E";
    for (const char* result : {"A*1", "M*1", "B*1"}) {
        con.cls();
        f.exchange_result = result;
        f.striker = 0, f.victim = 1, f.damage_dice = 1;
        const std::uint32_t s = seed_for({any6, d100(1, 5)});
        seed(s);
        combat::resolve_strike(f);
        expect_rows({" Orc receives a hit on the armor (Skull).", ""});
        EXPECT_EQ(seed_now(), stepped(s, 2)) << result;
    }
}

// Damage that does not get past the armor is a hit on the armor: no injury code, no wound, no
// shock roll, and the subject is unchanged. The damage can go negative (3 + 2 − 99 = −94), and D*0
// with impact 5 against protection 5 leaves exactly 0.
TEST_F(Strike, StoppedByTheArmor) {
    me.strike_aspect = "E";
    struct Case {
        const char* result;
        int dice;
        float impact, protection, damage_left;
    } cases[] = {{"A*2", 2, 3, 99, 3 + 2 - 99}, {"A*2", 2, 3, 99, 3 + 12 - 99}, {"D*0", 0, 5, 5, 0}};
    for (const Case& c : cases) {
        con.cls();
        me.strike_impact = c.impact;
        armor_all(foe, c.protection);
        f.exchange_result = c.result;
        f.striker = 0, f.victim = 1, f.damage_dice = static_cast<float>(c.dice);
        f.subject = 0;
        // The die face follows the expected damage: ones give 3 + 1 + 1 − 99 = −94, sixes give 3 +
        // 6 + 6 − 99 = −84.
        std::vector<Die> dice(static_cast<std::size_t>(c.dice), d6(c.damage_left > -90 ? 6 : 1));
        dice.push_back(d100(1, 5));
        const std::uint32_t s = seed_for(dice);
        seed(s);
        combat::resolve_strike(f);
        expect_rows({" Orc receives a hit on the armor (Skull).", ""});
        EXPECT_EQ(f.hit_text, "hit on the armor (Skull).");
        EXPECT_EQ(f.injury_code, "");
        EXPECT_EQ(f.armor_value, c.protection);
        EXPECT_EQ(f.damage, c.damage_left);
        EXPECT_EQ(seed_now(), stepped(s, c.dice + 1));  // no shock roll
        EXPECT_EQ(foe.wound_count, 0);
        EXPECT_EQ(foe.wound_total, 0);
        EXPECT_EQ(f.subject, 0);
    }
}

// The strike's output and its draws in order: dodge, damage dice, location, side, amputation,
// then the receives and damage lines, shock, stumble or fumble, kill. Targets are set so that no
// follow-up roll succeeds (their messages are tested above).
TEST_F(Strike, OrderOfOutputAndDraws) {
    struct Roll {
        std::string line;
        int dice;
    };
    // The before list holds rolls printed ahead of the receives line (the amputation roll), and
    // the after list holds rolls following the damage line. Each Roll's dice count tells the
    // replay how many d6 to draw for its total.
    struct Case {
        const char* what;
        const char* result;
        int striker;
        bool dodge;
        float striker_weight, victim_weight;
        const char* aspect_letter;
        float impact;
        std::vector<Die> dice;  // forced: dodge, damage dice, location, side
        int damage_dice;
        bool paired;
        const char* head;
        int modifier;
        const char* aspect_word;
        float armor;
        const char *hit, *code, *record;
        std::vector<Roll> before, after;
        float bleeding;
    } cases[] = {
        {"neck, amputation and kill after a failed dodge", "D*2", 1, true, 1000, 1000, "E", 15,
         {d100(57), any6, any6, d100(11, 15)}, 2, false, " 2D", 0, "Edge", 0,
         "killing cut to the neck.", " K5A", "E K5A killing cut to the neck.",
         {{" Amputation Roll with 5D vs. Weight/10:%100 =", 5}},
         {{" Shock Roll with 5D vs. END30 =", 5}, {" Kill Roll with 5D vs. END30 =", 5}}, 1},
        {"forearm, side and fumble", "A*2", 0, false, 150, 150, "B", 15,
         {any6, any6, d100(36, 39), d100(51, 100)}, 2, true, " 2D", 0, "Blunt", 0,
         "killing bash of the left forarm.", "FG4", "BFG4 killing bash of the left forarm.", {},
         {{" Shock Roll with 4D vs. END30 =", 4}, {" Fumble Roll with 3D vs. DEX18 =", 3}}, 1},
        {"hip, stumble before kill", "A*2", 0, false, 150, 150, "B", 15,
         {any6, any6, d100(75, 80), d100(1, 50)}, 2, true, " 2D", 0, "Blunt", 0,
         "killing bash to the right hip.", "SK4", "BSK4 killing bash to the right hip.", {},
         {{" Shock Roll with 4D vs. END30 =", 4}, {" Stumble Roll with 3D vs. AGI19 =", 3},
          {" Kill Roll with 4D vs. END30 =", 4}}, 1},
        {"missile on Point armor", "M*1", 0, false, 150, 150, "M", 7,
         {d6(3), d100(61, 70)}, 1, false, " 1D", 0, "Point", 3,
         "serious stab to the abdomen.", " S2", "M S2 serious stab to the abdomen.", {},
         {{" Shock Roll with 2D vs. END30 =", 2}}, 0},
        {"light striker", "A*2", 0, false, 10, 100, "E", 10,
         {d6(6), d6(6), d100(1, 5)}, 2, false, " 2D-2", -2, "Edge", 0,
         "killing cut to the skull.", " K5", "E K5 killing cut to the skull.", {},
         {{" Shock Roll with 5D vs. END30 =", 5}, {" Kill Roll with 5D vs. END30 =", 5}}, 1},
        {"no dice", "D*0", 1, false, 200, 40, "B", 5,
         {d100(1, 5)}, 0, false, " 0D+1", 1, "Blunt", 0,
         "serious fracture of the skull.", " S2", "B S2 serious fracture of the skull.", {},
         {{" Shock Roll with 2D vs. END30 =", 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con.cls();
        Combatant& striker = f.who[c.striker];
        Combatant& victim = f.who[1 - c.striker];
        // Both combatants are reset in each case, so no wound, armor or bleeding from an earlier
        // case counts. Endurance 30 keeps every shock and kill roll from succeeding, since even 5D
        // reaches only 30. Dodge 40 gives a dodge target of 40 / 2 = 20 for D*2.
        for (Combatant* x : {&me, &foe}) {
            x->wound_count = 0;
            x->wound_log.assign(1, "");
            x->wound_total = 0;
            x->bleeding_wounds = 0;
            x->endurance = 30;
            x->dodge_skill = 40;
            x->skill_penalty = 0;
            x->armor_count = 0;
        }
        // Only the missile case gets armor: an Abdomen entry whose third protection value, the one
        // the Point aspect reads, is 3.
        if (c.armor != 0) {
            victim.armor_count = 1;
            victim.armor[1] = {"Abdomen", 1, 2, c.armor, 0};
        }
        striker.body_weight = c.striker_weight;
        victim.body_weight = c.victim_weight;
        striker.strike_aspect = c.aspect_letter;
        striker.strike_impact = c.impact;
        f.aspect = "Point";  // as the attack choice set it
        f.aim = "";
        f.rules.rule_dodge_counterstrike = c.dodge ? "Y" : "N";
        f.exchange_result = c.result;
        f.striker = c.striker;
        f.victim = 1 - c.striker;
        f.damage_dice = static_cast<float>(c.damage_dice);
        f.counter_dodged = 0;
        const std::uint32_t s = seed_for(c.dice);
        seed(s);
        combat::resolve_strike(f);

        // Replay the draws.
        Gen g{s};
        // A dodge roll of 57 against target 20 fails, and its text stays open on the row. It
        // prefixes whichever line comes next, which is the amputation roll in the neck case.
        std::string open = c.dodge ? " - Target 20 D100 = 57 " : "";
        if (c.dodge) g.d100();
        int dice_total = 0;
        // The die modifier is added to each die, not once. In the light-striker case (weight 10
        // against 100, modifier −2), two sixes give 4 + 4 = 8, and with impact 10 the damage of 18
        // is a killing cut.
        for (int i = 0; i < c.damage_dice; ++i) dice_total += static_cast<int>(g.d6()) + c.modifier;
        g.d100();
        // Paired locations draw a second d100 for the side; in the forearm case, 51 to 100 picks
        // the left.
        if (c.paired) g.d100();
        std::vector<std::string> rows;
        auto roll = [&](const Roll& r) {
            rows.push_back(open + r.line + item(g.dice(r.dice)));
            open.clear();
            rows.push_back("");
        };
        for (const Roll& r : c.before) roll(r);
        rows.push_back(open + " " + victim.combatant_name + " receives a " + c.hit);
        rows.push_back("");
        // In the no-dice case D*0 has no die to modify, so the damage is just the impact of 5. The
        // heading still shows 0D+1, from the weight ratio 200 / 40 = 5.
        const int damage = dice_total + static_cast<int>(c.impact) - static_cast<int>(c.armor);
        rows.push_back(std::string(c.head) + " Damage, Roll :" + item(dice_total) + "+ " + c.aspect_word +
                       item(static_cast<int>(c.impact)) + "- Armor" + item(static_cast<int>(c.armor)) + "=" +
                       item(damage) + " " + c.code);
        rows.push_back("");
        for (const Roll& r : c.after) roll(r);
        expect_rows(rows);

        EXPECT_EQ(seed_now(), g.seed);
        EXPECT_EQ(f.damage, damage);
        // The aspect word shown and kept comes from the striker's aspect letter and replaces the
        // Point set before the strike.
        EXPECT_EQ(f.aspect, c.aspect_word);
        EXPECT_EQ(f.injury_code, c.code);
        EXPECT_EQ(victim.wound_count, 1);
        EXPECT_EQ(victim.wound_log.at(1), c.record);
        EXPECT_EQ(victim.bleeding_wounds, c.bleeding);
        EXPECT_EQ(f.die_modifier, c.modifier);
        // The wound total rises by the injury level, the digit in the code's third character: "
        // K5A" gives 5, "FG4" gives 4.
        EXPECT_EQ(victim.wound_total, c.code[2] - '0');
        EXPECT_EQ(f.subject, 1 - c.striker);
        EXPECT_EQ(f.receives_text, " " + victim.combatant_name + " receives a");
    }
}

// A failed dodge (28 above 27.5) leaves its text open, and the receives line follows it on the
// same row.
TEST_F(Strike, FailedDodgeLeavesTheReceivesLineOnTheTemplateLine) {
    f.rules.rule_dodge_counterstrike = "Y";
    me.dodge_skill = 55;
    armor_all(me, 99);
    foe.strike_aspect = "B";
    f.exchange_result = "D*2";
    f.striker = 1, f.victim = 0, f.damage_dice = 2, f.counter_dodged = 0;
    seed(seed_for({d100(28), any6, any6, d100(1, 5)}));
    combat::resolve_strike(f);
    expect_rows({" - Target 28 D100 = 28  Aldo receives a hit on the armor (Skull).", ""});
}

// ---------------------------------------------------------------- hit location and armor

TEST_F(HitLocation, TablesByAim) {
    // Aims select location tables, and aim names are matched exactly. "high", "Body", "HIGH" and
    // "4L" are none of the named aims, and where their cases can be compared they match the table
    // of an empty aim: 100 and 97 give the Foot.
    struct Case {
        const char* aim;
        int roll;
        const char* location;
    } cases[] = {
        {"High", 15, "Skull"},   {"High", 16, "Face"},    {"High", 95, "Thorax"},  {"High", 96, "Abdomen"},
        {"High", 100, "Abdomen"}, {"", 35, "Elbow"},      {"", 36, "Forearm"},     {"", 1, "Skull"},
        {"", 96, "Calf"},        {"", 97, "Foot"},        {"", 100, "Foot"},       {"Low", 6, "Forearm"},
        {"Low", 7, "Hand"},      {"Low", 100, "Foot"},    {"4leg", 29, "Foreleg"}, {"4leg", 94, "Hindleg"},
        {"4leg", 95, "Tail"},    {"4leg", 100, "Tail"},   {"high", 15, "Neck"},    {"Body", 15, "Neck"},
        {"HIGH", 100, "Foot"},   {"4L", 97, "Foot"},
    };
    // Armor 99 keeps damage 5 on the armor, so the hit text gets the location appended in
    // brackets.
    armor_all(foe, 99);
    f.armor_owner = 1;
    f.victim = 1;
    f.aspect = "Blunt";
    for (const Case& c : cases) {
        f.aim = c.aim;
        f.damage = 5;
        f.hit_text = "hit on the armor ";
        const std::uint32_t s = seed_for({d100(c.roll)});
        seed(s);
        combat::roll_hit_location(f);
        EXPECT_EQ(f.location_roll, c.roll);
        EXPECT_EQ(f.hit_location, c.location) << "'" << c.aim << "' " << c.roll;
        EXPECT_EQ(f.hit_text, std::string("hit on the armor (") + c.location + ").");
        EXPECT_EQ(seed_now(), stepped(s, 1));
    }
}

// The search runs over entries 1 to armor_count. A later entry for the same location replaces an
// earlier one, but All in entry 1 covers every location and beats later entries, while All
// anywhere else matches nothing. Names must match exactly, case and trailing blanks included, and
// no match leaves entry 0 and protection 0. The column follows the aspect word, so Edge reads the
// second value even with aspect letter B.
TEST_F(Armor, EntrySearch) {
    struct Entry {
        const char* location;
        float blunt, edge, point;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        const char *location, *aspect;
        int entry;
        float value;
    } cases[] = {
        {"last match wins", {{"Skull", 2, 3, 4}, {"Face", 9, 9, 9}, {"Skull", 5, 6, 7}}, "Skull", "Edge", 3, 6},
        {"All in entry 1 wins", {{"All", 1, 2, 3}, {"Skull", 5, 6, 7}}, "Skull", "Blunt", 1, 1},
        {"All elsewhere matches nothing", {{"Skull", 5, 6, 7}, {"All", 1, 2, 3}}, "Face", "Point", 0, 0},
        {"All elsewhere, named entry", {{"Skull", 5, 6, 7}, {"All", 1, 2, 3}}, "Skull", "Point", 1, 7},
        {"case differs", {{"upper arm", 4, 4, 4}}, "Upper Arm", "Edge", 0, 0},
        {"trailing blank", {{"Upper Arm ", 4, 4, 4}}, "Upper Arm", "Edge", 0, 0},
        {"exact name", {{"Upper Arm", 4, 5, 6}}, "Upper Arm", "Point", 1, 6},
        {"no entries", {}, "Thorax", "Blunt", 0, 0},
        {"negative protection adds", {{"Thorax", -2, 0, 0}}, "Thorax", "Blunt", 1, -2},
    };
    f.armor_owner = 1;
    f.victim = 1;
    f.aspect_letter = "B";
    for (const Case& c : cases) {
        foe.armor = {};
        foe.armor_count = static_cast<float>(c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const Entry& e = c.entries[i];
            foe.armor[i + 1] = {e.location, e.blunt, e.edge, e.point, 0};
        }
        f.hit_location = c.location;
        f.aspect = c.aspect;
        f.damage = 20;
        f.hit_text = "hit on the armor ";
        combat::apply_armor(f);
        EXPECT_EQ(f.armor_entry, c.entry) << c.what;
        EXPECT_EQ(f.armor_value, c.value) << c.what;
        // The protection comes off the damage, so a negative protection adds to it: 20 − (−2) =
        // 22.
        EXPECT_EQ(f.damage, 20 - c.value) << c.what;
    }
}

// Damage equal to the protection (5 − 5 = 0) stays a hit on the armor with no wound. One point of
// protection less leaves 1, a minor bruise that is described and recorded at once.
TEST_F(Armor, DamageLeftDecidesTheWound) {
    foe.armor_count = 1;
    f.armor_owner = 1;
    f.victim = 1;
    f.aspect_letter = "B";
    f.aspect = "Blunt";
    f.hit_location = "Skull";

    foe.armor[1] = {"Skull", 5, 0, 0, 0};
    f.damage = 5;
    f.hit_text = "hit on the armor ";
    combat::apply_armor(f);
    EXPECT_EQ(f.damage, 0);
    EXPECT_EQ(f.hit_text, "hit on the armor (Skull).");
    EXPECT_EQ(f.injury_code, "");
    EXPECT_EQ(foe.wound_count, 0);

    foe.armor[1] = {"Skull", 4, 0, 0, 0};
    f.damage = 5;
    f.hit_text = "hit on the armor ";
    combat::apply_armor(f);
    EXPECT_EQ(f.damage, 1);
    EXPECT_EQ(f.hit_text, "minor Bruise to the skull.");
    EXPECT_EQ(f.injury_code, " M1");
    EXPECT_EQ(foe.wound_count, 1);
}

// ---------------------------------------------------------------- injury

TEST_F(Injury, RowsOfTheEdgeCaseLists) {
    // A side roll of 50 or less picks the right and above 50 the left. The Blunt skull rows show
    // the thresholds: 4 is minor, 5 and 12.5 are serious at levels 2 and 3, 13 is killing at level
    // 4 and 17 at level 5. Paired locations put a letter before the level: F for shoulder, arms,
    // hand and foreleg, S for hip, calf, hindleg and foot.
    struct Case {
        const char* location;
        const char* aspect;
        float damage;
        int side_roll;  // 0 for a single location
        const char *text, *code;
    } cases[] = {
        {"Skull", "Blunt", 4, 0, "minor Bruise to the skull.", " M1"},
        {"Skull", "Blunt", 5, 0, "serious fracture of the skull.", " S2"},
        {"Skull", "Blunt", 12.5f, 0, "serious fracture of the skull.", " S3"},
        {"Skull", "Blunt", 13, 0, "killing bash to the skull.", " K4"},
        {"Skull", "Blunt", 17, 0, "killing bash to the skull.", " K5"},
        {"Thorax", "Edge", 1, 0, "minor cut to the thorax.", " M1"},
        {"Face", "Point", 16.9f, 0, "grievous stab to the face.", " G4"},
        {"Face", "Point", 17, 0, "killing stab to the face.", " K5"},
        {"Neck", "Edge", 17, 0, "killing cut to the neck.", " K5A"},
        {"Neck", "Blunt", 25, 0, "killing bash to the neck.", " K5"},
        {"Groin", "Blunt", 20, 0, "grievous crush of the groin.", " G5A"},
        {"Abdomen", "Point", 10, 0, "serious stab to the abdomen.", " S3"},
        {"Foreleg", "Edge", 20, 51, "grievous cut to the left foreleg.", "FG4A"},
        {"Hindleg", "Blunt", 17, 50, "killing bash to the right hindleg.", "SG4A"},
        {"Forearm", "Blunt", 17, 51, "killing bash of the left forarm.", "FG4"},
        {"Shoulder", "Blunt", 4, 50, "minor Bruise to the right shoulder.", "FM1"},
        {"Shoulder", "Blunt", 5, 50, "serious fracture of the right shoulder.", "FS2"},
        {"Shoulder", "Edge", 9, 50, "serious cut to the right shoulder.", "FS3"},
        {"Shoulder", "Edge", 12, 50, "serious cut to the right shoulder.", "FS3"},
        {"Shoulder", "Edge", 13, 50, "grievous cut to the right shoulder.", "FG4"},
        {"Shoulder", "Edge", 17, 51, "killing cut to the left shoulder.", "FK4"},
        {"Upper Arm", "Blunt", 1, 50, "minor Bruise to the right upper arm.", "FM1"},
        {"Upper Arm", "Blunt", 8, 50, "minor Bruise to the right upper arm.", "FM1"},
        {"Upper Arm", "Blunt", 16, 51, "grievous crush of the left upper arm.", "FS3"},
        {"Upper Arm", "Blunt", 17, 51, "killing bash to the left upper arm.", "FG4"},
        {"Elbow", "Point", 20, 50, "grievous stab to the right elbow.", "FG5A"},
        {"Elbow", "Edge", 20, 50, "grievous cut to the right elbow.", "FG4A"},
        {"Hand", "Point", 8.5f, 51, "serious stab to the left hand.", "FS2"},
        {"Hip", "Blunt", 4, 50, "minor Bruise to the right hip.", "SM1"},
        {"Hip", "Blunt", 5, 50, "serious fracture of the right hip.", "SS2"},
        {"Hip", "Blunt", 16, 50, "grievous crush of the right hip.", "SG4"},
        {"Hip", "Blunt", 17, 50, "killing bash to the right hip.", "SK4"},
        {"Calf", "Point", 8, 50, "minor stab to the right calf.", "SM1"},
        {"Calf", "Blunt", 9, 50, "serious fracture of the right calf.", "SS2"},
        {"Hindleg", "Edge", 8.9f, 50, "minor cut to the right hindleg.", "SM1"},
        {"Calf", "Blunt", 13, 51, "grievous crush of the left calf.", "SS3"},
        {"Calf", "Blunt", 17, 51, "killing bash to the left calf.", "SG4A"},
        {"Thigh", "Blunt", 17, 50, "killing bash to the right thigh.", " K5A"},
        {"Foot", "Point", 20, 51, "grievous stab to the left foot.", "SG5A"},
        {"Foot", "Point", 20, 50, "grievous stab to the right foot.", "SG5A"},
        // The tail and any other name take the foot block.
        {"Tail", "Point", 20, 51, "grievous stab to the left foot.", "SG5A"},
        {"Tail", "Blunt", 4, 50, "minor Bruise to the right foot.", "SM1"},
        {"", "Edge", 9, 50, "serious cut to the right foot.", "SS3"},
        {"skull", "Blunt", 4, 51, "minor Bruise to the left foot.", "SM1"},
    };
    f.victim = 1;
    f.aspect_letter = "B";
    foe.body_weight = 1000;  // amputation rolls never succeed
    for (const Case& c : cases) {
        con.cls();
        f.hit_location = c.location;
        f.aspect = c.aspect;
        f.damage = c.damage;
        f.side_word = "";
        // Only paired locations draw the side roll, so single locations run on an arbitrary seed.
        seed(c.side_roll ? seed_for({d100(c.side_roll)}) : 3);
        combat::describe_injury(f);
        EXPECT_EQ(f.hit_text, c.text) << c.location << " " << c.aspect << " " << c.damage;
        EXPECT_EQ(f.injury_code, c.code) << c.location << " " << c.aspect << " " << c.damage;
    }
}

// Single locations draw nothing and keep whatever side word stood before; paired ones, the Tail
// included, draw one d100.
TEST_F(Injury, ChooseSideDrawsOnceForAPairedBlockOnly) {
    f.victim = 1;
    f.aspect_letter = "B";
    f.aspect = "Blunt";
    f.damage = 4;
    struct Case {
        const char* location;
        int draws;
    } cases[] = {{"Skull", 0}, {"Thorax", 0}, {"Groin", 0}, {"Shoulder", 1}, {"Hindleg", 1}, {"Foot", 1}, {"Tail", 1}};
    for (const Case& c : cases) {
        f.hit_location = c.location;
        f.side_word = " left";
        seed(1000);
        combat::describe_injury(f);
        EXPECT_EQ(seed_now(), stepped(1000, c.draws)) << c.location;
        if (c.draws == 0) {
            EXPECT_EQ(f.side_word, " left") << "a single location keeps the side word";
        }
    }
    // choose_side on its own: 1 and 50 give the right side, 51 and 100 the left.
    for (int roll : {1, 50, 51, 100}) {
        seed(seed_for({d100(roll)}));
        combat::choose_side(f);
        EXPECT_EQ(f.side_word, roll <= 50 ? " right" : " left") << roll;
    }
}

// ---------------------------------------------------------------- wound record

TEST_F(RecordWound, RecordTextBleedingAndAmputation) {
    // A level-5 code ending in A records the wound, marks it bleeding and makes the victim the
    // subject of an amputation roll. Weight 1000 gives target 100, which overflows its field as
    // %100 and which 5D cannot beat.
    f.victim = 1;
    f.subject = 0;
    foe.body_weight = 1000;
    f.aspect_letter = "E";
    f.injury_code = " K5A";
    f.hit_text = "killing cut to the neck.";
    combat::record_wound(f);
    EXPECT_EQ(foe.wound_count, 1);
    EXPECT_EQ(foe.wound_log.at(1), "E K5A killing cut to the neck.");
    // The record is the aspect letter, the code (four characters here) and a blank before the
    // text: 1 + 4 + 1 + 24 = 30.
    EXPECT_EQ(foe.wound_log.at(1).size(), 30u);
    EXPECT_EQ(f.injury_level, 5);
    EXPECT_EQ(foe.bleeding_wounds, 1);
    EXPECT_EQ(f.subject, 1);  // the amputation roll is the victim's
    EXPECT_EQ(line(1).substr(0, 45), " Amputation Roll with 5D vs. Weight/10:%100 =");
    EXPECT_EQ(foe.wound_total, 0);  // the shock roll adds the level, not the record

    // In these cases levels 4 and 5 mark the wound bleeding and levels 1 to 3 do not, whatever
    // letter stands before the level.
    struct Case {
        const char *letter, *code, *record;
        float bleeding;
    } cases[] = {
        {"B", " M1", "B M1 x", 0}, {"B", "FS3", "BFS3 x", 0}, {"P", " G4", "P G4 x", 1},
        {"M", "SK4", "MSK4 x", 1}, {"E", "SG4A", "ESG4A x", 1}, {"B", "FS2", "BFS2 x", 0},
    };
    for (const Case& c : cases) {
        foe.bleeding_wounds = 0;
        f.aspect_letter = c.letter;
        f.injury_code = c.code;
        f.hit_text = "x";
        combat::record_wound(f);
        EXPECT_EQ(foe.wound_log.at(static_cast<std::size_t>(foe.wound_count)), c.record);
        EXPECT_EQ(foe.bleeding_wounds, c.bleeding) << c.code;
    }
    // Each call adds one record: the first wound and six more make 7.
    EXPECT_EQ(foe.wound_count, 7);
}

// Records past the tenth are still stored and readable, and no error is raised for them.
TEST_F(RecordWound, TheEleventhAndTwelfthWoundsAreKept) {
    f.victim = 1;
    f.aspect_letter = "B";
    f.injury_code = " M1";
    f.hit_text = "minor Bruise to the skull.";
    for (int i = 0; i < 12; ++i) combat::record_wound(f);
    EXPECT_EQ(foe.wound_count, 12);
    EXPECT_EQ(foe.wound_log.at(11), "B M1 minor Bruise to the skull.");
    EXPECT_EQ(foe.wound_log.at(12), "B M1 minor Bruise to the skull.");
    EXPECT_TRUE(host.errors.empty());
}

// With impact 20, any die gives at least 21 on the skull, a killing cut at level 5, which goes in
// as the twelfth record.
TEST_F(RecordWound, ATwelfthWoundThroughAStrike) {
    for (int i = 0; i < 11; ++i) add_wound(foe, "B M1 minor Bruise to the skull.");
    me.strike_aspect = "E";
    me.strike_impact = 20;
    f.exchange_result = "A*1";
    f.striker = 0, f.victim = 1, f.damage_dice = 1;
    seed(seed_for({any6, d100(1, 5)}));
    combat::resolve_strike(f);
    EXPECT_EQ(foe.wound_count, 12);
    EXPECT_EQ(foe.wound_log.at(12), "E K5 killing cut to the skull.");
    EXPECT_TRUE(host.errors.empty());
}

// ---------------------------------------------------------------- wounds report

TEST_F(WoundsReport, TheExample) {
    // Each chance is endurance times the healing level's number. With END 12, H5 is 60%, and the
    // Compress levels H4, H5 and H6 give 48%, 60% and 72%.
    f.subject = 0;
    me.endurance = 12;
    add_wound(me, "B M1 minor Bruise to the skull.");
    combat::wounds_report(f);
    expect_rows({" Aldo", "", " 1. minor Bruise to the skull. Swelling.",
                 " Improvement chance without treatment : H5=60%",
                 " Recommended treatment: Compress for Bonus of +30%",
                 " Compress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...", ""});
}

// With no wounds the report is the name alone, unless shock or bleeding add their lines, which do
// not need any wound record.
TEST_F(WoundsReport, NoWounds) {
    f.subject = 1;
    combat::wounds_report(f);
    expect_rows({" Orc", ""});

    con.cls();
    foe.in_shock = 1;
    foe.bleeding_wounds = 2;
    foe.endurance = 12;
    combat::wounds_report(f);
    expect_rows({" Orc", "", " Shock recovery H5/60% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", "",
                 " Tourniquet +50% MS/CS stops bleeding (repeat each minute)", ""});
}

// END 20 makes H5 exactly 100%, too wide for its field, so it prints as %100. The four-character
// code K5A shows as two blanks between the number and the text.
TEST_F(WoundsReport, ShockBleedingAndAFourCharacterCode) {
    f.subject = 0;
    me.endurance = 20;
    me.in_shock = 1;
    me.bleeding_wounds = 1;
    add_wound(me, "E K5A killing cut to the neck.");
    combat::wounds_report(f);
    expect_rows({" Aldo", "", " Shock recovery H5/%100% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", "",
                 " Tourniquet +50% MS/CS stops bleeding (repeat each minute)", "",
                 " 1.  killing cut to the neck. 15 inch long, bleeding gash.",
                 " Improvement chance without treatment : H3=60% but permanent damage...",
                 " Recommended treatment: Surgery for Bonus of +10%",
                 " Surgery treatment: CF/H2=40%* MF/H3=60%* MS/H4=80%* CS/H5=%100%", " * = permanent damage...", ""});
}

// Each block gives the finding, the chance without treatment, the recommended treatment and its
// four levels. An asterisk marks levels that leave permanent damage and brings the footnote line.
// With END 12, H3 is 36%; with END 17, H6 is 102%, which overflows its field.
TEST_F(WoundsReport, WoundBlocks) {
    struct Case {
        const char* record;
        float endurance;
        std::vector<std::string> rows;
    } cases[] = {
        {"P G4 grievous stab to the thorax.", 12,
         {" 1. grievous stab to the thorax. 6inch deep, bleeding",
          " Improvement chance without treatment : H3=36% but permanent damage...",
          " Recommended treatment: Surgery for Bonus of + 5%",
          " Surgery treatment: CF/H2=24%* MF/H3=36%* MS/H4=48%* CS/H5=60%", " * = permanent damage...", ""}},
        {"M S3 serious stab to the abdomen.", 12,
         {" 1. serious stab to the abdomen. 3 inch deep.", " Improvement chance without treatment : H4=48%",
          " Recommended treatment: Clean & Dress for Bonus of +15%",
          " Clean & Dress treatment: CF/H3=36% MF/H4=48% MS/H5=60% CS/H6=72%", ""}},
        {"B K5 killing bash to the skull.", 12,
         {" 1. killing bash to the skull. Compound Fracture, bleeding.",
          " Improvement chance without treatment : H3=36% but permanent damage...",
          " Recommended treatment: Surgery & Splint for Bonus of +10%",
          " Surgery & Splint treatment: CF/H2=24%* MF/H3=36%* MS/H4=48% CS/H5=60%", " * = permanent damage...", ""}},
        {"BFS2 serious fracture of the left hand.", 10,
         {" 1. serious fracture of the left hand. Simple Fracture.",
          " Improvement chance without treatment : H4=40% but permanent damage...",
          " Recommended treatment: Splint for Bonus of +20%",
          " Splint treatment: CF/H3=30%* MF/H4=40%* MS/H5=50% CS/H6=60%", " * = permanent damage...", ""}},
        {"EFM1 minor cut to the right hand.", 10,
         {" 1. minor cut to the right hand. 1 inch long gash.", " Improvement chance without treatment : H5=50%",
          " Recommended treatment: Clean & Dress for Bonus of +30%",
          " Clean & Dress treatment: CF/H4=40% MF/H5=50% MS/H6=60% CS/Heals on its own...", ""}},
        {"B M1 minor Bruise to the skull.", 17,
         {" 1. minor Bruise to the skull. Swelling.", " Improvement chance without treatment : H5=85%",
          " Recommended treatment: Compress for Bonus of +30%",
          " Compress treatment: CF/H4=68% MF/H5=85% MS/H6=%102% CS/Heals on its own...", ""}},
    };
    // The wound log is reset to its single unused slot 0, so the one record added becomes wound 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        con.cls();
        me.wound_count = 0;
        me.wound_log.assign(1, "");
        me.endurance = c.endurance;
        add_wound(me, c.record);
        f.subject = 0;
        combat::wounds_report(f);
        std::vector<std::string> rows{" Aldo", ""};
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        expect_rows(rows);
    }
}

// Findings follow the aspect letter: edge wounds give a gash length, point wounds (P and M) a
// depth, and blunt wounds a fracture. Grievous and killing wounds add bleeding.
TEST_F(WoundsReport, Findings) {
    struct Case {
        const char *record, *first_line;
    } cases[] = {
        {"E S3 serious cut to the neck.", " 1. serious cut to the neck. 6 inch long gash."},
        {"ESG4 grievous cut to the left knee.", " 1. grievous cut to the left knee. 12 inch long, bleeding gash."},
        {"P M1 minor stab to the face.", " 1. minor stab to the face. 1 inch deep."},
        {"PSS2 serious stab to the left hip.", " 1. serious stab to the left hip. 2 inch deep."},
        {"P G3 grievous stab to the thorax.", " 1. grievous stab to the thorax. 4inch deep, bleeding"},
        {"M K5 killing stab to the thorax.", " 1. killing stab to the thorax. 7inch deep, bleeding"},
        {"MSG5A grievous stab to the left foot.", " 1.  grievous stab to the left foot. 7inch deep, bleeding"},
        {"BFG4 grievous crush of the left hand.", " 1. grievous crush of the left hand. Compound Fracture, bleeding."},
    };
    f.subject = 0;
    for (const Case& c : cases) {
        con.cls();
        me.wound_count = 0;
        me.wound_log.assign(1, "");
        add_wound(me, c.record);
        combat::wounds_report(f);
        EXPECT_EQ(line(3), c.first_line);
    }
}

// Twelve M1 blocks of five lines, plus the name and its blank line, end 62 lines on a 25-row
// screen, so the report scrolls. Two-digit wound numbers take the place of the leading blank, as
// "10." and "12." show.
TEST_F(WoundsReport, TwelveWoundsAreAllReported) {
    f.subject = 0;
    me.endurance = 12;
    for (int i = 1; i <= 12; ++i) add_wound(me, i == 11 ? "E M1 minor cut to the face." : "B M1 minor Bruise to the skull.");
    combat::wounds_report(f);
    // 62 lines ended: the last one (a blank line) scrolled up to row 23.
    EXPECT_EQ(line(9), "10. minor Bruise to the skull. Swelling.");
    EXPECT_EQ(line(14), "11. minor cut to the face. 1 inch long gash.");
    EXPECT_EQ(line(17), " Clean & Dress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...");
    EXPECT_EQ(line(18), "");
    EXPECT_EQ(line(19), "12. minor Bruise to the skull. Swelling.");
    EXPECT_EQ(line(22), " Compress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...");
    EXPECT_EQ(line(23), "");
    // A line end on row 24 scrolls and leaves the cursor on row 24, where the report ends.
    EXPECT_EQ(cursor_row(), 24);
    EXPECT_TRUE(host.errors.empty());
}

}  // namespace
