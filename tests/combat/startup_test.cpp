// The start of the run: palette, colors, font and seed, the missile table read from the built-in
// data, and the house rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/expected_tables.h"
#include "tests/support/fight_fixture.h"
#include "tests/support/screen_text.h"

namespace {

using Startup = FightTest;
using HouseRules = FightTest;

TEST_F(Startup, PaletteColorsFontSeedAndClearedScreen) {
    con.locate(10, 5);
    con.print("left from before");
    // The host clock is set to 0 so that the seed startup draws from it can be checked exactly.
    host.time_ = 0;
    ASSERT_TRUE(run([&] { combat::startup(f); }));
    EXPECT_TRUE(host.errors.empty());
    // Palette entry 1 is set to white, and text is drawn in color 0 on color 1.
    const con::Rgb white = con.screen().palette(1);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(white.b, 255);
    EXPECT_EQ(con.screen().fg(), 0);
    EXPECT_EQ(con.screen().bg(), 1);
    EXPECT_EQ(f.font_file, "DroidSansMono.ttf");
    EXPECT_EQ(f.font_style, "MONOSPACE, BOLD, ITALIC");
    EXPECT_EQ(f.font_handle, 1);
    EXPECT_EQ(host.font_, 1);
    EXPECT_EQ(con.random().seed(), 0u);  // seeded from midnight: bits 8 to 23 from 0, low bits 0
    EXPECT_EQ(f.armor_owner, 0);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(row(r), blanks(80)) << "row " << r;
    // The cell that held the old text now has the new colors, so the clear paints the whole screen
    // with fg 0 on bg 1.
    EXPECT_EQ(con.screen().cell(10, 5).fg, 0);
    EXPECT_EQ(con.screen().cell(10, 5).bg, 1);
    EXPECT_EQ(cursor_row(), 1);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(con.data().position(), 0u);  // the opponent table reads from the first item
}

TEST_F(Startup, LoadsTheFontAt22PixelsWithItsStyleWords) {
    // A host that records the arguments of load_font and returns handle 3. It shows that startup
    // asks for 22 pixels with the style words, and that the returned handle becomes both the
    // fight's font_handle and the host's font.
    struct Recording : con::HeadlessHost {
        std::string file, style;
        int size = 0;
        int load_font(const std::string& fl, int px, const std::string& st) override {
            file = fl;
            size = px;
            style = st;
            return 3;
        }
    } rec;
    con::Console console{rec};
    auto fight = std::make_unique<combat::Fight>(console);
    combat::startup(*fight);
    EXPECT_EQ(rec.file, "DroidSansMono.ttf");
    EXPECT_EQ(rec.size, 22);
    EXPECT_EQ(rec.style, "MONOSPACE, BOLD, ITALIC");
    EXPECT_EQ(fight->font_handle, 3);
    EXPECT_EQ(rec.font_, 3);
}

TEST_F(Startup, MissingFontGivesError258AndTheStartGoesOn) {
    // Making the font load fail raises error 258. Answering "Y" lets the rest of startup run: the
    // handle is -1, the missile table is still read, the data position is back at 0 and the screen
    // is cleared.
    host.fail_font = true;
    keys({"Y"});
    ASSERT_TRUE(run([&] { combat::startup(f); }));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].code, 258);
    EXPECT_EQ(f.font_handle, -1);
    EXPECT_EQ(host.font_, 0);  // the built-in font stays
    EXPECT_EQ(f.missile_table_text[1], expected_missile_rows[1].text);
    EXPECT_EQ(con.data().position(), 0u);
    EXPECT_EQ(row(1), blanks(80));

    FightFixture no;
    no.host.fail_font = true;
    no.keys({"N"});
    // Answering "N" to the error ends the run, so run reports false.
    EXPECT_FALSE(no.run([&] { combat::startup(no.f); }));
}

TEST_F(Startup, MissileTableColumns) {
    ASSERT_TRUE(run([&] { combat::startup(f); }));
    // Rows 0 to missile_row_count inclusive. The name column is the first 11 characters of the row
    // text, padded names included, and row 0 has an empty name.
    for (int i = 0; i <= combat::missile_row_count; ++i) {
        SCOPED_TRACE(i);
        const ExpectedMissileRow& m = expected_missile_rows[i];
        EXPECT_EQ(f.missile_table_text[i], m.text);
        EXPECT_EQ(f.missile_table_name[i], std::string(m.text).substr(0, i == 0 ? 0 : 11));
        EXPECT_EQ(f.missile_table_range1[i], m.r1);
        EXPECT_EQ(f.missile_table_impact1[i], m.i1);
        EXPECT_EQ(f.missile_table_range2[i], m.r2);
        EXPECT_EQ(f.missile_table_impact2[i], m.i2);
        EXPECT_EQ(f.missile_table_range3[i], m.r3);
        EXPECT_EQ(f.missile_table_impact3[i], m.i3);
        EXPECT_EQ(f.missile_table_range4[i], m.r4);
        EXPECT_EQ(f.missile_table_impact4[i], m.i4);
    }
    EXPECT_EQ(f.missile_table_name[1], "Shortbow   ");
    EXPECT_EQ(f.missile_table_name[7], "Staff Sling");
}

// ---------------------------------------------------------------------------------------------
// House rules.

TEST_F(HouseRules, ScreenOfTheFourQuestions) {
    // One answer for each of the four questions, in the order they are asked.
    type("Y");
    type("n");
    type("");
    type("yes");
    ASSERT_TRUE(run([&] { combat::ask_house_rules(f); }));
    // The questions sit on odd rows 3 to 9, with each answer echoed as typed. The "n" stays lower
    // case on screen, while the stored value is uppercased: "n" becomes "N", "yes" becomes "YES",
    // and the empty answer stays empty.
    EXPECT_EQ(row(1), line({{1, " H O U S E R U L E S"}}));
    EXPECT_EQ(row(3), line({{1, " Possible to dodge Counterstrike Y/N ? Y"}}));
    EXPECT_EQ(row(5), line({{1, " Make your own Die rolls Y/N ? n"}}));
    EXPECT_EQ(row(7), line({{1, " Shock test only with serious or worse wounds Y/N ? "}}));
    EXPECT_EQ(row(9), line({{1, " D*0 instead of DTA results Y/N ? yes"}}));
    for (int r : {2, 4, 6, 8, 10}) EXPECT_EQ(row(r), blanks(80)) << "row " << r;
    // After the last answer, the cursor rests at the start of row 10.
    EXPECT_EQ(cursor_row(), 10);
    EXPECT_EQ(cursor_col(), 1);
    EXPECT_EQ(f.rules.rule_dodge_counterstrike, "Y");
    EXPECT_EQ(f.rules.rule_own_rolls, "N");
    EXPECT_EQ(f.rules.rule_shock_serious_only, "");
    EXPECT_EQ(f.rules.rule_dta_as_d0, "YES");
}

TEST_F(HouseRules, OnlyYTurnsARuleOn) {
    struct Case {
        const char* typed;
        const char* stored;
        bool on;
    };
    // Answers are stored uppercased but otherwise untouched, blanks included. A rule is on only
    // when the stored value is exactly "Y", so " Y", "Y " and "YES" all leave it off.
    const Case cases[] = {
        {"Y", "Y", true},   {"y", "Y", true},   {"yes", "YES", false}, {"N", "N", false},
        {"", "", false},    {" Y", " Y", false}, {"Y ", "Y ", false},  {"yEs1", "YES1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.typed + "]");
        FightFixture t;
        // The same answer is typed for all four questions, so every rule must come out alike.
        for (int q = 0; q < 4; ++q) t.type(c.typed);
        ASSERT_TRUE(t.run([&] { combat::ask_house_rules(t.f); }));
        for (const std::string* v : {&t.f.rules.rule_dodge_counterstrike, &t.f.rules.rule_own_rolls,
                                     &t.f.rules.rule_shock_serious_only, &t.f.rules.rule_dta_as_d0}) {
            EXPECT_EQ(*v, c.stored);
            EXPECT_EQ(*v == "Y", c.on);
        }
    }
}

}  // namespace
