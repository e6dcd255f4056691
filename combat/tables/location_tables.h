#pragma once
#include <span>
#include <string_view>

namespace combat {

// One row of a hit-location table: the first row whose bound is above the roll is hit;
// the last row (bound 0) takes every higher roll.
struct LocationRow {
    int bound;
    std::string_view location;
};

extern const std::span<const LocationRow> high_location_table;
extern const std::span<const LocationRow> body_location_table;
extern const std::span<const LocationRow> low_location_table;
extern const std::span<const LocationRow> four_legged_location_table;

}  // namespace combat
