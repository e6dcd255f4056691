// The injury text and code of a wound, and its record.
#include "combat/sections.h"
#include "combat/tables/injury_table.h"
#include "combat/text.h"

namespace combat {

void choose_side(Fight& f) {
    f.side_word = " right";
    if (f.con.random().d100() > 50) f.side_word = " left";
}

// The block whose location is hit, else the foot block; the first row of the aspect whose
// threshold the damage stays below, else the aspect's last row.
void describe_injury(Fight& f) {
    const InjuryBlock* block = &injury_table.back();
    for (const InjuryBlock& b : injury_table) {
        if (!b.location.empty() && b.location == f.hit_location) {
            block = &b;
            break;
        }
    }
    if (block->paired) choose_side(f);
    const InjuryRow* taken = &block->rows.back();
    for (const InjuryRow& row : block->rows) {
        if (row.aspect == f.aspect && (row.threshold == 0 || f.damage < row.threshold)) {
            taken = &row;
            break;
        }
    }
    f.hit_text = injury_text(*block, *taken, f.side_word);
    f.injury_code = std::string(taken->code);
    record_wound(f);
}

void record_wound(Fight& f) {
    Combatant& v = f.who[f.victim];
    const std::string& code = f.injury_code;
    f.injury_level = value_of(mid(code, 3, 1));
    v.wound_log.push_back(f.aspect_letter + code + " " + f.hit_text);
    v.wound_count = static_cast<int>(v.wound_log.size()) - 1;
    const std::string severity = mid(code, 2, 1);
    if (severity == "G" || severity == "K") v.bleeding_wounds += 1;
    if (right(code, 1) == "A") {
        f.subject = f.victim;
        amputation_roll(f);
    }
}

}  // namespace combat
