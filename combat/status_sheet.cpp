// The sheet of one combatant: weapons, values, wound log, and the armor grid at the right.
#include <algorithm>

#include "combat/sections.h"
#include "console/checked.h"
#include "console/print_template.h"

namespace combat {

namespace {

void weapon_line(con::Console& con, const std::string& name, float quality) {
    con.print(" ");
    con.print(name);
    con.print_blanks(13.0f - static_cast<float>(name.size()));
    con.print_using("WQ## ", {quality});
}

// Entries 1 to 17 in four blocks with a blank row between them.
int grid_row(int entry) {
    int gap = entry >= 13 ? 3 : entry >= 9 ? 2 : entry >= 4 ? 1 : 0;
    return entry + 3 + gap;
}

// Entries 18 to 20 (only a character file has them) would fall on rows 24 to 26, which scroll
// the screen or lie below it; they go on the blank rows between the blocks instead.
constexpr int extra_rows[] = {7, 13, 18};

void armor_line(con::Console& con, const ArmorEntry& a) {
    con.print(" ");
    con.print(a.armor_location);
    con.print_blanks(10.0f - static_cast<float>(a.armor_location.size()));
    con.print_using("## ## ## ##", {a.armor_blunt, a.armor_edge, a.armor_point, a.armor_f});
    con.line_end();
}

// Entries 18 to 20 keep to the grid's columns 57 to 80 of their row: a long name or a wide
// number cuts the line there instead of running over the sheet or scrolling it.
void extra_armor_line(con::Console& con, const ArmorEntry& a) {
    constexpr std::size_t grid_width = 24;
    std::string line = " " + a.armor_location;
    if (a.armor_location.size() < 10) line.append(10 - a.armor_location.size(), ' ');
    line += con::format_using("## ## ## ##", {a.armor_blunt, a.armor_edge, a.armor_point, a.armor_f});
    con.print(line.substr(0, grid_width));
}

void armor_grid(con::Console& con, const Combatant& c) {
    constexpr int grid_col = 69;
    con.locate(2, grid_col);
    con.print("B  E  P  F");
    con.line_end();
    const int count = static_cast<int>(con::clamp_floor(c.armor_count, 0, armor_slots));
    for (int i = 1; i <= std::min(count, 17); ++i) {
        con.locate(grid_row(i), grid_col - 12);
        if (c.armor[i].armor_blunt > 0) armor_line(con, c.armor[i]);
    }
    // The cursor goes back where entry 17 left it (no line end is pending after a locate or a
    // line end), so what follows the sheet prints as it does with 17 entries.
    const int row = con.screen().row(), col = con.screen().col();
    bool moved = false;
    for (int i = 18; i <= count; ++i) {
        if (!(c.armor[i].armor_blunt > 0)) continue;
        con.locate(extra_rows[i - 18], grid_col - 12);
        extra_armor_line(con, c.armor[i]);
        moved = true;
    }
    if (moved) con.locate(row, col);
}

}  // namespace

void status_sheet(Fight& f) {
    auto& con = f.con;
    Combatant& c = f.who[f.subject];
    c.skill_penalty = (c.wound_total + c.encumbrance) * 5;
    const float pen = c.skill_penalty;

    con.print(" ");
    con.print(c.combatant_name);
    if (c.in_shock != 0) con.print(" in S H O C K !");
    con.line_end();
    con.print("                                 B  E  P");
    con.line_end();

    weapon_line(con, c.attack_weapon_name, c.attack_weapon_quality);
    con.print_using("A:### /###", {c.attack_skill, c.attack_skill - pen});
    con.print_using("   ## ## ##", {c.attack_impact_blunt, c.attack_impact_edge, c.attack_impact_point});
    con.line_end();

    if (c.defense_skill >= 1) {
        if (c.defense_weapon_name != c.attack_weapon_name)
            weapon_line(con, c.defense_weapon_name, c.defense_weapon_quality);
        else
            con.print_blanks(19);
        con.print_using("D:### /###", {c.defense_skill, c.defense_skill - pen});
        con.print_using("   ## ## ##", {c.defense_impact_blunt, c.defense_impact_edge, c.defense_impact_point});
        con.line_end();
    }
    if (c.missile_skill >= 1) {
        weapon_line(con, c.missile_weapon_name, c.missile_weapon_quality);
        con.print_using("M:### /###", {c.missile_skill, c.missile_skill - pen});
        con.print_using("   ## ## ##", {c.missile_impact_blunt, c.missile_impact_edge, c.missile_impact_point});
        con.line_end();
    }
    con.line_end();

    con.print_using(" Encumbrance / Wounds ## / ##", {c.encumbrance, c.wound_total});
    con.line_end();
    if (c.bleeding_wounds > 0) {
        con.print_using(" Bleeding             ## /###%", {c.bleeding_wounds, c.blood_loss / c.endurance * 100});
        con.line_end();
    }
    con.line_end();

    con.print_using(" Initiative          ###", {c.initiative});
    con.line_end();
    con.print_using(" Dodge               ### /###", {c.dodge_skill, c.dodge_skill - pen});
    con.line_end();
    con.line_end();

    // Encumbrance first, then the wounds, each subtraction rounded to single precision.
    auto left = [&](float attribute) { return attribute - c.encumbrance - c.wound_total; };
    con.print_using(" Endurance           ### / ##", {c.endurance, left(c.endurance)});
    con.line_end();
    con.print_using(" Agility             ### / ##", {c.agility, left(c.agility)});
    con.line_end();
    con.print_using(" Dexterity           ### / ##", {c.dexterity, left(c.dexterity)});
    con.line_end();
    con.line_end();

    for (int k = 1; k <= c.wound_records(); ++k) {
        con.print(" ");
        con.print(c.wound_log[k]);
        con.line_end();
    }
    armor_grid(con, c);
}

}  // namespace combat
