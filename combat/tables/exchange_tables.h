#pragma once
#include <string_view>

namespace combat {

// One sub-table: rows by the attacker's level (CS, MS, MF, CF), columns by the defender's level
// in the order the cells are tested (CF, MF, MS, CS).
struct ExchangeSubTable {
    std::string_view defense;  // "" for the sub-table that takes every other defense
    std::string_view cells[4][4];
};

inline constexpr std::string_view attacker_levels[4] = {"CS", "MS", "MF", "CF"};
inline constexpr std::string_view defender_levels[4] = {"CF", "MF", "MS", "CS"};

// Block, Counterstrike, Dodge, then Ignore (every other defense).
extern const ExchangeSubTable melee_exchange_table[4];
// Block, Dodge, then every other defense (Ignore, Counterstrike).
extern const ExchangeSubTable missile_exchange_table[3];

}  // namespace combat
