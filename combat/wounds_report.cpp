// The wounds report of the subject: shock and bleeding advice, and for each wound its
// finding, the recommended treatment and the healing chances.
#include "combat/sections.h"
#include "combat/tables/treatment_table.h"
#include "combat/text.h"
#include "console/number_text.h"

namespace combat {

namespace {

// Returns the first row of treatment_table whose aspect and severity both match after the two
// substitutions below, or nullptr when none does; a later row with the same pair is never reached.
const TreatmentRow* treatment_for(std::string aspect, std::string severity) {
    if (aspect == "M") aspect = "P";    // a missile wound is a Point wound
    if (severity == "K") severity = "G";  // a killing wound is advised as a grievous one
    for (const TreatmentRow& row : treatment_table)
        if (row.aspect == aspect && row.severity == severity) return &row;
    return nullptr;
}

// A zero finding_factor gives the row's fixed finding text; otherwise the factor times the level
// is written by con::number_text ahead of the finding text, e.g. factor 1.5 and level 3 give 4.5,
// or 4 when finding_whole is set.
std::string finding_of(const TreatmentRow& row, float level) {
    if (row.finding_factor == 0) return std::string(row.finding);
    float n = row.finding_factor * level;
    if (row.finding_whole) n = std::floor(n);
    return con::number_text(n) + std::string(row.finding);
}

// The rate of a healing cell is the value of its second character ("EE" gives 0).
float rate_at(std::string_view healing, std::size_t column) { return value_of(mid(healing, column + 1, 1)); }

// Compares the one character at column with "*"; a column past the end of the healing text gives
// an empty text and so false.
bool starred(std::string_view healing, std::size_t column) { return mid(healing, column, 1) == "*"; }

}  // namespace

// Prints the subject's name and a blank line, the shock and bleeding advice when these apply, then
// one block per wound record, 1 to wound_records(), each closed by a blank line.
void wounds_report(Fight& f) {
    auto& con = f.con;
    const Combatant& c = f.who[f.subject];
    con.print(" ");
    con.print(c.combatant_name);
    con.line_end();
    con.line_end();
    if (c.in_shock != 0) {
        // The template's one field gets endurance times 5, e.g. endurance 12 gives 60.
        con.print_using(" Shock recovery H5/##% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", {c.endurance * 5});
        con.line_end();
        con.line_end();
    }
    if (c.bleeding_wounds != 0) {
        con.print(" Tourniquet +50% MS/CS stops bleeding (repeat each minute)");
        con.line_end();
        con.line_end();
    }
    // A wound record holds the aspect code at character 1, the severity code at character 3, the
    // level at character 4 and the wound's text from character 6 on.
    for (int j = 1; j <= c.wound_records(); ++j) {
        const std::string& record = c.wound_log[j];
        const TreatmentRow* row = treatment_for(mid(record, 1, 1), mid(record, 3, 1));
        if (!row) continue;  // every recorded code has a row
        const std::string_view healing = row->healing_row;
        const float end = c.endurance;
        bool footnote = false;

        con.print_using("##. ", {static_cast<float>(j)});
        // substr(5) starts at the sixth character, so a record of five characters or fewer prints
        // no text.
        con.print(record.size() > 5 ? record.substr(5) : std::string());
        // A non-digit level character has the value 0.
        con.print(finding_of(*row, value_of(mid(record, 4, 1))));
        con.line_end();

        // Each chance prints the rate and the rate times endurance, e.g. rate 3 and endurance 12
        // give H3=36%; column 5 reads the rate from character 6 of the healing row.
        const float untreated = rate_at(healing, 5);
        con.print_using(" Improvement chance without treatment : H#=##%", {untreated, untreated * end});
        if (starred(healing, 7)) con.print(" but permanent damage...");
        con.line_end();

        con.print(" Recommended treatment: ");
        con.print(row->treatment);
        // The bonus is the numeric value of the healing row's first three characters.
        con.print_using(" for Bonus of +##%", {value_of(mid(healing, 1, 3))});
        con.line_end();

        con.print(" ");
        con.print(row->treatment);
        con.print(" treatment:");
        // For a cell starting at column, the rate comes from character column+1 and the star from
        // character column+2; a star sets footnote so the note is printed once, below the line.
        auto chance = [&](std::string_view tpl, std::size_t column, bool star) {
            const float rate = rate_at(healing, column);
            con.print_using(tpl, {rate, rate * end});
            if (star && starred(healing, column + 2)) {
                con.print("*");
                footnote = true;
            }
        };
        chance(" CF/H#=##%", 9, true);
        chance(" MF/H#=##%", 13, true);
        // A zero MS rate makes both MS and CS print as healing on their own and ends the line, so
        // the CS cell is never read.
        if (rate_at(healing, 17) == 0) {
            con.print(" MS+CS/Heals on its own...");
            con.line_end();
        } else {
            chance(" MS/H#=##%", 17, true);
            // CS is passed false for star, so it never prints a star or sets the footnote.
            if (rate_at(healing, 21) == 0)
                con.print(" CS/Heals on its own...");
            else
                chance(" CS/H#=##%", 21, false);
            con.line_end();
        }
        if (footnote) {
            con.print(" * = permanent damage...");
            con.line_end();
        }
        con.line_end();
    }
}

}  // namespace combat
