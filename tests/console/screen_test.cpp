// The screen rules: the fit test, wraps, the pending line end, scrolling, clearing and blank runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/screen.h"
#include "tests/support/screen_text.h"

namespace {

using con::Screen;

std::string row(const Screen& s, int r) { return s.row_text(r); }

TEST(Screen, FitTestMovesAnItemThatDoesNotFitToTheNextLine) {
    Screen s;
    s.locate(1, 75);
    s.print_item("abcdef");  // 75 + 6 - 1 = 80: fits
    EXPECT_EQ(row(s, 1).substr(74), "abcdef");
    EXPECT_TRUE(s.line_end_pending());
    s.locate(3, 76);
    s.print_item("abcdef");  // 76 + 6 - 1 = 81: starts on row 4
    EXPECT_EQ(row(s, 3), blanks(80));
    EXPECT_EQ(row(s, 4).substr(0, 6), "abcdef");
    EXPECT_EQ(s.col(), 7);
}

TEST(Screen, TextLongerThanALineWrapsFromColumnOne) {
    Screen s;
    s.print_item(std::string(85, 'x'));
    EXPECT_EQ(row(s, 1), std::string(80, 'x'));
    EXPECT_EQ(row(s, 2).substr(0, 6), "xxxxx ");
    EXPECT_EQ(s.row(), 2);
    EXPECT_EQ(s.col(), 6);
}

TEST(Screen, TemplateOutputSkipsTheFitTestButWraps) {
    Screen s;
    s.locate(1, 78);
    s.print_raw("abcde");
    EXPECT_EQ(row(s, 1).substr(77), "abc");
    EXPECT_EQ(row(s, 2).substr(0, 2), "de");
}

TEST(Screen, PendingLineEndAfterColumn80) {
    struct Case {
        const char* name;
        void (*then)(Screen&);
        int row, col;
    };
    const Case cases[] = {
        {"next text carries it out", [](Screen& s) { s.print_item("z"); }, 2, 2},
        {"an empty print changes nothing", [](Screen& s) { s.print_item(""); }, 1, 80},
        {"a line end is just one line end", [](Screen& s) { s.line_end(); }, 2, 1},
        {"positioning cancels it", [](Screen& s) { s.locate(1, 5); s.print_item("z"); }, 1, 6},
        {"clearing keeps it", [](Screen& s) { s.clear(); s.print_item("z"); }, 2, 2},
    };
    for (const Case& c : cases) {
        Screen s;
        s.print_item(std::string(80, 'a'));
        ASSERT_TRUE(s.line_end_pending());
        c.then(s);
        EXPECT_EQ(s.row(), c.row) << c.name;
        EXPECT_EQ(s.col(), c.col) << c.name;
    }
}

TEST(Screen, LineEndOnRow24ScrollsRows1To24AndFillsRow24InTheCurrentColors) {
    Screen s;
    for (int r = 1; r <= 25; ++r) {
        s.locate(r, 1);
        s.print_item("row" + std::to_string(r));
    }
    s.set_colors(0, 1);
    s.locate(24, 10);
    s.line_end();
    EXPECT_EQ(row(s, 1).substr(0, 4), "row2");
    EXPECT_EQ(row(s, 23).substr(0, 5), "row24");
    EXPECT_EQ(row(s, 24), blanks(80));
    EXPECT_EQ(s.cell(24, 1).bg, 1);
    EXPECT_EQ(s.cell(24, 1).fg, 0);
    EXPECT_EQ(row(s, 25).substr(0, 5), "row25");  // row 25 never scrolls
    EXPECT_EQ(s.row(), 24);
    EXPECT_EQ(s.col(), 1);
    // A line end on row 25 scrolls rows 1 to 24 as well and leaves the cursor on row 24.
    s.locate(25, 1);
    s.line_end();
    EXPECT_EQ(row(s, 1).substr(0, 4), "row3");
    EXPECT_EQ(row(s, 25).substr(0, 5), "row25");
    EXPECT_EQ(s.row(), 24);
}

TEST(Screen, ClearFillsWithTheCurrentColorsAndHomesTheCursor) {
    Screen s;
    s.set_colors(0, 1);
    s.print_item("abc");
    s.clear();
    EXPECT_EQ(row(s, 1), blanks(80));
    EXPECT_EQ(s.cell(10, 40), (con::Cell{' ', 0, 1}));
    EXPECT_EQ(s.row(), 1);
    EXPECT_EQ(s.col(), 1);
}

// Rows scrolled in and cleared screens are blank in the colors of that moment, whatever the
// colors of the screen before.
TEST(Screen, BlanksTakeTheColorsOfTheMoment) {
    Screen s;
    s.set_colors(0, 1);
    s.clear();
    s.locate(24, 1);
    s.line_end();
    EXPECT_EQ(s.cell(24, 5), (con::Cell{' ', 0, 1}));
    s.set_colors(2, 4);
    s.line_end();
    EXPECT_EQ(s.cell(24, 5), (con::Cell{' ', 2, 4}));
    EXPECT_EQ(s.cell(23, 5), (con::Cell{' ', 0, 1}));
    s.clear();
    EXPECT_EQ(s.cell(25, 80), (con::Cell{' ', 2, 4}));
    s.set_colors(0, 1);
    s.clear();
    EXPECT_EQ(s.cell(1, 1), (con::Cell{' ', 0, 1}));
}

// Every byte of a long text, the code page's upper half included, stands in its cell with the
// current colors.
TEST(Screen, LongTextKeepsEveryByteAndTheColors) {
    Screen s;
    s.set_colors(3, 5);
    std::string text;
    for (int i = 0; i < 43; ++i) text.push_back(static_cast<char>(110 + 3 * i));  // 110 to 236
    s.locate(2, 3);
    s.print_item(text);
    for (int i = 0; i < 43; ++i)
        EXPECT_EQ(s.cell(2, 3 + i), (con::Cell{static_cast<std::uint8_t>(110 + 3 * i), 3, 5})) << i;
    EXPECT_EQ(s.cell(2, 46), (con::Cell{' ', 7, 0}));
}

TEST(Screen, BlankRun) {
    struct Case {
        int col;
        double count;
        int row, end_col;
    };
    const Case cases[] = {
        {1, 35, 1, 36},   // plain run
        {10, -3, 1, 10},  // below 0 counts as 0
        {1, 80, 1, 1},    // 80 gives none
        {1, 83, 1, 4},    // modulo 80
        {70, 11, 1, 80},  // exactly the 11 columns left: ends in column 80, line end pending
        {75, 10, 2, 5},   // more than the 6 left: a line end, then the 4 beyond
    };
    for (const Case& c : cases) {
        Screen s;
        s.print_item(std::string(80, 'x'));
        s.locate(1, c.col);
        s.print_blanks(c.count);
        EXPECT_EQ(s.row(), c.row) << c.col << " " << c.count;
        EXPECT_EQ(s.col(), c.end_col) << c.col << " " << c.count;
    }
    // The rest of the line keeps what stood there when the run crosses the line end.
    Screen s;
    s.print_item(std::string(80, 'x'));
    s.locate(1, 75);
    s.print_blanks(10);
    EXPECT_EQ(row(s, 1), std::string(80, 'x'));
    EXPECT_EQ(row(s, 2).substr(0, 4), "    ");
}

}  // namespace
