// The reading of the user's character from ME.dat, and the weapon quality split off its name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "combat/character_file.h"
#include "combat/sections.h"
#include "console/errors.h"
#include "console/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using combat::Combatant;

// The cases pin down the split: the last two characters of the name are read as a number, and only
// a value above 0 is taken. A taken value replaces the quality and cuts the last three characters
// off the name. "Club 09" gives 9 and "Club", and "Broadsword   12" loses " 12" but keeps two
// blanks. When the value is taken, a name of three characters or fewer, such as "x12" or "9", ends
// up empty. A zero or negative value, as in "Mace 00" or "Spear-5", leaves both the name and the
// quality as they were.
TEST(SplitWeaponQuality, CutsATwoCharacterQuality) {
    struct Case {
        std::string name;
        float quality_before;
        std::string name_after;
        float quality_after;
    };
    // Each case gives the name and quality going in and the two expected back. The number is read
    // from the start of the two characters, so ".5" gives 0.5 and "1x" gives 1.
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
    // All cases run in one test, so SCOPED_TRACE tags any failure with the input name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These are copies, because split_weapon_quality changes both of its arguments in place.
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
    // The item as it stands in the file, before any separator is added.
    std::string text;
    // Marks a numeric item; the "blanks after numbers" layout uses it to end numbers with a blank
    // and texts with a comma.
    bool number;
};

// A character whose every value is non-zero, so an unread value shows as 0.
std::vector<Item> character_items(int armor_entries = 2) {
    // Items in file order: name, body type and weight. Next come the attack, defense and missile
    // weapons, each a name with its quality followed by five numbers. Then endurance, dexterity
    // and agility; dodge skill and initiative; encumbrance and wound total; and, at index 28, the
    // number of armor entries.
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
    // Entry e has the four numbers e*10+1 to e*10+4, so entry 2 holds 21, 22, 23 and 24 and every
    // armor value can be traced to its entry and place. Entries past the second get the locations
    // "Loc3", "Loc4" and so on.
    const char* locations[] = {"Skull", "Thorax"};
    for (int e = 1; e <= armor_entries; ++e) {
        items.push_back({e <= 2 ? locations[e - 1] : "Loc" + std::to_string(e), false});
        for (int k = 1; k <= 4; ++k) items.push_back({std::to_string(e * 10 + k), true});
    }
    // Thirteen name and number pairs follow the armor, from "SkillA" with 41 up to "SkillM" with
    // 53.
    for (int p = 1; p <= 13; ++p) {
        items.push_back({std::string("Skill") + static_cast<char>('A' + p - 1), false});
        items.push_back({std::to_string(40 + p), true});
    }
    return items;
}

// The item count from the name up to and including the armor count. Index items_before_armor - 1
// is therefore the count, and index items_before_armor the first location.
constexpr std::size_t items_before_armor = 29;

// Puts sep between items and end after the last item only, so join(items, ",", "") writes no line
// end at all.
std::string join(const std::vector<Item>& items, const std::string& sep, const std::string& end = "\r\n") {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? sep : "") + items[i].text;
    return out + end;
}

// Keeps the first n items, which stands for a file that ends early.
std::vector<Item> first(std::vector<Item> items, std::size_t n) {
    items.resize(n);
    return items;
}

// Checks every value from the name to the wound total against character_items. The weapon names
// come back without their quality: "Round Shield 14" gives "Round Shield" and 14.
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

// Armor is checked from index 1 up to combat::armor_slots. Entries that were read must hold the
// traced values, and every slot past them must keep an empty location and zero values.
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

// The armor location is compared with that of a default Combatant rather than with a literal.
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

class CharacterFile : public InTempFolder {
protected:
    // Loads ME.dat answering Yes to every error; the error numbers shown, in order.
    std::vector<int> load(int yes = 200) {
        for (int i = 0; i < yes; ++i) host_.add_key("Y");
        combat::load_character(fight_);
        // The codes cover every error the host has recorded, including those of earlier loads
        // unless host_.errors is cleared first.
        std::vector<int> codes;
        for (const auto& e : host_.errors) codes.push_back(e.code);
        return codes;
    }
    // The character is read into combatant 0.
    const Combatant& me() const { return fight_.who[0]; }

    // Members are built in declaration order, and this order is needed: the console is built on
    // the host, and the fight on the console.
    con::HeadlessHost host_;
    con::Console console_{host_};
    combat::Fight fight_{console_};
};

// Builds an expected list of n equal error codes, for a group or pair that fails the same way each
// time.
std::vector<int> repeat(int code, int n) { return std::vector<int>(static_cast<std::size_t>(n), code); }

// Joins two expected code lists, as in {53} + repeat(52, 21).
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every layout holds the same 29 leading items, two armor entries and 13 pairs. Each must read
// back as the same record without a single error.
TEST_F(CharacterFile, LayoutsReadTheSame) {
    const auto items = character_items();
    std::string blanks;  // blanks after numbers, commas after texts, all on one line
    for (const auto& it : items) blanks += it.text + (it.number ? " " : ",");
    blanks += "\r\n";
    // Far over the 16 MiB that the reader once kept whole: blanks that the item rules skip.
    auto padded = items;
    // 17u << 20 is 17,825,792 blanks.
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
    // One fixture serves all the layouts, so the combatant and the recorded errors are reset
    // before each load. load(0) queues no answers.
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.what);
        write("ME.dat", l.bytes);
        fight_.who[0] = Combatant();
        host_.errors.clear();
        EXPECT_EQ(load(0), std::vector<int>());
        expect_groups_1_to_7(me());
        EXPECT_EQ(me().armor_count, 2);
        expect_armor(me(), 2);
    }
}

// The sample character is copied byte for byte from the source tree into the test folder. It has
// 16 armor entries, so slot 17 stays empty.
TEST_F(CharacterFile, TheSampleCharacter) {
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
    EXPECT_EQ(me().armor[17].armor_location, "");
}

// Forms an item may take. Quotes keep a comma and inner blanks in a text, and unquoted texts lose
// the blanks and tabs around them. A D exponent reads like E, so "1.65D2" is 165.
TEST_F(CharacterFile, TextAndNumberForms) {
    auto items = character_items();
    items[0].text = "\"Walter, the Bold\"";
    items[1].text = " \t H  \t";
    items[2].text = "1.65D2";
    // The blanks around the name go first, and then the split takes the 9, leaving "Stone Club".
    items[3].text = "  Stone Club  9   ";
    items[4].text = "\t75";  // a tab before a number: 0
    // Quoted, so the two blanks stay. They are also the last two characters, which read as 0, so
    // no quality is cut off.
    items[9].text = "\"Buckler  \"";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(me().combatant_name, "Walter, the Bold");
    EXPECT_EQ(me().body_type, "H");
    EXPECT_EQ(me().body_weight, 165);
    EXPECT_EQ(me().attack_weapon_name, "Stone Club");
    EXPECT_EQ(me().attack_weapon_quality, 9);
    EXPECT_EQ(me().attack_skill, 0);
    // The zeroed skill still used up one item, so the next value lands in its own place.
    EXPECT_EQ(me().attack_weapon_defense, 50);
    EXPECT_EQ(me().defense_weapon_name, "Buckler  ");
    EXPECT_EQ(me().defense_weapon_quality, 0);
    EXPECT_EQ(me().defense_skill, 70);
}

// An empty item before the first location makes every later read one item late. The location reads
// "", blunt reads "Skull" as 0, and edge reads 11; entry 2 then takes "14" as its location.
TEST_F(CharacterFile, AnEmptyLineShiftsLaterItems) {
    auto items = character_items();
    // Index 29 is the first location.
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

// Without ME.dat, error 53 comes first. Then 52 follows once for each of the eight groups and each
// of the thirteen pairs, 21 in all. Each is answered Yes, and nothing is stored.
TEST_F(CharacterFile, MissingFile) {
    EXPECT_EQ(load(), std::vector<int>{53} + repeat(52, 21));
    EXPECT_EQ(host_.errors[0].text, con::error_text(53));
    expect_empty(me());
}

// The first Yes answers 53, and the No at the first 52 ends the run with con::RunEnded, so only
// two errors are recorded.
TEST_F(CharacterFile, NoEndsTheRun) {
    host_.add_key("Y");
    host_.add_key("N");
    EXPECT_THROW(combat::load_character(fight_), con::RunEnded);
    ASSERT_EQ(host_.errors.size(), 2u);
    EXPECT_EQ(host_.errors[0].code, 53);
    EXPECT_EQ(host_.errors[1].code, 52);
}

// The 29 + 10 items hold both armor entries, so only the 13 pairs are missing. Each pair gives 62,
// while everything before them reads as usual.
TEST_F(CharacterFile, FileEndsAfterTheArmor) {
    write("ME.dat", join(first(character_items(), items_before_armor + 10), "\r\n"));
    EXPECT_EQ(load(), repeat(62, 13));
    expect_groups_1_to_7(me());
    EXPECT_EQ(me().armor_count, 2);
    expect_armor(me(), 2);
}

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

// The 36 items end after entry 2's location and blunt value. The incomplete armor group gives one
// 62 and the pairs thirteen more; the count read stays 2, and entry 2's edge is left at 0. Commas
// join the items here.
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
    // 1E+39 is too large for a float, so it gives error 6 and the edge impact stays 0.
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
    // Each value from here on comes from the item one place earlier. "15" was the defense weapon's
    // attack, the endurance 5 was the missile's point impact, and the wound total 3 was the
    // encumbrance.
    EXPECT_EQ(me().defense_skill, 15);
    EXPECT_EQ(me().defense_impact_point, 1);
    EXPECT_EQ(me().missile_weapon_name, "");
    EXPECT_EQ(me().missile_weapon_quality, 2);  // a one-character name is taken whole
    EXPECT_EQ(me().missile_weapon_first, 0);    // "Sling"
    EXPECT_EQ(me().missile_skill, 5);
    EXPECT_EQ(me().endurance, 5);
    EXPECT_EQ(me().agility, 13);
    EXPECT_EQ(me().wound_total, 3);
    // The count of 1 is the old wound total, and the single entry's location "2" is the old armor
    // count.
    EXPECT_EQ(me().armor_count, 1);
    EXPECT_EQ(me().armor[1].armor_location, "2");
    EXPECT_EQ(me().armor[1].armor_blunt, 0);
    EXPECT_EQ(me().armor[1].armor_f, 13);
}

TEST_F(CharacterFile, OverflowInTheFirstGroup) {
    auto items = character_items();
    // -3.5E+38 is below the lowest float, so the weight overflows with error 6 and stays 0.
    items[2].text = "-3.5E+38";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(), std::vector<int>{6});
    EXPECT_EQ(me().body_weight, 0);
    EXPECT_EQ(me().attack_weapon_name, "Broadsword  ");  // nothing left over: no shift
    expect_armor(me(), 2);
}

// The count at index 28 is varied, with as many entries in the file as are expected to be read; no
// case gives an error. A fraction reads only whole entries: "2.7" reads two while the count keeps
// 2.7. Zero and negative counts read none, and "20.5" reads twenty, with the count ending as 20.
TEST_F(CharacterFile, ArmorCounts) {
    struct Case {
        const char* count;
        int entries_in_file;
        int entries_read;
        float count_after;
    };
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

// An entry named "All" reads like any other location; its point value 13 is 1*10+3.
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
    // Cuts five pairs, as many items as the two unread entries would have held.
    items.resize(items.size() - 10);
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(), repeat(9, 2));
    expect_groups_1_to_7(me());
    expect_armor(me(), 20);
    EXPECT_EQ(me().armor_count, 20);
}

// A count of 1E+30 asks for far more than twenty entries, and each entry past the twentieth gives
// error 9. The fourth answer, No, ends the run after entries 1 to 20 are filled.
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

// The wound total read from the file, 4 here, is kept as it is and leaves the encumbrance beside
// it untouched.
TEST_F(CharacterFile, WoundTotalIsAStartValue) {
    auto items = character_items();
    items[27].text = "4";
    write("ME.dat", join(items, "\r\n"));
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(me().wound_total, 4);
    EXPECT_EQ(me().encumbrance, 3);
}

// Every value of a record, so that two readings compare whole.
std::string record_text(const Combatant& c) {
    std::string out;
    // Every value ends in "|", and numbers go through std::to_string. Two records therefore give
    // the same string only when all of these values match.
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
    // All slots of the armor array are included, used or not.
    for (const auto& a : c.armor) {
        add(a.armor_location);
        for (float v : {a.armor_blunt, a.armor_edge, a.armor_point, a.armor_f}) num(v);
    }
    return out;
}

// The sample must give the identical record whether it is read plainly or behind 17 MiB of blanks.
TEST_F(CharacterFile, TheSampleCharacterBehindPadding) {
    std::ifstream in(std::string(SOURCE_DIR) + "/data/ME.dat", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string sample(std::istreambuf_iterator<char>(in), {});
    write("ME.dat", sample);
    EXPECT_EQ(load(0), std::vector<int>());
    const std::string plain = record_text(me());
    EXPECT_EQ(me().armor_count, 16);

    // Only the combatant is reset. The second load still expects no errors, which holds only
    // because the first load recorded none.
    fight_.who[0] = Combatant();
    write("ME.dat", std::string(17u << 20, ' ') + sample);
    EXPECT_EQ(load(0), std::vector<int>());
    EXPECT_EQ(record_text(me()), plain);
}

}  // namespace
