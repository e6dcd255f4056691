// The injury table, checked block by block and cell by cell against the tables of the rules as
// they are printed.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "combat/tables/injury_table.h"
#include "tests/support/expected_tables.h"

namespace {

using namespace combat;

TEST(InjuryTable, Totals) {
    // Each block holds three aspect lines, so its row count is 3 × rows_per_aspect.
    ASSERT_EQ(injury_table.size(), 18u);
    std::size_t rows = 0;
    for (std::size_t b = 0; b < injury_table.size(); ++b) {
        EXPECT_EQ(injury_table[b].rows.size(), 3u * expected_blocks[b].rows_per_aspect)
            << "block " << b;
        rows += injury_table[b].rows.size();
    }
    // Five blocks with 4 columns give 5 × 12 = 60 rows, and thirteen with 5 columns give 13 × 15 =
    // 195, for a total of 255; FourRowBlocksStartBelowNine pins which blocks have four.
    EXPECT_EQ(rows, 255u);
}

TEST(InjuryTable, BlocksInChainOrder) {
    // Both lists are walked in step by index, so block order must match the expected order
    // exactly.
    ASSERT_EQ(injury_table.size(), std::size(expected_blocks));
    for (std::size_t b = 0; b < injury_table.size(); ++b) {
        const InjuryBlock& block = injury_table[b];
        const ExpectedBlock& want = expected_blocks[b];
        EXPECT_EQ(block.location, want.location) << "block " << b;
        EXPECT_EQ(block.paired, want.paired) << want.location;
        EXPECT_EQ(block.location_suffix, want.suffix) << want.location;
    }
    EXPECT_EQ(injury_table[7].location_suffix, " forarm.");
}

TEST(InjuryTable, EveryCellAsTheBlockTablesGiveIt) {
    ASSERT_EQ(injury_table.size(), std::size(expected_blocks));
    int cells = 0;
    for (std::size_t b = 0; b < injury_table.size(); ++b) {
        const InjuryBlock& block = injury_table[b];
        const ExpectedBlock& want = expected_blocks[b];
        // The foot block is the one with an empty location, so the trace names it explicitly.
        SCOPED_TRACE(want.location.empty() ? std::string("foot block") : std::string(want.location));
        const auto lines = table_lines(want.table);
        ASSERT_EQ(lines.size(), 4u);
        // The header line holds a label field followed by one field per damage column;
        // threshold_of turns each column header into the row threshold.
        const auto head = fields(lines[0]);
        const std::size_t columns = head.size() - 1;
        ASSERT_EQ(columns, static_cast<std::size_t>(want.rows_per_aspect));
        // Rows are stored aspect-major: the cell for aspect a and column c sits at a × columns +
        // c. For example, Edge (a = 1), column 2 of a 5-column block is rows[7].
        ASSERT_EQ(block.rows.size(), 3 * columns);
        for (std::size_t a = 0; a < 3; ++a) {
            const auto line = fields(lines[a + 1]);
            ASSERT_EQ(line.size(), columns + 1) << lines[a + 1];
            for (std::size_t c = 0; c < columns; ++c) {
                const InjuryRow& row = block.rows[a * columns + c];
                const std::string_view cell = line[c + 1];
                // The severity word is the trimmed text before the first quote, and the code is
                // the quoted part; a cell with no quote uses all of its text as severity.
                const std::string_view severity = stripped(cell.substr(0, cell.find('"')));
                const std::string_view code = quoted(cell);
                SCOPED_TRACE(std::string(line[0]) + ", " + std::string(head[c + 1]));
                EXPECT_EQ(row.aspect, line[0]);
                EXPECT_EQ(row.threshold, static_cast<float>(threshold_of(head[c + 1])));
                EXPECT_EQ(row.severity, severity);
                EXPECT_EQ(row.code, code);
                // Only the last Blunt column of the Forearm block departs from expected_prefix;
                // that row stores forearm_bash as its prefix, and every other row must store an
                // empty prefix.
                const bool departs = want.location == "Forearm" && line[0] == "Blunt" && c + 1 == columns;
                const std::string prefix = departs ? std::string(forearm_bash) : expected_prefix(line[0], severity);
                EXPECT_EQ(row.prefix, departs ? forearm_bash : std::string_view{});
                const std::string side = want.paired ? " left" : "";
                // " left" is passed even for unpaired blocks while the expected text leaves the
                // side out, so injury_text must drop the side whenever the block is not paired.
                EXPECT_EQ(injury_text(block, row, " left"), prefix + side + std::string(want.suffix));
                if (want.paired) {
                    EXPECT_EQ(injury_text(block, row, " right"), prefix + " right" + std::string(want.suffix));
                }
                ++cells;
            }
        }
    }
    EXPECT_EQ(cells, 255);
}

TEST(InjuryTable, TextsAndCodesTheRulesSpellOut) {
    struct Case {
        std::string_view location;  // empty: the foot block
        std::string_view aspect;
        int column;  // 0 is the first damage column of the line
        std::string_view side;
        std::string_view text;
        std::string_view code;
    };
    const Case cases[] = {
        {"Skull", "Blunt", 0, " left", "minor Bruise to the skull.", " M1"},
        {"Skull", "Blunt", 1, " left", "serious fracture of the skull.", " S2"},
        {"Skull", "Blunt", 2, " left", "serious fracture of the skull.", " S3"},
        {"Skull", "Blunt", 3, " left", "killing bash to the skull.", " K4"},
        {"Skull", "Blunt", 4, " left", "killing bash to the skull.", " K5"},
        {"Thorax", "Edge", 0, " left", "minor cut to the thorax.", " M1"},
        {"Face", "Point", 3, " left", "grievous stab to the face.", " G4"},
        {"Face", "Point", 4, " left", "killing stab to the face.", " K5"},
        {"Neck", "Blunt", 4, " left", "killing bash to the neck.", " K5"},
        {"Neck", "Edge", 4, " left", "killing cut to the neck.", " K5A"},
        {"Neck", "Point", 4, " left", "killing stab to the neck.", " K5A"},
        {"Groin", "Blunt", 4, " left", "grievous crush of the groin.", " G5A"},
        {"Abdomen", "Point", 2, " left", "serious stab to the abdomen.", " S3"},
        {"Shoulder", "Blunt", 0, " left", "minor Bruise to the left shoulder.", "FM1"},
        {"Shoulder", "Blunt", 1, " right", "serious fracture of the right shoulder.", "FS2"},
        {"Shoulder", "Edge", 2, " left", "serious cut to the left shoulder.", "FS3"},
        {"Shoulder", "Edge", 3, " left", "grievous cut to the left shoulder.", "FG4"},
        {"Shoulder", "Edge", 4, " left", "killing cut to the left shoulder.", "FK4"},
        {"Upper Arm", "Blunt", 0, " right", "minor Bruise to the right upper arm.", "FM1"},
        {"Upper Arm", "Blunt", 2, " left", "grievous crush of the left upper arm.", "FS3"},
        {"Upper Arm", "Blunt", 3, " left", "killing bash to the left upper arm.", "FG4"},
        {"Foreleg", "Blunt", 2, " left", "grievous crush of the left foreleg.", "FS3"},
        {"Foreleg", "Blunt", 3, " right", "killing bash to the right foreleg.", "FG4"},
        {"Foreleg", "Edge", 3, " left", "grievous cut to the left foreleg.", "FG4A"},
        {"Elbow", "Point", 4, " left", "grievous stab to the left elbow.", "FG5A"},
        {"Elbow", "Edge", 4, " left", "grievous cut to the left elbow.", "FG4A"},
        {"Forearm", "Blunt", 0, " left", "minor Bruise to the left forarm.", "FM1"},
        {"Forearm", "Blunt", 2, " left", "grievous crush of the left forarm.", "FS3"},
        {"Forearm", "Blunt", 3, " left", "killing bash of the left forarm.", "FG4"},
        {"Forearm", "Blunt", 3, " right", "killing bash of the right forarm.", "FG4"},
        {"Forearm", "Edge", 3, " left", "grievous cut to the left forarm.", "FG4A"},
        {"Hand", "Point", 1, " left", "serious stab to the left hand.", "FS2"},
        {"Hip", "Blunt", 0, " left", "minor Bruise to the left hip.", "SM1"},
        {"Hip", "Blunt", 3, " left", "grievous crush of the left hip.", "SG4"},
        {"Hip", "Blunt", 4, " left", "killing bash to the left hip.", "SK4"},
        {"Thigh", "Blunt", 4, " left", "killing bash to the left thigh.", " K5A"},
        {"Thigh", "Edge", 4, " right", "killing cut to the right thigh.", "SK4A"},
        {"Thigh", "Point", 4, " left", "killing stab to the left thigh.", "SK5A"},
        {"Knee", "Edge", 4, " left", "grievous cut to the left knee.", "SG4A"},
        {"Calf", "Point", 0, " left", "minor stab to the left calf.", "SM1"},
        {"Calf", "Edge", 1, " left", "serious cut to the left calf.", "SS3"},
        {"Calf", "Blunt", 2, " left", "grievous crush of the left calf.", "SS3"},
        {"Calf", "Blunt", 3, " left", "killing bash to the left calf.", "SG4A"},
        {"Hindleg", "Edge", 0, " right", "minor cut to the right hindleg.", "SM1"},
        {"Hindleg", "Blunt", 2, " left", "grievous crush of the left hindleg.", "SS3"},
        {"Hindleg", "Blunt", 3, " left", "killing bash to the left hindleg.", "SG4A"},
        {"", "Point", 4, " left", "grievous stab to the left foot.", "SG5A"},
        {"", "Point", 4, " right", "grievous stab to the right foot.", "SG5A"},
        {"", "Blunt", 0, " right", "minor Bruise to the right foot.", "SM1"},
    };
    // The block is found by location, and a later match overwrites an earlier one; an empty
    // location selects the foot block.
    for (const Case& c : cases) {
        const InjuryBlock* block = nullptr;
        for (const InjuryBlock& b : injury_table)
            if (b.location == c.location) block = &b;
        ASSERT_NE(block, nullptr) << c.location;
        const std::size_t columns = block->rows.size() / 3;
        const std::size_t line = c.aspect == "Blunt" ? 0 : c.aspect == "Edge" ? 1 : 2;
        // This stops before an out-of-range index. For example, a four-column block has no column
        // 4.
        ASSERT_LT(static_cast<std::size_t>(c.column), columns);
        const InjuryRow& row = block->rows[line * columns + c.column];
        EXPECT_EQ(row.aspect, c.aspect);
        EXPECT_EQ(injury_text(*block, row, c.side), c.text);
        EXPECT_EQ(row.code, c.code) << c.text;
    }
}

TEST(InjuryTable, FourRowBlocksStartBelowNine) {
    const std::set<std::string_view> four_row = {"Upper Arm", "Foreleg", "Forearm", "Calf", "Hindleg"};
    for (const InjuryBlock& block : injury_table) {
        const bool four = four_row.count(block.location) != 0;
        // Four-column blocks drop the lowest threshold of 5, so their first column starts at 9;
        // the last column's threshold is 0 in both layouts.
        const std::vector<float> bounds = four ? std::vector<float>{9, 13, 17, 0}
                                               : std::vector<float>{5, 9, 13, 17, 0};
        ASSERT_EQ(block.rows.size(), 3 * bounds.size()) << block.location;
        for (std::size_t i = 0; i < block.rows.size(); ++i) {
            // i % size is the column and i / size is the aspect. For example, i = 6 in a
            // four-column block is column 2 (threshold 13) on the Edge line.
            EXPECT_EQ(block.rows[i].threshold, bounds[i % bounds.size()]) << block.location << " row " << i;
            EXPECT_EQ(block.rows[i].aspect, (std::array<std::string_view, 3>{"Blunt", "Edge", "Point"}
                                                 [i / bounds.size()]))
                << block.location << " row " << i;
        }
        // Every damage below 9 on a four-row block is minor.
        if (four) {
            // substr(1) skips the leading flag character, so " M1" and "FM1" both pass; a
            // 4-character code such as "FM1A" would fail here.
            for (std::size_t a = 0; a < 3; ++a) EXPECT_EQ(block.rows[a * 4].code.substr(1), "M1") << block.location;
        }
    }
}

// A code is 3 or 4 characters: the block's roll_flag, a severity letter from M, S, G or K, a digit
// from 1 to 5, and an optional trailing 'A'.
TEST(InjuryTable, CodeInvariants) {
    const std::set<std::string_view> severities = {"minor", "serious", "grievous", "killing"};
    // Text severity and code severity differ only in these cells (block, aspect, column).
    const std::set<std::string> differing = {
        "Upper Arm Blunt 2", "Upper Arm Blunt 3", "Foreleg Blunt 2", "Foreleg Blunt 3",
        "Forearm Blunt 2",   "Forearm Blunt 3",   "Calf Blunt 2",    "Calf Blunt 3",
        "Hindleg Blunt 2",   "Hindleg Blunt 3",
    };
    std::set<std::string> found;
    int prefixed = 0;
    for (std::size_t b = 0; b < injury_table.size(); ++b) {
        const InjuryBlock& block = injury_table[b];
        const ExpectedBlock& want = expected_blocks[b];
        const std::size_t columns = block.rows.size() / 3;
        for (std::size_t i = 0; i < block.rows.size(); ++i) {
            const InjuryRow& row = block.rows[i];
            const std::string where = std::string(block.location) + " " + std::string(row.aspect) + " " +
                                      std::to_string(i % columns);
            ASSERT_TRUE(row.code.size() == 3 || row.code.size() == 4) << where;
            const bool thigh_bash = block.location == "Thigh" && row.aspect == "Blunt" && i % columns == 4;
            // Thigh, Blunt, column 4 is the only cell whose first character is a space instead of
            // the Thigh block's flag (code " K5A").
            EXPECT_EQ(row.code[0], thigh_bash ? ' ' : want.roll_flag) << where;
            EXPECT_NE(std::string_view("MSGK").find(row.code[1]), std::string_view::npos) << where;
            EXPECT_TRUE(row.code[2] >= '1' && row.code[2] <= '5') << where;
            if (row.code.size() == 4) {
                EXPECT_EQ(row.code[3], 'A') << where;
            }
            EXPECT_EQ(severities.count(row.severity), 1u) << where;
            if (!row.prefix.empty()) ++prefixed;
            // Anything other than the first three words maps to 'K'; the severities check above
            // has already rejected unknown words.
            const char letter = row.severity == "minor"     ? 'M'
                                : row.severity == "serious" ? 'S'
                                : row.severity == "grievous" ? 'G'
                                                             : 'K';
            if (letter != row.code[1]) found.insert(where);
        }
    }
    // Exactly these ten cells may differ. For example, "Upper Arm Blunt 2" has the text severity
    // grievous but the code "FS3".
    EXPECT_EQ(found, differing);
    // The single prefixed row is the Forearm Blunt last column checked in
    // EveryCellAsTheBlockTablesGiveIt.
    EXPECT_EQ(prefixed, 1);
}

TEST(InjuryTable, Prefixes) {
    // All 12 aspect and severity pairs are compared with the helper's expected_prefix.
    for (std::string_view aspect : {"Blunt", "Edge", "Point"})
        for (std::string_view severity : {"minor", "serious", "grievous", "killing"})
            EXPECT_EQ(injury_prefix(aspect, severity), expected_prefix(aspect, severity))
                << aspect << " " << severity;
    // Two literal values are pinned so that injury_prefix and expected_prefix cannot drift
    // together unnoticed.
    EXPECT_EQ(injury_prefix("Blunt", "minor"), "minor Bruise to the");
    EXPECT_EQ(injury_prefix("Blunt", "killing"), "killing bash to the");
}

TEST(InjuryTable, SingleLocationsHaveNoSide) {
    for (const InjuryBlock& block : injury_table) {
        if (block.paired) continue;
        for (const InjuryRow& row : block.rows)
            EXPECT_EQ(injury_text(block, row, " right").find("right"), std::string::npos) << block.location;
    }
}

}  // namespace
