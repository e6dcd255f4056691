#pragma once
// The sections of the program, in the order of the road.
#include <string>

#include "combat/fight.h"

namespace combat {

// The whole run: the start, then half-turns until the run is ended from outside.
void run_program(Fight& f);

// Start-up and house rules.
void startup(Fight& f);
void ask_house_rules(Fight& f);

// Character file.
void load_character(Fight& f);
void split_weapon_quality(std::string& name, float& quality);

// Missile table.
void build_missile_table(Fight& f);
void match_missile_row(Fight& f);

// Opponent table and menus.
void load_enemy_table(Fight& f);
void choose_group(Fight& f);
void choose_enemy(Fight& f);

// Half-turn.
void start_fight(Fight& f);  // never returns
void play_half_turn(Fight& f);  // from the head of the loop to the key that ends the half-turn
void next_half_turn(Fight& f);
void wait_for_key(Fight& f);
void status_sheet(Fight& f);
void choose_attack(Fight& f);
void choose_aim(Fight& f);
std::string default_aspect(float blunt, float edge, float point);
void choose_defense(Fight& f);

// Exchange.
void announce_exchange(Fight& f);
void roll_d100(Fight& f);
void enter_range(Fight& f);
std::string rate_roll(float roll, float target);
void level_dispatch(Fight& f);
void show_exchange(Fight& f);
void exchange_outcome(Fight& f);

// Strike.
void resolve_strike(Fight& f);
void dodge_counterstrike(Fight& f);
float weight_modifier_table(float weight_ratio);
void roll_hit_location(Fight& f);
void apply_armor(Fight& f);
void describe_injury(Fight& f);
void choose_side(Fight& f);
void record_wound(Fight& f);

// Follow-up rolls.
void amputation_roll(Fight& f);
void kill_roll(Fight& f);
void stumble_roll(Fight& f);
void fumble_roll(Fight& f);
void shock_roll(Fight& f);

// Wounds report.
void wounds_report(Fight& f);

}  // namespace combat
