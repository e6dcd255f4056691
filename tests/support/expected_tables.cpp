/*
 * Turns the bar tables of expected_tables.h into single expected values for the tests. table_lines
 * splits a raw string into its non-empty lines, fields cuts one "| a | b |" line into stripped
 * cells, and quoted takes the text between a cell's first two quotes. The lookups chain these
 * three and scan linearly. A missing exchange cell or injury line is reported as a gtest failure,
 * a missing prefix only as a placeholder string, and the .at() calls throw std::out_of_range on a
 * table with too few lines or cells.
 */
#include "tests/support/expected_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

// Each raw table starts with a newline right after R"(, so its first line is empty and dropped
// here; lines[0] is then the header or first data row. A last line without a closing newline is
// still kept by the npos branch, e.g. "\n| a |" gives the single line "| a |".
std::vector<std::string_view> table_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Only the space character is trimmed, not tabs, so the tables must use spaces around their cells.
std::string_view stripped(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Blanks inside double quotes stay.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    // A line not framed by a bar at each end yields no cells, which expected_exchange_cell takes
    // as "not a row" and skips; e.g. | CS | "A*3" | becomes the two cells CS and "A*3" with its
    // quotes.
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return out;
    line = line.substr(1, line.size() - 2);
    // Splitting is on every bar with no regard for quotes, so no table cell may hold a bar of its
    // own.
    while (true) {
        const std::size_t bar = line.find('|');
        out.push_back(stripped(line.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        line.remove_prefix(bar + 1);
    }
    return out;
}

// The result is not stripped, so a cell " * " keeps its blanks and must be compared with them.
std::string_view quoted(std::string_view field) {
    const std::size_t open = field.find('"');
    // With no opening quote, close stays npos too, so a cell with zero quotes or only one both
    // give the placeholder.
    const std::size_t close = open == std::string_view::npos ? open : field.find('"', open + 1);
    if (close == std::string_view::npos) return "<no quoted text>";
    return field.substr(open + 1, close - open - 1);
}

std::string expected_exchange_cell(bool missile, std::string_view defense, std::string_view attacker_level,
                                   std::string_view defender_level) {
    const std::span<const ExpectedSubTable> table =
        missile ? std::span<const ExpectedSubTable>(expected_missile) : std::span<const ExpectedSubTable>(expected_melee);
    // The loop keeps the last sub-table whose defense matches; an empty defense also lands on the
    // fallback, which must be the last entry.
    const ExpectedSubTable* sub = &table.back();  // the one without a defense of its own
    for (const ExpectedSubTable& t : table)
        if (t.defense == defense) sub = &t;
    // Cells after the attacker level are in this order, so the position plus one is the cell
    // index; e.g. melee Block, attacker CS, defender CS picks cell 4, "Block".
    constexpr std::string_view defender_columns[] = {"CF", "MF", "MS", "CS"};
    const auto column = std::find(std::begin(defender_columns), std::end(defender_columns), defender_level);
    for (std::string_view l : table_lines(sub->table)) {
        const auto row = fields(l);
        if (row.empty() || row[0] != attacker_level) continue;
        // Two-cell rows belong to the fallback sub-table and ignore the defender level entirely.
        if (row.size() == 2) return std::string(quoted(row[1]));
        // An unknown defender level in a four-cell table skips the row, so the lookup ends in the
        // failure below.
        if (column != std::end(defender_columns))
            return std::string(quoted(row.at(static_cast<std::size_t>(column - defender_columns) + 1)));
    }
    ADD_FAILURE() << "no exchange cell for " << attacker_level << "/" << defender_level;
    return "";
}

// Columns are found by the quoted header text and rows by the bare severity word; e.g. ("Edge",
// "serious") gives "serious cut to the", and an unknown pair returns "<no prefix>" without failing
// the test.
std::string expected_prefix(std::string_view aspect, std::string_view severity) {
    const auto lines = table_lines(expected_prefixes);
    const auto head = fields(lines.at(0));
    for (std::size_t r = 1; r < lines.size(); ++r) {
        const auto row = fields(lines[r]);
        if (row.at(0) != severity) continue;
        for (std::size_t c = 1; c < head.size(); ++c)
            if (quoted(head[c]) == aspect) return std::string(quoted(row.at(c)));
    }
    return "<no prefix>";
}

// The number is read after the first "below " anywhere in the heading, so "damage below 5" gives 5
// and "below 13" gives 13; any other heading gives -1, and text after "below " that is not a
// number makes std::stoi throw.
int threshold_of(std::string_view heading) {
    if (heading == "any other") return 0;
    const std::size_t below = heading.find("below ");
    return below == std::string_view::npos ? -1 : std::stoi(std::string(heading.substr(below + 6)));
}

std::vector<ExpectedInjury> expected_injuries(const ExpectedBlock& block, std::string_view aspect) {
    const auto lines = table_lines(block.table);
    const auto head = fields(lines.at(0));
    std::vector<ExpectedInjury> cells;
    for (std::size_t a = 1; a < lines.size(); ++a) {
        const auto line = fields(lines[a]);
        if (line.at(0) != aspect) continue;
        for (std::size_t c = 1; c < line.size() && c < head.size(); ++c)
            cells.push_back({stripped(line[c].substr(0, line[c].find('"'))), quoted(line[c]), threshold_of(head[c])});
    }
    // Every line matching the aspect adds its cells, and an aspect with no line fails the test but
    // still returns the empty vector.
    EXPECT_FALSE(cells.empty()) << "no " << aspect << " line in the block of " << block.location;
    return cells;
}

std::vector<std::string> expected_group_names(std::string_view code) {
    std::vector<ExpectedOpponent> group;
    for (const ExpectedOpponent& o : expected_opponents)
        if (o.code == code) group.push_back(o);
    // The result follows the combatant row numbers, not the order of expected_opponents; e.g. "IV"
    // gives the Ivashu names for rows 46 to 49.
    std::sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    std::vector<std::string> names;
    for (const ExpectedOpponent& o : group) names.push_back(o.name);
    return names;
}
