/*
 * Holds the rule tables as constexpr data that the table tests, section tests and referee compare
 * against, along with the declarations of the readers in expected_tables.cpp. The exchange, prefix
 * and injury tables are raw strings in bar form, parsed at each lookup by table_lines, fields and
 * quoted. The location, treatment, healing, missile and opponent tables are plain struct arrays
 * read directly. Every raw string opens with a newline that table_lines drops, so a block's or the
 * prefix table's first line is its header, while an exchange sub-table starts straight with its CS
 * row.
 */
#pragma once
// The built-in tables as the rules print them, written once for the table tests, the section
// tests and the whole-run referee. The exchange and injury tables keep the rules' own form,
// lines of "| a | b |"; the helpers below read them.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string_view> table_lines(std::string_view text);  // the lines that are not empty
std::string_view stripped(std::string_view s);                      // without blanks at either end
// Cells may not contain a bar, because the split ignores quotes.
std::vector<std::string_view> fields(std::string_view line);       // between the bars, stripped
std::string_view quoted(std::string_view field);                   // between the first two quotes

// ---------------------------------------------------------------------------------------------
// Exchange tables

struct ExpectedSubTable {
    // The empty defense marks the fallback sub-table; expected_exchange_cell starts from
    // table.back(), so the fallback must stay last in each array.
    std::string_view defense;
    // Rows are keyed by the attacker level in their first cell, and four-cell rows list the
    // defender levels as CF, MF, MS, CS.
    std::string_view table;  // attacker rows; one cell when the defender's level does not count
};

// Block, Counterstrike and Dodge have their own melee sub-tables; any other defense name falls to
// the last entry, where only the attacker's level picks the code.
inline constexpr ExpectedSubTable expected_melee[] = {
    {"Block", R"(
| CS | "A*3" | "A*2" | "A*1" | "Block" |
| MS | "A*2" | "A*1" | "Block" | "DTA" |
| MF | "DF" | "Block" | "DTA" | "DTA" |
| CF | "BF" | "AF" | "DTA" | "DTA" |
)"},
    {"Counterstrike", R"(
| CS | "A*4" | "A*3" | "A*1" | "B*2" |
| MS | "A*3" | "A*2" | "B*1" | "D*1" |
| MF | "DF" | "Block" | "D*1" | "D*2" |
| CF | "BF" | "AF" | "D*2" | "D*3" |
)"},
    {"Dodge", R"(
| CS | "A*3" | "A*2" | "A*1" | " * " |
| MS | "A*2" | "A*1" | " * " | " * " |
| MF | "DS" | " * " | " * " | "DTA" |
| CF | "BS" | "AS" | "DTA" | "DTA" |
)"},
    {"", R"(
| CS | "A*4" |
| MS | "A*3" |
| MF | "A*1" |
| CF | "DTA" |
)"},
};

// There is no missile Counterstrike sub-table, so that defense against a missile is looked up in
// the fallback entry; " * " cells keep their blanks through quoted.
inline constexpr ExpectedSubTable expected_missile[] = {
    {"Block", R"(
| CS | "M*3" | "M*2" | "M*1" | "Block" |
| MS | "M*2" | "M*1" | "Block" | "Block" |
| MF | " * " | " * " | " * " | " * " |
| CF | "Wild" | "Wild" | "Wild" | "Wild" |
)"},
    {"Dodge", R"(
| CS | "M*3" | "M*2" | "M*1" | " * " |
| MS | "M*2" | "M*1" | " * " | " * " |
| MF | " * " | " * " | " * " | " * " |
| CF | "Wild" | "Wild" | "Wild" | "Wild" |
)"},
    {"", R"(
| CS | "M*3" |
| MS | "M*2" |
| MF | " * " |
| CF | "Wild" |
)"},
};

// The code of the exchange table for a missile or not, the defense and the two levels; a
// defense without a sub-table of its own takes the one where only the attacker's level counts.
std::string expected_exchange_cell(bool missile, std::string_view defense, std::string_view attacker_level,
                                   std::string_view defender_level);

// ---------------------------------------------------------------------------------------------
// Hit-location tables

struct ExpectedLocation {
    std::string_view location;
    int bound;  // 0: none
    // The bound is last_roll + 1 and the next row's first_roll, so a roll lies in a row when it is
    // below the bound; e.g. in expected_high a 15 is Skull and a 16 is Face, and the bound-0 last
    // row covers up to 100.
    int first_roll, last_roll;
};

// Ten rows that cover rolls 1 to 100 without gaps, ending at Abdomen.
inline constexpr ExpectedLocation expected_high[] = {
    {"Skull", 16, 1, 15},      {"Face", 30, 16, 29},    {"Neck", 46, 30, 45},
    {"Shoulder", 58, 46, 57},  {"Upper Arm", 70, 58, 69}, {"Elbow", 74, 70, 73},
    {"Forearm", 82, 74, 81},   {"Hand", 86, 82, 85},    {"Thorax", 96, 86, 95},
    {"Abdomen", 0, 96, 100},
};

// The full body table has sixteen rows from Skull down to Foot, again covering 1 to 100.
inline constexpr ExpectedLocation expected_body[] = {
    {"Skull", 6, 1, 5},        {"Face", 11, 6, 10},      {"Neck", 16, 11, 15},
    {"Shoulder", 28, 16, 27},  {"Upper Arm", 34, 28, 33}, {"Elbow", 36, 34, 35},
    {"Forearm", 40, 36, 39},   {"Hand", 44, 40, 43},     {"Thorax", 61, 44, 60},
    {"Abdomen", 71, 61, 70},   {"Groin", 75, 71, 74},    {"Hip", 81, 75, 80},
    {"Thigh", 89, 81, 88},     {"Knee", 91, 89, 90},     {"Calf", 97, 91, 96},
    {"Foot", 0, 97, 100},
};

// Begins at Forearm, so this table has no head, neck or upper-arm rows at all.
inline constexpr ExpectedLocation expected_low[] = {
    {"Forearm", 7, 1, 6},   {"Hand", 13, 7, 12},    {"Thorax", 20, 13, 19}, {"Abdomen", 30, 20, 29},
    {"Groin", 36, 30, 35},  {"Hip", 50, 36, 49},    {"Thigh", 71, 50, 70},  {"Knee", 79, 71, 78},
    {"Calf", 93, 79, 92},   {"Foot", 0, 93, 100},
};

// Foreleg and Hindleg have injury blocks of their own in expected_blocks, while Tail has none
// there.
inline constexpr ExpectedLocation expected_four_legged[] = {
    {"Skull", 16, 1, 15},    {"Neck", 26, 16, 25},    {"Foreleg", 30, 26, 29}, {"Thorax", 50, 30, 49},
    {"Abdomen", 85, 50, 84}, {"Hindleg", 95, 85, 94}, {"Tail", 0, 95, 100},
};

// ---------------------------------------------------------------------------------------------
// Injury table

// The prefix table of the rules.
inline constexpr std::string_view expected_prefixes = R"(
| severity word | "Blunt" | "Edge" | "Point" |
| minor | "minor Bruise to the" | "minor cut to the" | "minor stab to the" |
| serious | "serious fracture of the" | "serious cut to the" | "serious stab to the" |
| grievous | "grievous crush of the" | "grievous cut to the" | "grievous stab to the" |
| killing | "killing bash to the" | "killing cut to the" | "killing stab to the" |
)";
// Looks up a prefix by aspect column and severity row; the result ends in "to the" or "of the" and
// is followed by the location suffix, as the prefix table shows.
std::string expected_prefix(std::string_view aspect, std::string_view severity);

struct ExpectedBlock {
    // Only the last block, the foot, has an empty name.
    std::string_view location;  // empty: the foot block
    // In the table, each paired block has the roll flag F or S, and each unpaired one has a blank.
    bool paired;
    // A block's codes start with the flag, e.g. "FM1" in Shoulder, or with a blank, e.g. " M1" in
    // Skull; Thigh's Blunt "any other" cell " K5A" is the one code that breaks from its block's
    // flag.
    char roll_flag;  // the first character of the block's codes
    // Matches the number of damage columns: five when the header starts at "below 5", four when it
    // starts at "below 9", as in Upper Arm, Foreleg, Forearm, Calf and Hindleg.
    int rows_per_aspect;
    // Each suffix begins with a blank and ends with a period, so it is appended straight after the
    // prefix text.
    std::string_view suffix;
    // Header cells give the thresholds through threshold_of; each aspect line holds a severity
    // word and a quoted code per column.
    std::string_view table;  // the block table: header, then one line per aspect
};

// The blocks in chain order, as the rules give them.
inline constexpr ExpectedBlock expected_blocks[] = {
    {"Skull", false, ' ', 5, " skull.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
| Edge | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
| Point | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
)"},
    {"Face", false, ' ', 5, " face.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | killing " K5" |
| Edge | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | killing " K5" |
| Point | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | killing " K5" |
)"},
    {"Neck", false, ' ', 5, " neck.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
| Edge | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5A" |
| Point | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5A" |
)"},
    {"Shoulder", true, 'F', 5, " shoulder.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | killing "FK5" |
| Edge | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | killing "FK4" |
| Point | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | killing "FK5" |
)"},
    {"Upper Arm", true, 'F', 4, " upper arm.", R"(
| aspect | damage below 9 | below 13 | below 17 | any other |
| Blunt | minor "FM1" | serious "FS2" | grievous "FS3" | killing "FG4" |
| Edge | minor "FM1" | serious "FS3" | grievous "FG4" | grievous "FG4A" |
| Point | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4A" |
)"},
    {"Foreleg", true, 'F', 4, " foreleg.", R"(
| aspect | damage below 9 | below 13 | below 17 | any other |
| Blunt | minor "FM1" | serious "FS2" | grievous "FS3" | killing "FG4" |
| Edge | minor "FM1" | serious "FS3" | grievous "FG4" | grievous "FG4A" |
| Point | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4A" |
)"},
    {"Elbow", true, 'F', 5, " elbow.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | grievous "FG5A" |
| Edge | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | grievous "FG4A" |
| Point | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | grievous "FG5A" |
)"},
    {"Forearm", true, 'F', 4, " forarm.", R"(
| aspect | damage below 9 | below 13 | below 17 | any other |
| Blunt | minor "FM1" | serious "FS2" | grievous "FS3" | killing "FG4" |
| Edge | minor "FM1" | serious "FS3" | grievous "FG4" | grievous "FG4A" |
| Point | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4A" |
)"},
    {"Hand", true, 'F', 5, " hand.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | grievous "FG5A" |
| Edge | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | grievous "FG4A" |
| Point | minor "FM1" | serious "FS2" | serious "FS3" | grievous "FG4" | grievous "FG5A" |
)"},
    {"Thorax", false, ' ', 5, " thorax.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | killing " K5" |
| Edge | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | killing " K5" |
| Point | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | killing " K5" |
)"},
    {"Abdomen", false, ' ', 5, " abdomen.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
| Edge | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
| Point | minor " M1" | serious " S2" | serious " S3" | killing " K4" | killing " K5" |
)"},
    {"Groin", false, ' ', 5, " groin.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | grievous " G5A" |
| Edge | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | grievous " G5A" |
| Point | minor " M1" | serious " S2" | serious " S3" | grievous " G4" | grievous " G5A" |
)"},
    {"Hip", true, 'S', 5, " hip.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | killing "SK4" |
| Edge | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | killing "SK4" |
| Point | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | killing "SK4" |
)"},
    {"Thigh", true, 'S', 5, " thigh.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | killing " K5A" |
| Edge | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | killing "SK4A" |
| Point | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | killing "SK5A" |
)"},
    {"Knee", true, 'S', 5, " knee.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | grievous "SG5A" |
| Edge | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | grievous "SG4A" |
| Point | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | grievous "SG5A" |
)"},
    {"Calf", true, 'S', 4, " calf.", R"(
| aspect | damage below 9 | below 13 | below 17 | any other |
| Blunt | minor "SM1" | serious "SS2" | grievous "SS3" | killing "SG4A" |
| Edge | minor "SM1" | serious "SS3" | grievous "SG4" | grievous "SG4A" |
| Point | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4A" |
)"},
    {"Hindleg", true, 'S', 4, " hindleg.", R"(
| aspect | damage below 9 | below 13 | below 17 | any other |
| Blunt | minor "SM1" | serious "SS2" | grievous "SS3" | killing "SG4A" |
| Edge | minor "SM1" | serious "SS3" | grievous "SG4" | grievous "SG4A" |
| Point | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4A" |
)"},
    {"", true, 'S', 5, " foot.", R"(
| aspect | damage below 5 | below 9 | below 13 | below 17 | any other |
| Blunt | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | grievous "SG5A" |
| Edge | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | grievous "SG4A" |
| Point | minor "SM1" | serious "SS2" | serious "SS3" | grievous "SG4" | grievous "SG5A" |
)"},
};

// The one text that departs from the prefix rule.
inline constexpr std::string_view forearm_bash = "killing bash of the";

// The threshold of a damage column heading: "below 9" is 9, "any other" 0.
int threshold_of(std::string_view heading);

// One cell of an injury block: the severity word of its text, its code and its column's threshold.
struct ExpectedInjury {
    // The code keeps its leading blank or flag character exactly as quoted in the block.
    std::string_view severity, code;
    // 0 for the "any other" column, which has no upper bound.
    int threshold;
};
// Returns the cells of one aspect line in column order, so the thresholds run from low to high
// with 0 last; e.g. Skull Blunt gives 5, 9, 13, 17, 0.
std::vector<ExpectedInjury> expected_injuries(const ExpectedBlock& block, std::string_view aspect);

// ---------------------------------------------------------------------------------------------
// Treatment table

struct ExpectedTreatment {
    // Aspect is the first letter of Blunt, Edge or Point, and severity is M, S or G for minor,
    // serious or grievous.
    std::string_view aspect, severity;
    // The factor is 0 on every Blunt row and nonzero on every Edge and Point row.
    float factor;
    // Only the Point grievous row sets this, and it is also the only finding without a leading
    // blank.
    bool whole;
    // The healing row is the bonus with its sign and then five H cells; expected_healing gives the
    // same data as numbers.
    std::string_view finding, treatment, healing_row;
};

// Nine rows, one per aspect and severity, in B, E, P order and M, S, G within each.
inline constexpr ExpectedTreatment expected_treatments[] = {
    {"B", "M", 0, false, " Swelling.", "Compress", "+30 H5  H4  H5  H6  EE"},
    {"B", "S", 0, false, " Simple Fracture.", "Splint", "+20 H4* H3* H4* H5  H6"},
    {"B", "G", 0, false, " Compound Fracture, bleeding.", "Surgery & Splint", "+10 H3* H2* H3* H4  H5"},
    {"E", "M", 1, false, " inch long gash.", "Clean & Dress", "+30 H5  H4  H5  H6  EE"},
    {"E", "S", 2, false, " inch long gash.", "Surgery", "+20 H4  H3  H4  H5  H6"},
    {"E", "G", 3, false, " inch long, bleeding gash.", "Surgery", "+10 H3* H2* H3* H4* H5"},
    {"P", "M", 1, false, " inch deep.", "Clean & Dress", "+25 H5  H4  H5  H6  EE"},
    {"P", "S", 1, false, " inch deep.", "Clean & Dress", "+15 H4  H3  H4  H5  H6"},
    {"P", "G", 1.5f, true, "inch deep, bleeding", "Surgery", "+05 H3* H2* H3* H4* H5"},
};

// The same rows read as numbers: bonus; cells untreated, CF, MF, MS, CS ("4*": rate 4, permanent).
struct ExpectedHealing {
    // Names each treatment row this entry covers; "B M, E M" is one entry because both rows read
    // "+30 H5 H4 H5 H6 EE".
    std::string_view rows;  // the treatment rows it stands for
    // The number after the plus sign; e.g. "+05" in the Point grievous row is 5.
    int bonus;
    // Each H cell without its H, keeping the star; e.g. "H3*" becomes "3*", and "EE" stays as
    // written.
    std::string_view cells[5];
};

// Eight entries stand for the nine treatment rows, since B M and E M share one.
inline constexpr ExpectedHealing expected_healing[] = {
    {"B M, E M", 30, {"5", "4", "5", "6", "EE"}},
    {"B S", 20, {"4*", "3*", "4*", "5", "6"}},
    {"B G", 10, {"3*", "2*", "3*", "4", "5"}},
    {"E S", 20, {"4", "3", "4", "5", "6"}},
    {"E G", 10, {"3*", "2*", "3*", "4*", "5"}},
    {"P M", 25, {"5", "4", "5", "6", "EE"}},
    {"P S", 15, {"4", "3", "4", "5", "6"}},
    {"P G", 5, {"3*", "2*", "3*", "4*", "5"}},
};

// ---------------------------------------------------------------------------------------------
// Missile table: the text of each row and its four range bands (feet) and impacts; row 0 is the
// empty one of a weapon not in the table.

struct ExpectedMissileRow {
    // The line as printed; its four weapon/impact pairs are the numbers below it.
    const char* text;
    // The pairs follow the text in order; e.g. Longbow "25/8 50/7 100/6 200/5" gives r1 25, i1 8,
    // up to r4 200, i4 5.
    float r1, i1, r2, i2, r3, i3, r4, i4;
};
// Twelve entries: the empty row 0 plus eleven weapons, each printed with its name padded to one
// column width.
inline constexpr ExpectedMissileRow expected_missile_rows[12] = {
    {"", 0, 0, 0, 0, 0, 0, 0, 0},
    {"Shortbow    20/6  40/5  80/4 160/3", 20, 6, 40, 5, 80, 4, 160, 3},
    {"Longbow     25/8  50/7 100/6 200/5", 25, 8, 50, 7, 100, 6, 200, 5},
    {"Hartbow     30/9  60/8 120/7 240/6", 30, 9, 60, 8, 120, 7, 240, 6},
    {"Crossbow    20/8  40/7  80/6 160/5", 20, 8, 40, 7, 80, 6, 160, 5},
    {"Blowgun      5/0  10/0  20/0  40/0", 5, 0, 10, 0, 20, 0, 40, 0},
    {"Sling       15/4  30/3  60/2 120/2", 15, 4, 30, 3, 60, 2, 120, 2},
    {"Staff Sling 25/5  50/4 100/3 200/3", 25, 5, 50, 4, 100, 3, 200, 3},
    {"Taburi       4/4   8/3  16/2  32/2", 4, 4, 8, 3, 16, 2, 32, 2},
    {"Shorkana     3/5   6/4  12/3  24/3", 3, 5, 6, 4, 12, 3, 24, 3},
    {"Javelin      8/7  16/6  32/5  64/4", 8, 7, 16, 6, 32, 5, 64, 4},
    {"Spear        6/8  12/7  24/6  48/5", 6, 8, 12, 7, 24, 6, 48, 5},
};

// ---------------------------------------------------------------------------------------------
// Opponent table: the combatant number, group code and display name of every row but the end row.

struct ExpectedOpponent {
    // The combatant number, which expected_group_names sorts by, so the array order within a group
    // does not set the result.
    int row;
    // One of the group codes AN, GC, NC, GA or IV, which is compared for equality as a whole
    // string.
    const char* code;
    const char* name;
};
// Rows are grouped by code here, but the numbers between groups interleave; e.g. row 4 is in GA
// while rows 1 to 3 are in NC.
inline constexpr ExpectedOpponent expected_opponents[] = {
        {39, "AN", "Bear, black"}, {40, "AN", "Bear, brown"}, {41, "AN", "Bear, Snow"},
        {42, "AN", "Mastiff"}, {43, "AN", "Wolfhound"}, {44, "AN", "Wolf"}, {45, "AN", "Snowwolf"},
        {50, "AN", "Dejekra"}, {51, "AN", "Cheetah"}, {52, "AN", "Cougar"}, {53, "AN", "Dracofelas"},
        {54, "AN", "Lion"}, {55, "AN", "Tiger"},

        {9, "GC", "Lia-Kavair"}, {10, "GC", "Man at Arms"}, {12, "GC", "Feudal Squire"},
        {13, "GC", "Thug"}, {60, "GC", "Feudal, landed Knight"}, {61, "GC", "Feudal, Knight Bachelor"},
        {62, "GC", "Feudal, Yeoman Scout"}, {63, "GC", "Feudal, Yeoman Spearman"},
        {64, "GC", "Viking Huscarl, Sword"}, {65, "GC", "Viking Huscarl, Battleaxe"},
        {66, "GC", "Viking Clansman, Regular"}, {67, "GC", "Viking Clansman, Reserve"},
        {68, "GC", "Fighting Order, Scout"}, {69, "GC", "Fighting Order, Infantry, Elite"},
        {70, "GC", "Fighting Order, Infantry, Regular"}, {71, "GC", "Fighting Order, Knight Commander"},
        {72, "GC", "Gladiator, Elite"}, {73, "GC", "Gladiator, Elite, unarmored"},
        {74, "GC", "Gladiator, unarmored"}, {75, "GC", "Brigand, Leader"}, {76, "GC", "Brigand, common"},
        {77, "GC", "Brigand, poor"}, {78, "GC", "Lia-Kavair, Thug"}, {79, "GC", "Lia-Kavair, Thief"},
        {80, "GC", "Lia-Kavair, Beggar"}, {81, "GC", "Lia-Kavair, Assassin"}, {82, "GC", "Priest, Agrik"},
        {83, "GC", "Priest, Larani"}, {84, "GC", "Monk"}, {85, "GC", "Priest, Naveh"},
        {86, "GC", "Sindarin Knight"}, {87, "GC", "Sindarin Guardian"},
        {88, "GC", "Imperial Legionnaire, Scout"}, {89, "GC", "Imperial Legionnaire, Red Guard"},
        {90, "GC", "Imperial Legionnaire, Spearman"}, {91, "GC", "Imperial Legionnaire, Reserve"},
        {92, "GC", "Imperial Militia"}, {93, "GC", "Khuzdul, Elite High Guard"},
        {94, "GC", "Khuzdul, High Guard"}, {95, "GC", "Khuzdul, Low Guard Elite"},
        {96, "GC", "Khuzdul, Low Guard"}, {97, "GC", "Khuzdul, Low Guard Spear"},

        {1, "NC", "Ombrel Tavisk"}, {2, "NC", "Vessa Drunmoor Halvik"}, {3, "NC", "Isbet Quarn"},
        {5, "NC", "Drughu Chieftain"}, {6, "NC", "Feudal Knight (HF)"}, {7, "NC", "Khuzdul (MF)"},
        {8, "NC", "Laranian Knight (HF)"}, {11, "NC", "Torvin Adescu"}, {14, "NC", "Viking (MF)"},
        {15, "NC", "Brannoch"}, {56, "NC", "Corlen of Amdrey"}, {57, "NC", "Haldrit of Vasmere"},
        {58, "NC", "Pellam of Thune"}, {59, "NC", "Dremic of Olvane"},

        {4, "GA", "Barbarian Hunter"}, {16, "GA", "Barbarian, Adaenum"}, {17, "GA", "Barbarian, Anoa"},
        {18, "GA", "Barbarian, Bujoc"}, {19, "GA", "Barbarian, Chelni"}, {20, "GA", "Barbarian, Chymak"},
        {21, "GA", "Barbarian, Equani"}, {22, "GA", "Barbarian, Gozyda"}, {23, "GA", "Barbarian, Hodiri"},
        {24, "GA", "Barbarian, Kabloqui"}, {25, "GA", "Barbarian, Kamaki"}, {26, "GA", "Barbarian, Kath"},
        {27, "GA", "Barbarian, Kubora"}, {28, "GA", "Barbarian, Pagaelin"}, {29, "GA", "Barbarian, Solori"},
        {30, "GA", "Barbarian, Taelda"}, {31, "GA", "Barbarian, Tulwyn"},
        {32, "GA", "Barbarian, Tulwyn-Turenkemri"}, {33, "GA", "Barbarian, Urdu"},
        {34, "GA", "Barbarian, Ymodi"}, {35, "GA", "Gargu-Khanu"}, {36, "GA", "Gargu-Arak"},
        {37, "GA", "Gargu-Hyeka"}, {38, "GA", "Gargu-Kyani"},

        {46, "IV", "Ivashu, Aklash"}, {47, "IV", "Ivashu, Hru"}, {48, "IV", "Ivashu, Nolah"},
        {49, "IV", "Ivashu, Vlasta"},
};

// The display names of a group in table order.
std::vector<std::string> expected_group_names(std::string_view code);
