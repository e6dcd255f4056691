// The opponent table read into the records, and the group and opponent menus.
#include "combat/record_items.h"
#include "combat/sections.h"
#include "combat/text.h"
#include "console/checked.h"
#include "console/errors.h"

namespace combat {

namespace {

// The built-in data as a record's item source: every read stands alone.
class DataItems final : public ItemSource {
public:
    explicit DataItems(con::Console& con) : con_(con) {}
    void text(std::string& out) override { out = con_.data().read_text(con_); }
    void number(float& out) override { out = con_.data().read_number(con_); }

private:
    con::Console& con_;
};

}  // namespace

void load_enemy_table(Fight& f) {
    auto& con = f.con;
    auto& data = con.data();
    DataItems items(con);
    f.in_group.fill(0);
    for (int i = 1; i <= record_limit; ++i) {
        Combatant& c = f.who[i];
        c.combatant_name = data.read_text(con);
        c.body_type = data.read_text(con);
        c.body_weight = data.read_number(con);
        if (left(c.combatant_name, 2) == f.group_code) {
            f.in_group[i] = 1;
            c.combatant_name = c.combatant_name.size() > 3 ? c.combatant_name.substr(3) : std::string();
        }
        read_weapon(items, c, Weapon::attack);
        read_weapon(items, c, Weapon::defense);
        c.endurance = data.read_number(con);
        c.dexterity = data.read_number(con);
        c.agility = data.read_number(con);
        c.dodge_skill = data.read_number(con);
        c.initiative = data.read_number(con);
        c.encumbrance = data.read_number(con);
        c.wound_total = data.read_number(con);
        c.armor_count = data.read_number(con);
        const auto entries = con::clamp_floor(c.armor_count, 0, armor_slots);
        for (int e = 1; e <= entries; ++e) read_armor_entry(items, c.armor[e]);
        if (c.combatant_name == "XXX") {
            f.record_count = i - 1;
            break;
        }
    }
}

void choose_group(Fight& f) {
    auto& con = f.con;
    con.cls();
    con.print(" Your character is ");
    con.print(f.who[0].combatant_name);
    con.line_end();
    con.line_end();
    con.print(" Choose a group:");
    con.line_end();
    con.line_end();
    for (const char* line : {" 1. Animals", " 2. Generic NPCs", " 3. Named NPCs", " 4. Barbarians and Gargun", " 5. Ivashu"}) {
        con.print(line);
        con.line_end();
        con.line_end();
    }
    f.group_choice = con.input_number(" ");
    static const char* const codes[] = {"AN", "GC", "NC", "GA", "IV"};
    f.group_code.clear();
    for (int g = 1; g <= 5; ++g)
        if (f.group_choice == static_cast<float>(g)) f.group_code = codes[g - 1];
    con.cls();
    con.print(" Choose an enemy:");
    con.line_end();
    con.line_end();
    load_enemy_table(f);
}

namespace {

// The group's rows in passes by first letter, two entries of 39 columns to a line.
void list_enemies(Fight& f) {
    auto& con = f.con;
    f.menu_count = 0;
    f.menu_record.fill(0);
    for (f.menu_letter = 65; f.menu_letter <= 90; ++f.menu_letter) {
        for (int i = 1; i <= f.record_count; ++i) {
            const std::string& name = f.who[i].combatant_name;
            f.first_letter = left(name, 1);
            if (f.first_letter != std::string(1, static_cast<char>(f.menu_letter)) || f.in_group[i] == 0) continue;
            if (f.menu_count >= record_limit) continue;  // the table holds fewer rows than slots
            f.menu_count += 1;
            con.print_using("##. ", {static_cast<float>(f.menu_count)});
            f.menu_record[f.menu_count] = i;
            con.print(name);
            con.print_blanks(35.0f - static_cast<float>(name.size()));
            if (f.menu_count % 2 == 0) {
                con.line_end();
                if (f.group_choice != 2 && f.group_choice != 4) con.line_end();
            }
        }
    }
    if (f.menu_count % 2 != 0) con.line_end();
    con.line_end();
}

}  // namespace

// A number that names no entry is asked for again; after an empty menu the group menu comes
// back, so that no answer leads to a fight against the user's own character.
void choose_enemy(Fight& f) {
    for (;;) {
        list_enemies(f);
        for (;;) {
            f.enemy_choice = f.con.input_number(" ");
            f.enemy = 0;
            if (auto slot = con::index_of(f.enemy_choice, 0, record_limit))
                f.enemy = f.menu_record[*slot];
            else
                f.con.raise_error(con::err::subscript, "choose_enemy");
            if (f.enemy != 0) return;
            if (f.menu_count == 0) break;
        }
        f.con.data().restore();
        choose_group(f);
    }
}

}  // namespace combat
