// The exchange: the rolls and their levels, the missile range, the table lookup, the result
// shown, and the outcome with its block.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/exchange_fixture.h"
#include "tests/support/generator.h"
#include "tests/support/screen_text.h"

namespace {

// Each group gets its own empty subclass of ExchangeFixture, so gtest reports the tests by group
// while every test starts from a fresh fixture with the same helpers and combatants.
class RateRoll : public ExchangeFixture {};
class ExchangeRolls : public ExchangeFixture {};
class RangeBands : public ExchangeFixture {};
class ExchangeLookup : public ExchangeFixture {};
class ShowExchange : public ExchangeFixture {};
class ExchangeOutcome : public ExchangeFixture {};
class Block : public ExchangeFixture {};

// ---------------------------------------------------------------- rolls and levels

TEST_F(RateRoll, Bounds) {
    // The expected levels follow one pattern across all cases. A roll at or below the target is CS
    // on a multiple of 5 and MS otherwise, and a roll above it is CF on a multiple of 5 and MF
    // otherwise: 45 vs 45 is CS, 44 vs 44 MS, 46 vs 45 MF, 50 vs 45 CF.
    struct Case {
        float roll, target;
        const char* level;
    } cases[] = {
        {45, 45, "CS"}, {44, 44, "MS"}, {46, 45, "MF"}, {50, 45, "CF"},
        {100, 99, "CF"}, {100, 100, "CS"}, {1, 1, "MS"}, {5, 4.9f, "CF"},
        {5, 115, "CS"}, {7, 115, "MS"}, {100, 115, "CS"},
        {5, 0, "CF"}, {1, 0, "MF"}, {100, 0, "CF"}, {7, -20, "MF"},
    };
    // Streaming roll and target into the failure message tells which case failed, since one test
    // runs them all.
    for (const Case& c : cases)
        EXPECT_EQ(combat::rate_roll(c.roll, c.target), c.level) << c.roll << " vs " << c.target;
}

// Two halves from the same seed. With the house rule off, the dice come from the generator. With
// it on, the typed digits replace the value, yet the generator still moves one step, so every
// later draw is the same whether or not the user types rolls.
TEST_F(ExchangeRolls, RollD100DrawsOnEveryCall) {
    seed(4711);
    combat::roll_d100(f);
    EXPECT_EQ(f.dice_total, Gen{4711}.d100());
    // stepped(4711, 1) is the seed after one generator step; comparing it with the live seed
    // counts the draws made.
    EXPECT_EQ(seed_now(), stepped(4711, 1));
    EXPECT_EQ(line(1), "");  // no prompt without the house rule

    f.rules.rule_own_rolls = "Y";
    seed(4711);
    keys({"4", "2"});
    // run reports false when the call is left waiting for a key the script did not supply, as
    // MissesAndTheKeyWait expects; ASSERT_TRUE stops before the later checks read a half-finished
    // state.
    ASSERT_TRUE(run([&] { combat::roll_d100(f); }));
    EXPECT_EQ(f.dice_total, 42);
    EXPECT_EQ(seed_now(), stepped(4711, 1));  // drawn although typed
}

// Letters, W, the arrow key, space, minus and the point are all passed over, and only 7 and 3 are
// taken. f.key ends on the first digit and second_digit holds the other, so 7 then 3 gives 73.
TEST_F(ExchangeRolls, TypedRollPassesOverEveryKeyButDigits) {
    f.rules.rule_own_rolls = "Y";
    keys({"a", "W", "w"});
    // The length 2 is needed: built from the literal alone, the string would stop at the leading
    // NUL and be empty.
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

// The two digits are read as tens and units, with 00 standing for 100: 0 and 5 give 5, 1 and 0
// give 10, 9 and 9 give 99.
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

// The range prompt reads digits the same way, with x and F ignored, so 0 then 0 is 100 feet and 3
// then 0 is 30.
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

// The opponent attacks at half_turn 2, shown as turn 1.5. Under the house rule only the user's
// roll prompts, and the opponent's roll comes straight from the generator as its first draw.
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
    // A melee exchange clears the modifier a missile attack left, so it cannot lower this attack's
    // target.
    EXPECT_EQ(f.range_modifier, 0);
    EXPECT_EQ(f.attacker_roll, Gen{1234}.d100());  // the opponent's roll, no prompt
    EXPECT_EQ(f.defender_roll, 42);
}

// Here the user attacks, so the prompt comes between the narration and the opponent's defence
// text, and 00 typed gives a roll of 100.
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
    Gen g{1234};
    g.next();  // roll_d100 drew before the typed roll
    EXPECT_EQ(f.defender_roll, g.d100());
}

// The cases show how targets are built. The attacker's is attack skill 60 less penalty 10, i.e.
// 50, less the aim modifier, so −10 gives 60. The defender's uses defense skill for Block and
// Ignore (40 − 5 = 35), dodge skill for Dodge (55 − 5 = 50) and attack skill for Counterstrike (45
// − 5 = 40).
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
        // No house rule is set and no keys are scripted, so announce_exchange must finish on
        // generator rolls alone for run to return true.
        ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
        EXPECT_EQ(f.attacker_target, c.attacker_target) << c.defense;
        EXPECT_EQ(f.defender_target, c.defender_target) << c.defense;
    }
}

// ---------------------------------------------------------------- missile range

TEST_F(RangeBands, BandsVerbAndPhrase) {
    // Each case gives a weapon's four range bands, impacts and two typed digits. In the cases, a
    // range up to the first band gives modifier 0 and the first impact, up to the second 20 and
    // the second impact, up to the fourth 80 and the fourth impact, and beyond it 100 with impact
    // 0. Shortbow at 21 feet, bands 20 and 40, gives 20 and impact 5; the Rock, all bands 0, is
    // beyond at 1 foot.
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
    // With attack skill 90, the attacker target checked below is 90 minus the range modifier, e.g.
    // 10 at a modifier of 80.
    me.attack_skill = 90;
    f.defense_text = "ignores the attack.";
    for (const Case& c : cases) {
        // Clearing the screen each case makes the row checks read only this exchange's narration.
        con.cls();
        me.missile_weapon_name = c.weapon;
        f.range_band_1 = c.band[0], f.range_band_2 = c.band[1], f.range_band_3 = c.band[2], f.range_band_4 = c.band[3];
        f.range_impact_1 = c.impact[0], f.range_impact_2 = c.impact[1], f.range_impact_3 = c.impact[2],
        f.range_impact_4 = c.impact[3];
        f.missile_attack = 1;
        f.attack_verb = "shoots";  // as the aspect choice sets it
        // 99 matches no impact in the table, so the check below proves announce_exchange wrote the
        // band's impact, 0 beyond the last band included.
        me.strike_impact = 99;
        keys({c.first, c.second});
        ASSERT_TRUE(run([&] { combat::announce_exchange(f); }));
        EXPECT_EQ(f.range_modifier, c.modifier) << c.narration;
        EXPECT_EQ(me.strike_impact, c.strike_impact) << c.narration;
        // The verb starts as shoots in every case and ends as throws for the Taburi, Javelin and
        // Rock, so announce_exchange sets it again from the weapon.
        EXPECT_EQ(f.attack_verb, c.verb) << c.narration;
        EXPECT_EQ(line(3), " Range to target in foot, enter two numbers?");
        EXPECT_EQ(line(5), c.narration);
        EXPECT_EQ(line(7), " Orc ignores the attack.");
        EXPECT_EQ(f.attacker_target, 90 - c.modifier) << c.narration;
    }
}

// The opponent shoots, yet the bands and impacts set for the user's Blowgun decide the result. 30
// feet lies past the third band of 20 and within the fourth of 40, so the modifier is 80, the
// foe's impact 7 becomes 0, and its target is 50 − 80 = −30.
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
    // A negative target is kept as is; rate_roll still rates against one, as its case 7 vs −20
    // giving MF shows.
    EXPECT_EQ(f.attacker_target, -30);
    EXPECT_EQ(f.defender_target, 45);  // Counterstrike uses the attack skill, missile or not
}

// ---------------------------------------------------------------- table lookup

TEST_F(ExchangeLookup, LevelDispatchPicksTheTableAndTheCell) {
    // Rolls against a target of 50 that give each level.
    auto roll_of = [](std::string_view level) -> float {
        // At or under 50, a multiple of 5 is CS (10) and another roll MS (11); above it, 51 is MF
        // and 55 CF.
        if (level == "CS") return 10;
        if (level == "MS") return 11;
        if (level == "MF") return 51;
        return 55;
    };
    // Each case pairs the striker's aspect and the defence with both levels and the result
    // expected from the cell they pick. The empty defence has results of its own, such as A*3 for
    // MS against CF.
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
    for (const Case& c : cases) {
        me.strike_aspect = c.aspect;
        f.defense = c.defense;
        f.attacker_roll = roll_of(c.attacker);
        f.defender_roll = roll_of(c.defender);
        // Both targets are 50, so roll_of's rolls give exactly the named levels and each case
        // tests one cell.
        f.attacker_target = f.defender_target = 50;
        // level_dispatch is called alone, without announce_exchange, so it works only from the
        // rolls, targets, defence and aspect set here.
        combat::level_dispatch(f);
        EXPECT_EQ(f.attacker_level, c.attacker);
        EXPECT_EQ(f.defender_level, c.defender);
        EXPECT_EQ(f.exchange_result, c.result) << c.aspect << " " << c.defense << " " << c.attacker << "/" << c.defender;
    }
}

// ---------------------------------------------------------------- the result shown

TEST_F(ShowExchange, SixLines) {
    // With rule_dta_as_d0 on, DTA is shown and stored as D*0. Other results pass unchanged, and
    // with the rule off DTA stays.
    struct Case {
        const char *rule, *table_result, *shown;
    } cases[] = {{"N", "DTA", "DTA"}, {"Y", "DTA", "D*0"}, {"Y", " * ", " * "}, {"Y", "A*4", "A*4"}};
    for (const Case& c : cases) {
        con.cls();
        f.rules.rule_dta_as_d0 = c.rule;
        f.exchange_result = c.table_result;
        f.attacker_target = 60, f.attacker_roll = 100, f.attacker_level = "CF";
        f.defender_target = 35, f.defender_roll = 7, f.defender_level = "MS";
        combat::show_exchange(f);
        // The expected rows show the roll 100 as %100 in the two-wide field after the slash but as
        // plain 100 after rolls, while 7 is padded to two places in both.
        expect_rows({" 60/%100 Aldo rolls100 - CF", "", " 35/ 7 Orc rolls  7 - MS", "",
                     std::string(" Result : ") + c.shown, ""});
        EXPECT_EQ(f.exchange_result, c.shown);
    }
}

// The whole chain runs in order, each step reading what the last stored. Typed 10 against 50 is CS
// and the opponent's 7 against 40 is MS. The Ignore table for aspect E gives A*4, so four damage
// dice and the location roll follow, and Q ends the half-turn.
TEST_F(ShowExchange, GoesOnFromTheNarration) {
    f.rules.rule_own_rolls = "Y";
    f.attack_verb = "swings";
    f.defense = "Ignore";
    f.defense_text = "ignores the attack.";
    me.attack_skill = 50;
    me.strike_aspect = "E";
    foe.defense_skill = 40;
    // Armor of 99 keeps the hit on the armor, so the expected row holds whatever the four damage
    // dice are.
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
    // 1 + 1 + 4 + 1 = 7 steps, one per entry of the dice list given to seed_for.
    EXPECT_EQ(seed_now(), stepped(s, 7));
    // script_done shows the Q was read, so nothing is left waiting after the outcome.
    EXPECT_TRUE(host.script_done());
}

// ---------------------------------------------------------------- the outcome

TEST_F(ExchangeOutcome, StrikesSetStrikerAndVictim) {
    // With 99 armor on both sides, the received row is the same for any damage dice.
    armor_all(me, 99);
    armor_all(foe, 99);
    f.aim = "";
    struct Case {
        const char* result;
        // dice is the count the result's digit asks for, A*3 three d6 and D*0 none. The letter
        // picks the striker: A and M the user, D the opponent.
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
        // One free d6 per damage die, then a location roll in 1..5, so each case draws dice + 1
        // times; D*0 draws only the location.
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
        EXPECT_EQ(seed_now(), stepped(s, c.dice + 1)) << c.result;
    }
}

// B*1 makes two strikes of one die each, the user's first, each followed by its location roll,
// hence four draws. Striker and victim end as the second strike set them.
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

// Under rule_dodge_counterstrike the user dodges the second strike at half the dodge skill, shown
// rounded up as 28. A d100 of 12 is at or under it, so after the first strike's two dice and
// location only the dodge roll is drawn, four in all, and counter_dodged is set.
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

// Results with no strike print their line, or nothing for Wild, and clear damage_dice, damage and
// injury_level from their preset values. They draw nothing and then wait for a key; none is
// scripted, so run returns false.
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

// W shows a report naming the current subject on the top line before Q ends the wait. DTA leaves
// the subject as it was, while AF's fumble roll sets it to 0.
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

// The four-legged opponent makes a stumble roll for a fumble, so DF and its half of BF show AGI
// where Aldo's fumble shows DEX.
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
        // 7 is neither 0 nor 1, so the check proves each result sets the subject, to the last one
        // rolled for BF and BS.
        f.subject = 7;
        f.exchange_result = c.result;
        keys({"Q"});
        ASSERT_TRUE(run([&] { combat::exchange_outcome(f); }));
        // The expected totals come from a generator copy of the same seed, three dice per roll in
        // the order rolled, so the live seed must end where g does.
        Gen g{555};
        std::vector<std::string> rows;
        if (c.heading) rows.push_back(c.heading);
        for (const std::string& r : c.rolls) {
            // item turns the three-die total into the text each row ends with.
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
    // The cases expect the defence weapon to lose a point only when its quality is above 0 and not
    // above the attack's, and the first three d6 exceed it. 5 against 3 with a first die of 2 or
    // more totals at least 4. The attack weapon loses a point only on a missile attack: at once at
    // quality 0 or less, or when below the defence's and the second three exceed it.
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
        // Damage takes one point off the weapon's quality, read back after the outcome.
        EXPECT_EQ(foe.defense_weapon_quality, c.defense_quality - (c.defense_damaged ? 1 : 0));
        EXPECT_EQ(me.attack_weapon_quality, c.attack_quality - (c.attack_damaged ? 1 : 0));
        EXPECT_EQ(seed_now(), stepped(s, 6));  // six d6 every time
    }
}

}  // namespace
