// The character file: combatant 0 read group by group from ME.dat.
#include "combat/character_file.h"

#include <cstdint>
#include <limits>
#include <string>

#include "combat/record_items.h"
#include "combat/sections.h"
#include "console/errors.h"
#include "console/number_scan.h"

namespace combat {

namespace {

constexpr const char* place = "load_character";
constexpr int extra_pair_count = 13;

// One read step: the first error stops the rest of the group.
class Group final : public ItemSource {
public:
    Group(Fight& f, con::TextFile& file) : f_(f), file_(file) {}

    void text(std::string& out) override {
        if (!failed_) check(file_.read_text(out));
    }
    void number(float& out) override {
        if (!failed_) check(file_.read_number(out));  // out is 0 after an overflow
    }

private:
    void check(int code) {
        if (code == 0) return;
        failed_ = true;
        f_.con.raise_error(code, place);  // throws on No
    }

    Fight& f_;
    con::TextFile& file_;
    bool failed_ = false;
};

struct WeaponFields {
    std::string& name;
    float& first;
    float& second;
    float& blunt;
    float& edge;
    float& point;
    float& quality;
};

WeaponFields fields_of(Combatant& c, Weapon w) {
    switch (w) {
        case Weapon::attack:
            return {c.attack_weapon_name, c.attack_skill, c.attack_weapon_defense, c.attack_impact_blunt,
                    c.attack_impact_edge, c.attack_impact_point, c.attack_weapon_quality};
        case Weapon::defense:
            return {c.defense_weapon_name, c.defense_weapon_attack, c.defense_skill, c.defense_impact_blunt,
                    c.defense_impact_edge, c.defense_impact_point, c.defense_weapon_quality};
        case Weapon::missile: break;
    }
    return {c.missile_weapon_name, c.missile_weapon_first, c.missile_skill, c.missile_impact_blunt,
            c.missile_impact_edge, c.missile_impact_point, c.missile_weapon_quality};
}

}  // namespace

void split_weapon_quality(std::string& name, float& quality) {
    std::string_view tail(name);
    if (tail.size() > 2) tail = tail.substr(tail.size() - 2);
    const float v = con::leading_number(tail);  // two characters: at most 99
    if (v > 0) {
        quality = v;
        name = name.size() <= 3 ? std::string() : name.substr(0, name.size() - 3);
    }
}

void read_weapon(ItemSource& items, Combatant& c, Weapon w) {
    const WeaponFields x = fields_of(c, w);
    items.text(x.name);
    items.number(x.first);
    items.number(x.second);
    items.number(x.blunt);
    items.number(x.edge);
    items.number(x.point);
    split_weapon_quality(x.name, x.quality);
}

void read_armor_entry(ItemSource& items, ArmorEntry& a) {
    items.text(a.armor_location);
    items.number(a.armor_blunt);
    items.number(a.armor_edge);
    items.number(a.armor_point);
    items.number(a.armor_f);
}

void read_character(Fight& f, con::TextFile& file) {
    Combatant& me = f.who[0];

    {
        Group g(f, file);
        g.text(me.combatant_name);
        g.text(me.body_type);
        g.number(me.body_weight);
    }
    // One group each; the quality is cut off the name after its group.
    for (Weapon w : {Weapon::attack, Weapon::defense, Weapon::missile}) {
        Group g(f, file);
        read_weapon(g, me, w);
    }

    {
        Group g(f, file);
        g.number(me.endurance);
        g.number(me.dexterity);
        g.number(me.agility);
    }
    {
        Group g(f, file);
        g.number(me.dodge_skill);
        g.number(me.initiative);
    }
    {
        Group g(f, file);
        g.number(me.encumbrance);
        g.number(me.wound_total);
    }
    Group(f, file).number(me.armor_count);

    // The count comes from the file: every step past the record's 20 entries is an error that
    // the user answers, so the answers bound the loop. A NaN count reads nothing.
    const double count = me.armor_count;
    for (std::int64_t e = 1; static_cast<double>(e) <= count && e < std::numeric_limits<std::int64_t>::max();
         ++e) {
        if (e > armor_slots) {
            f.con.raise_error(con::err::subscript, place);
            continue;
        }
        Group g(f, file);
        read_armor_entry(g, me.armor[static_cast<std::size_t>(e)]);
    }
    // Only entries 1 to 20 exist, so the count never points beyond them.
    if (me.armor_count > armor_slots) me.armor_count = armor_slots;

    for (int i = 0; i < extra_pair_count; ++i) {
        std::string pair_text;
        float pair_number = 0;
        Group g(f, file);
        g.text(pair_text);
        g.number(pair_number);
    }
}

void load_character(Fight& f) {
    con::TextFile file;
    const int code = file.open("ME.dat");
    if (code != 0) f.con.raise_error(code, place);
    read_character(f, file);
    file.close();
}

}  // namespace combat
