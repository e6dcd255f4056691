// One strike: the dodge of a counterstrike, the weight modifier, the order of output and draws,
// the hit location and the armor.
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

// Four names over one fixture, grouping the checks by the step of a strike they exercise.
class WeightModifier : public ExchangeFixture {};
class Strike : public ExchangeFixture {};
class HitLocation : public ExchangeFixture {};
class Armor : public ExchangeFixture {};

// ---------------------------------------------------------------- one strike

TEST_F(WeightModifier, Table) {
    // Powers of two bound the steps: from 0.25 to 4 inclusive gives 0; above 4 up to 8 gives +1,
    // up to 16 +2, up to 32 +3, and beyond that +4; below 0.25 down to 0.125 gives -1, down to
    // 0.0625 -2, down to 0.03125 -3, and below that -4. NaN gives 0.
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

// The ratio is striker weight over victim weight. A victim weight of 0 makes it infinite, +4 per
// die: a rolled 1 becomes 5, plus Blunt 4 = 9. With both weights 0 the ratio is NaN and the
// modifier 0, so 1 + 4 = 5.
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
        // One damage die showing 1, then the location roll.
        seed(seed_for({d6(1), d100(1, 5)}));
        f.exchange_result = "A*1";
        f.striker = 0, f.victim = 1, f.damage_dice = 1;
        combat::resolve_strike(f);
        EXPECT_EQ(f.die_modifier, c.modifier);
        EXPECT_EQ(line(3), c.line);
    }
}

// The target is the dodge skill divided by the number after "*", with 0 taken as 1. The shown
// figure is rounded but the comparison is not: D*2 with 55 gives 27.5, shown as 28, so 27 dodges
// and 28 does not, while a roll equal to the target (55 on D*0, 18 on D*3) dodges. With penalty
// 10, B*1 gives 60 - 10 = 50 and 51 fails.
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
        // Each attempt draws exactly one d100.
        EXPECT_EQ(seed_now(), stepped(s, 1));
        EXPECT_EQ(f.counter_dodged, c.dodged ? 1 : 0) << c.result << " " << c.roll;
        if (c.dodged) {
            expect_rows({std::string(c.shown) + " Aldo dodges the Counterattack!"});
        } else {
            // A failed dodge prints only its 23-character target text and leaves the cursor after
            // it, so the next output continues that line.
            EXPECT_EQ(row(1).substr(0, 23), c.shown);
            EXPECT_EQ(cursor_row(), 1);  // left open on its line
            EXPECT_EQ(cursor_col(), 24);
        }
    }

    // With the rule off nothing is drawn, printed or dodged.
    con.cls();
    f.rules.rule_dodge_counterstrike = "N";
    f.counter_dodged = 0;
    seed(5);
    combat::dodge_counterstrike(f);
    EXPECT_EQ(seed_now(), 5u);
    EXPECT_EQ(f.counter_dodged, 0);
    EXPECT_EQ(cursor_col(), 1);
}

// With striker 0, even against dodge 100 and rule Y, none of these results draws a dodge roll:
// only the damage die and the location are drawn, and armor 99 stops the hit.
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
        // The dice show 6 when damage_left is above -90 and 1 otherwise; the location roll from 1
        // to 5 comes last.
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
        // A stopped hit records no wound and leaves subject where it was.
        EXPECT_EQ(foe.wound_count, 0);
        EXPECT_EQ(foe.wound_total, 0);
        EXPECT_EQ(f.subject, 0);
    }
}

// The strike's output and its draws in order: dodge, damage dice, location, side, amputation,
// then the receives and damage lines, shock, stumble or fumble, kill. Targets are set so that no
// follow-up roll succeeds (their messages are tested above).
TEST_F(Strike, OrderOfOutputAndDraws) {
    // A follow-up roll's text and how many d6 it sums.
    struct Roll {
        std::string line;
        int dice;
    };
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
        // The victim is always the other of the two combatants.
        Combatant& striker = f.who[c.striker];
        Combatant& victim = f.who[1 - c.striker];
        // Both combatants are reset in each case so wounds, armor and bleeding do not carry over;
        // the single blank log entry puts the first wound at index 1.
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
        // One Abdomen entry whose Point protection is the case's armor value, added only when the
        // case has armor.
        if (c.armor != 0) {
            victim.armor_count = 1;
            victim.armor[1] = {"Abdomen", 1, 2, c.armor, 0};
        }
        striker.body_weight = c.striker_weight;
        victim.body_weight = c.victim_weight;
        striker.strike_aspect = c.aspect_letter;
        striker.strike_impact = c.impact;
        // A stale aspect that resolve_strike must replace with the striker's aspect word, as
        // checked after the strike.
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
        // Dodge 40 on D*2 gives target 20, which the forced 57 fails; its text opens the next
        // line.
        std::string open = c.dodge ? " - Target 20 D100 = 57 " : "";
        if (c.dodge) g.d100();
        int dice_total = 0;
        // The weight modifier is added per die: the light striker (10 over 100, ratio 0.1, -2)
        // rolls 6 + 6 - 4 = 8, and the no-dice case applies no modifier, so it shows 0D+1 with a
        // roll of 0.
        for (int i = 0; i < c.damage_dice; ++i) dice_total += static_cast<int>(g.d6()) + c.modifier;
        // The location draw, then a second d100 for the side when the case hits a location that
        // has one.
        g.d100();
        if (c.paired) g.d100();
        std::vector<std::string> rows;
        // Each roll line is followed by a blank row, and the open dodge text prefixes only the
        // first line after it.
        auto roll = [&](const Roll& r) {
            rows.push_back(open + r.line + item(g.dice(r.dice)));
            open.clear();
            rows.push_back("");
        };
        for (const Roll& r : c.before) roll(r);
        rows.push_back(open + " " + victim.combatant_name + " receives a " + c.hit);
        rows.push_back("");
        // The missile case: one d6 showing 3, impact 7 and Point armor 3 give 3 + 7 - 3 = 7.
        const int damage = dice_total + static_cast<int>(c.impact) - static_cast<int>(c.armor);
        rows.push_back(std::string(c.head) + " Damage, Roll :" + item(dice_total) + "+ " + c.aspect_word +
                       item(static_cast<int>(c.impact)) + "- Armor" + item(static_cast<int>(c.armor)) + "=" +
                       item(damage) + " " + c.code);
        rows.push_back("");
        for (const Roll& r : c.after) roll(r);
        expect_rows(rows);

        EXPECT_EQ(seed_now(), g.seed);
        EXPECT_EQ(f.damage, damage);
        EXPECT_EQ(f.aspect, c.aspect_word);
        EXPECT_EQ(f.injury_code, c.code);
        EXPECT_EQ(victim.wound_count, 1);
        EXPECT_EQ(victim.wound_log.at(1), c.record);
        EXPECT_EQ(victim.bleeding_wounds, c.bleeding);
        EXPECT_EQ(f.die_modifier, c.modifier);
        // The wound points are the third character of the injury code: " K5A" gives 5, "FG4" gives
        // 4.
        EXPECT_EQ(victim.wound_total, c.code[2] - '0');
        // The victim becomes the subject after a wound, unlike after the stopped hits above.
        EXPECT_EQ(f.subject, 1 - c.striker);
        EXPECT_EQ(f.receives_text, " " + victim.combatant_name + " receives a");
    }
}

// Dodge 55 on D*2 gives 27.5; the roll of 28 fails, and the receives text continues the open line
// instead of starting a new one.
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
    // Armor 99 everywhere keeps each roll a plain armor hit, so hit_text gains only the location.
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
        // Rolling the location costs exactly one d100.
        EXPECT_EQ(seed_now(), stepped(s, 1));
    }
}

// A later match replaces an earlier one; "All" covers every location only as entry 1, and there it
// wins even over a named entry further down; names must match exactly, case and trailing blanks
// included. Protection is subtracted from damage, so -2 raises 20 to 22, and no match gives entry
// 0 and value 0.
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
        // The armor is cleared for each case and refilled from index 1, the numbering that
        // armor_entry reports.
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
        EXPECT_EQ(f.damage, 20 - c.value) << c.what;
    }
}

// Damage left decides the outcome: 5 against Blunt 5 leaves 0, an armor hit with no injury code
// and no wound; against Blunt 4 it leaves 1, a minor bruise with code " M1" that is logged as a
// wound.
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

}  // namespace
