#include "combat/tables/injury_table.h"

#include <array>
#include <cstddef>

namespace combat {

namespace {

// One cell of a block table: the severity word of the text, the code, and a prefix only where
// the text departs from the prefix rule.
struct Cell {
    std::string_view severity;
    std::string_view code;
    std::string_view prefix = {};
};

// Builds a block's rows from its three lines (Blunt, Edge, Point), each of four or five cells.
template <std::size_t N>
constexpr std::array<InjuryRow, 3 * N> block_rows(const Cell (&blunt)[N], const Cell (&edge)[N],
                                                   const Cell (&point)[N]) {
    static_assert(N == 4 || N == 5, "a block has four or five damage columns");
    const float five_bounds[5] = {5, 9, 13, 17, 0};
    const float four_bounds[4] = {9, 13, 17, 0};
    const std::string_view aspects[3] = {"Blunt", "Edge", "Point"};
    const Cell* lines[3] = {blunt, edge, point};
    std::array<InjuryRow, 3 * N> rows{};
    for (std::size_t a = 0; a < 3; ++a) {
        for (std::size_t c = 0; c < N; ++c) {
            const Cell& cell = lines[a][c];
            const float bound = N == 5 ? five_bounds[c] : four_bounds[c];
            rows[a * N + c] = InjuryRow{aspects[a], bound, cell.severity, cell.code, cell.prefix};
        }
    }
    return rows;
}

// Head and trunk: blank roll flag.

// Skull
//                 below 5               below 9               below 13              below 17              any other
constexpr auto skull_rows = block_rows(
    /* Blunt */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }},
    /* Edge  */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }},
    /* Point */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }});

// Face
//                 below 5               below 9               below 13              below 17              any other
constexpr auto face_rows = block_rows(
    /* Blunt */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"killing",  " K5" }},
    /* Edge  */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"killing",  " K5" }},
    /* Point */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"killing",  " K5" }});

// Neck: amputation on the killing cut and stab, not on the bash.
//                 below 5               below 9               below 13              below 17              any other
constexpr auto neck_rows = block_rows(
    /* Blunt */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }},
    /* Edge  */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5A"}},
    /* Point */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5A"}});

// Thorax
//                 below 5               below 9               below 13              below 17              any other
constexpr auto thorax_rows = block_rows(
    /* Blunt */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"killing",  " K5" }},
    /* Edge  */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"killing",  " K5" }},
    /* Point */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"killing",  " K5" }});

// Abdomen
//                 below 5               below 9               below 13              below 17              any other
constexpr auto abdomen_rows = block_rows(
    /* Blunt */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }},
    /* Edge  */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }},
    /* Point */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"killing",  " K4" }, {"killing",  " K5" }});

// Groin: the last column stays grievous, with amputation.
//                 below 5               below 9               below 13              below 17              any other
constexpr auto groin_rows = block_rows(
    /* Blunt */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"grievous", " G5A"}},
    /* Edge  */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"grievous", " G5A"}},
    /* Point */ {{"minor",    " M1" }, {"serious",  " S2" }, {"serious",  " S3" }, {"grievous", " G4" }, {"grievous", " G5A"}});

// Arms: fumble roll flag "F".

// Shoulder
//                 below 5               below 9               below 13              below 17              any other
constexpr auto shoulder_rows = block_rows(
    /* Blunt */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"killing",  "FK5" }},
    /* Edge  */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"killing",  "FK4" }},
    /* Point */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"killing",  "FK5" }});

// Upper Arm: two Blunt cells pair a text with a code of another severity, as do Foreleg,
// Forearm, Calf and Hindleg.
//                 below 9               below 13              below 17              any other
constexpr auto upper_arm_rows = block_rows(
    /* Blunt */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"grievous", "FS3" }, {"killing",  "FG4" }},
    /* Edge  */ {{"minor",    "FM1" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG4A"}},
    /* Point */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4A"}});

// Foreleg
//                 below 9               below 13              below 17              any other
constexpr auto foreleg_rows = block_rows(
    /* Blunt */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"grievous", "FS3" }, {"killing",  "FG4" }},
    /* Edge  */ {{"minor",    "FM1" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG4A"}},
    /* Point */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4A"}});

// Elbow
//                 below 5               below 9               below 13              below 17              any other
constexpr auto elbow_rows = block_rows(
    /* Blunt */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG5A"}},
    /* Edge  */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG4A"}},
    /* Point */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG5A"}});

// Forearm (suffix " forarm." as it stands; the last Blunt text says "bash of the")
//                 below 9               below 13              below 17              any other
constexpr auto forearm_rows = block_rows(
    /* Blunt */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"grievous", "FS3" }, {"killing",  "FG4",  "killing bash of the"}},
    /* Edge  */ {{"minor",    "FM1" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG4A"}},
    /* Point */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4A"}});

// Hand
//                 below 5               below 9               below 13              below 17              any other
constexpr auto hand_rows = block_rows(
    /* Blunt */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG5A"}},
    /* Edge  */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG4A"}},
    /* Point */ {{"minor",    "FM1" }, {"serious",  "FS2" }, {"serious",  "FS3" }, {"grievous", "FG4" }, {"grievous", "FG5A"}});

// Legs: stumble roll flag "S", except the thigh's killing bash.

// Hip
//                 below 5               below 9               below 13              below 17              any other
constexpr auto hip_rows = block_rows(
    /* Blunt */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"killing",  "SK4" }},
    /* Edge  */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"killing",  "SK4" }},
    /* Point */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"killing",  "SK4" }});

// Thigh
//                 below 5               below 9               below 13              below 17              any other
constexpr auto thigh_rows = block_rows(
    /* Blunt */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"killing",  " K5A"}},
    /* Edge  */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"killing",  "SK4A"}},
    /* Point */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"killing",  "SK5A"}});

// Knee
//                 below 5               below 9               below 13              below 17              any other
constexpr auto knee_rows = block_rows(
    /* Blunt */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG5A"}},
    /* Edge  */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG4A"}},
    /* Point */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG5A"}});

// Calf
//                 below 9               below 13              below 17              any other
constexpr auto calf_rows = block_rows(
    /* Blunt */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"grievous", "SS3" }, {"killing",  "SG4A"}},
    /* Edge  */ {{"minor",    "SM1" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG4A"}},
    /* Point */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4A"}});

// Hindleg
//                 below 9               below 13              below 17              any other
constexpr auto hindleg_rows = block_rows(
    /* Blunt */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"grievous", "SS3" }, {"killing",  "SG4A"}},
    /* Edge  */ {{"minor",    "SM1" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG4A"}},
    /* Point */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4A"}});

// Foot: no location test; whatever no block above names ends here.
//                 below 5               below 9               below 13              below 17              any other
constexpr auto foot_rows = block_rows(
    /* Blunt */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG5A"}},
    /* Edge  */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG4A"}},
    /* Point */ {{"minor",    "SM1" }, {"serious",  "SS2" }, {"serious",  "SS3" }, {"grievous", "SG4" }, {"grievous", "SG5A"}});

constexpr InjuryBlock blocks[] = {
    {"Skull",     false, " skull.",     skull_rows},
    {"Face",      false, " face.",      face_rows},
    {"Neck",      false, " neck.",      neck_rows},
    {"Shoulder",  true,  " shoulder.",  shoulder_rows},
    {"Upper Arm", true,  " upper arm.", upper_arm_rows},
    {"Foreleg",   true,  " foreleg.",   foreleg_rows},
    {"Elbow",     true,  " elbow.",     elbow_rows},
    {"Forearm",   true,  " forarm.",    forearm_rows},
    {"Hand",      true,  " hand.",      hand_rows},
    {"Thorax",    false, " thorax.",    thorax_rows},
    {"Abdomen",   false, " abdomen.",   abdomen_rows},
    {"Groin",     false, " groin.",     groin_rows},
    {"Hip",       true,  " hip.",       hip_rows},
    {"Thigh",     true,  " thigh.",     thigh_rows},
    {"Knee",      true,  " knee.",      knee_rows},
    {"Calf",      true,  " calf.",      calf_rows},
    {"Hindleg",   true,  " hindleg.",   hindleg_rows},
    {"",          true,  " foot.",      foot_rows},
};

struct PrefixRow {
    std::string_view severity;
    std::string_view blunt, edge, point;
};

constexpr PrefixRow prefixes[] = {
    {"minor",    "minor Bruise to the",     "minor cut to the",    "minor stab to the"},
    {"serious",  "serious fracture of the", "serious cut to the",  "serious stab to the"},
    {"grievous", "grievous crush of the",   "grievous cut to the", "grievous stab to the"},
    {"killing",  "killing bash to the",     "killing cut to the",  "killing stab to the"},
};

}  // namespace

const std::span<const InjuryBlock> injury_table = blocks;

std::string_view injury_prefix(std::string_view aspect, std::string_view severity) {
    for (const PrefixRow& row : prefixes) {
        if (row.severity != severity) continue;
        if (aspect == "Blunt") return row.blunt;
        if (aspect == "Edge") return row.edge;
        if (aspect == "Point") return row.point;
        break;
    }
    return {};
}

std::string injury_text(const InjuryBlock& block, const InjuryRow& row, std::string_view side_word) {
    std::string text{row.prefix.empty() ? injury_prefix(row.aspect, row.severity) : row.prefix};
    if (block.paired) text += side_word;
    text += block.location_suffix;
    return text;
}

}  // namespace combat
