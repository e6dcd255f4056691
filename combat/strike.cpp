// One strike: the counterstrike dodge, the damage dice, the hit location and the armor.
#include "combat/sections.h"
#include "console/checked.h"
#include "combat/tables/location_tables.h"
#include "combat/text.h"

namespace combat {

// Every comparison is written out, so that a ratio that is not a number gets modifier 0.
float weight_modifier_table(float r) {
    // The bands double at each step, so the modifier is added to each damage die. Example: a
    // 200-weight striker against a 40-weight victim gives a ratio of 5 and +1 per die. Ratios of
    // exactly 0.25 and exactly 4 both get 0.
    if (r < 0.03125f) return -4;
    if (r >= 0.03125f && r < 0.0625f) return -3;
    if (r >= 0.0625f && r < 0.125f) return -2;
    if (r >= 0.125f && r < 0.25f) return -1;
    if (r >= 0.25f && r <= 4) return 0;
    if (r > 4 && r <= 8) return 1;
    if (r > 8 && r <= 16) return 2;
    if (r > 16 && r <= 32) return 3;
    if (r > 32) return 4;
    return 0;
}

// The dodge target is the attacker's dodge skill less its penalty, divided by the last character's
// value, with 0 taken as 1. Example: dodge 60, penalty 10, result ending in "2" gives a target of
// 25, so a d100 of 25 or less dodges. counter_dodged is only ever set here, never cleared.
void dodge_counterstrike(Fight& f) {
    if (f.rules.rule_dodge_counterstrike != "Y") return;
    Combatant& a = f.who[f.attacker];
    f.counter_dice = value_of(right(f.exchange_result, 1));
    if (f.counter_dice == 0) f.counter_dice = 1;
    f.dodge_target = (a.dodge_skill - a.skill_penalty) / f.counter_dice;
    f.dodge_roll = f.con.random().d100();
    f.con.print_using(" - Target### D100 =### ", {f.dodge_target, f.dodge_roll});
    if (f.dodge_roll <= f.dodge_target) {
        f.con.print(" ");
        f.con.print(a.combatant_name);
        f.con.print(" dodges the Counterattack!");
        f.con.line_end();
        f.counter_dodged = 1;
    }
}

void resolve_strike(Fight& f) {
    auto& con = f.con;
    const std::string head = left(f.exchange_result, 2);
    // Only a "D*" result, or a "B*" result where the defender strikes back, offers the dodge.
    if ((head == "B*" && f.striker == f.defender) || head == "D*") {
        dodge_counterstrike(f);
        if (f.counter_dodged == 1) return;
    }
    Combatant& s = f.who[f.striker];
    Combatant& v = f.who[f.victim];
    f.weight_ratio = s.body_weight / v.body_weight;
    f.die_modifier = weight_modifier_table(f.weight_ratio);
    f.dice_total = 0;
    f.injury_level = 0;
    f.aspect_letter = s.strike_aspect;
    f.impact = s.strike_impact;
    // Between 0 and 9 dice are rolled. Example: 3 dice with modifier +1 rolling 2, 5 and 6 total
    // 16, and impact 4 makes the damage 20 before armor.
    const auto dice = con::clamp_floor(f.damage_dice, 0, 9);
    for (int i = 1; i <= dice; ++i) f.dice_total = f.dice_total + con.random().d6() + f.die_modifier;
    f.damage = f.dice_total + f.impact;
    if (f.aspect_letter == "B") f.aspect = "Blunt";
    if (f.aspect_letter == "E") f.aspect = "Edge";
    if (f.aspect_letter == "P") f.aspect = "Point";
    // The armor owner and the default hit text must be set before roll_hit_location, because
    // apply_armor reads the owner and appends the location to this text when armor stops the blow.
    f.armor_owner = f.victim;
    f.hit_text = "hit on the armor ";
    f.injury_code = "";
    roll_hit_location(f);

    f.receives_text = " " + v.combatant_name + " receives a";
    con.print(f.receives_text);
    con.print(" ");
    con.print(f.hit_text);
    con.line_end();
    con.line_end();
    // At this point the damage has already been reduced by armor.
    if (f.damage < 1) return;

    con.print_using("##D", {f.damage_dice});
    if (f.die_modifier != 0) con.print_using("+#", {f.die_modifier});
    con.print(" Damage, Roll :");
    con.print_number(f.dice_total);
    con.print("+ ");
    con.print(f.aspect);
    con.print_number(f.impact);
    con.print("- Armor");
    con.print_number(f.armor_value);
    con.print("=");
    con.print_number(f.damage);
    con.print(" ");
    con.print(f.injury_code);
    con.line_end();
    con.line_end();

    f.subject = f.victim;
    // shock_roll adds the injury level to the wound total first. The kill roll that follows still
    // uses the victim as its subject.
    shock_roll(f);
    const std::string code = f.injury_code;
    if (left(code, 1) == "S") {
        f.subject = f.victim;
        stumble_roll(f);
    } else if (left(code, 1) == "F") {
        f.subject = f.victim;
        fumble_roll(f);
    }
    if (mid(code, 2, 1) == "K") kill_roll(f);
}

void roll_hit_location(Fight& f) {
    f.location_roll = f.con.random().d100();
    std::span<const LocationRow> table = body_location_table;
    if (f.aim == "Low")
        table = low_location_table;
    else if (f.aim == "High")
        table = high_location_table;
    else if (f.aim == "4leg")
        table = four_legged_location_table;
    f.hit_location = std::string(table.back().location);
    // The first row whose bound exceeds the roll, or whose bound is 0, is taken. Example: for a
    // roll of 37, rows bounded 20 and 45 give the second row.
    for (const LocationRow& row : table) {
        if (row.bound == 0 || static_cast<float>(row.bound) > f.location_roll) {
            f.hit_location = std::string(row.location);
            break;
        }
    }
    apply_armor(f);
}

// The last entry of the location's name wins; "All" in entry 1 wins over everything.
void apply_armor(Fight& f) {
    f.injury_code = "";
    const Combatant& owner = f.who[f.armor_owner];
    f.armor_entry = 0;
    const auto count = con::clamp_floor(owner.armor_count, 0, armor_slots);
    for (int e = 1; e <= count; ++e)
        if (owner.armor[e].armor_location == f.hit_location) f.armor_entry = e;
    if (owner.armor[1].armor_location == "All") f.armor_entry = 1;
    f.armor_value = 0;
    if (f.armor_entry != 0) {
        const ArmorEntry& a = owner.armor[f.armor_entry];
        if (f.aspect == "Edge") f.armor_value = a.armor_edge;
        if (f.aspect == "Blunt") f.armor_value = a.armor_blunt;
        if (f.aspect == "Point") f.armor_value = a.armor_point;
    }
    // Example: damage 20 against an Edge armor value of 6 leaves 14 for the injury table, while
    // damage 5 against the same armor stays below 1 and only names the location.
    f.damage = f.damage - f.armor_value;
    if (f.damage < 1) {
        f.hit_text = f.hit_text + "(" + f.hit_location + ").";
        return;
    }
    describe_injury(f);
}

}  // namespace combat
