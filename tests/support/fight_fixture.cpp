/*
 * Makes fighters for tests by hand: fresh wipes slot i of the fight to a default Combatant with
 * fixed stats, and armored then numbers every armor slot and applies Blunt overrides.
 */
#include "tests/support/fight_fixture.h"

combat::Combatant& fresh(combat::Fight& f, int i, const std::string& name) {
    combat::Combatant& c = f.who[i];
    c = combat::Combatant{};
    c.combatant_name = name;
    c.body_type = "H";
    c.endurance = 12;
    c.agility = 11;
    c.dexterity = 10;
    return c;
}

combat::Combatant& armored(combat::Combatant& c, float count, const Blunts& blunt) {
    c.armor_count = count;
    for (int i = 1; i <= combat::armor_slots; ++i) c.armor[i] = {"L" + std::to_string(i), static_cast<float>(i), 1, 1, 1};
    for (const auto& [i, b] : blunt) c.armor[i].armor_blunt = b;
    return c;
}
