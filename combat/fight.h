#pragma once
// The fight's state in one place: the combatant records, the house rules, the tables read at
// start, and the working values of a half-turn. Sections are free functions over it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"

namespace combat {

constexpr int record_limit = 150;        // highest combatant index
constexpr int armor_slots = 20;          // armor entries 1 to 20 per combatant
constexpr int missile_row_count = 11;    // missile rows 1 to 11; slot 0 stands for no row

struct HouseRules {
    std::string rule_dodge_counterstrike;
    std::string rule_own_rolls;
    std::string rule_shock_serious_only;
    std::string rule_dta_as_d0;
};

struct ArmorEntry {
    std::string armor_location;
    float armor_blunt = 0, armor_edge = 0, armor_point = 0, armor_f = 0;
};

struct Combatant {
    std::string combatant_name;
    std::string body_type;
    float body_weight = 0;

    std::string attack_weapon_name;
    float attack_skill = 0;
    float attack_weapon_defense = 0;  // read, used by no rule
    float attack_impact_blunt = 0, attack_impact_edge = 0, attack_impact_point = 0;
    float attack_weapon_quality = 0;

    std::string defense_weapon_name;
    float defense_weapon_attack = 0;  // read, used by no rule
    float defense_skill = 0;
    float defense_impact_blunt = 0, defense_impact_edge = 0, defense_impact_point = 0;
    float defense_weapon_quality = 0;

    std::string missile_weapon_name;
    float missile_weapon_first = 0;   // read, used by no rule
    float missile_skill = 0;
    float missile_impact_blunt = 0, missile_impact_edge = 0, missile_impact_point = 0;
    float missile_weapon_quality = 0;

    float endurance = 0, dexterity = 0, agility = 0;
    float dodge_skill = 0, initiative = 0;
    float encumbrance = 0;
    float wound_total = 0;
    float skill_penalty = 0;
    float in_shock = 0;
    float bleeding_wounds = 0;
    float blood_loss = 0;

    float armor_count = 0;
    std::array<ArmorEntry, armor_slots + 1> armor{};  // slot 0 never used

    int wound_count = 0;
    std::vector<std::string> wound_log{std::string()};  // slot 0 never used; grows with every wound

    // Record k (1 to wound_count) of the log; the count never reads past what the log holds.
    int wound_records() const { return std::min(wound_count, static_cast<int>(wound_log.size()) - 1); }

    std::string strike_aspect;
    float strike_impact = 0;
};

struct Fight {
    explicit Fight(con::Console& console) : con(console) {}

    con::Console& con;
    HouseRules rules;

    // Start-up.
    std::string font_file;
    std::string font_style;
    std::int32_t font_handle = 0;
    int armor_owner = 0;

    std::array<Combatant, record_limit + 1> who{};
    std::array<float, record_limit + 1> in_group{};
    std::array<int, record_limit + 1> menu_record{};

    // Missile table and the character's range bands.
    std::array<std::string, missile_row_count + 1> missile_table_text{}, missile_table_name{};
    std::array<float, missile_row_count + 1> missile_table_range1{}, missile_table_impact1{},
        missile_table_range2{}, missile_table_impact2{}, missile_table_range3{}, missile_table_impact3{},
        missile_table_range4{}, missile_table_impact4{};
    int missile_row = 0;
    float range_band_1 = 0, range_band_2 = 0, range_band_3 = 0, range_band_4 = 0;
    float range_impact_1 = 0, range_impact_2 = 0, range_impact_3 = 0, range_impact_4 = 0;

    // Menus.
    float group_choice = 0;
    std::string group_code;
    int record_count = 0;
    int menu_count = 0;
    int menu_letter = 0;
    std::string first_letter;
    float enemy_choice = 0;
    int enemy = 0;

    // Half-turn.
    float half_turn = 0;
    int attacker = 0, defender = 0;
    float missile_attack = 0;
    int subject = 0;
    std::string key;

    // Attack, aim and defense.
    float has_choice = 0;
    std::string aspect, attack_verb, aim;
    float aim_modifier = 0;
    float defender_dodge = 0, defender_block = 0;
    std::string defense, defense_text;

    // Rolls.
    std::string weapon_phrase;
    float target_range = 0, range_modifier = 0;
    float dice_total = 0;
    std::string second_digit;
    float attacker_roll = 0, defender_roll = 0, attacker_target = 0, defender_target = 0;
    std::string attacker_level, defender_level;

    // Exchange and strike.
    std::string exchange_result;
    float damage_dice = 0, damage = 0, injury_level = 0;
    int striker = 0, victim = 0;
    float counter_dodged = 0;
    float weight_ratio = 0, die_modifier = 0;
    std::string aspect_letter;
    float impact = 0;
    std::string hit_text, injury_code, receives_text;
    float counter_dice = 0, dodge_target = 0, dodge_roll = 0;

    // Hit location, armor, injury.
    float location_roll = 0;
    std::string hit_location;
    int armor_entry = 0;
    float armor_value = 0;
    std::string side_word;

    // Follow-up rolls.
    float roll_total = 0, dice_count = 0;
};

}  // namespace combat
