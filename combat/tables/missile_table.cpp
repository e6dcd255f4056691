/*
 * Holds the missile weapon rows as one constant string of quoted, comma-separated entries, and
 * appends them after the enemy items to form the built-in data.
 */
#include "combat/tables/builtin_data.h"

namespace combat {

// Columns: name (11), blank, then four bands "limit/impact" in fixed columns.
std::string_view missile_table_items() {
    // Every entry but the last ends with a comma, so the text joins as one list.
    static constexpr std::string_view items =
        R"("Shortbow    20/6  40/5  80/4 160/3",)"
        R"("Longbow     25/8  50/7 100/6 200/5",)"
        R"("Hartbow     30/9  60/8 120/7 240/6",)"
        R"("Crossbow    20/8  40/7  80/6 160/5",)"
        R"("Blowgun      5/0  10/0  20/0  40/0",)"
        R"("Sling       15/4  30/3  60/2 120/2",)"
        R"("Staff Sling 25/5  50/4 100/3 200/3",)"
        R"("Taburi       4/4   8/3  16/2  32/2",)"
        R"("Shorkana     3/5   6/4  12/3  24/3",)"
        R"("Javelin      8/7  16/6  32/5  64/4",)"
        R"("Spear        6/8  12/7  24/6  48/5")";
    return items;
}

std::string builtin_data() {
    std::string data(enemy_table_items());
    // The missile text has no leading comma, so this separates the two lists.
    data += ',';
    data += missile_table_items();
    return data;
}

}  // namespace combat
