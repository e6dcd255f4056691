#pragma once
// The fight's state in one place: the combatant records, the house rules, the tables read at
// start, and the working values of a half-turn. Sections are free functions over it.
// Each group of fields says which sections write it and which read it. A helper counts as the
// section that calls it; a section that only reads back what it wrote itself is not named as a
// reader, and "X's own" means written and read by X alone.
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

// The answers of ask_house_rules, upper-cased; each is read by one section.
struct HouseRules {
    std::string rule_dodge_counterstrike;  // dodge_counterstrike
    std::string rule_own_rolls;            // roll_d100
    std::string rule_shock_serious_only;   // shock_roll
    std::string rule_dta_as_d0;            // show_exchange
};

struct ArmorEntry {
    std::string armor_location;
    float armor_blunt = 0, armor_edge = 0, armor_point = 0, armor_f = 0;
};

// One fighter: combatant 0 filled by load_character (through read_character), 1 on by
// load_enemy_table, both before the fight, the weapon qualities cut from the names by
// split_weapon_quality. Each group says what changes it during the fight and which sections read it.
struct Combatant {
    // Never changed. The name is read by every section that shows one; body_type by choose_aim and
    // fumble_roll, body_weight by resolve_strike and amputation_roll.
    std::string combatant_name;
    std::string body_type;
    float body_weight = 0;

    // Only the quality changes, lowered by exchange_outcome's block tests; read by status_sheet,
    // choose_attack, choose_defense, announce_exchange and exchange_outcome.
    std::string attack_weapon_name;
    float attack_skill = 0;
    float attack_weapon_defense = 0;  // read, used by no rule
    float attack_impact_blunt = 0, attack_impact_edge = 0, attack_impact_point = 0;
    float attack_weapon_quality = 0;

    // Only the quality changes, lowered by exchange_outcome's block tests; read by status_sheet,
    // choose_defense, announce_exchange and exchange_outcome.
    std::string defense_weapon_name;
    float defense_weapon_attack = 0;  // read, used by no rule
    float defense_skill = 0;
    float defense_impact_blunt = 0, defense_impact_edge = 0, defense_impact_point = 0;
    float defense_weapon_quality = 0;

    // Filled by load_character alone (table rows have none), never changed; read by status_sheet,
    // match_missile_row and announce_exchange (the name) and choose_attack (missile_impact_point).
    std::string missile_weapon_name;
    float missile_weapon_first = 0;   // read, used by no rule
    float missile_skill = 0;
    float missile_impact_blunt = 0, missile_impact_edge = 0, missile_impact_point = 0;
    float missile_weapon_quality = 0;

    // Never changed; read by status_sheet, kill_roll, shock_roll, stumble_roll, fumble_roll and
    // wounds_report.
    float endurance = 0, dexterity = 0, agility = 0;
    // Never changed; read by status_sheet, and dodge_skill by choose_defense, announce_exchange and
    // dodge_counterstrike.
    float dodge_skill = 0, initiative = 0;
    // The skill penalty and what it is worked out from; read by status_sheet and choose_attack.
    float encumbrance = 0;    // never changed
    float wound_total = 0;    // raised by shock_roll, which reads it for its dice
    float skill_penalty = 0;  // set by choose_attack (both sides) and status_sheet; read by choose_defense,
                              // announce_exchange, dodge_counterstrike, stumble_roll and fumble_roll too
    // Not in the file or table; read by status_sheet, and the first two by wounds_report.
    float in_shock = 0;         // set by shock_roll
    float bleeding_wounds = 0;  // raised by record_wound; read by next_half_turn too
    float blood_loss = 0;       // raised by next_half_turn

    // Never changed (a file's count is cut to 20); read by status_sheet and apply_armor.
    float armor_count = 0;
    std::array<ArmorEntry, armor_slots + 1> armor{};  // slot 0 never used

    // Not in the file or table; grown by record_wound; read by status_sheet and wounds_report, the
    // count only through wound_records().
    int wound_count = 0;
    std::vector<std::string> wound_log{std::string()};  // slot 0 never used; grows with every wound

    // Record k (1 to wound_count) of the log; the count never reads past what the log holds.
    int wound_records() const { return std::min(wound_count, static_cast<int>(wound_log.size()) - 1); }

    // Not in the file or table; set by choose_attack for the attacker and choose_defense for the
    // defender, strike_impact of a missile again by announce_exchange (the range band); read by
    // resolve_strike, and strike_aspect by level_dispatch ("M" picks the missile table).
    std::string strike_aspect;
    float strike_impact = 0;
};

struct Fight {
    explicit Fight(con::Console& console) : con(console) {}

    con::Console& con;
    HouseRules rules;  // written by ask_house_rules; its readers are named in HouseRules

    // Start-up: startup's own.
    std::string font_file;
    std::string font_style;
    std::int32_t font_handle = 0;

    // The records, by combatant index; Combatant says who writes and reads each field.
    std::array<Combatant, record_limit + 1> who{};

    // Missile table: written by build_missile_table; read by match_missile_row (missile_table_text
    // is build_missile_table's own).
    std::array<std::string, missile_row_count + 1> missile_table_text{}, missile_table_name{};
    std::array<float, missile_row_count + 1> missile_table_range1{}, missile_table_impact1{},
        missile_table_range2{}, missile_table_impact2{}, missile_table_range3{}, missile_table_impact3{},
        missile_table_range4{}, missile_table_impact4{};
    // The character's range bands: written by match_missile_row; read by announce_exchange (missile_row
    // is match_missile_row's own).
    int missile_row = 0;
    float range_band_1 = 0, range_band_2 = 0, range_band_3 = 0, range_band_4 = 0;
    float range_impact_1 = 0, range_impact_2 = 0, range_impact_3 = 0, range_impact_4 = 0;

    // Menus: written by choose_group; read by load_enemy_table (group_code) and choose_enemy
    // (group_choice).
    float group_choice = 0;
    std::string group_code;
    // Written by load_enemy_table; read by choose_enemy.
    std::array<float, record_limit + 1> in_group{};
    int record_count = 0;
    // Written by choose_enemy, its own but for enemy, which next_half_turn reads.
    std::array<int, record_limit + 1> menu_record{};
    int menu_count = 0;
    int menu_letter = 0;
    std::string first_letter;
    float enemy_choice = 0;
    int enemy = 0;

    // Half-turn: written by start_fight and next_half_turn; half_turn read by choose_attack and
    // announce_exchange (the turn shown), attacker or defender or both by every section of
    // play_half_turn and by resolve_strike and dodge_counterstrike.
    float half_turn = 0;
    int attacker = 0, defender = 0;
    // Written by choose_attack, cleared by next_half_turn; read by next_half_turn (the shooter
    // attacks again), choose_defense, announce_exchange and exchange_outcome.
    float missile_attack = 0;
    // Written by choose_attack, choose_defense, exchange_outcome, resolve_strike and record_wound;
    // read by status_sheet, wounds_report and the follow-up rolls.
    int subject = 0;
    // Written by wait_for_key, by choose_attack's preset and default and by the two-digit entry of
    // roll_d100 and enter_range; read by choose_attack, choose_aim and choose_defense.
    std::string key;

    // Attack: choose_attack's own.
    float has_choice = 0;
    // Written by choose_attack, and again by resolve_strike from the striker's letter; read by
    // resolve_strike, apply_armor and describe_injury.
    std::string aspect;
    // Written by choose_attack, and for a missile again by announce_exchange; read by announce_exchange.
    std::string attack_verb;
    // Aim: written by choose_aim; read by roll_hit_location (aim) and announce_exchange (aim_modifier).
    std::string aim;
    float aim_modifier = 0;
    // Defense: written by choose_defense; read by announce_exchange, and defense by level_dispatch
    // too (defender_dodge and defender_block are choose_defense's own).
    float defender_dodge = 0, defender_block = 0;
    std::string defense, defense_text;

    // Rolls: written by announce_exchange; read by level_dispatch and show_exchange (weapon_phrase
    // and range_modifier are announce_exchange's own).
    std::string weapon_phrase;
    float range_modifier = 0;
    float attacker_roll = 0, defender_roll = 0, attacker_target = 0, defender_target = 0;
    // Written by enter_range; read by announce_exchange.
    float target_range = 0;
    // Written by roll_d100, read by announce_exchange; resolve_strike reuses it for its damage dice.
    float dice_total = 0;
    // Own to the two-digit entry of roll_d100 and enter_range.
    std::string second_digit;
    // Written by level_dispatch, exchange_result changed by show_exchange (DTA to D*0); read by
    // show_exchange, and exchange_result by exchange_outcome, resolve_strike and dodge_counterstrike.
    std::string attacker_level, defender_level;
    std::string exchange_result;

    // Exchange outcome: written by exchange_outcome; read by resolve_strike, and victim by
    // record_wound too.
    float damage_dice = 0;
    int striker = 0, victim = 0;
    // Counterstrike dodge: written by dodge_counterstrike, counter_dodged also cleared by
    // exchange_outcome; counter_dodged read by resolve_strike, the rest dodge_counterstrike's own.
    float counter_dodged = 0;
    float counter_dice = 0, dodge_target = 0, dodge_roll = 0;

    // Strike: written by resolve_strike (armor_owner first set to 0 by startup); read by record_wound
    // (aspect_letter) and apply_armor (armor_owner), the rest resolve_strike's own.
    float weight_ratio = 0, die_modifier = 0;
    std::string aspect_letter;
    float impact = 0;
    std::string receives_text;
    int armor_owner = 0;
    // The wound as it is worked out, each field by several sections in turn.
    float damage = 0;         // cleared by exchange_outcome, set by resolve_strike, less the armor by
                              // apply_armor; read by resolve_strike, apply_armor and describe_injury
    float injury_level = 0;   // cleared by exchange_outcome and resolve_strike, set by record_wound;
                              // read by shock_roll
    std::string hit_text;     // set by resolve_strike, then added to by apply_armor or replaced by
                              // describe_injury; read by apply_armor, resolve_strike and record_wound
    std::string injury_code;  // cleared by resolve_strike and apply_armor, set by describe_injury; read
                              // by resolve_strike, record_wound, amputation_roll and kill_roll

    // Hit location: written by roll_hit_location; hit_location read by apply_armor and describe_injury,
    // location_roll roll_hit_location's own.
    float location_roll = 0;
    std::string hit_location;
    // Armor: written by apply_armor; armor_value read by resolve_strike, armor_entry apply_armor's own.
    int armor_entry = 0;
    float armor_value = 0;
    // Written by choose_side; read by describe_injury.
    std::string side_word;

    // Follow-up rolls: written and read within each call of amputation_roll, kill_roll, stumble_roll,
    // fumble_roll and shock_roll; no roll reads another's.
    float roll_total = 0, dice_count = 0;
};

}  // namespace combat
