#pragma once
// Whole fights on the headless host with random keys: random house rules, a random opponent,
// then random keys of every kind (special keys and "W" included) until a half-turn limit.
#include <cstdint>
#include <string>

namespace soak {

struct Result {
    long long half_turns = 0;
    long long errors = 0;   // error messages shown (answered Yes)
    long long wounds = 0;   // wounds recorded on both sides
};

enum class Keys {
    any,      // every kind of key, special keys and "W" included
    choices,  // only keys that answer the choices (defense letters and digits)
};

// Plays one fight in the current folder (where ME.dat is read) and returns what it did.
Result play_fight(int half_turns, std::uint64_t seed, Keys keys = Keys::any);

}  // namespace soak
