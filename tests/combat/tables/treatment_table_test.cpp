// The treatment table, checked row by row and column by column against the table of the rules.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "combat/tables/treatment_table.h"
#include "tests/support/expected_tables.h"

namespace {

using namespace combat;

// Rows are compared in order, index by index; the size ASSERT stops the test before either array
// is read past its end.
TEST(TreatmentTable, Rows) {
    ASSERT_EQ(treatment_table.size(), std::size(expected_treatments));
    for (std::size_t i = 0; i < treatment_table.size(); ++i) {
        const TreatmentRow& row = treatment_table[i];
        const ExpectedTreatment& want = expected_treatments[i];
        // The trace names the row by aspect and severity, so a failing field shows which row it
        // came from.
        SCOPED_TRACE(std::string(want.aspect) + " " + std::string(want.severity));
        EXPECT_EQ(row.aspect, want.aspect);
        EXPECT_EQ(row.severity, want.severity);
        EXPECT_EQ(row.finding_factor, want.factor);
        EXPECT_EQ(row.finding_whole, want.whole);
        EXPECT_EQ(row.finding, want.finding);
        EXPECT_EQ(row.treatment, want.treatment);
        EXPECT_EQ(row.healing_row, want.healing_row);
    }
}

// Each expected healing entry may name several rows that share one set of numbers, and each named
// row's 22-character healing string is checked column by column.
TEST(TreatmentTable, HealingRowColumns) {
    for (const ExpectedHealing& want : expected_healing) {
        // "B M, E M" names two rows with the same numbers.
        for (std::size_t at = 0; at < want.rows.size(); at += 5) {
            // Keys are 3 characters and separated by ", ", hence the step of 5: in "B M, E M", at
            // 0 gives "B M" and at 5 gives "E M".
            const std::string_view key = want.rows.substr(at, 3);
            SCOPED_TRACE(std::string(key));
            const TreatmentRow* row = nullptr;
            for (const TreatmentRow& r : treatment_table)
                if (r.aspect == key.substr(0, 1) && r.severity == key.substr(2, 1)) row = &r;
            ASSERT_NE(row, nullptr);
            const std::string_view h = row->healing_row;
            // Layout: column 1 '+', columns 2-3 the bonus, blanks at 4, 8, 12, 16 and 20, four
            // 3-column cells starting at 5, 9, 13 and 17, and the CS cell in columns 21-22.
            ASSERT_EQ(h.size(), 22u);
            // Columns counted from 1, as the rules count them.
            auto col = [&](int c) { return h[static_cast<std::size_t>(c - 1)]; };
            EXPECT_EQ(col(1), '+');
            // The two bonus characters may begin with a blank, as in " 5", which stoi reads as 5.
            EXPECT_EQ(std::stoi(std::string(h.substr(1, 2))), want.bonus);
            for (int blank : {4, 8, 12, 16, 20}) EXPECT_EQ(col(blank), ' ') << "column " << blank;
            const int starts[4] = {5, 9, 13, 17};  // untreated, CF, MF, MS
            for (int k = 0; k < 4; ++k) {
                const std::string_view cell = want.cells[k];
                EXPECT_EQ(col(starts[k]), 'H') << "column " << starts[k];
                EXPECT_EQ(col(starts[k] + 1), cell[0]) << "column " << starts[k] + 1;
                // A two-character expected cell such as "4*" needs a star in the cell's third
                // column; a one-character cell needs a blank there.
                EXPECT_EQ(col(starts[k] + 2), cell.size() == 2 ? '*' : ' ') << "column " << starts[k] + 2;
            }
            const std::string cs(h.substr(20, 2));
            // The CS cell has no star column: the expected "EE" must appear as it is, and any
            // other expected cell gets "H" before it, so "6" must read "H6".
            EXPECT_EQ(cs, want.cells[4] == "EE" ? std::string("EE") : "H" + std::string(want.cells[4]));
        }
    }
}

// Aspects B, E and P with severities M, S and G: the set of keys must equal exactly these nine.
TEST(TreatmentTable, OneRowPerAspectAndSeverity) {
    std::set<std::string> keys;
    for (const TreatmentRow& row : treatment_table) keys.insert(std::string(row.aspect) + std::string(row.severity));
    EXPECT_EQ(keys, (std::set<std::string>{"BM", "BS", "BG", "EM", "ES", "EG", "PM", "PS", "PG"}));
}

}  // namespace
