#pragma once
#include <span>
#include <string_view>

namespace combat {

// One row of the treatment advice, by aspect letter and severity letter of a wound.
// The finding is fixed text, or the level L times finding_factor (whole part when
// finding_whole) as free text followed by finding.
struct TreatmentRow {
    std::string_view aspect;      // "B", "E", "P"
    std::string_view severity;    // "M", "S", "G"
    float finding_factor;         // 0: finding is the whole text
    bool finding_whole;
    std::string_view finding;
    std::string_view treatment;
    std::string_view healing_row;  // HealingRow, 22 characters
};

extern const std::span<const TreatmentRow> treatment_table;

}  // namespace combat
