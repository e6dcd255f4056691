// The screen rules, the key queue, the line editor, the generator and the error message.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

#include "console/checked.h"
#include "console/console.h"
#include "console/errors.h"
#include "console/headless.h"
#include "console/screen.h"

namespace {

using con::Screen;

std::string row(const Screen& s, int r) { return s.row_text(r); }
std::string blanks(int n) { return std::string(n, ' '); }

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

TEST(KeyQueue, HoldsFifteenKeysAndDropsTheRest) {
    con::KeyQueue q;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(q.push(std::string(1, static_cast<char>('a' + i))));
    EXPECT_FALSE(q.push("z"));
    EXPECT_EQ(q.pop(), "a");
    EXPECT_TRUE(q.push(con::key::special(con::key::up)));
    for (int i = 1; i < 15; ++i) q.pop();
    EXPECT_EQ(q.pop(), std::string("\0H", 2));
    EXPECT_EQ(q.pop(), "");
}

// The window's logic waits for a key here between two polls: a key pushed from another thread
// ends the wait, one already waiting ends it at once, and with none it ends when the time is up.
TEST(KeyQueue, WaitEndsWhenAKeyWaitsOrTheTimeIsUp) {
    con::KeyQueue q;
    EXPECT_FALSE(q.wait_for(std::chrono::milliseconds(1)));
    std::thread pusher([&q] { q.push("k"); });
    EXPECT_TRUE(q.wait_for(std::chrono::minutes(1)));
    pusher.join();
    EXPECT_TRUE(q.wait_for(std::chrono::milliseconds(0)));
    EXPECT_EQ(q.pop(), "k");
    EXPECT_FALSE(q.wait_for(std::chrono::milliseconds(0)));
}

TEST(Random, FirstValuesFromTheStartSeed) {
    // 327680 * 16598013 + 12820163 = 5438943080803 = 324187 * 2^24 + 11837123, and so on.
    con::Random r;
    EXPECT_EQ(r.seed(), 327680u);
    EXPECT_FLOAT_EQ(r.next(), 11837123.0f / 16777216.0f);
    EXPECT_EQ(r.seed(), 11837123u);
    EXPECT_EQ(r.d100(), 54);  // seed 8949370: 100 r = 53.34...
    EXPECT_EQ(r.d6(), 4);     // seed 9722709: 6 r = 3.477...
    EXPECT_EQ(r.d100(), 29);  // seed 4858052: 100 r = 28.95...
}

TEST(Random, SeedFromTheTimeOfDay) {
    // 43200 s: 786240 ticks, t = 43200 exactly; as a double 0x40E5180000000000, so h = 0x40E51800
    // and (h ^ h >> 16) & 0xFFFF = 0x1800 ^ 0x40E5 = 0x58E5, in bits 8 to 23.
    struct Case {
        double seconds;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {0.0, 0x000000},
        {43200.0, 0x58E500},
        // 3600.5 s: 65529.1 ticks round to 65529; 65529 / 18.2 = 3600.494... in single
        // precision 3600.494384765625 = 0x40AC20FD80000000, h ^ h >> 16 = 0x20FD ^ 0x40AC = 0x6051.
        {3600.5, 0x605100},
    };
    for (const Case& c : cases) {
        con::Random r;
        r.seed_from_time(c.seconds);
        EXPECT_EQ(r.seed(), c.seed) << c.seconds;
    }
}

// skip(n) is n plain steps. The seed first comes back after 2^24 steps, so any larger n is
// its rest modulo 2^24.
TEST(Random, SkipIsPlainStepping) {
    constexpr std::uint32_t period = 1u << 24;
    con::Random lap;
    lap.set_seed(4711);
    std::uint32_t back = 0;
    for (std::uint32_t i = 1; i <= period && back == 0; ++i) {
        lap.next();
        if (lap.seed() == 4711u) back = i;
    }
    EXPECT_EQ(back, period);
    struct Case {
        std::uint64_t n;
        std::uint32_t steps;
    };
    const Case cases[] = {
        {0, 0},       {1, 1},           {2, 2}, {3, 3}, {1000, 1000}, {period - 1, period - 1}, {period, 0},
        {period + 7ull, 7}, {(5ull << 24) + 3, 3}, {~0ull, period - 1},
    };
    for (std::uint32_t start : {0u, 4711u}) {
        for (const Case& c : cases) {
            con::Random jumped, plain;
            jumped.set_seed(start);
            plain.set_seed(start);
            jumped.skip(c.n);
            for (std::uint32_t i = 0; i < c.steps; ++i) plain.next();
            EXPECT_EQ(jumped.seed(), plain.seed()) << "n " << c.n << " from " << start;
        }
    }
}

// A count's whole part, exact up to the largest float (below 2^128).
TEST(Checked, WholeCount) {
    using con::WideCount;
    const float inf = std::numeric_limits<float>::infinity();
    const WideCount largest = WideCount{0xFFFFFF} << 104;  // (2^24 - 1) * 2^104
    struct Case {
        float v;
        WideCount count;
    };
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-inf, 0},
        {-3, 0},
        {0, 0},
        {0.999f, 0},
        {1, 1},
        {2.5f, 2},
        {1000003, 1000003},
        {16777218, 16777218},
        {1e30f, WideCount{13234890} << 76},      // the float 1E+30: 0x7149F2CA
        {3.4e38f, WideCount{16763294} << 104},   // the float 3.4E+38: 0x7F7FC99E
        {std::numeric_limits<float>::max(), largest},
        {inf, largest},
    };
    for (const Case& c : cases) EXPECT_TRUE(con::whole_count(c.v) == c.count) << c.v;
}

TEST(ErrorMessage, NumbersTextsAndLines) {
    const std::pair<int, const char*> texts[] = {
        {6, "Overflow"},          {9, "Subscript out of range"}, {52, "Bad file name or number"},
        {53, "File not found"},   {62, "Input past end of file"}, {64, "Bad file name"},
        {68, "Device unavailable"}, {70, "Permission denied"},   {76, "Path not found"},
        {258, "Invalid handle"},
    };
    for (auto [code, text] : texts) EXPECT_STREQ(con::error_text(code), text);
    auto lines = con::error_message_lines(53, "load_character");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Unhandled Error #53");
    EXPECT_NE(lines[1].find("load_character"), std::string::npos);
    EXPECT_EQ(lines[2], "File not found");
    EXPECT_EQ(lines[3], "Continue?");
}

TEST(ErrorMessage, YesReturnsAndNoEndsTheRun) {
    con::HeadlessHost host;
    con::Console c(host);
    host.add_keys({"x", "Y", "N"});
    c.raise_error(9, "here");  // "x" is no answer; "Y" is
    EXPECT_THROW(c.raise_error(62, "here"), con::RunEnded);
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_EQ(host.errors[1].code, 62);
    EXPECT_EQ(host.log[0], "error 9: Subscript out of range");
}

// The line editor, through the headless host.
struct Typed {
    std::string value;
    std::string row;
    int row_after;
};

Typed type_text(const std::vector<std::string>& keys, bool number = false) {
    con::HeadlessHost host;
    con::Console c(host);
    host.add_keys(keys);
    Typed t;
    if (number)
        t.value = std::to_string(c.input_number(" "));
    else
        t.value = c.input_text(" Q");
    t.row = c.screen().row_text(1);
    t.row_after = c.screen().row();
    return t;
}

TEST(LineEditor, EchoEditingAndIgnoredKeys) {
    const std::string up = con::key::special(con::key::up);
    struct Case {
        std::vector<std::string> keys;
        std::string value;
    };
    const Case cases[] = {
        {{"Y", "\r"}, "Y"},
        {{"a", "b", "\b", "c", "\r"}, "ac"},
        {{"\b", "a", "\r"}, "a"},
        {{"a", "\t", "b", "\r"}, "a       b"},  // Tab pads to 8 characters of the entry
        {{"a", "\x07", "\n", "\x0b", "\x0c", "\x1c", "\x1f", up, "b", "\r"}, "ab"},
        {{" ", "Y", " ", "\r"}, " Y "},  // neither trimmed nor upper-cased
        {{"a", ",", "b", "\r"}, "ab"},  // a comma is refused
        {{"\"", "a", ",", "b", "\"", "\r"}, "a,b"},
    };
    for (const Case& c : cases) {
        Typed t = type_text(c.keys);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.row.substr(0, 4 + c.value.size()).substr(0, 4), " Q? ");
        EXPECT_EQ(t.row_after, 2);  // Enter ends the line
    }
    // The screen shows the entry as accepted.
    Typed t = type_text({"a", "b", "\b", "c", ",", "\r"});
    EXPECT_EQ(t.row.substr(0, 6), " Q? ac");
    EXPECT_EQ(t.row[6], ' ');
}

TEST(LineEditor, AtMost255Characters) {
    std::vector<std::string> keys(300, "x");
    keys.push_back("\r");
    EXPECT_EQ(type_text(keys).value.size(), 255u);
}

TEST(LineEditor, NumberEntryRefusesCharactersAtOnce) {
    EXPECT_EQ(type_text({"1", "a", " ", "2", "\r"}, true).value, std::to_string(12.0f));
    EXPECT_EQ(type_text({"\r"}, true).value, std::to_string(0.0f));
    Typed t = type_text({"0", "5", "\r"}, true);  // a first 0 only alone or before "."
    EXPECT_EQ(t.value, std::to_string(0.0f));
    EXPECT_EQ(t.row.substr(0, 4), " ? 0");
    EXPECT_EQ(t.row[4], ' ');
}

TEST(Headless, EndOfScriptEndsTheRun) {
    con::HeadlessHost host;
    con::Console c(host);
    host.add_keys({"a"});
    EXPECT_EQ(c.inkey(), "a");
    EXPECT_THROW(c.inkey(), con::RunEnded);
}

}  // namespace
