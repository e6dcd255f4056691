// The attacker's aspect and aim, and the defender's response.
#include "combat/sections.h"

namespace combat {

namespace {

bool is_one_of(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Any letter other than E or P, the empty string included, gives the blunt impact.
float impact_of(const Combatant& c, const std::string& aspect_letter) {
    if (aspect_letter == "E") return c.attack_impact_edge;
    if (aspect_letter == "P") return c.attack_impact_point;
    return c.attack_impact_blunt;
}

// Five points per point of encumbrance and wound: encumbrance 2 and wound_total 1 give 15, which
// is taken off every skill shown and rolled against.
void set_penalty(Combatant& c) { c.skill_penalty = (c.encumbrance + c.wound_total) * 5; }

}  // namespace

// Point is compared with edge only, not with blunt: blunt 8, edge 2, point 5 gives "P". A tie
// keeps the earlier letter, so equal impacts give "B".
std::string default_aspect(float blunt, float edge, float point) {
    std::string a = "B";
    if (edge > blunt) a = "E";
    if (point > edge) a = "P";
    return a;
}

void choose_attack(Fight& f) {
    auto& con = f.con;
    // Loops until a key other than a space is read; a space only redraws the attacker's sheet and
    // asks again. Penalties are set for both sides here, so choose_defense and announce_exchange
    // see the defender's current penalty too.
    Combatant& a = f.who[f.attacker];
    for (;;) {
        f.subject = f.attacker;
        con.cls();
        status_sheet(f);
        con.locate(22, 2);
        // Two half-turns make one turn: half_turn 1 shows 1.0 and half_turn 2 shows 1.5.
        con.print_using("Combat Turn##.#", {f.half_turn / 2 + 0.5f});
        con.line_end();
        set_penalty(a);
        set_penalty(f.who[f.defender]);
        f.has_choice = 0;
        con.line_end();
        con.locate(24, 1);
        con.print_number(a.attack_skill - a.skill_penalty);
        con.print("%");
        bool offered = false;
        // The preset "B" is what decides when blunt is the only aspect: has_choice stays 0, no key
        // is read, and Blunt is taken.
        if (a.attack_impact_blunt > 0) {
            con.print_using(" (B)lunt =##  ", {a.attack_impact_blunt});
            f.key = "B";
            offered = true;
        }
        if (a.attack_impact_edge > 0) {
            con.print_using(" (E)dge =##  ", {a.attack_impact_edge});
            f.has_choice = 1;
        }
        if (a.attack_impact_point > 0) {
            con.print_using(" (P)oint =##  ", {a.attack_impact_point});
            f.has_choice = 1;
        }
        if (a.missile_impact_point > 0) {
            con.print_using(" (M)issile =##  ", {a.missile_impact_point});
            f.has_choice = 1;
        }
        // With nothing offered at all (only a character file allows it) a key is awaited too,
        // so that no key left from earlier decides, and a space cannot loop without a read.
        if (f.has_choice != 0 || !offered) wait_for_key(f);
        if (f.key == " ") {
            f.subject = f.attacker;
            con.cls();
            status_sheet(f);
            continue;
        }
        break;
    }
    // Any other key falls back to the heaviest impact by default_aspect's rule.
    if (!is_one_of(f.key, {"B", "E", "P", "M"}))
        f.key = default_aspect(a.attack_impact_blunt, a.attack_impact_edge, a.attack_impact_point);
    f.missile_attack = 0;
    if (f.key == "B") {
        f.aspect = "Blunt";
        f.attack_verb = "bludgeons";
        a.strike_impact = a.attack_impact_blunt;
    } else if (f.key == "E") {
        f.aspect = "Edge";
        f.attack_verb = "slashes";
        a.strike_impact = a.attack_impact_edge;
    } else if (f.key == "P") {
        f.aspect = "Point";
        f.attack_verb = "thrusts";
        a.strike_impact = a.attack_impact_point;
    } else {
        f.aspect = "Point";
        f.attack_verb = "shoots";
        a.strike_impact = a.missile_impact_point;
        f.missile_attack = 1;
    }
    // "M" here makes level_dispatch use the missile exchange table.
    a.strike_aspect = f.key;
}

void choose_aim(Fight& f) {
    auto& con = f.con;
    con.line_end();
    con.cls();
    status_sheet(f);
    const std::string& body = f.who[f.defender].body_type;
    // Only body type "H" is asked. For any other body, f.key still holds the attack letter, which
    // is never H or L, so the aim stays empty with no modifier.
    if (body == "H") {
        con.locate(24, 2);
        con.print("Aim (H)igh or (L)ow, any other key Body");
        wait_for_key(f);
    }
    f.aim_modifier = 0;
    f.aim = "";
    if (f.key == "H") {
        f.aim = "High";
        f.aim_modifier = -10;
    }
    if (f.key == "L") {
        f.aim = "Low";
        f.aim_modifier = -10;
    }
    // A four-legged body gets this aim even without a question; its modifier stays 0.
    if (body == "4L") f.aim = "4leg";
    con.line_end();
}

void choose_defense(Fight& f) {
    auto& con = f.con;
    Combatant& d = f.who[f.defender];
    auto option = [&](const char* label, float percentage) {
        con.print(label);
        con.print_number(percentage);
        con.print("%");
    };
    // Loops until B, C, D or I. The higher of dodge and block is listed first, and a tie lists
    // Dodge first.
    for (;;) {
        f.subject = f.defender;
        con.cls();
        status_sheet(f);
        con.locate(24, 1);
        f.defender_dodge = d.dodge_skill - d.skill_penalty;
        f.defender_block = d.defense_skill - d.skill_penalty;
        const bool dodge = f.defender_dodge > 0;
        // Block needs a defense weapon of positive quality as well as a positive skill.
        const bool block = f.defender_block > 0 && d.defense_weapon_quality > 0;
        if (f.defender_block > f.defender_dodge) {
            if (block) option(" (B)lock", f.defender_block);
            if (dodge) option(" (D)odge", f.defender_dodge);
        } else {
            if (dodge) option(" (D)odge", f.defender_dodge);
            if (block) option(" (B)lock", f.defender_block);
        }
        const float counter = d.attack_skill - d.skill_penalty;
        if (f.missile_attack != 1 && counter > 0) option(" (C)ounterstrike", counter);
        con.print(" (I)gnore");
        // Set whatever the answer: a D* or B* result makes the defender the striker, and
        // resolve_strike then uses this aspect and impact.
        d.strike_aspect = default_aspect(d.attack_impact_blunt, d.attack_impact_edge, d.attack_impact_point);
        d.strike_impact = impact_of(d, d.strike_aspect);
        wait_for_key(f);
        if (f.key == " ") {
            con.cls();
            status_sheet(f);
            continue;
        }
        if (is_one_of(f.key, {"B", "C", "D", "I"})) break;
    }
    // "I" keeps these defaults.
    f.defense = "Ignore";
    f.defense_text = "ignores the attack.";
    if (f.key == "B") {
        f.defense = "Block";
        f.defense_text = "tries to block with a " + d.defense_weapon_name + ".";
    } else if (f.key == "D") {
        f.defense = "Dodge";
        f.defense_text = "tries to dodge the attack.";
    } else if (f.key == "C") {
        f.defense = "Counterstrike";
        f.defense_text = "tries a counterstrike with a " + d.attack_weapon_name + ".";
    }
}

}  // namespace combat
