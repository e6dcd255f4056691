#pragma once
// The fights of the whole-run tests: the characters and opponents, and for each fight its house
// rules, its time of day, the keys the referee plans and what it is meant to show there.
// build/find_times (tools/find_times.cpp) lists the times of day that give it.
#include <string>
#include <vector>

#include "tests/support/referee.h"

namespace whole_run {

// data/ME.dat, the sample character.
Fighter walter();
// A character with a javelin, a buckler and three armor entries, the third an "All" that covers
// nothing because it does not stand first.
extern const std::string tamsin_file;
Fighter tamsin();
// A character without armor, with endurance 12 and a blowgun.
extern const std::string orrin_file;
Fighter orrin();

// Rows of the built-in table given in full.
Fighter man_at_arms();
Fighter thug();
Fighter mastiff();

// The missile rows of the characters' weapons.
extern const Bands shortbow, javelin, blowgun;

// The names of the generic NPCs and of the animals in table order.
extern const std::vector<std::string> generic_npcs, animals;

// Against the Man at Arms of the generic NPCs, with the sample character: strikes both ways,
// wounds reports at each kind of wait, a shot blocked that damages the character's sword, the
// missile's repeated half-turn, a standoff, both receive damage, a counterstrike, a miss.
inline constexpr Rules man_at_arms_rules{false, true, false, false};
inline constexpr double man_at_arms_time = 9;
void plan_man_at_arms(Referee& r);
extern const std::vector<Wanted> man_at_arms_wanted;

// Against the Mastiff, a four-legged opponent, with a character who throws a javelin: fumbles
// of both sides at once (the mastiff's made as a stumble roll), a throw and its repeated
// half-turn, stumbles, the mastiff's bite on the aims of a humanoid, and counterstrikes both
// ways, which hit the character on the four-legged locations.
inline constexpr Rules mastiff_rules{true, true, false, false};
inline constexpr double mastiff_time = 33;
void plan_mastiff(Referee& r);
extern const std::vector<Wanted> mastiff_wanted;

// Against the Thug, with a character who wears no armor, has endurance 12 and a blowgun, and
// all four house rules on: misses become the defender's strike without dice, which the
// attacker may dodge; a blunt attacker is not asked for its aspect; the thug's club is damaged
// by a block; only wounds of level 2 or more make a shock roll.
inline constexpr Rules thug_rules{true, true, true, true};
inline constexpr double thug_time = 57;
void plan_thug(Referee& r);
extern const std::vector<Wanted> thug_wanted;

}  // namespace whole_run
