// The opponent table as built-in data: its items read by a small reader of the test's own, row by
// row, with the missile rows behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/tables/builtin_data.h"
#include "console/checked.h"
#include "tests/support/expected_tables.h"

namespace {

// A small reader of its own, so the data is checked without the program's item reader.
struct Item {
    // Set only for items written between quotes; number stays 0 for those.
    bool is_text = false;
    std::string raw;   // as written
    std::string text;  // quoted content of a text item
    double number = 0;
};

// One or more digits, optionally followed by a point and one or more digits: "216", "09" and
// "237.6" pass, while "", "-1", "5.", ".5" and " 4" fail.
bool plain_decimal(const std::string& s) {
    std::size_t i = 0, digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (digits == 0) return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::size_t frac = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++frac;
        if (frac == 0) return false;
    }
    return i == s.size();
}

// Splits on commas outside quotes; a malformed item fails the test that reads it.
std::vector<Item> split_items(std::string_view data) {
    std::vector<Item> items;
    std::string cur;
    bool quoted = false;
    // An item is text only when it begins and ends with a quote; anything else must be a plain
    // decimal, so a blank after a comma makes the next number fail.
    auto flush = [&] {
        Item it;
        it.raw = cur;
        if (cur.size() >= 2 && cur.front() == '"' && cur.back() == '"') {
            it.is_text = true;
            it.text = cur.substr(1, cur.size() - 2);
            EXPECT_EQ(it.text.find('"'), std::string::npos) << cur;
        } else {
            EXPECT_TRUE(plain_decimal(cur)) << "not a plain number: [" << cur << "]";
            it.number = std::strtod(cur.c_str(), nullptr);
        }
        items.push_back(it);
        cur.clear();
    };
    for (char c : data) {
        // Quotes toggle the state and are still kept in the item, which is how flush recognises
        // text; a comma inside quotes stays part of the text.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            flush();
        } else {
            cur += c;
        }
    }
    EXPECT_FALSE(quoted) << "unclosed quote";
    // The last item has no comma after it; empty data still yields one item, which fails as a
    // number.
    flush();
    return items;
}

constexpr std::size_t head_items = 23;  // name ... armor count
// Indexes into the 23 head items; index 21 holds the wounds and 22 the number of 5-item armor
// entries that follow.
constexpr std::size_t i_name = 0, i_body = 1, i_weight = 2, i_attack = 3, i_attack_skill = 4,
                      i_defense = 9, i_defense_skill = 11, i_wounds = 21, i_armor_count = 22;

// One armor entry: its location text and the four numbers that follow it, in table order.
struct Entry {
    std::string location;
    double blunt, edge, point, f;
};

struct Row {
    std::vector<Item> items;  // every item of the row, armor included
    std::vector<Entry> armor;
    // at() throws on an index past the row, so a short row fails instead of being read past its
    // end.
    const std::string& text(std::size_t i) const { return items.at(i).text; }
    double num(std::size_t i) const { return items.at(i).number; }
    // Both assume a name made of the two-letter code, a blank and the shown name; the display-name
    // test checks that shape.
    std::string code() const { return text(i_name).substr(0, 2); }
    std::string display() const { return text(i_name).substr(3); }
};

struct Table {
    std::vector<Row> rows;     // the end row last
    std::vector<Item> after;   // the items behind the end row
};

// Cuts the items into rows up to and including the end row "XXX".
Table cut_rows(const std::vector<Item>& items) {
    Table t;
    std::size_t pos = 0;
    // The cap of 150 rows stops the loop if no end row ever comes.
    while (t.rows.size() < 150) {
        if (pos + head_items > items.size()) {
            ADD_FAILURE() << "data ends inside row " << t.rows.size() + 1;
            return t;
        }
        Row r;
        r.items.assign(items.begin() + pos, items.begin() + pos + head_items);
        pos += head_items;
        // The armor count decides how many 5-item entries follow; a count that con::index_of
        // rejects for the range 0 to 20, or one that runs past the data, ends the cut with a
        // failure.
        const auto n = con::index_of(r.num(i_armor_count), 0, 20);
        if (!n || pos + 5 * static_cast<std::size_t>(*n) > items.size()) {
            ADD_FAILURE() << "bad armor count in row " << t.rows.size() + 1;
            return t;
        }
        for (std::int64_t e = 0; e < *n; ++e) {
            const Item* it = &items[pos];
            EXPECT_TRUE(it[0].is_text);
            r.armor.push_back({it[0].text, it[1].number, it[2].number, it[3].number, it[4].number});
            // The entry's items also go into items, so a row compares item by item including its
            // armor.
            r.items.insert(r.items.end(), it, it + 5);
            pos += 5;
        }
        t.rows.push_back(r);
        // The end row is kept as the last row; everything behind it goes into after.
        if (t.rows.back().text(i_name) == "XXX") break;
    }
    t.after.assign(items.begin() + pos, items.end());
    return t;
}

const Table& table() {
    // Parsed once; every test reads the same table.
    static const Table t = cut_rows(split_items(combat::builtin_data()));
    return t;
}

// Row by combatant number, 1 to 98.
const Row& row(int n) { return table().rows.at(n - 1); }

class EnemyTable : public ::testing::Test {
protected:
    // 97 opponents plus the end row; any other count stops each test before it reads rows.
    void SetUp() override { ASSERT_EQ(table().rows.size(), 98u); }
};

bool in_group(int n, const char* code) { return row(n).code() == code; }

// Rows whose armor lists Hip before Groin: 1 + 19 + 32 = 52, the count the layout test expects.
bool hip_before_groin_row(int n) { return n == 13 || (n >= 16 && n <= 34) || (n >= 61 && n <= 92); }

// split rule: the last two characters as a number; above 0 they are the quality and three
// characters go
std::pair<std::string, int> split_quality(const std::string& text) {
    // "Stone Club  9" has the tail " 9": the blank is skipped, 9 is read and the last three
    // characters are cut, leaving "Stone Club". "Club 09" reads 9 from "09"; "Axe 00" reads 0 and
    // stays whole, as does "Claw", whose tail has no digit.
    std::string tail = text.size() < 2 ? text : text.substr(text.size() - 2);
    std::size_t i = 0;
    while (i < tail.size() && tail[i] == ' ') ++i;
    int v = 0;
    while (i < tail.size() && std::isdigit(static_cast<unsigned char>(tail[i]))) v = v * 10 + (tail[i++] - '0');
    if (v > 0) return {text.size() > 3 ? text.substr(0, text.size() - 3) : std::string(), v};
    return {text, 0};
}

// The built-in data is the opponent items, a comma and the missile items, all on one line, and the
// opponent items alone end exactly at the end row.
TEST_F(EnemyTable, DataIsOneLineOfItemsWithMissileRowsAppended) {
    const std::string data = combat::builtin_data();
    EXPECT_EQ(data.find('\n'), std::string::npos);
    EXPECT_EQ(data.find('\r'), std::string::npos);
    EXPECT_EQ(data, std::string(combat::enemy_table_items()) + "," + std::string(combat::missile_table_items()));
    // the opponent part alone ends with the end row
    const Table alone = cut_rows(split_items(combat::enemy_table_items()));
    EXPECT_EQ(alone.rows.size(), 98u);
    EXPECT_TRUE(alone.after.empty());
}

// After the end row come exactly 11 text items of 34 characters each, matching expected missile
// rows 1 to 11 and missile_rows_in_data.
TEST_F(EnemyTable, EndRowIsFollowedByTheElevenMissileRows) {
    std::vector<std::string> missile;
    for (int i = 1; i <= 11; ++i) missile.push_back(expected_missile_rows[i].text);
    EXPECT_EQ(row(98).text(i_name), "XXX");
    for (int n = 1; n <= 97; ++n) EXPECT_NE(row(n).text(i_name), "XXX") << n;
    const auto& after = table().after;
    ASSERT_EQ(after.size(), missile.size());
    ASSERT_EQ(static_cast<int>(after.size()), combat::missile_rows_in_data);
    for (std::size_t i = 0; i < missile.size(); ++i) {
        EXPECT_TRUE(after[i].is_text) << i;
        EXPECT_EQ(after[i].text, missile[i]);
        EXPECT_EQ(after[i].text.size(), 34u);
    }
}

TEST_F(EnemyTable, RowsGivenInFullMatchItemByItem) {
    const std::pair<int, const char*> full[] = {
        {10, R"("GC Man at Arms", "H", 216, "Spear 11", 105, 95, 4, 0, 7, "Round Shield 13", 85, 100, 2, 0, 0,)"
             R"( 13, 14, 13, 66, 86, 5, 0, 16, "Skull", 6, 10, 6, 2, "Face", 0, 0, 0, 0, "Neck", 0, 0, 0, 0,)"
             R"( "Shoulder", 6, 4, 3, 5, "Upper Arm", 6, 4, 3, 5, "Elbow", 1, 1, 1, 1, "Forearm", 1, 1, 1, 1,)"
             R"( "Hand", 0, 0, 0, 0, "Thorax", 6, 4, 3, 5, "Abdomen", 6, 4, 3, 5, "Groin", 6, 4, 3, 5,)"
             R"( "Hip", 6, 4, 3, 5, "Thigh", 1, 1, 1, 1, "Knee", 1, 1, 1, 1, "Calf", 3, 5, 4, 4,)"
             R"( "Foot", 3, 5, 4, 4)"},
        {13, R"("GC Thug", "H", 150, "Club 09", 65, 55, 4, 0, 0, "Club 09", 65, 55, 4, 0, 0, 13, 12, 11,)"
             R"( 66, 55, 0, 0, 16, "Skull", 2, 4, 3, 3, "Face", 0, 0, 0, 0, "Neck", 2, 4, 3, 3,)"
             R"( "Shoulder", 2, 4, 3, 3, "Upper Arm", 2, 4, 3, 3, "Elbow", 0, 0, 0, 0, "Forearm", 0, 0, 0, 0,)"
             R"( "Hand", 0, 0, 0, 0, "Thorax", 2, 4, 3, 3, "Abdomen", 2, 4, 3, 3, "Hip", 4, 8, 6, 6,)"
             R"( "Groin", 4, 8, 6, 6, "Thigh", 2, 4, 3, 3, "Knee", 2, 4, 3, 3, "Calf", 4, 8, 6, 6,)"
             R"( "Foot", 4, 8, 6, 6)"},
        {42, R"("AN Mastiff", "4L", 100, "Bite", 70, 0, 0, 0, 5, "Bite", 70, 0, 0, 0, 5, 10, 14, 14, 70, 65,)"
             R"( 0, 0, 1, "All", 4, 3, 1, 3)"},
        {98, R"("XXX", "4L", 500, "Bite", 85, 0, 0, 0, 8, "Claw", 68, 0, 0, 6, 0, 18, 18, 18, 90, 80, 0, 0,)"
             R"( 1, "All", 4, 3, 1, 3)"},
    };
    // The listed rows carry a blank after each comma for reading; blanks outside quotes are
    // dropped before parsing, since plain_decimal rejects a leading blank, while blanks inside
    // quotes stay.
    for (const auto& [n, text] : full) {
        // written as listed, with a blank after each comma
        std::string compact;
        bool quoted = false;
        for (std::size_t i = 0; text[i] != '\0'; ++i) {
            if (text[i] == '"') quoted = !quoted;
            if (!quoted && text[i] == ' ' && i > 0 && text[i - 1] == ',') continue;
            compact += text[i];
        }
        const std::vector<Item> want = split_items(compact);
        const Row& got = row(n);
        ASSERT_EQ(got.items.size(), want.size()) << "row " << n;
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(n) + " item " + std::to_string(i + 1));
            EXPECT_EQ(got.items[i].is_text, want[i].is_text);
            if (want[i].is_text) {
                EXPECT_EQ(got.items[i].text, want[i].text);
            } else {
                EXPECT_EQ(got.items[i].number, want[i].number);
            }
        }
    }
}

// Each of the 97 expected opponents names a distinct row, and the group counts 13 + 42 + 14 + 24 +
// 4 cover all 97 rows.
TEST_F(EnemyTable, NamesCarryGroupCodeInTableOrder) {
    ASSERT_EQ(std::size(expected_opponents), 97u);
    std::set<int> seen;
    for (const auto& d : expected_opponents) {
        EXPECT_TRUE(seen.insert(d.row).second) << d.row;
        EXPECT_EQ(row(d.row).text(i_name), std::string(d.code) + " " + d.name) << "row " << d.row;
    }
    EXPECT_EQ(seen.size(), 97u);

    const std::map<std::string, int> counts_wanted = {{"AN", 13}, {"GC", 42}, {"NC", 14}, {"GA", 24}, {"IV", 4}};
    std::map<std::string, int> counts;
    for (int n = 1; n <= 97; ++n) counts[row(n).code()] += 1;
    EXPECT_EQ(counts, counts_wanted);
}

// A name is the code, a blank and a display name beginning with a capital; the longest display
// name has exactly 33 characters.
TEST_F(EnemyTable, DisplayNamesAtMostThirtyThreeAndCapitalised) {
    std::size_t longest = 0;
    for (int n = 1; n <= 97; ++n) {
        const std::string& name = row(n).text(i_name);
        ASSERT_GE(name.size(), 4u) << n;
        EXPECT_EQ(name[2], ' ') << n;
        const std::string d = row(n).display();
        longest = std::max(longest, d.size());
        EXPECT_TRUE(d[0] >= 'A' && d[0] <= 'Z') << n << " " << d;
    }
    EXPECT_EQ(longest, 33u);
}

// AN rows and row 49 are "4L"; every other opponent is "H".
TEST_F(EnemyTable, BodyTypes) {
    for (int n = 1; n <= 97; ++n) {
        const bool four_legged = in_group(n, "AN") || n == 49;
        EXPECT_EQ(row(n).text(i_body), four_legged ? "4L" : "H") << n;
    }
}

// Three layouts: one "All" entry for the 13 + 4 = 17 AN and IV rows, the 16 locations with Groin
// and Hip swapped for the 52 rows of hip_before_groin_row, and the plain order for the other 28.
// The armor count item must equal the number of entries read.
TEST_F(EnemyTable, ArmorLayouts) {
    const std::vector<std::string> locations = {"Skull", "Face", "Neck", "Shoulder", "Upper Arm", "Elbow",
                                                "Forearm", "Hand", "Thorax", "Abdomen", "Groin", "Hip",
                                                "Thigh", "Knee", "Calf", "Foot"};
    std::vector<std::string> hip_first = locations;
    // Indexes 10 and 11 are Groin and Hip.
    std::swap(hip_first[10], hip_first[11]);
    int one_entry = 0, hip_first_rows = 0;
    for (int n = 1; n <= 97; ++n) {
        const Row& r = row(n);
        EXPECT_EQ(r.num(i_armor_count), static_cast<double>(r.armor.size())) << n;
        std::vector<std::string> names;
        for (const auto& e : r.armor) names.push_back(e.location);
        if (in_group(n, "AN") || in_group(n, "IV")) {
            ++one_entry;
            EXPECT_EQ(names, std::vector<std::string>{"All"}) << n;
        } else if (hip_before_groin_row(n)) {
            ++hip_first_rows;
            EXPECT_EQ(names, hip_first) << n;
        } else {
            EXPECT_EQ(names, locations) << n;
        }
    }
    EXPECT_EQ(one_entry, 17);
    EXPECT_EQ(hip_first_rows, 52);
}

// Defense skill is 0 exactly for AN rows and rows 46, 47 and 49, and above 0 for every other row.
TEST_F(EnemyTable, DefenseSkillZeroOnlyWithoutBlock) {
    for (int n = 1; n <= 97; ++n) {
        const bool no_block = in_group(n, "AN") || n == 46 || n == 47 || n == 49;
        if (no_block) {
            EXPECT_EQ(row(n).num(i_defense_skill), 0) << n;
        } else {
            EXPECT_GT(row(n).num(i_defense_skill), 0) << n;
        }
    }
}

// Counts the rows whose attack and defense texts are identical, quality included.
TEST_F(EnemyTable, FortyEightRowsDefendWithTheAttackWeapon) {
    int same = 0;
    for (int n = 1; n <= 97; ++n) same += row(n).text(i_attack) == row(n).text(i_defense);
    EXPECT_EQ(same, 48);
}

TEST_F(EnemyTable, NumberForms) {
    // one weight with a fraction, the only fraction of the opponent data; some leading zeros
    const std::vector<Item> items = split_items(combat::enemy_table_items());
    int fractions = 0, leading_zero = 0;
    for (const auto& it : items) {
        if (it.is_text) continue;
        // raw is checked rather than number, because the parsed value cannot show a point or tell
        // "09" from "9".
        fractions += it.raw.find('.') != std::string::npos;
        leading_zero += it.raw.size() > 1 && it.raw[0] == '0';
    }
    EXPECT_EQ(fractions, 1);
    EXPECT_GE(leading_zero, 1);
    int weights = 0;
    for (int n = 1; n <= 97; ++n) {
        // The row is found by its written form; strtod of "237.6" gives the same double as the
        // literal.
        if (row(n).items[i_weight].raw == "237.6") {
            ++weights;
            EXPECT_EQ(row(n).num(i_weight), 237.6);
        }
    }
    EXPECT_EQ(weights, 1);
}

// Items 0, 1, 3 and 9 are text and every other head item a number; the wounds range 0 to 0
// requires no wounds in any row. Armor counts are 16 or 1, and each protection value has its own
// bound.
TEST_F(EnemyTable, ValuesWithinTheirRanges) {
    struct Range {
        std::size_t item;
        double low, high;
        const char* what;
    };
    const Range ranges[] = {
        {2, 20, 6500, "body weight"},          {4, 40, 131, "attack skill"},
        {5, 0, 129, "attack second number"},   {6, 0, 14, "attack blunt"},
        {7, 0, 13, "attack edge"},             {8, 0, 10, "attack point"},
        {10, 36, 130, "defense first number"}, {11, 0, 132, "defense skill"},
        {12, 0, 14, "defense blunt"},          {13, 0, 13, "defense edge"},
        {14, 0, 10, "defense point"},          {15, 8, 37, "endurance"},
        {16, 8, 19, "dexterity"},              {17, 6, 19, "agility"},
        {18, 30, 115, "dodge"},                {19, 0, 105, "initiative"},
        {20, 0, 9, "encumbrance"},             {i_wounds, 0, 0, "wounds"},
    };
    for (int n = 1; n <= 97; ++n) {
        const Row& r = row(n);
        for (std::size_t i = 0; i < head_items; ++i) {
            const bool text_item = i == i_name || i == i_body || i == i_attack || i == i_defense;
            EXPECT_EQ(r.items[i].is_text, text_item) << "row " << n << " item " << i + 1;
        }
        for (const auto& g : ranges) {
            EXPECT_GE(r.num(g.item), g.low) << "row " << n << " " << g.what;
            EXPECT_LE(r.num(g.item), g.high) << "row " << n << " " << g.what;
        }
        const double count = r.num(i_armor_count);
        EXPECT_TRUE(count == 16 || count == 1) << n;
        for (const auto& e : r.armor) {
            EXPECT_TRUE(e.blunt >= 0 && e.blunt <= 19) << n << " " << e.location;
            EXPECT_TRUE(e.edge >= 0 && e.edge <= 27) << n << " " << e.location;
            EXPECT_TRUE(e.point >= 0 && e.point <= 17) << n << " " << e.location;
            EXPECT_TRUE(e.f >= 0 && e.f <= 19) << n << " " << e.location;
        }
    }
}

// Covers the three written forms of a quality, a hyphenated name and texts with no quality.
TEST_F(EnemyTable, SplitRuleItself) {
    const std::pair<std::string, std::pair<std::string, int>> cases[] = {
        {"Stone Club  9", {"Stone Club", 9}}, {"Club 09", {"Club", 9}}, {"Spear 11", {"Spear", 11}},
        {"Claw", {"Claw", 0}}, {"She-Kri", {"She-Kri", 0}}, {"Axe 00", {"Axe 00", 0}},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(split_quality(text), want) << text;
}

// found must equal wanted exactly, so both a pair no one listed and a listed pair no row uses
// fail. A quality is written as a blank, then two digits or a blank and a digit; a text without
// one ends in a letter.
TEST_F(EnemyTable, WeaponNamesAndQualities) {
    const std::set<std::pair<std::string, int>> wanted = {
        {"Bastard Sword", 12}, {"Bastardsword", 18}, {"Battle Axe", 15}, {"Battleaxe", 12},
        {"Battleaxe", 15}, {"Broadsword", 12}, {"Broadsword", 13}, {"Broadsword", 15}, {"Broadsword", 0},
        {"Buckler", 12}, {"Club", 9}, {"Dagger", 9}, {"Dagger", 10}, {"Dagger", 11}, {"Dagger", 14},
        {"Dagger", 0}, {"Falchion", 11}, {"Hammer Axe", 15}, {"Heavy Spear", 11}, {"Javelin", 10},
        {"Kite Shield", 14}, {"Knight Shield", 13}, {"Knightshield", 14}, {"Leather Shield", 11},
        {"Leather Shield", 12}, {"Long Knife", 18}, {"Longknife", 15}, {"Mace", 12}, {"Mang", 11},
        {"Mankar", 11}, {"Morningstar", 11}, {"Poleaxe", 15}, {"Round Shield", 13}, {"Round Shield", 17},
        {"RoundShield", 13}, {"Roundshield", 13}, {"Roundshield", 14}, {"Roundshield", 15},
        {"Roundshield", 0}, {"Shield", 13}, {"Sickle", 9}, {"Spear", 9}, {"Spear", 10}, {"Spear", 11},
        {"Spear", 12}, {"Spear", 13}, {"Spear Sword", 11}, {"Spiked Club", 8}, {"Staff", 11},
        {"Staff", 12}, {"Stone Club", 9}, {"Taburi", 10}, {"Tower Shield", 14}, {"Trident", 11},
        {"Trident", 12}, {"Bite", 0}, {"Claw", 0}, {"She-Kri", 0}, {"Short Sword", 0},
        {"Shortsword", 0}, {"Trample", 0}, {"Warhammer", 0},
    };
    std::set<std::pair<std::string, int>> found;
    for (int n = 1; n <= 97; ++n) {
        for (std::size_t i : {i_attack, i_defense}) {
            const std::string& text = row(n).text(i);
            const auto split = split_quality(text);
            found.insert(split);
            ASSERT_FALSE(text.empty()) << n;
            if (split.second > 0) {
                // a blank, then two digits or a blank and a digit
                ASSERT_GE(text.size(), 4u) << text;
                const char a = text[text.size() - 2], b = text.back();
                EXPECT_EQ(text[text.size() - 3], ' ') << text;
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(b))) << text;
                EXPECT_TRUE(a == ' ' || std::isdigit(static_cast<unsigned char>(a))) << text;
                // The name left after the cut must not end in a blank, so a two-digit quality
                // preceded by two blanks fails.
                EXPECT_NE(split.first.back(), ' ') << text;
            } else {
                EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(text.back()))) << text;
            }
        }
    }
    EXPECT_EQ(found, wanted);
    // the three written forms of a quality all occur
    auto occurs = [](const std::string& text) {
        for (int n = 1; n <= 97; ++n)
            if (row(n).text(i_attack) == text || row(n).text(i_defense) == text) return true;
        return false;
    };
    EXPECT_TRUE(occurs("Spear 11"));
    EXPECT_TRUE(occurs("Club 09"));
    EXPECT_TRUE(occurs("Stone Club  9"));
}

// Bite, Claw and Trample appear only in AN and IV rows, and every AN row attacks with one of them.
TEST_F(EnemyTable, NaturalWeaponsOnlyForCreatures) {
    for (int n = 1; n <= 97; ++n) {
        const bool creature = in_group(n, "AN") || in_group(n, "IV");
        for (std::size_t i : {i_attack, i_defense}) {
            const std::string& w = row(n).text(i);
            if (w == "Bite" || w == "Claw" || w == "Trample") {
                EXPECT_TRUE(creature) << n << " " << w;
            }
        }
        if (in_group(n, "AN")) {
            const std::string& w = row(n).text(i_attack);
            EXPECT_TRUE(w == "Bite" || w == "Claw" || w == "Trample") << n << " " << w;
        }
    }
}

TEST_F(EnemyTable, PlausibleAmongOpponents) {
    auto weight = [](int n) { return row(n).num(i_weight); };
    auto thorax = [](int n) {
        for (const auto& e : row(n).armor)
            if (e.location == "Thorax") return e;
        ADD_FAILURE() << "no Thorax in row " << n;
        // A missing Thorax is reported, and an entry of zeros is returned so the comparisons below
        // still run.
        return Entry{};
    };
    // bears outweigh the wolf, the tiger the cougar, the brown bear the black
    for (int bear : {39, 40, 41}) EXPECT_GT(weight(bear), weight(44)) << bear;
    EXPECT_GT(weight(55), weight(52));
    EXPECT_GT(weight(40), weight(39));
    EXPECT_GT(row(40).num(15), row(44).num(15));  // and have more endurance
    // the landed knight is better armored than the beggar
    const Entry knight = thorax(60), beggar = thorax(80);
    EXPECT_GT(knight.blunt, beggar.blunt);
    EXPECT_GT(knight.edge, beggar.edge);
    EXPECT_GT(knight.point, beggar.point);
    // the knight's attack skill and encumbrance exceed the beggar's
    EXPECT_GT(row(60).num(i_attack_skill), row(80).num(i_attack_skill));
    EXPECT_GT(row(60).num(20), row(80).num(20));
}

}  // namespace
