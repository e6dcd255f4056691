// The item reader of text files and the reading of the user's character from ME.dat.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "combat/character_file.h"
#include "combat/sections.h"
#include "console/errors.h"
#include "combat/text.h"
#include "console/checked.h"
#include "console/headless.h"
#include "console/items.h"
#include "console/text_file.h"
#include "tests/support/temp_folder.h"

namespace {

using combat::Combatant;

// ---------------------------------------------------------------------------------------------
// TextFile over bytes: one case is a file and the reads made on it, in order.

struct Read {
    // Chooses which reader run_reads calls; a text read and a number read at the same spot can
    // consume different amounts, so the order of kinds in a case matters.
    bool number;         // read_number, else read_text
    int code;            // expected result
    std::string text;    // expected text (text reads with code 0)
    // Error 6 is included because read_number still writes 0 on overflow; for 52 and 62 it returns
    // before touching its output.
    float value = 0;     // expected number (number reads with code 0 or 6)
};

// Four builders keep the case tables short: a successful text or number read, or a read expected
// to fail with the given code.
Read text(std::string t) { return {false, 0, std::move(t)}; }
Read number(float v) { return {true, 0, "", v}; }
Read text_error(int code) { return {false, code, ""}; }
// The value defaults to 0, which is what read_number writes on overflow, so number_error(6)
// already states the full expectation.
Read number_error(int code, float v = 0) { return {true, code, "", v}; }

struct ItemCase {
    const char* what;
    std::string bytes;
    std::vector<Read> reads;
};

// The reads share one file position, so the first wrong code stops the case through ASSERT_EQ; any
// later read would be checked against the wrong item.
void run_reads(con::TextFile& file, const ItemCase& c) {
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
        const Read& r = c.reads[i];
        SCOPED_TRACE("read " + std::to_string(i + 1));
        if (r.number) {
            // A sentinel no case expects, so a read that should leave its output alone shows it if
            // it writes anyway.
            float v = -12345.0f;
            ASSERT_EQ(file.read_number(v), r.code);
            // Only a successful read or an overflow writes the output; for 52 and 62 the sentinel
            // must survive.
            const bool read = r.code == 0 || r.code == con::err::overflow;
            EXPECT_EQ(v, read ? r.value : -12345.0f);
        } else {
            // The same check for text: read_text assigns out only when it returns 0.
            std::string t = "unchanged";
            ASSERT_EQ(file.read_text(t), r.code);
            EXPECT_EQ(t, r.code == 0 ? r.text : std::string("unchanged"));
        }
    }
}

// The item rules, case by case; also read through small buffers below.
std::vector<ItemCase> item_rule_cases() {
    // Each expectation follows from TextFile's rules. For example, "a,b," gives 62 after "b"
    // because the comma after "b" is consumed with that item. "CR CR" is two line ends because
    // skip_separator takes a second line-end byte only when it differs from the first. "\t8" gives
    // 0 because read_number skips only blanks, so the tab ends the number before any digit.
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
    // A fresh TextFile per case, so no position or ended state carries over; the buffer size is
    // passed through to reach the refill boundaries.
    SCOPED_TRACE("buffer of " + std::to_string(buffer));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        con::TextFile file(buffer);
        file.open_bytes(c.bytes);
        run_reads(file, c);
    }
}

// Every case runs at the default 64 KiB buffer, so each file fits in one refill.
TEST(TextFile, ItemRules) { read_cases(item_rule_cases()); }

// 52 is err::bad_file_number. It must come both before any open and after close, and the outputs
// must stay untouched.
TEST(TextFile, NotOpenGives52) {
    con::TextFile file;
    std::string t = "unchanged";
    float v = 3;
    EXPECT_EQ(file.read_text(t), con::err::bad_file_number);
    EXPECT_EQ(file.read_number(v), con::err::bad_file_number);
    EXPECT_EQ(t, "unchanged");
    EXPECT_EQ(v, 3);
    file.open_bytes("a");
    file.close();
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(file.read_text(t), con::err::bad_file_number);
    // close resets fd_, buffers and flags unconditionally, so a second call has nothing left to
    // release.
    file.close();  // closing a closed file does nothing
}

// ---------------------------------------------------------------------------------------------
// A fresh folder per test, made the current one for the test's length.

class InFolder : public ::testing::Test {
protected:
    // Files go into the per-test folder, so relative names such as "ME.dat" resolve there.
    void write(const std::string& path, const std::string& bytes) const { here_.write(path, bytes); }

    TempFolder here_{"charfile"};
};

using TextFileOpen = InFolder;

// Each name lands on a different branch of TextFile::open. "ME.dat" fails with ENOENT while its
// folder "." exists, giving file_not_found; "missing/ME.dat" has no folder, giving path_not_found.
// The empty name and the embedded NUL are refused before the system call. 5000 bytes gives
// ENAMETOOLONG. A folder opens but fstat shows a directory. "plain/ME.dat" gives ENOTDIR because
// "plain" is a file.
TEST_F(TextFileOpen, OpenErrors) {
    con::TextFile file;
    EXPECT_EQ(file.open("ME.dat"), con::err::file_not_found);
    EXPECT_FALSE(file.is_open());
    std::string t;
    EXPECT_EQ(file.read_text(t), con::err::bad_file_number);
    EXPECT_EQ(file.open("missing/ME.dat"), con::err::path_not_found);
    EXPECT_EQ(file.open(""), con::err::bad_file_name);
    EXPECT_EQ(file.open(std::string("ME\0.dat", 7)), con::err::bad_file_name);
    EXPECT_EQ(file.open(std::string(5000, 'x')), con::err::bad_file_name);
    ASSERT_EQ(mkdir("folder", 0755), 0);
    EXPECT_EQ(file.open("folder"), con::err::bad_file_name);
    write("plain", "x");
    EXPECT_EQ(file.open("plain/ME.dat"), con::err::path_not_found);

    write("locked", "x");
    ASSERT_EQ(chmod("locked", 0), 0);
    // Mode 0 only yields EACCES for an unprivileged process, so the permission_denied check is
    // skipped when the test runs with effective user 0.
    if (geteuid() != 0) {  // root reads it anyway
        EXPECT_EQ(file.open("locked"), con::err::permission_denied);
    }
}

// Reads through a real descriptor, not open_bytes. "165 12" on one line becomes two numbers by the
// blank-split rule.
TEST_F(TextFileOpen, ReadsTheWholeFile) {
    write("ME.dat", "Walter,\"H\"\r\n165 12\r\n");
    con::TextFile file;
    ASSERT_EQ(file.open("ME.dat"), 0);
    EXPECT_TRUE(file.is_open());
    // The bytes field is unused here; only the list of reads matters, because the file is already
    // open.
    ItemCase c{"file", "", {text("Walter"), text("H"), number(165), number(12), number_error(62)}};
    run_reads(file, c);
}

// ---------------------------------------------------------------------------------------------

TEST(SplitWeaponQuality, CutsATwoCharacterQuality) {
    // Each row gives a name and quality before the call and the expected pair after it.
    struct Case {
        std::string name;
        float quality_before;
        std::string name_after;
        float quality_after;
    };
    // The rows expect the quality to change only when the name yields a number above 0. "Mace 00",
    // "Spear-5", "Claw" and the empty name leave both name and quality as they were.
    const std::vector<Case> cases = {
        {"Broadsword   12", 0, "Broadsword  ", 12},
        {"Club 09", 0, "Club", 9},
        {"Stone Club  9", 0, "Stone Club", 9},
        {"Claw", 0, "Claw", 0},
        {"Claw", 7, "Claw", 7},      // no quality: the old one stays
        {"Mace 00", 5, "Mace 00", 5},
        {"Fist  ", 0, "Fist  ", 0},
        {"12", 0, "", 12},
        {"9", 0, "", 9},
        {"Axe", 0, "Axe", 0},
        {"x12", 0, "", 12},
        {"Spear-5", 0, "Spear-5", 0},  // -5 is not above 0
        {"Dagger .5", 0, "Dagger", 0.5f},
        {"Sword 1x", 0, "Sword", 1},     // the longest number at the start of the two
        {"", 3, "", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        float quality = c.quality_before;
        combat::split_weapon_quality(name, quality);
        EXPECT_EQ(name, c.name_after);
        EXPECT_EQ(quality, c.quality_after);
    }
}

// ---------------------------------------------------------------------------------------------
// load_character on files written into the test's folder.

struct Item {
    // Whether the item is written as a number; the blank-separated layout uses it to put a blank
    // after numbers and a comma after texts.
    std::string text;
    bool number;
};

// A character whose every value is non-zero, so an unread value shows as 0.
std::vector<Item> character_items(int armor_entries = 2) {
    // Every value is non-zero, so a field left unread or read from the wrong item shows up as 0 or
    // as a wrong text. The 29 items before the armor are: name, body type, weight; three weapon
    // groups of six; three stats; two more; two more; and the armor count.
    std::vector<Item> items = {
        {"Walter", false}, {"H", false}, {"165", true},
        {"Broadsword   12", false}, {"75", true}, {"50", true}, {"3", true}, {"6", true}, {"4", true},
        {"Round Shield 14", false}, {"15", true}, {"70", true}, {"3", true}, {"1", true}, {"2", true},
        {"Shortbow 12", false}, {"5", true}, {"60", true}, {"1", true}, {"2", true}, {"5", true},
        {"14", true}, {"13", true}, {"12", true},
        {"55", true}, {"60", true},
        {"3", true}, {"1", true},
        {std::to_string(armor_entries), true},
    };
    // Entries 1 and 2 get real location names and later ones "Loc3", "Loc4" and so on. Entry e has
    // the numbers e*10+1 to e*10+4, so a shifted read shows up in the tens digit.
    const char* locations[] = {"Skull", "Thorax"};
    for (int e = 1; e <= armor_entries; ++e) {
        items.push_back({e <= 2 ? locations[e - 1] : "Loc" + std::to_string(e), false});
        for (int k = 1; k <= 4; ++k) items.push_back({std::to_string(e * 10 + k), true});
    }
    // Thirteen skill pairs follow the armor, "SkillA" with 41 up to "SkillM" with 53. They fill
    // the file out and give later groups something to read when an error shifts items.
    for (int p = 1; p <= 13; ++p) {
        items.push_back({std::string("Skill") + static_cast<char>('A' + p - 1), false});
        items.push_back({std::to_string(40 + p), true});
    }
    return items;
}

// The count of items in groups 1 to 8 up to and including the armor count, as tallied in
// character_items.
constexpr std::size_t items_before_armor = 29;

// The separator goes only between items and the end string is added once. With sep "\r\n" and end
// "" the last item has no line end.
std::string join(const std::vector<Item>& items, const std::string& sep, const std::string& end = "\r\n") {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i].text;
    return out + end;
}

// Truncates the item list to simulate a file that ends after n items.
std::vector<Item> first(std::vector<Item> items, std::size_t n) {
    items.resize(n);
    return items;
}

// The weapon names are what remains after the quality split: "Broadsword   12" keeps two trailing
// blanks, while "Round Shield 14" and "Shortbow 12" lose theirs.
void expect_groups_1_to_7(const Combatant& c) {
    EXPECT_EQ(c.combatant_name, "Walter");
    EXPECT_EQ(c.body_type, "H");
    EXPECT_EQ(c.body_weight, 165);
    EXPECT_EQ(c.attack_weapon_name, "Broadsword  ");
    EXPECT_EQ(c.attack_weapon_quality, 12);
    EXPECT_EQ(c.attack_skill, 75);
    EXPECT_EQ(c.attack_weapon_defense, 50);
    EXPECT_EQ(c.attack_impact_blunt, 3);
    EXPECT_EQ(c.attack_impact_edge, 6);
    EXPECT_EQ(c.attack_impact_point, 4);
    EXPECT_EQ(c.defense_weapon_name, "Round Shield");
    EXPECT_EQ(c.defense_weapon_quality, 14);
    EXPECT_EQ(c.defense_weapon_attack, 15);
    EXPECT_EQ(c.defense_skill, 70);
    EXPECT_EQ(c.defense_impact_blunt, 3);
    EXPECT_EQ(c.defense_impact_edge, 1);
    EXPECT_EQ(c.defense_impact_point, 2);
    EXPECT_EQ(c.missile_weapon_name, "Shortbow");
    EXPECT_EQ(c.missile_weapon_quality, 12);
    EXPECT_EQ(c.missile_weapon_first, 5);
    EXPECT_EQ(c.missile_skill, 60);
    EXPECT_EQ(c.missile_impact_blunt, 1);
    EXPECT_EQ(c.missile_impact_edge, 2);
    EXPECT_EQ(c.missile_impact_point, 5);
    EXPECT_EQ(c.endurance, 14);
    EXPECT_EQ(c.dexterity, 13);
    EXPECT_EQ(c.agility, 12);
    EXPECT_EQ(c.dodge_skill, 55);
    EXPECT_EQ(c.initiative, 60);
    EXPECT_EQ(c.encumbrance, 3);
    EXPECT_EQ(c.wound_total, 1);
}

// Armor entries are indexed from 1. Slots past the entry count must stay blank, which shows that
// no entry was read from a later item.
void expect_armor(const Combatant& c, int entries) {
    for (int e = 1; e <= combat::armor_slots; ++e) {
        SCOPED_TRACE("entry " + std::to_string(e));
        const auto& a = c.armor[static_cast<std::size_t>(e)];
        if (e <= entries) {
            EXPECT_EQ(a.armor_location, e <= 2 ? (e == 1 ? "Skull" : "Thorax") : "Loc" + std::to_string(e));
            EXPECT_EQ(a.armor_blunt, e * 10 + 1);
            EXPECT_EQ(a.armor_edge, e * 10 + 2);
            EXPECT_EQ(a.armor_point, e * 10 + 3);
            EXPECT_EQ(a.armor_f, e * 10 + 4);
        } else {
            EXPECT_EQ(a.armor_location, "");
            EXPECT_EQ(a.armor_blunt, 0);
            EXPECT_EQ(a.armor_f, 0);
        }
    }
}

// The location of entry 1 is compared with a default Combatant's rather than a literal, so the
// test does not depend on that default.
void expect_empty(const Combatant& c) {
    Combatant blank;
    EXPECT_EQ(c.combatant_name, "");
    EXPECT_EQ(c.attack_weapon_name, "");
    EXPECT_EQ(c.body_weight, 0);
    EXPECT_EQ(c.attack_skill, 0);
    EXPECT_EQ(c.attack_weapon_quality, 0);
    EXPECT_EQ(c.missile_impact_point, 0);
    EXPECT_EQ(c.agility, 0);
    EXPECT_EQ(c.wound_total, 0);
    EXPECT_EQ(c.armor_count, 0);
    EXPECT_EQ(c.armor[1].armor_location, blank.armor[1].armor_location);
}

// Loads through a HeadlessHost, so every error prompt is answered from queued keys and recorded in
// host_.errors. Each test starts in its own folder.
class CharacterFile : public InFolder {
protected:
    // Loads ME.dat answering Yes to every error; the error numbers shown, in order.
    std::vector<int> load(int yes = 200) {
        // Each queued "Y" answers one error prompt. load(0) queues none, for files that must load
        // without any error.
        for (int i = 0; i < yes; ++i) host_.add_key("Y");
        combat::load_character(fight_);
        std::vector<int> codes;
        for (const auto& e : host_.errors) codes.push_back(e.code);
        return codes;
    }
    const Combatant& me() const { return fight_.who[0]; }

    con::HeadlessHost host_;
    con::Console console_{host_};
    combat::Fight fight_{console_};
};

// With operator+ below, this builds the expected error-code lists, such as 53 followed by
// twenty-one 52s.
std::vector<int> repeat(int code, int n) { return std::vector<int>(static_cast<std::size_t>(n), code); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every layout must give the same character, so the item rules, not the line layout, decide the
// fields.
TEST_F(CharacterFile, LayoutsReadTheSame) {
    const auto items = character_items();
    // Each number followed by a blank relies on the blank-split rule. The final number's trailing
    // blank before CR LF must not split.
    std::string blanks;  // blanks after numbers, commas after texts, all on one line
    for (const auto& it : items) blanks += it.text + (it.number ? " " : ",");
    blanks += "\r\n";
    // Far over the 16 MiB that the reader once kept whole: blanks that the item rules skip.
    auto padded = items;
    // 17 << 20 bytes = 17 MiB, far beyond the 64 KiB buffer. The reader must skip the run across
    // many refills.
    const std::string padding(17u << 20, ' ');
    padded[0].text = padding + padded[0].text;  // before a text
    padded[2].text = padding + padded[2].text;  // and before a number
    struct Layout {
        const char* what;
        std::string bytes;
    } layouts[] = {
        {"one item per line", join(items, "\r\n")},
        {"one line with commas", join(items, ",")},
        {"blanks after numbers", blanks},
        {"LF line ends", join(items, "\n", "\n")},
        {"LF CR line ends", join(items, "\n\r", "\n\r")},
        {"no line end at the end", join(items, "\r\n", "")},
        {"Ctrl-Z at the end", join(items, "\r\n", "\r\n\x1a junk,junk")},
        {"17 MiB of blanks before each of two items", join(padded, "\r\n")},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.what);
        write("ME.dat", l.bytes);
        // The same fixture is reused for each layout, so the record and the error list are reset
        // before each load.
        fight_.who[0] = Combatant();
        host_.errors.clear();
        EXPECT_EQ(load(0), std::vector<int>());
        expect_groups_1_to_7(me());
        EXPECT_EQ(me().armor_count, 2);
        expect_armor(me(), 2);
    }
}

TEST_F(CharacterFile, TheSampleCharacter) {
    // SOURCE_DIR comes from the build. The sample is copied into the test folder so load_character
    // reads it as "ME.dat".
    std::ifstream in(std::string(SOURCE_DIR) + "/data/ME.dat", std::ios::binary);
    ASSERT_TRUE(in);
    write("ME.dat", std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(me().combatant_name, "Walter Greenhill");
    EXPECT_EQ(me().body_type, "H");
    EXPECT_EQ(me().attack_weapon_name, "Broadsword  ");
    EXPECT_EQ(me().attack_weapon_quality, 12);
    EXPECT_EQ(me().defense_weapon_name, "Round Shield");
    EXPECT_EQ(me().missile_weapon_name.substr(0, 5), "Short");
    EXPECT_GT(me().missile_impact_point, 0);
    EXPECT_EQ(me().wound_total, 0);
    EXPECT_EQ(me().armor_count, 16);
    EXPECT_EQ(me().armor[1].armor_location, "Skull");
    EXPECT_EQ(me().armor[5].armor_location, "Upper Arm");
    EXPECT_EQ(me().armor[16].armor_location, "Foot");
    // Entry 17 is the first slot past the sample's 16 entries and must stay empty.
    EXPECT_EQ(me().armor[17].armor_location, "");
}

// Variations on items 0 to 4 and 9 check the text and number forms inside a full load.
TEST_F(CharacterFile, TextAndNumberForms) {
    auto items = character_items();
    items[0].text = "\"Walter, the Bold\"";
    items[1].text = " \t H  \t";
    items[2].text = "1.65D2";
    // read_text removes the outer blanks to give "Stone Club  9", and the split then yields "Stone
    // Club" and 9.
    items[3].text = "  Stone Club  9   ";
    items[4].text = "\t75";  // a tab before a number: 0
    // A quoted name keeps its trailing blanks. The expectations below leave the quality at 0 and
    // the name whole.
    items[9].text = "\"Buckler  \"";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(me().combatant_name, "Walter, the Bold");
    EXPECT_EQ(me().body_type, "H");
    EXPECT_EQ(me().body_weight, 165);
    EXPECT_EQ(me().attack_weapon_name, "Stone Club");
    EXPECT_EQ(me().attack_weapon_quality, 9);
    EXPECT_EQ(me().attack_skill, 0);
    EXPECT_EQ(me().attack_weapon_defense, 50);
    EXPECT_EQ(me().defense_weapon_name, "Buckler  ");
    EXPECT_EQ(me().defense_weapon_quality, 0);
    EXPECT_EQ(me().defense_skill, 70);
}

// An empty item inserted before the first armor location shifts every later read by one. Entry 1
// takes "" as its location, reads "Skull" as a number (0), then 11 and 12, and 13 for armor_f.
// Entry 2 takes "14" as its location.
TEST_F(CharacterFile, AnEmptyLineShiftsLaterItems) {
    auto items = character_items();
    items.insert(items.begin() + items_before_armor, Item{"", false});
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(0), std::vector<int>());  // the last item is simply not read
    expect_groups_1_to_7(me());
    EXPECT_EQ(me().armor_count, 2);
    EXPECT_EQ(me().armor[1].armor_location, "");
    EXPECT_EQ(me().armor[1].armor_blunt, 0);  // "Skull"
    EXPECT_EQ(me().armor[1].armor_edge, 11);
    EXPECT_EQ(me().armor[1].armor_f, 13);
    EXPECT_EQ(me().armor[2].armor_location, "14");
    EXPECT_EQ(me().armor[2].armor_blunt, 0);  // "Thorax"
    EXPECT_EQ(me().armor[2].armor_f, 23);
}

TEST_F(CharacterFile, MissingFile) {
    // A missing file gives 53 once. Then each of the 8 groups and the 13 pairs reports 52 once (21
    // in all), with "Y" answered to each.
    EXPECT_EQ(load(), std::vector<int>{53} + repeat(52, 21));
    EXPECT_EQ(host_.errors[0].text, con::error_text(53));
    expect_empty(me());
}

// Only two keys are queued: "Y" accepts the 53, and the "N" to the first 52 ends the run with
// RunEnded.
TEST_F(CharacterFile, NoEndsTheRun) {
    host_.add_key("Y");
    host_.add_key("N");
    EXPECT_THROW(combat::load_character(fight_), con::RunEnded);
    ASSERT_EQ(host_.errors.size(), 2u);
    EXPECT_EQ(host_.errors[0].code, 53);
    EXPECT_EQ(host_.errors[1].code, 52);
}

// 29 + 10 items hold both armor entries in full, so only the 13 skill pairs meet the end, each
// giving 62 once.
TEST_F(CharacterFile, FileEndsAfterTheArmor) {
    write("ME.dat", join(first(character_items(), items_before_armor + 10), "\r\n"));
    EXPECT_EQ(load(), repeat(62, 13));
    expect_groups_1_to_7(me());
    EXPECT_EQ(me().armor_count, 2);
    expect_armor(me(), 2);
}

// Five items reach the attack skill, so the rest of group 2 gives one 62, groups 3 to 8 six more,
// and the pairs 13, for 1 + 6 + 13.
TEST_F(CharacterFile, FileEndsInsideAGroup) {
    // Up to the attack skill: the rest of group 2 is empty, groups 3 to 8 and 13 pairs give 62 each.
    write("ME.dat", join(first(character_items(), 5), "\r\n"));
    EXPECT_EQ(load(), repeat(62, 1 + 6 + 13));
    EXPECT_EQ(me().combatant_name, "Walter");
    EXPECT_EQ(me().attack_weapon_name, "Broadsword  ");
    EXPECT_EQ(me().attack_weapon_quality, 12);
    EXPECT_EQ(me().attack_skill, 75);
    EXPECT_EQ(me().attack_weapon_defense, 0);
    EXPECT_EQ(me().defense_weapon_name, "");
    EXPECT_EQ(me().armor_count, 0);
}

// Seven armor items cover entry 1 and entry 2's location and blunt value. The rest of entry 2
// gives one 62 and the pairs 13. The commas check that the line layout does not matter.
TEST_F(CharacterFile, FileEndsInsideAnArmorEntry) {
    write("ME.dat", join(first(character_items(), items_before_armor + 7), ","));
    EXPECT_EQ(load(), repeat(62, 1 + 13));
    expect_groups_1_to_7(me());
    EXPECT_EQ(me().armor[2].armor_location, "Thorax");
    EXPECT_EQ(me().armor[2].armor_blunt, 21);
    EXPECT_EQ(me().armor[2].armor_edge, 0);
    EXPECT_EQ(me().armor_count, 2);
}

TEST_F(CharacterFile, OverflowStopsItsGroup) {
    // The edge impact overflows: the point impact is left for group 3, and every later group
    // begins one item early.
    auto items = character_items();
    // Index 7 is the edge impact of group 2.
    items[7].text = "1E+39";
    items[9].text = "Shield";  // names without blanks, so that each reads as one number item
    items[15].text = "Sling";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(), std::vector<int>{6});
    EXPECT_EQ(me().attack_impact_blunt, 3);
    EXPECT_EQ(me().attack_impact_edge, 0);
    EXPECT_EQ(me().attack_impact_point, 0);
    EXPECT_EQ(me().defense_weapon_name, "");  // "4": a quality of 4, the name cut away
    EXPECT_EQ(me().defense_weapon_quality, 4);
    EXPECT_EQ(me().defense_weapon_attack, 0);  // "Shield"
    EXPECT_EQ(me().defense_skill, 15);
    EXPECT_EQ(me().defense_impact_point, 1);
    EXPECT_EQ(me().missile_weapon_name, "");
    EXPECT_EQ(me().missile_weapon_quality, 2);  // a one-character name is taken whole
    EXPECT_EQ(me().missile_weapon_first, 0);    // "Sling"
    EXPECT_EQ(me().missile_skill, 5);
    EXPECT_EQ(me().endurance, 5);
    EXPECT_EQ(me().agility, 13);
    EXPECT_EQ(me().wound_total, 3);
    EXPECT_EQ(me().armor_count, 1);
    EXPECT_EQ(me().armor[1].armor_location, "2");
    EXPECT_EQ(me().armor[1].armor_blunt, 0);
    EXPECT_EQ(me().armor[1].armor_f, 13);
}

// The weight is the last item of group 1, so its overflow leaves nothing of the group unread, and
// group 2 starts at its own item.
TEST_F(CharacterFile, OverflowInTheFirstGroup) {
    auto items = character_items();
    items[2].text = "-3.5E+38";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(), std::vector<int>{6});
    EXPECT_EQ(me().body_weight, 0);
    EXPECT_EQ(me().attack_weapon_name, "Broadsword  ");  // nothing left over: no shift
    expect_armor(me(), 2);
}

// The count item sits just before the armor. The file holds entries_in_file entries, and the table
// states how many of them are read and what armor_count keeps.
TEST_F(CharacterFile, ArmorCounts) {
    struct Case {
        const char* count;
        int entries_in_file;
        int entries_read;
        float count_after;
    };
    // "2.7" reads 2 entries yet keeps 2.7; "20.5" reads 20 and stores 20; "0" and "-3" read no
    // entry, and -3 is kept.
    const std::vector<Case> cases = {
        {"0", 0, 0, 0},
        {"-3", 0, 0, -3},
        {"2.7", 2, 2, 2.7f},
        {"1", 1, 1, 1},
        {"20", 20, 20, 20},
        {"20.5", 20, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto items = character_items(c.entries_in_file);
        items[items_before_armor - 1].text = c.count;
        write("ME.dat", join(items, "\r\n"));
        fight_.who[0] = Combatant();
        host_.errors.clear();
        EXPECT_EQ(load(0), std::vector<int>());
        expect_groups_1_to_7(me());
        expect_armor(me(), c.entries_read);
        EXPECT_EQ(me().armor_count, c.count_after);
    }
}

// A single entry named "All" reads like any other, with its numbers 11 to 14.
TEST_F(CharacterFile, OneEntryAll) {
    auto items = character_items(1);
    items[items_before_armor].text = "All";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(me().armor_count, 1);
    EXPECT_EQ(me().armor[1].armor_location, "All");
    EXPECT_EQ(me().armor[1].armor_point, 13);
}

TEST_F(CharacterFile, MoreThanTwentyEntries) {
    // Entries 21 and 22 raise error 9 before their items are read, so their ten items are the
    // first five pairs; eight further pairs complete the thirteen.
    auto items = character_items(22);
    // Drops entries 21 and 22's ten items, so the file ends exactly where the thirteen pairs run
    // out.
    items.resize(items.size() - 10);
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(), repeat(9, 2));
    expect_groups_1_to_7(me());
    expect_armor(me(), 20);
    EXPECT_EQ(me().armor_count, 20);
}

// A count of 1E+30 is within single precision, so it gives no overflow. Entries past 20 each raise
// 9: three are answered "Y" and the "N" to the fourth ends the run.
TEST_F(CharacterFile, AHugeCountEndsWithTheUsersNo) {
    auto items = character_items(20);
    items[items_before_armor - 1].text = "1E+30";
    write("ME.dat", join(items, "\r\n"));
    for (int i = 0; i < 3; ++i) host_.add_key("Y");
    host_.add_key("N");
    EXPECT_THROW(combat::load_character(fight_), con::RunEnded);
    ASSERT_EQ(host_.errors.size(), 4u);
    for (const auto& e : host_.errors) EXPECT_EQ(e.code, 9);
    expect_armor(me(), 20);
}

// Index 27 is the wound total and index 26 the encumbrance. The loaded value must be the file's 4,
// not a value computed from other fields.
TEST_F(CharacterFile, WoundTotalIsAStartValue) {
    auto items = character_items();
    items[27].text = "4";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(me().wound_total, 4);
    EXPECT_EQ(me().encumbrance, 3);
}

// ---------------------------------------------------------------------------------------------
// The file as a stream: items that lie across the buffer's end read as through a large buffer.

// Items long enough to straddle a small buffer at every offset.
std::vector<ItemCase> boundary_cases() {
    // 60 repeats of "ab,\r\n" and a number put many commas and line ends inside one quoted text,
    // far longer than the small buffers.
    std::string quoted;  // commas and line ends inside a quoted text
    for (int i = 0; i < 60; ++i) quoted += "ab,\r\n" + std::to_string(i);
    // Repeated with trailing zeros and a final 1 below, this puts the tie-breaking digit beyond
    // the 800th place.
    const std::string half = "1.000000059604644775390625";  // 1 + 2^-24, halfway from 1 to the next float
    const float one_up = std::nextafter(1.0f, 2.0f);          // 1 + 2^-23
    // Each case must read the same through buffers as small as 1 byte, so every separator,
    // exponent mark and quote falls on a refill boundary somewhere.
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

// The item rules and the boundary cases at nine buffer sizes, from 1 byte up to 4096. The boundary
// cases also run once at the default size.
TEST(TextFile, SmallBuffersReadAsALargeOne) {
    std::vector<ItemCase> cases = item_rule_cases();
    for (auto& c : boundary_cases()) cases.push_back(std::move(c));
    for (std::size_t size : {1, 2, 3, 4, 5, 7, 8, 13, 4096}) read_cases(cases, size);
    read_cases(boundary_cases());
}

// The same cases through read() on a real descriptor with a 3-byte buffer, rather than the
// open_bytes copy.
TEST_F(TextFileOpen, ASmallBufferOverAFile) {
    for (const auto& c : boundary_cases()) {
        SCOPED_TRACE(c.what);
        write("ME.dat", c.bytes);
        con::TextFile file(3);
        ASSERT_EQ(file.open("ME.dat"), 0);
        run_reads(file, c);
    }
}

// A text item keeps its first max_text_bytes; the rest of the item is read and dropped.
TEST(TextFile, ALongTextKeepsItsFirstBytes) {
    // max_text_bytes is 64 KiB. Every case here is longer, so the cut applies.
    const std::size_t max = con::TextFile::max_text_bytes;
    const std::string a(max + 100, 'a');
    const std::string kept = a.substr(0, max);
    // max - 6 bytes, so adding 10 blanks straddles the cut. The 6 blanks that fit are kept because
    // the "b" beyond the cut still counts as the last non-blank character.
    const std::string short_of = a.substr(0, max - 6);
    const std::vector<ItemCase> cases = {
        {"an unquoted text", a + ",x", {text(kept), text("x")}},
        {"a quoted text", "\"" + a + "\"tail,x", {text(kept), text("x")}},
        {"a quoted text up to the end", "\"" + a, {text(kept), text_error(62)}},
        {"blanks at the cut inside the text stay", short_of + std::string(10, ' ') + "b,x",
         {text(short_of + std::string(6, ' ')), text("x")}},
        {"blanks at its end are cut", short_of + std::string(10000, ' ') + "\r\nx", {text(short_of), text("x")}},
    };
    // A 7-byte buffer and the default one must cut the same way.
    read_cases(cases, 7);
    read_cases(cases);
}

// Every value of a record, so that two readings compare whole.
std::string record_text(const Combatant& c) {
    // std::to_string prints floats with six decimals, so two loads compare field by field as one
    // string, armor slot 0 included.
    std::string out;
    auto add = [&](const std::string& t) { out += t + "|"; };
    auto num = [&](float v) { add(std::to_string(v)); };
    for (const std::string* t : {&c.combatant_name, &c.body_type, &c.attack_weapon_name, &c.defense_weapon_name,
                                 &c.missile_weapon_name})
        add(*t);
    for (float v : {c.body_weight, c.attack_skill, c.attack_weapon_defense, c.attack_impact_blunt, c.attack_impact_edge,
                    c.attack_impact_point, c.attack_weapon_quality, c.defense_weapon_attack, c.defense_skill,
                    c.defense_impact_blunt, c.defense_impact_edge, c.defense_impact_point, c.defense_weapon_quality,
                    c.missile_weapon_first, c.missile_skill, c.missile_impact_blunt, c.missile_impact_edge,
                    c.missile_impact_point, c.missile_weapon_quality, c.endurance, c.dexterity, c.agility,
                    c.dodge_skill, c.initiative, c.encumbrance, c.wound_total, c.armor_count})
        num(v);
    for (const auto& a : c.armor) {
        add(a.armor_location);
        for (float v : {a.armor_blunt, a.armor_edge, a.armor_point, a.armor_f}) num(v);
    }
    return out;
}

TEST_F(CharacterFile, TheSampleCharacterBehindPadding) {
    std::ifstream in(std::string(SOURCE_DIR) + "/data/ME.dat", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string sample(std::istreambuf_iterator<char>(in), {});
    write("ME.dat", sample);
    EXPECT_EQ(load(0), std::vector<int>());
    const std::string plain = record_text(me());
    // 16 entries show the first load read the sample fully, so the comparison below covers a whole
    // record.
    EXPECT_EQ(me().armor_count, 16);

    fight_.who[0] = Combatant();
    // 17 MiB of blanks before the first item are skipped as blanks before a text, so the record
    // must come out identical.
    write("ME.dat", std::string(17u << 20, ' ') + sample);
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(record_text(me()), plain);
}

// ---------------------------------------------------------------------------------------------
// One number scanner for files, built-in data and value_of; a number is rounded once.

TEST(NumberScanner, RoundsOnceFromTheDecimalText) {
    // 1 + 2^-24 = 1.000000059604644775390625 is the midpoint between the floats 1 and 1 + 2^-23,
    // 1 + 3 x 2^-24 = 1.000000178813934326171875 the one between 1 + 2^-23 and 1 + 2^-22. A text
    // 10^-29 beside a midpoint lies within half a double's step (2^-53) of it, so its double is
    // the midpoint itself, whose tie then goes to the even float; rounded once, the text goes to
    // the float on its own side. At the top, 2^128 - 2^103 = 340282356779733661637539395458142568448
    // is the midpoint between the largest float and 2^128: 3.4028235677973366e38 lies below it,
    // but its double is that midpoint, whose tie goes to an infinity.
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The floats one and two steps above 1, the two sides of the midpoints in the cases.
    const float one_up = std::nextafter(1.0f, 2.0f);
    const float two_up = std::nextafter(one_up, 2.0f);
    struct Case {
        const char* text;
        float once;
        float through_double;
    };
    // The last two cases round to ±FLT_MAX, but they lie above the file limit "3.402823466E+38",
    // so the file read below gives error 6 with output 0.
    const Case cases[] = {
        {"1.00000005960464477539062500001", one_up, 1.0f},
        {"1.00000017881393432617187499999", one_up, two_up},
        {"3.4028235677973366e38", FLT_MAX, inf},
        {"-3.4028235677973366e38", -FLT_MAX, -inf},
    };
    con::HeadlessHost host;
    con::Console console(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Confirms each case really differs under double rounding, so the checks that follow show
        // single rounding.
        ASSERT_EQ(con::to_single(std::strtod(c.text, nullptr)), c.through_double);  // a real double rounding
        EXPECT_EQ(combat::value_of(c.text), c.once);
        // DataReader gets a quoted text first, so the number is read as a following item, the way
        // the built-in data presents it.
        con::DataReader data(std::string("\"x\",") + c.text);
        EXPECT_EQ(data.read_text(console), "x");
        EXPECT_EQ(data.read_number(console), c.once);
        con::TextFile file;
        file.open_bytes(c.text);
        float v = 0;
        // The double 3.402823466E+38 lies below FLT_MAX, so ±FLT_MAX counts as over here, as the
        // exact comparison in read_number finds.
        const bool over = std::fabs(c.once) > 3.402823466E+38;  // the file's limit, as a double
        EXPECT_EQ(file.read_number(v), over ? con::err::overflow : 0);
        EXPECT_EQ(v, over ? 0.0f : c.once);
    }
    // The DataReader reads report nothing to the host, since every case scans cleanly.
    EXPECT_TRUE(host.errors.empty());
}

TEST(NumberScanner, ValueOfAText) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The cases cover a leading blank skipped while a leading tab gives 0, exponent marks with no
    // digits that add nothing, and "12 34" stopping at the blank. Beyond the range gives an
    // infinity of the number's sign; far below the smallest value gives 0, while 1E-45 still
    // rounds to a subnormal float.
    const std::pair<const char*, float> cases[] = {
        {" 12", 12},    {"1.5D2", 150}, {"2e-1", 0.2f},  {"5.e1", 50},  {".5", 0.5f},   {"-.25x", -0.25f},
        {"09", 9},      {"00", 0},      {"237.6", 237.6f}, {"1e", 1},   {"1E+", 1},      {"7d-", 7},
        {"12 34", 12},  {"x", 0},       {"-", 0},        {".", 0},      {".e3", 0},      {"+-5", 0},
        {"\t5", 0},     {"", 0},        {"1E39", inf},   {"-1E39", -inf}, {"1e-50", 0},  {"1E-45", 1e-45f},
    };
    for (const auto& [t, want] : cases) EXPECT_EQ(combat::value_of(t), want) << '"' << t << '"';
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked on its own. This differs from
    // TextFile, which gives a plain 0 for any zero.
    EXPECT_TRUE(std::signbit(combat::value_of("-0")));  // as the built-in data always gave it
}

}  // namespace
