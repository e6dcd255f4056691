// The exchange tables, checked cell by cell against the tables of the rules as they are printed.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "combat/tables/exchange_tables.h"
#include "tests/support/expected_tables.h"

namespace {

using namespace combat;

// Compares one table with its expected sub-tables; returns the number of cells compared.
int check_exchange_table(const ExchangeSubTable* table, const ExpectedSubTable* expected, int count) {
    // Each expected sub-table text must split into 4 lines, one per row level. A line of 5 fields
    // holds the level name and then one quoted code per column. A line of 2 fields holds the level
    // name and one code that fills all 4 columns. When every line parses, each sub-table adds 16
    // cells, so the caller's count check catches any row that was skipped.
    int cells = 0;
    for (int t = 0; t < count; ++t) {
        SCOPED_TRACE("sub-table \"" + std::string(expected[t].defense) + "\"");
        EXPECT_EQ(table[t].defense, expected[t].defense);
        const auto lines = table_lines(expected[t].table);
        EXPECT_EQ(lines.size(), 4u);
        // The bound also stops at the real line count, so a short expected table fails the size
        // check above instead of indexing past its lines.
        for (std::size_t r = 0; r < 4 && r < lines.size(); ++r) {
            const auto row = fields(lines[r]);
            EXPECT_TRUE(row.size() == 5 || row.size() == 2) << lines[r];
            // A malformed row is skipped without counting its cells, so the caller's total comes
            // out short and fails as well.
            if (row.size() != 5 && row.size() != 2) continue;
            EXPECT_EQ(row[0], attacker_levels[r]);
            for (std::size_t c = 0; c < 4; ++c) {
                // For a 2-field line such as a level name followed by one quoted code, row[1] is
                // reused for c = 0..3.
                const std::string_view want = quoted(row.size() == 5 ? row[c + 1] : row[1]);
                EXPECT_EQ(table[t].cells[r][c], want)
                    << "attacker " << attacker_levels[r] << ", defender " << defender_levels[c];
                ++cells;
            }
        }
    }
    return cells;
}

// The column order is the reverse of the row order, so row index 0 and column index 3 carry the
// same label; the per-case indices below depend on this.
TEST(ExchangeTable, LevelOrder) {
    EXPECT_EQ((std::array<std::string_view, 4>{attacker_levels[0], attacker_levels[1],
                                                attacker_levels[2], attacker_levels[3]}),
              (std::array<std::string_view, 4>{"CS", "MS", "MF", "CF"}));
    EXPECT_EQ((std::array<std::string_view, 4>{defender_levels[0], defender_levels[1],
                                                defender_levels[2], defender_levels[3]}),
              (std::array<std::string_view, 4>{"CF", "MF", "MS", "CS"}));
}

TEST(ExchangeTable, MeleeCells) {
    // 4 sub-tables × 4 rows × 4 columns = 64.
    EXPECT_EQ(check_exchange_table(melee_exchange_table, expected_melee, 4), 64);
}

TEST(ExchangeTable, MissileCells) {
    // 3 sub-tables × 16 cells = 48.
    EXPECT_EQ(check_exchange_table(missile_exchange_table, expected_missile, 3), 48);
}

TEST(ExchangeTable, HoldsTheTwentyTwoCodes) {
    // Every code but "D*0", which only the house rule makes out of "DTA".
    const std::set<std::string_view> codes = {"A*1", "A*2", "A*3", "A*4", "M*1", "M*2", "M*3", "D*1",
                                              "D*2", "D*3", "B*1", "B*2", "Block", "DTA", " * ", "Wild",
                                              "AF",  "DF",  "BF",  "AS",  "DS",  "BS"};
    // A set silently merges duplicates, so this guards the literal list itself against a repeated
    // or mistyped entry.
    ASSERT_EQ(codes.size(), 22u);
    std::set<std::string_view> found;
    for (const auto* table : {melee_exchange_table, missile_exchange_table}) {
        // These counts must match the sub-table counts passed to check_exchange_table above.
        const int count = table == melee_exchange_table ? 4 : 3;
        for (int t = 0; t < count; ++t)
            for (const auto& row : table[t].cells)
                for (std::string_view cell : row) found.insert(cell);
    }
    // Set equality fails both on a missing code and on an extra one; " * " keeps its spaces, so a
    // trimmed cell would show up as an unexpected code.
    EXPECT_EQ(found, codes);
}

TEST(ExchangeTable, CasesTheRulesSingleOut) {
    // Indices: attacker CS 0, MS 1, MF 2, CF 3; defender CF 0, MF 1, MS 2, CS 3.
    struct Case {
        const ExchangeSubTable& sub;
        int attacker, defender;
        std::string_view code;
    };
    const Case cases[] = {
        {missile_exchange_table[0], 0, 3, "Block"}, {missile_exchange_table[0], 1, 2, "Block"},
        {missile_exchange_table[0], 1, 3, "Block"}, {missile_exchange_table[1], 0, 3, " * "},
        {missile_exchange_table[1], 1, 2, " * "},   {missile_exchange_table[1], 1, 3, " * "},
        {melee_exchange_table[1], 2, 1, "Block"},   {melee_exchange_table[1], 0, 3, "B*2"},
        {melee_exchange_table[1], 1, 2, "B*1"},     {melee_exchange_table[0], 3, 0, "BF"},
        {melee_exchange_table[1], 3, 0, "BF"},      {melee_exchange_table[2], 3, 0, "BS"},
        {melee_exchange_table[3], 3, 0, "DTA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sub.cells[c.attacker][c.defender], c.code)
            << c.sub.defense << " " << attacker_levels[c.attacker] << "/" << defender_levels[c.defender];
    // A missile never ends in a strike back, a fumble or a stumble.
    const std::set<std::string_view> missile_codes = {"M*1", "M*2", "M*3", "Block", " * ", "Wild"};
    // Every cell of all 3 missile sub-tables must be one of the six codes, checked cell by cell.
    for (const auto& sub : missile_exchange_table)
        for (const auto& row : sub.cells)
            for (std::string_view cell : row) EXPECT_EQ(missile_codes.count(cell), 1u) << cell;
}

}  // namespace
