// The missile table: cut into columns at start, and the row of the character's missile weapon.
#include "combat/sections.h"
#include "combat/tables/builtin_data.h"
#include "combat/text.h"

namespace combat {

// Rewinds the built-in data to its last missile_rows_in_data items and reads missile_row_count
// strings into slots 1 onward; startup restores the reader afterwards, so the opponent table is
// read from its start.
void build_missile_table(Fight& f) {
    auto& data = f.con.data();
    data.restore_to(data.size() - missile_rows_in_data);
    for (int i = 1; i <= missile_row_count; ++i) f.missile_table_text[i] = data.read_text(f.con);
    for (int i = 1; i <= missile_row_count; ++i) {
        const std::string& t = f.missile_table_text[i];
        // Each row is cut at fixed character positions: an 11-character name, then four pairs of a
        // range band and its impact. A row shorter than these positions gives shorter or empty
        // fields.
        f.missile_table_name[i] = mid(t, 1, 11);
        f.missile_table_range1[i] = value_of(mid(t, 13, 2));
        f.missile_table_impact1[i] = value_of(mid(t, 16, 1));
        f.missile_table_range2[i] = value_of(mid(t, 19, 2));
        f.missile_table_impact2[i] = value_of(mid(t, 22, 1));
        f.missile_table_range3[i] = value_of(mid(t, 24, 3));
        f.missile_table_impact3[i] = value_of(mid(t, 28, 1));
        f.missile_table_range4[i] = value_of(mid(t, 30, 3));
        f.missile_table_impact4[i] = value_of(mid(t, 34, 1));
    }
}

// Only the first five characters count; a later match would replace an earlier one.
void match_missile_row(Fight& f) {
    // The match is not reset first, so a name matching no row keeps whatever missile_row already
    // held.
    const std::string name = left(f.who[0].missile_weapon_name, 5);
    for (int i = 1; i <= missile_row_count; ++i)
        if (name == left(f.missile_table_name[i], 5)) f.missile_row = i;
    // The chosen row's eight values become the current range bands and impacts.
    const int r = f.missile_row;
    f.range_band_1 = f.missile_table_range1[r];
    f.range_impact_1 = f.missile_table_impact1[r];
    f.range_band_2 = f.missile_table_range2[r];
    f.range_impact_2 = f.missile_table_impact2[r];
    f.range_band_3 = f.missile_table_range3[r];
    f.range_impact_3 = f.missile_table_impact3[r];
    f.range_band_4 = f.missile_table_range4[r];
    f.range_impact_4 = f.missile_table_impact4[r];
}

}  // namespace combat
