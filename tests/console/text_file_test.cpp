// The item reader of text files: the item rules over bytes and over files, and the file read as
// a stream through buffers of any size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "console/errors.h"
#include "console/text_file.h"
#include "tests/support/temp_folder.h"

namespace {

// One case is a file of bytes and the reads made on it, in order.

struct Read {
    // Chooses which reader call the step makes: true calls read_number into a float, false calls
    // read_text into a string.
    bool number;         // read_number, else read_text
    // The return code the step must give: 0 when an item is read, otherwise an error code, such as
    // 62, which the cases expect once no item is left.
    int code;            // expected result
    // Compared only when code is 0; on any other code run_reads expects the string to come back
    // untouched.
    std::string text;    // expected text (text reads with code 0)
    // The overflow cases all expect 0 here, so an overflowing item still writes a value, unlike
    // the other errors.
    float value = 0;     // expected number (number reads with code 0 or 6)
};

// These builders keep the case tables short: text and number expect success with the given result,
// while the error forms give a code and, for numbers, the value that must still be written.
Read text(std::string t) { return {false, 0, std::move(t)}; }
Read number(float v) { return {true, 0, "", v}; }
Read text_error(int code) { return {false, code, ""}; }
Read number_error(int code, float v = 0) { return {true, code, "", v}; }

// A named byte image and the reads to make on it; each read goes on where the one before stopped,
// so a case checks how items follow each other, not only single items.
struct ItemCase {
    const char* what;
    std::string bytes;
    std::vector<Read> reads;
};

// Makes every read of a case on a file that is already open and checks the code and the output of
// each; it neither opens nor closes, so the caller decides whether the bytes come from memory or
// from disk.
void run_reads(con::TextFile& file, const ItemCase& c) {
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        const Read& r = c.reads[i];
        // Numbers the steps from 1, so a failure names the step of the sequence that went wrong.
        SCOPED_TRACE("read " + std::to_string(i + 1));
        if (r.number) {
            // A value no case expects, so a read that must leave the float alone is caught if it
            // writes anything.
            float v = -12345.0f;
            // ASSERT ends the case at the first wrong code, because every later read would start
            // from the wrong place in the file.
            ASSERT_EQ(file.read_number(v), r.code);
            // Only success and overflow write the float; every other code must leave -12345 in
            // place.
            const bool read = r.code == 0 || r.code == con::err::overflow;
            EXPECT_EQ(v, read ? r.value : -12345.0f);
        } else {
            // The same check for text: every non-zero code must leave the string as it was.
            std::string t = "unchanged";
            ASSERT_EQ(file.read_text(t), r.code);
            EXPECT_EQ(t, r.code == 0 ? r.text : std::string("unchanged"));
        }
    }
}

// The item rules, case by case; also read through small buffers below.
std::vector<ItemCase> item_rule_cases() {
    // Every case is read from a fresh open, so cases share no state; the list is also read through
    // tiny buffers in SmallBuffersReadAsALargeOne, so no expected result may depend on the buffer
    // size.
    return {
        {"two items, no line end", "a,b", {text("a"), text("b"), text_error(62)}},
        {"a final line end makes no item", "a,b\r\n", {text("a"), text("b"), text_error(62)}},
        {"a final comma makes no item", "a,b,", {text("a"), text("b"), number_error(62)}},
        {"empty file", "", {text_error(62), number_error(62)}},
        {"two commas delimit an empty item", "a,,b", {text("a"), text(""), text("b")}},
        {"comma then line end", "a,\r\nb", {text("a"), text(""), text("b")}},
        {"empty line", "a\r\n\r\nb", {text("a"), text(""), text("b")}},
        {"line ends CR, LF, CR LF, LF CR", "a\rb\nc\r\nd\n\re",
         {text("a"), text("b"), text("c"), text("d"), text("e"), text_error(62)}},
        {"CR CR and LF LF are two line ends", "a\r\rb\n\nc",
         {text("a"), text(""), text("b"), text(""), text("c")}},
        {"byte 26 ends the file", "a\x1a,b", {text("a"), text_error(62)}},
        {"blanks and tabs before and after a text", "  \t Stone Club  \t ,x",
         {text("Stone Club"), text("x")}},
        {"quoted text keeps commas and line ends", "\"Walter, the\r\nBold\",x",
         {text("Walter, the\r\nBold"), text("x")}},
        {"after the closing quote the item is dropped", " \"ab\" cd,e\r\nf", {text("ab"), text("e"), text("f")}},
        {"quoted text ends at the end of the file", "\"ab,cd", {text("ab,cd"), text_error(62)}},
        {"quoted text keeps its blanks", "\"Claw  \"", {text("Claw  "), text_error(62)}},
        {"a number read as text", "1E39,12 34", {text("1E39"), text("12 34")}},
        {"numbers", "165,-3.25,+4,.5,5.,0.1", {number(165), number(-3.25f), number(4), number(0.5f), number(5),
                                             number(0.1f)}},
        {"exponents E and D in either case", "1.5D2,2e-1,-3.25E+1,1d1,7E", {number(150), number(0.2f),
                                                                              number(-32.5f), number(10), number(7)}},
        {"rounded to single precision", "16777217,3.402823466E+38", {number(16777216.0f), number(FLT_MAX)}},
        {"no number gives 0", "x,-,.,\"5\",", {number(0), number(0), number(0), number(0), number_error(62)}},
        {"blanks before a number are skipped", "   7,  8\r\n", {number(7), number(8), number_error(62)}},
        {"a tab before a number gives 0", "\t8,9", {number(0), number(9)}},
        {"a blank splits numbers on one line", "12 34\r\n", {number(12), number(34), number_error(62)}},
        {"several blanks split too", "12   34,5", {number(12), number(34), number(5)}},
        {"a blank before a comma or line end does not split", "12 ,34 \r\n5 ", {number(12), number(34),
                                                                               number(5), number_error(62)}},
        {"the rest of a number item is dropped", "12abc,3\t4,5", {number(12), number(3), number(5)}},
        {"a blank after the rest still splits", "12abc 34", {number(12), number(34)}},
        {"a number item split before a text", "165 Broadsword   12,x", {number(165), text("Broadsword   12"),
                                                                       text("x")}},
        {"a blank split before a quote", "5 \"a,b\"", {number(5), text("a,b")}},
        {"overflow uses up the item", "1E39,7,-1E+39 8,3.4028236E38",
         {number_error(6, 0), number(7), number_error(6, 0), number(8), number_error(6, 0)}},
        {"far beyond every double", "1E99999,1" + std::string(400, '0') + ",2",
         {number_error(6, 0), number_error(6, 0), number(2)}},
        {"very small and very long numbers", "1E-99999,0." + std::string(300, '0') + "5E301,-0",
         {number(0), number(5), number(0)}},
    };
}

// Each case from its own open, through a buffer of the given size.
void read_cases(const std::vector<ItemCase>& cases, std::size_t buffer = con::TextFile::default_buffer_bytes) {
    // The buffer size goes into the trace, so a failure under one of many sizes can be told apart.
    SCOPED_TRACE("buffer of " + std::to_string(buffer));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new TextFile for each case with the chosen buffer size; open_bytes then supplies the
        // case's bytes without touching the disk.
        con::TextFile file(buffer);
        file.open_bytes(c.bytes);
        run_reads(file, c);
    }
}

// Reads every rule case once through the default buffer size.
TEST(TextFile, ItemRules) { read_cases(item_rule_cases()); }

// Reads on a file that was never opened, or that was closed, give bad_file_number and leave both
// outputs as they were; the starting values differ from anything a read would produce.
TEST(TextFile, NotOpenGives52) {
    con::TextFile file;
    std::string t = "unchanged";
    float v = 3;
    EXPECT_EQ(file.read_text(t), con::err::bad_file_number);
    EXPECT_EQ(file.read_number(v), con::err::bad_file_number);
    EXPECT_EQ(t, "unchanged");
    EXPECT_EQ(v, 3);
    // One open and close shows that close returns the object to the state of a file never opened.
    file.open_bytes("a");
    file.close();
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(file.read_text(t), con::err::bad_file_number);
    file.close();  // closing a closed file does nothing
}

// ---------------------------------------------------------------------------------------------
// Files on disk, in a fresh folder per test.

using TextFileOpen = InTempFolder;

// Maps each way an open can fail to its code, and checks that a failed open leaves the file
// closed, so reads still give bad_file_number.
TEST_F(TextFileOpen, OpenErrors) {
    con::TextFile file;
    // The folder is fresh and nothing is written yet, so the name does not exist.
    EXPECT_EQ(file.open("ME.dat"), con::err::file_not_found);
    EXPECT_FALSE(file.is_open());
    std::string t;
    EXPECT_EQ(file.read_text(t), con::err::bad_file_number);
    // A missing folder in the path gives a code of its own, not the one for a missing file.
    EXPECT_EQ(file.open("missing/ME.dat"), con::err::path_not_found);
    EXPECT_EQ(file.open(""), con::err::bad_file_name);
    // The name is built with an explicit length of 7, so the zero byte stays inside the string;
    // open must reject it rather than use the part before the zero.
    EXPECT_EQ(file.open(std::string("ME\0.dat", 7)), con::err::bad_file_name);
    EXPECT_EQ(file.open(std::string(5000, 'x')), con::err::bad_file_name);
    ASSERT_EQ(mkdir("folder", 0755), 0);
    // A name that exists but is a folder counts as a bad name, not as a missing file.
    EXPECT_EQ(file.open("folder"), con::err::bad_file_name);
    write("plain", "x");
    // A plain file used as a folder in the path gives path_not_found.
    EXPECT_EQ(file.open("plain/ME.dat"), con::err::path_not_found);

    write("locked", "x");
    // Mode 0 takes away every permission, so the open below must report permission_denied.
    ASSERT_EQ(chmod("locked", 0), 0);
    if (geteuid() != 0) {  // root reads it anyway
        EXPECT_EQ(file.open("locked"), con::err::permission_denied);
    }
}

// Goes through open from disk with the default buffer; the empty bytes field of the case is never
// used, since run_reads looks only at the reads.
TEST_F(TextFileOpen, ReadsTheWholeFile) {
    // A quoted text, CR LF line ends and two numbers split by a blank, so one file read covers
    // several rules.
    write("ME.dat", "Walter,\"H\"\r\n165 12\r\n");
    con::TextFile file;
    ASSERT_EQ(file.open("ME.dat"), 0);
    EXPECT_TRUE(file.is_open());
    ItemCase c{"file", "", {text("Walter"), text("H"), number(165), number(12), number_error(62)}};
    run_reads(file, c);
}

// ---------------------------------------------------------------------------------------------
// The file as a stream: items that lie across the buffer's end read as through a large buffer.

// Items long enough to straddle a small buffer at every offset.
std::vector<ItemCase> boundary_cases() {
    // Each of the 60 pieces carries a comma and a CR LF inside the quotes, so in small buffers the
    // quoted text crosses many buffer ends at different offsets between its delimiters.
    std::string quoted;  // commas and line ends inside a quoted text
    for (int i = 0; i < 60; ++i) quoted += "ab,\r\n" + std::to_string(i);
    const std::string half = "1.000000059604644775390625";  // 1 + 2^-24, halfway from 1 to the next float
    const float one_up = std::nextafter(1.0f, 2.0f);          // 1 + 2^-23
    return {
        {"CR LF, LF CR and CR CR LF", "abc\r\ndefg\n\rh\r\r\ni",
         {text("abc"), text("defg"), text("h"), text(""), text("i"), text_error(62)}},
        {"a number across the end", "1234567.5E1,-0.015625e+2\r\n", {number(12345675), number(-1.5625f), number_error(62)}},
        {"an exponent mark without digits", "7E+,8E-x 9,5D", {number(7), number(8), number(9), number(5)}},
        {"a blank and the next item", "12     x,34      56 ,7",
         {number(12), text("x"), number(34), number(56), number(7)}},
        {"a quoted text over many buffers", "\"" + quoted + "\" dropped,next", {text(quoted), text("next")}},
        {"runs of blanks over many buffers",
         std::string(1000, ' ') + "5," + std::string(1000, ' ') + "\t x" + std::string(999, ' ') + "y \t" +
             std::string(1000, ' ') + ",z",
         {number(5), text("x" + std::string(999, ' ') + "y"), text("z")}},
        {"thousands of digits", "0." + std::string(1500, '0') + "15E1502," + std::string(3000, '0') + "42",
         {number(15), number(42)}},
        // (10^800 + 1) x 10^-790 = 10^10 + 10^-790: the float 10^10 (2^10 x 9765625), however far
        // the last digit lies behind zeros.
        {"a dropped digit after zeros", "1" + std::string(799, '0') + "1E-790", {number(1e10f)}},
        // Just above the midpoint only by a digit after the 800th; exactly on it, the tie goes to 1.
        {"a midpoint decided after the 800th digit", half + std::string(800, '0') + "1," + half + std::string(800, '0'),
         {number(one_up), number(1.0f)}},
        {"byte 26 after a buffer's worth", "abcdefg,hij\x1a,k", {text("abcdefg"), text("hij"), text_error(62)}},
    };
}

// Joins the rule cases and the boundary cases, reads them all through buffers from 1 byte up, then
// reads the boundary cases once more at the default size.
TEST(TextFile, SmallBuffersReadAsALargeOne) {
    std::vector<ItemCase> cases = item_rule_cases();
    for (auto& c : boundary_cases()) cases.push_back(std::move(c));
    // Sizes of 1 to 5, 7, 8 and 13 bytes put each item boundary at many offsets within a buffer.
    for (std::size_t size : {1, 2, 3, 4, 5, 7, 8, 13, 4096}) read_cases(cases, size);
    read_cases(boundary_cases());
}

// Repeats the boundary cases through a real file with a 3-byte buffer, so refilling from disk is
// crossed as well as refilling from memory.
TEST_F(TextFileOpen, ASmallBufferOverAFile) {
    for (const auto& c : boundary_cases()) {
        SCOPED_TRACE(c.what);
        // write replaces ME.dat for each case before it is opened.
        write("ME.dat", c.bytes);
        con::TextFile file(3);
        ASSERT_EQ(file.open("ME.dat"), 0);
        run_reads(file, c);
    }
}

// A text item keeps its first max_text_bytes; the rest of the item is read and dropped.
TEST(TextFile, ALongTextKeepsItsFirstBytes) {
    // Every length below is built from max_text_bytes, so the test follows its value.
    const std::size_t max = con::TextFile::max_text_bytes;
    const std::string a(max + 100, 'a');
    const std::string kept = a.substr(0, max);
    // Six bytes short of the cut, so of the 10 blanks that follow, the first 6 fall inside the
    // kept bytes and stay, since text continues after them.
    const std::string short_of = a.substr(0, max - 6);
    const std::vector<ItemCase> cases = {
        {"an unquoted text", a + ",x", {text(kept), text("x")}},
        {"a quoted text", "\"" + a + "\"tail,x", {text(kept), text("x")}},
        {"a quoted text up to the end", "\"" + a, {text(kept), text_error(62)}},
        {"blanks at the cut inside the text stay", short_of + std::string(10, ' ') + "b,x",
         {text(short_of + std::string(6, ' ')), text("x")}},
        {"blanks at its end are cut", short_of + std::string(10000, ' ') + "\r\nx", {text(short_of), text("x")}},
    };
    // A 7-byte buffer makes the over-long items cross many buffer ends; the second call repeats
    // the cases with the default size.
    read_cases(cases, 7);
    read_cases(cases);
}

}  // namespace
