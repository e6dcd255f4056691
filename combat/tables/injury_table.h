#pragma once
#include <span>
#include <string>
#include <string_view>

namespace combat {

// One row of the injury table. Severity word of the text and severity letter of the code are
// separate columns: some rows pair them differently.
struct InjuryRow {
    std::string_view aspect;     // "Blunt", "Edge", "Point"
    float threshold;             // applies to a damage below it; 0 for the aspect's last row
    std::string_view severity;   // "minor", "serious", "grievous", "killing"
    std::string_view code;       // InjuryCode, 3 or 4 characters
    std::string_view prefix = {};  // a text that departs from the prefix rule, else empty
};

// One location block of the chain.
struct InjuryBlock {
    std::string_view location;   // the location tested; empty for the foot block (no test)
    bool paired;
    std::string_view location_suffix;
    std::span<const InjuryRow> rows;  // Blunt line, then Edge, then Point, in testing order
};

// The 18 blocks in chain order; the last is the foot block.
extern const std::span<const InjuryBlock> injury_table;

// "minor Bruise to the" and the other prefixes, by aspect word and severity word.
std::string_view injury_prefix(std::string_view aspect, std::string_view severity);
// The text rule: prefix, side word in a paired block, location suffix.
std::string injury_text(const InjuryBlock& block, const InjuryRow& row, std::string_view side_word);

}  // namespace combat
