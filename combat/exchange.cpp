// The exchange: narration, rolls and targets, success levels, the table lookup, the result
// shown and carried out.
#include "combat/sections.h"
#include "combat/tables/exchange_tables.h"
#include "combat/text.h"
#include "console/number_text.h"

namespace combat {

namespace {

// Polls the keys until a digit 0 to 9 comes; nothing is echoed or upper-cased.
std::string read_digit(Fight& f) {
    // Keys whose value_of is 0 are dropped, except the key "0" itself; an empty poll idles the
    // console before trying again.
    for (;;) {
        std::string k = f.con.inkey();
        if (k.empty()) {
            f.con.idle();
            continue;
        }
        if (value_of(k) != 0 || k == "0") return k;
    }
}

// Two digit keys; 0 and 0 give 100.
float two_digits(Fight& f) {
    // The first key goes into f.key. Keys 4 then 7 give 47, 0 then 5 give 5, and 0 then 0 give
    // 100, so the result is always 1 to 100.
    f.key = read_digit(f);
    f.second_digit = read_digit(f);
    float n = 10 * value_of(f.key) + value_of(f.second_digit);
    return n == 0 ? 100 : n;
}

// Bands are tested in order, and a range equal to a band's limit stays in that band. With bands
// 10, 20, 40 and 70, a range of 25 gives modifier 40 and the third impact. Beyond band 4 the
// modifier is 100 and the impact is 0.
void range_band(Fight& f) {
    Combatant& a = f.who[f.attacker];
    const float r = f.target_range;
    if (r <= f.range_band_1) {
        f.range_modifier = 0;
        a.strike_impact = f.range_impact_1;
    } else if (r <= f.range_band_2) {
        f.range_modifier = 20;
        a.strike_impact = f.range_impact_2;
    } else if (r <= f.range_band_3) {
        f.range_modifier = 40;
        a.strike_impact = f.range_impact_3;
    } else if (r <= f.range_band_4) {
        f.range_modifier = 80;
        a.strike_impact = f.range_impact_4;
    } else {
        f.range_modifier = 100;
        a.strike_impact = 0;
    }
}

// Only combatant 0 rolls through roll_d100, so only the user's own rolls can be typed in. Every
// other combatant always gets a random d100.
float roll_for(Fight& f, int combatant) {
    if (combatant == 0) {
        roll_d100(f);
        return f.dice_total;
    }
    return f.con.random().d100();
}

// A level not in the list maps to column 3.
int level_index(const std::string_view (&levels)[4], const std::string& level) {
    for (int i = 0; i < 4; ++i)
        if (levels[i] == level) return i;
    return 3;
}

// A defense with no row of its own takes the last sub-table: entry 2 for missiles, entry 3 for
// melee.
const ExchangeSubTable& sub_table(const std::string& defense, bool missile) {
    if (missile) {
        for (int i = 0; i < 2; ++i)
            if (missile_exchange_table[i].defense == defense) return missile_exchange_table[i];
        return missile_exchange_table[2];
    }
    for (int i = 0; i < 3; ++i)
        if (melee_exchange_table[i].defense == defense) return melee_exchange_table[i];
    return melee_exchange_table[3];
}

// Totals run from 3 to 18.
float dice_3d6(Fight& f) {
    auto& rnd = f.con.random();
    float total = rnd.d6();
    total += rnd.d6();
    total += rnd.d6();
    return total;
}

void roll_line(Fight& f, float target, float roll, int who, const std::string& level) {
    auto& con = f.con;
    con.print_using("###/##", {target, roll});
    con.print(" ");
    con.print(f.who[who].combatant_name);
    con.print_using(" rolls### - ", {roll});
    con.print(level);
    con.line_end();
}

}  // namespace

void roll_d100(Fight& f) {
    // The random roll is drawn even when the user types the roll, so the generator advances the
    // same way either way.
    f.dice_total = f.con.random().d100();
    if (f.rules.rule_own_rolls != "Y") return;
    f.con.print(" Die Roll ?");
    f.con.line_end();
    f.con.line_end();
    f.dice_total = two_digits(f);
}

// Two digits bound the range to 1 to 100 feet, and 00 means 100.
void enter_range(Fight& f) {
    f.con.print(" Range to target in foot, enter two numbers?");
    f.con.line_end();
    f.con.line_end();
    f.target_range = two_digits(f);
}

void announce_exchange(Fight& f) {
    auto& con = f.con;
    Combatant& a = f.who[f.attacker];
    Combatant& d = f.who[f.defender];
    con.cls();
    con.print_using(" Combat Turn##.#", {f.half_turn / 2 + 0.5f});
    con.line_end();
    con.line_end();
    f.weapon_phrase = a.attack_weapon_name;
    f.range_modifier = 0;
    if (f.missile_attack != 0) {
        f.weapon_phrase = a.missile_weapon_name;
        if (f.range_band_4 < 70) f.attack_verb = "throws";
        if (left(f.who[0].missile_weapon_name, 4) == "Blow") f.attack_verb = "shoots";
        // The range is entered, and the band applied, before the narration, so the missile's
        // strike_impact is already set by range here.
        enter_range(f);
        range_band(f);
        f.weapon_phrase = f.weapon_phrase + " at" + con::number_text(f.target_range) + " feet.";
    }
    con.print(" ");
    con.print(a.combatant_name);
    con.print(" ");
    con.print(f.attack_verb);
    con.print(" with a ");
    con.print(f.weapon_phrase);
    con.line_end();
    con.line_end();
    // The attacker rolls before the defender, so a user who types rolls enters them in that order.
    f.attacker_roll = roll_for(f, f.attacker);
    con.print(" ");
    con.print(d.combatant_name);
    con.print(" ");
    con.print(f.defense_text);
    con.line_end();
    con.line_end();
    f.defender_roll = roll_for(f, f.defender);
    // aim_modifier is negative, so subtracting it adds. Skill 60, penalty 15, aim -10 and range
    // modifier 20 give 60 - 15 + 10 - 20 = 35.
    f.attacker_target = a.attack_skill - a.skill_penalty - f.aim_modifier - f.range_modifier;
    // The block target also covers Ignore.
    f.defender_target = d.defense_skill - d.skill_penalty;
    if (f.defense == "Dodge") f.defender_target = d.dodge_skill - d.skill_penalty;
    if (f.defense == "Counterstrike") f.defender_target = d.attack_skill - d.skill_penalty;
}

// A roll equal to its target succeeds; the multiples of 5 are the critical rolls.
std::string rate_roll(float roll, float target) {
    // Against target 40, a roll of 35 gives CS, 37 gives MS, 45 gives CF and 43 gives MF.
    const bool critical = roll / 5 == std::floor(roll / 5);
    if (target >= roll) return critical ? "CS" : "MS";
    return critical ? "CF" : "MF";
}

void level_dispatch(Fight& f) {
    f.defender_level = rate_roll(f.defender_roll, f.defender_target);
    f.attacker_level = rate_roll(f.attacker_roll, f.attacker_target);
    const bool missile = f.who[f.attacker].strike_aspect == "M";
    const ExchangeSubTable& table = sub_table(f.defense, missile);
    // The row is the attacker's level and the column is the defender's, both from the sub-table
    // picked by the defense and missile flag.
    f.exchange_result = std::string(
        table.cells[level_index(attacker_levels, f.attacker_level)][level_index(defender_levels, f.defender_level)]);
}

void show_exchange(Fight& f) {
    auto& con = f.con;
    // With the rule on, D*0 sends the result through exchange_outcome's D* branch with no damage
    // dice.
    if (f.rules.rule_dta_as_d0 == "Y" && f.exchange_result == "DTA") f.exchange_result = "D*0";
    roll_line(f, f.attacker_target, f.attacker_roll, f.attacker, f.attacker_level);
    con.line_end();
    roll_line(f, f.defender_target, f.defender_roll, f.defender, f.defender_level);
    con.line_end();
    con.print(" Result : ");
    con.print(f.exchange_result);
    con.line_end();
    con.line_end();
}

void exchange_outcome(Fight& f) {
    auto& con = f.con;
    Combatant& a = f.who[f.attacker];
    Combatant& d = f.who[f.defender];
    const std::string& r = f.exchange_result;
    const std::string head = left(r, 2);
    f.damage_dice = 0;
    f.damage = 0;
    f.injury_level = 0;
    // The last character gives the dice: "A*3" gives 3 dice with head "A*". A last character that
    // is not a digit leaves damage_dice at 0.
    if (float dice = value_of(right(r, 1)); dice > 0) f.damage_dice = dice;

    if (head == "A*" || head == "M*") {
        f.striker = f.attacker;
        f.victim = f.defender;
        resolve_strike(f);
    }
    if (head == "D*") {
        f.counter_dodged = 0;
        f.striker = f.defender;
        f.victim = f.attacker;
        resolve_strike(f);
    }
    if (head == "B*") {
        f.counter_dodged = 0;
        con.print(" Both receive damage!");
        con.line_end();
        con.line_end();
        f.striker = f.attacker;
        f.victim = f.defender;
        resolve_strike(f);
        f.striker = f.defender;
        f.victim = f.attacker;
        resolve_strike(f);
    }
    if (r == "Block") {
        con.print(" ");
        con.print(d.combatant_name);
        con.print(" blocks the attack!");
        con.line_end();
        // Each test draws its dice whether or not its other conditions hold.
        const float first = dice_3d6(f);
        if (a.attack_weapon_quality >= d.defense_weapon_quality && d.defense_weapon_quality > 0 &&
            first > d.defense_weapon_quality) {
            con.line_end();
            con.print(" ");
            con.print(d.defense_weapon_name);
            con.print(" damaged!");
            con.line_end();
            d.defense_weapon_quality -= 1;
        }
        // Only a missile attack can damage the attacker's weapon: its attack weapon, on purpose.
        const float second = dice_3d6(f);
        if (f.missile_attack == 1 && d.defense_weapon_quality > a.attack_weapon_quality &&
            second > a.attack_weapon_quality) {
            con.line_end();
            con.print(" ");
            con.print(a.attack_weapon_name);
            con.print(" damaged!");
            con.line_end();
            a.attack_weapon_quality -= 1;
        }
    }
    if (r == "DTA") {
        con.print(" Miss, ");
        con.print(d.combatant_name);
        con.print(" takes advantage!");
        con.line_end();
    }
    if (r == " * ") {
        con.print(" Miss, Standoff!");
        con.line_end();
    }
    // The attacker always rolls first, then the defender, with subject switched before each roll.
    auto roll_for_both = [&](const char* both, void (*roll)(Fight&)) {
        con.print(both);
        con.line_end();
        f.subject = f.attacker;
        roll(f);
        f.subject = f.defender;
        roll(f);
    };
    if (r == "BF") roll_for_both(" Both fumble!", fumble_roll);
    if (r == "AF" || r == "AS") {
        f.subject = f.attacker;
        r == "AF" ? fumble_roll(f) : stumble_roll(f);
    }
    if (r == "DF" || r == "DS") {
        f.subject = f.defender;
        r == "DF" ? fumble_roll(f) : stumble_roll(f);
    }
    if (r == "BS") roll_for_both(" Both stumble!", stumble_roll);
    con.line_end();
    // The outcome stays on screen until a key is read.
    wait_for_key(f);
}

}  // namespace combat
