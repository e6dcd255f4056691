/*
 * Defines four hit-location tables as arrays of rows, each an upper bound and a location name,
 * exposed through spans. A caller takes the first row whose bound is above the roll, and the final
 * row, with bound 0, takes every higher roll, so bounds must rise row by row.
 */
#include "combat/tables/location_tables.h"

namespace combat {

namespace {

// bound: the roll must be below it; 0 on the last row, which takes every higher roll.
constexpr LocationRow high_rows[] = {
    {16, "Skull"},
    {30, "Face"},
    {46, "Neck"},
    {58, "Shoulder"},
    {70, "Upper Arm"},
    {74, "Elbow"},
    {82, "Forearm"},
    {86, "Hand"},
    {96, "Thorax"},
    {0,  "Abdomen"},
};

// A roll of 40 is not below Forearm's 40, so Hand, with bound 44, takes it.
constexpr LocationRow body_rows[] = {
    {6,  "Skull"},
    {11, "Face"},
    {16, "Neck"},
    {28, "Shoulder"},
    {34, "Upper Arm"},
    {36, "Elbow"},
    {40, "Forearm"},
    {44, "Hand"},
    {61, "Thorax"},
    {71, "Abdomen"},
    {75, "Groin"},
    {81, "Hip"},
    {89, "Thigh"},
    {91, "Knee"},
    {97, "Calf"},
    {0,  "Foot"},
};

constexpr LocationRow low_rows[] = {
    {7,  "Forearm"},
    {13, "Hand"},
    {20, "Thorax"},
    {30, "Abdomen"},
    {36, "Groin"},
    {50, "Hip"},
    {71, "Thigh"},
    {79, "Knee"},
    {93, "Calf"},
    {0,  "Foot"},
};

// The last row, Tail, takes any roll of 95 or more.
constexpr LocationRow four_legged_rows[] = {
    {16, "Skull"},
    {26, "Neck"},
    {30, "Foreleg"},
    {50, "Thorax"},
    {85, "Abdomen"},
    {95, "Hindleg"},
    {0,  "Tail"},
};

}  // namespace

// Each span views a namespace-scope constexpr array, which lives for the whole program.
const std::span<const LocationRow> high_location_table = high_rows;
const std::span<const LocationRow> body_location_table = body_rows;
const std::span<const LocationRow> low_location_table = low_rows;
const std::span<const LocationRow> four_legged_location_table = four_legged_rows;

}  // namespace combat
