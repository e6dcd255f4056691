#pragma once
// The items of a record that the character file and the built-in opponent table share.
#include <string>

#include "combat/fight.h"

namespace combat {

// Where a record's items come from: the character file, where an error stops the rest of its
// group, or the built-in data, where every read stands alone.
class ItemSource {
public:
    virtual void text(std::string& out) = 0;
    virtual void number(float& out) = 0;

protected:
    ~ItemSource() = default;
};

enum class Weapon { attack, defense, missile };

// A weapon block of six items: the name, two numbers (for the attack weapon its skill first,
// for the others their skill second), the impacts for Blunt, Edge and Point; then the weapon
// quality is cut off the name.
void read_weapon(ItemSource& items, Combatant& c, Weapon w);

// An armor entry of five items: the location, the protections Blunt, Edge and Point, and the
// fourth value.
void read_armor_entry(ItemSource& items, ArmorEntry& a);

}  // namespace combat
