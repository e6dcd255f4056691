#pragma once
// The fights of the whole-run tests: the characters and opponents, and for each fight its house
// rules, its time of day, the keys the referee plans and what the fight is meant to show there.
// build/find_times (tools/find_times.cpp) lists the times of day that give it.
#include <string>
#include <vector>

#include "tests/support/referee.h"

namespace whole_run {

// data/ME.dat, the sample character, with the missile row of its shortbow.
Fighter walter();
extern const Bands shortbow;

// The names of the animals in table order.
extern const std::vector<std::string> animals;

struct PlannedFight {
    const char* name;  // the test's
    Rules rules;
    double time;  // seconds after midnight
    Fighter (*me)();
    Fighter (*foe)();
    Bands bands;
    std::string character_file;  // the sample character when empty
    void (*plan)(Referee&);
    std::vector<Wanted> wanted;

    // The referee of the fight at that time of day, its plan played.
    Referee referee(double seconds) const;
};

// Against the Man at Arms of the generic NPCs, with the sample character: strikes both ways,
// wounds reports at each kind of wait, a shot blocked that damages the character's sword, the
// missile's repeated half-turn, a standoff, both receive damage, a counterstrike, a miss.
extern const PlannedFight man_at_arms_fight;

// Against the Mastiff, a four-legged opponent, with a character who throws a javelin: fumbles
// of both sides at once (the mastiff's made as a stumble roll), a throw and its repeated
// half-turn, stumbles, the mastiff's bite on the aims of a humanoid, and counterstrikes both
// ways, which hit the character on the four-legged locations.
extern const PlannedFight mastiff_fight;

// Against the Thug, with a character who wears no armor, has endurance 12 and a blowgun, and
// all four house rules on: misses become the defender's strike without dice, which the
// attacker may dodge; a blunt attacker is not asked for its aspect; the thug's club is damaged
// by a block; only wounds of level 2 or more make a shock roll.
extern const PlannedFight thug_fight;

}  // namespace whole_run
