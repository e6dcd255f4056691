#include "combat/tables/treatment_table.h"

namespace combat {

namespace {

// A factor above 0: the finding starts with the wound level times the factor, as free text.
//   aspect, severity, factor, whole part, finding, treatment, healing row
constexpr TreatmentRow rows[] = {
    {"B", "M", 0.0f, false, " Swelling.",                    "Compress",         "+30 H5  H4  H5  H6  EE"},
    {"B", "S", 0.0f, false, " Simple Fracture.",             "Splint",           "+20 H4* H3* H4* H5  H6"},
    {"B", "G", 0.0f, false, " Compound Fracture, bleeding.", "Surgery & Splint", "+10 H3* H2* H3* H4  H5"},
    {"E", "M", 1.0f, false, " inch long gash.",              "Clean & Dress",    "+30 H5  H4  H5  H6  EE"},
    {"E", "S", 2.0f, false, " inch long gash.",              "Surgery",          "+20 H4  H3  H4  H5  H6"},
    {"E", "G", 3.0f, false, " inch long, bleeding gash.",    "Surgery",          "+10 H3* H2* H3* H4* H5"},
    {"P", "M", 1.0f, false, " inch deep.",                   "Clean & Dress",    "+25 H5  H4  H5  H6  EE"},
    {"P", "S", 1.0f, false, " inch deep.",                   "Clean & Dress",    "+15 H4  H3  H4  H5  H6"},
    // Whole part of 1.5 x level, run straight into the text: no blank, no full stop.
    {"P", "G", 1.5f, true,  "inch deep, bleeding",           "Surgery",          "+05 H3* H2* H3* H4* H5"},
};

}  // namespace

const std::span<const TreatmentRow> treatment_table = rows;

}  // namespace combat
