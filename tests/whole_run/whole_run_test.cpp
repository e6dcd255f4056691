// Whole fights: the program from the house rules through the menus into many half-turns, on the
// headless host. The character's rolls are typed in (house rule 2), which makes the results
// controllable; the opponent's come from the generator. A referee plays the same fight by the
// rules beside the program: it seeds its own generator from the same time of day, draws every
// die in the order the rules give, chooses the typed rolls from what it knows is coming, and
// says what each screen and the fight's state must hold at every key wait.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "console/checked.h"
#include "tests/support/expected_tables.h"
#include "tests/support/fight_fixture.h"
#include "tests/support/generator.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"
#include "tools/script.h"

namespace {

namespace fs = std::filesystem;

// The lines a cleared screen receives: text items with the fit test, template output without
// it, wrap at column 80.
struct Out {
    std::vector<std::string> lines;
    std::string cur;
    void text(const std::string& s) {
        if (!s.empty() && !cur.empty() && cur.size() + s.size() > 80) end();
        tpl(s);
    }
    void tpl(const std::string& s) {
        cur += s;
        while (cur.size() > 80) {
            lines.push_back(cur.substr(0, 80));
            cur.erase(0, 80);
        }
    }
    void end() {
        lines.push_back(cur);
        cur.clear();
    }
};

// ---------------------------------------------------------------------------------------------
// The finding of the wounds report for a record's aspect letter, severity letter and level.
std::string finding(char aspect, char severity, float level) {
    if (aspect == 'M') aspect = 'P';
    if (severity == 'K') severity = 'G';
    for (const ExpectedTreatment& t : expected_treatments) {
        if (t.aspect[0] != aspect || t.severity[0] != severity) continue;
        if (t.factor == 0) return std::string(t.finding);
        const float size = t.factor * level;
        return joined(t.whole ? std::floor(size) : size) + std::string(t.finding);
    }
    ADD_FAILURE() << "no treatment row " << aspect << " " << severity;
    return "";
}

// ---------------------------------------------------------------------------------------------
// The fighters.

struct Armor {
    std::string location;
    float blunt, edge, point, f;
};

struct Fighter {
    std::string name, body;
    float weight = 0;
    std::string attack_weapon;
    float attack_quality = 0, attack_skill = 0, blunt = 0, edge = 0, point = 0;
    std::string defense_weapon;
    float defense_quality = 0, defense_skill = 0;
    std::string missile_weapon;
    float missile_skill = 0, missile_point = 0;
    float endurance = 0, dexterity = 0, agility = 0, dodge = 0, initiative = 0, encumbrance = 0;
    std::vector<Armor> armor;
    // What the fight changes.
    float wound_total = 0, bleeding = 0, blood_loss = 0, shock = 0, penalty = 0, strike_impact = 0;
    std::string strike_aspect;
    std::vector<std::string> log;
};

const char* const extra_pairs =
    "Sword,75\nShield,70\nBow,60\nDodge,55\nInitiative,60\nAwareness,62\nStealth,41\nClimbing,48\n"
    "Riding,52\nSwimming,44\nCondition,80\nTracking,46\nJumping,50\n";

// data/ME.dat, the sample character.
Fighter walter() {
    Fighter c;
    c.name = "Walter Greenhill";
    c.body = "H";
    c.weight = 165;
    c.attack_weapon = "Broadsword  ";  // "Broadsword   12" less its quality and one blank
    c.attack_quality = 12;
    c.attack_skill = 75;
    c.blunt = 3, c.edge = 6, c.point = 4;
    c.defense_weapon = "Round Shield";
    c.defense_quality = 14;
    c.defense_skill = 70;
    c.missile_weapon = "Shortbow";
    c.missile_skill = 60;
    c.missile_point = 5;
    c.endurance = 14, c.dexterity = 13, c.agility = 12, c.dodge = 55, c.initiative = 60, c.encumbrance = 3;
    c.armor = {{"Skull", 6, 5, 4, 4},   {"Face", 0, 0, 0, 0},      {"Neck", 4, 6, 3, 4},   {"Shoulder", 5, 7, 4, 5},
               {"Upper Arm", 5, 7, 4, 5}, {"Elbow", 3, 4, 2, 3},   {"Forearm", 3, 4, 2, 3}, {"Hand", 1, 2, 1, 1},
               {"Thorax", 5, 7, 4, 5},  {"Abdomen", 5, 7, 4, 5},   {"Groin", 4, 6, 3, 4},  {"Hip", 4, 6, 3, 4},
               {"Thigh", 4, 6, 3, 4},   {"Knee", 3, 4, 2, 3},      {"Calf", 3, 4, 2, 3},   {"Foot", 2, 3, 1, 2}};
    return c;
}

// A character with a javelin, a buckler and three armor entries, the third an "All" that covers
// nothing because it does not stand first.
const std::string tamsin_file = std::string("Tamsin Reed,H,140\nShortsword 10,70,40,2,5,5\nBuckler 11,10,60,2,0,0\n"
                                            "Javelin 10,0,65,0,0,6\n12,13,14\n60,55\n2,0\n3\nSkull,4,3,2,2\n"
                                            "Thorax,5,6,3,4\nAll,9,9,9,9\n") + extra_pairs;
Fighter tamsin() {
    Fighter c;
    c.name = "Tamsin Reed";
    c.body = "H";
    c.weight = 140;
    c.attack_weapon = "Shortsword";
    c.attack_quality = 10;
    c.attack_skill = 70;
    c.blunt = 2, c.edge = 5, c.point = 5;
    c.defense_weapon = "Buckler";
    c.defense_quality = 11;
    c.defense_skill = 60;
    c.missile_weapon = "Javelin";
    c.missile_skill = 65;
    c.missile_point = 6;
    c.endurance = 12, c.dexterity = 13, c.agility = 14, c.dodge = 60, c.initiative = 55, c.encumbrance = 2;
    c.armor = {{"Skull", 4, 3, 2, 2}, {"Thorax", 5, 6, 3, 4}, {"All", 9, 9, 9, 9}};
    return c;
}

// A character without armor, with endurance 12 and a blowgun.
const std::string orrin_file = std::string("Orrin Vale,H,165\nBroadsword   12,75,50,3,6,4\n"
                                           "Round Shield 14,15,70,3,1,0\nBlowgun 05,0,40,0,0,1\n"
                                           "12,13,12\n55,60\n3,0\n0\n") + extra_pairs;
Fighter orrin() {
    Fighter c = walter();
    c.name = "Orrin Vale";
    c.missile_weapon = "Blowgun";
    c.missile_skill = 40;
    c.missile_point = 1;
    c.endurance = 12, c.dexterity = 13, c.agility = 12;
    c.armor.clear();
    return c;
}

// Rows of the built-in table given in full.
Fighter man_at_arms() {
    Fighter c;
    c.name = "Man at Arms";
    c.body = "H";
    c.weight = 216;
    c.attack_weapon = "Spear";
    c.attack_quality = 11;
    c.attack_skill = 105;
    c.blunt = 4, c.edge = 0, c.point = 7;
    c.defense_weapon = "Round Shield";
    c.defense_quality = 13;
    c.defense_skill = 100;
    c.endurance = 13, c.dexterity = 14, c.agility = 13, c.dodge = 66, c.initiative = 86, c.encumbrance = 5;
    c.armor = {{"Skull", 6, 10, 6, 2},    {"Face", 0, 0, 0, 0},     {"Neck", 0, 0, 0, 0},    {"Shoulder", 6, 4, 3, 5},
               {"Upper Arm", 6, 4, 3, 5}, {"Elbow", 1, 1, 1, 1},    {"Forearm", 1, 1, 1, 1}, {"Hand", 0, 0, 0, 0},
               {"Thorax", 6, 4, 3, 5},    {"Abdomen", 6, 4, 3, 5},  {"Groin", 6, 4, 3, 5},   {"Hip", 6, 4, 3, 5},
               {"Thigh", 1, 1, 1, 1},     {"Knee", 1, 1, 1, 1},     {"Calf", 3, 5, 4, 4},    {"Foot", 3, 5, 4, 4}};
    return c;
}

Fighter thug() {
    Fighter c;
    c.name = "Thug";
    c.body = "H";
    c.weight = 150;
    c.attack_weapon = "Club";
    c.attack_quality = 9;
    c.attack_skill = 65;
    c.blunt = 4;
    c.defense_weapon = "Club";
    c.defense_quality = 9;
    c.defense_skill = 55;
    c.endurance = 13, c.dexterity = 12, c.agility = 11, c.dodge = 66, c.initiative = 55, c.encumbrance = 0;
    c.armor = {{"Skull", 2, 4, 3, 3},     {"Face", 0, 0, 0, 0},    {"Neck", 2, 4, 3, 3},    {"Shoulder", 2, 4, 3, 3},
               {"Upper Arm", 2, 4, 3, 3}, {"Elbow", 0, 0, 0, 0},   {"Forearm", 0, 0, 0, 0}, {"Hand", 0, 0, 0, 0},
               {"Thorax", 2, 4, 3, 3},    {"Abdomen", 2, 4, 3, 3}, {"Hip", 4, 8, 6, 6},     {"Groin", 4, 8, 6, 6},
               {"Thigh", 2, 4, 3, 3},     {"Knee", 2, 4, 3, 3},    {"Calf", 4, 8, 6, 6},    {"Foot", 4, 8, 6, 6}};
    return c;
}

Fighter mastiff() {
    Fighter c;
    c.name = "Mastiff";
    c.body = "4L";
    c.weight = 100;
    c.attack_weapon = "Bite";
    c.attack_skill = 70;
    c.point = 5;
    c.defense_weapon = "Bite";
    c.endurance = 10, c.dexterity = 14, c.agility = 14, c.dodge = 70, c.initiative = 65;
    c.armor = {{"All", 4, 3, 1, 3}};
    return c;
}

// The missile row of the character's weapon: four limits in feet and their impacts.
struct Bands {
    std::array<float, 4> limit, impact;
};
Bands bands_of(const ExpectedMissileRow& m) { return {{m.r1, m.r2, m.r3, m.r4}, {m.i1, m.i2, m.i3, m.i4}}; }
const Bands shortbow = bands_of(expected_missile_rows[1]);
const Bands javelin = bands_of(expected_missile_rows[10]);
const Bands blowgun = bands_of(expected_missile_rows[5]);

// The names of the generic NPCs and of the animals in table order; the menu lists a group's
// names in passes by first letter and in table order within a letter.
const std::vector<std::string> generic_npcs = expected_group_names("GC");
const std::vector<std::string> animals = expected_group_names("AN");

std::vector<std::string> menu_order(const std::vector<std::string>& names) {
    std::vector<std::string> menu;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (const std::string& n : names)
            if (n[0] == letter) menu.push_back(n);
    return menu;
}

int menu_number(const std::vector<std::string>& names, const std::string& name) {
    const auto menu = menu_order(names);
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i] == name) return static_cast<int>(i) + 1;
    ADD_FAILURE() << name << " is not in the menu";
    return 0;
}

// The screen of an opponent menu, row by row, as printed from row 1 (before any scroll).
std::vector<std::string> enemy_menu_lines(const std::vector<std::string>& names, bool long_group) {
    const auto menu = menu_order(names);
    std::vector<std::string> lines = {" Choose an enemy:", ""};
    for (std::size_t i = 0; i < menu.size(); i += 2) {
        std::string row = fill("##. ", {static_cast<float>(i + 1)}) + menu[i];
        if (i + 1 < menu.size())
            row = trimmed(line({{1, row}, {40, fill("##. ", {static_cast<float>(i + 2)}) + menu[i + 1]}}));
        lines.push_back(row);
        if (!long_group && i + 1 < menu.size()) lines.push_back("");
    }
    lines.push_back("");
    return lines;  // the prompt " ? " follows on the next row
}

// ---------------------------------------------------------------------------------------------
// What the program shows at a key wait, and the checks on it.

struct Shot {
    std::vector<std::string> rows;
    int cursor_row = 0, cursor_col = 0;
    float half_turn = 0;
    std::string result;
    int subject = 0;
    combat::Combatant me, foe;
    std::size_t errors = 0;
};

using Check = std::function<void(const Shot&)>;

struct Line {
    std::string text;
    bool any = false;  // a line whose text is not checked
};

// The rows of a screen that received these ended lines since it was cleared, and then the text
// of the cursor's row: when the line ends reached row 24 the screen scrolled, so that only the
// last 23 lines stand above the cursor's row. The rows below are blank.
void expect_screen(const Shot& s, const std::vector<Line>& lines, const std::string& cursor_line = "") {
    const std::size_t n = lines.size();
    const std::size_t first = n > 23 ? n - 23 : 0;
    for (std::size_t i = first; i < n; ++i) {
        if (lines[i].any) continue;
        EXPECT_EQ(trimmed(s.rows[i - first]), trimmed(lines[i].text)) << "row " << i - first + 1;
    }
    EXPECT_EQ(trimmed(s.rows[n - first]), trimmed(cursor_line)) << "row " << n - first + 1;
    for (std::size_t r = n - first + 1; r < 24; ++r) EXPECT_EQ(trimmed(s.rows[r]), "") << "row " << r + 1;
}

std::vector<Line> as_lines(const std::vector<std::string>& texts) {
    std::vector<Line> l;
    for (const auto& t : texts) l.push_back({t});
    return l;
}

// The program's record of a fighter against the referee's.
void expect_fighter(const combat::Combatant& c, const Fighter& x) {
    SCOPED_TRACE(x.name);
    ASSERT_EQ(c.wound_count, static_cast<int>(x.log.size()));
    for (std::size_t k = 0; k < x.log.size(); ++k) EXPECT_EQ(c.wound_log[k + 1], x.log[k]) << "wound " << k + 1;
    EXPECT_EQ(c.wound_total, x.wound_total);
    EXPECT_EQ(c.bleeding_wounds, x.bleeding);
    EXPECT_EQ(c.blood_loss, x.blood_loss);
    EXPECT_EQ(c.in_shock, x.shock);
    EXPECT_EQ(c.attack_weapon_quality, x.attack_quality);
    EXPECT_EQ(c.defense_weapon_quality, x.defense_quality);
}

// The rules' invariants between two key waits of a fight: wounds only come, the wound total
// grows by the level digits of the new records, the bleeding count is that of the grievous and
// killing records, and every record is an aspect letter, an injury code, a blank and a text.
void expect_invariants(const combat::Combatant& before, const combat::Combatant& now) {
    SCOPED_TRACE(now.combatant_name);
    ASSERT_GE(now.wound_count, before.wound_count);
    ASSERT_GE(static_cast<int>(now.wound_log.size()), now.wound_count + 1);
    for (int k = 1; k <= before.wound_count; ++k) EXPECT_EQ(now.wound_log[k], before.wound_log[k]);
    float levels = 0;
    for (int k = before.wound_count + 1; k <= now.wound_count; ++k) levels += now.wound_log[k][3] - '0';
    EXPECT_EQ(now.wound_total - before.wound_total, levels);
    float bleeding = 0;
    for (int k = 1; k <= now.wound_count; ++k) {
        const std::string& r = now.wound_log[k];
        ASSERT_GE(r.size(), 6u) << r;
        EXPECT_NE(std::string("BEPM").find(r[0]), std::string::npos) << r;
        EXPECT_NE(std::string(" SF").find(r[1]), std::string::npos) << r;
        EXPECT_NE(std::string("MSGK").find(r[2]), std::string::npos) << r;
        EXPECT_TRUE(r[3] >= '1' && r[3] <= '5') << r;
        EXPECT_TRUE(r[4] == ' ' || (r[4] == 'A' && r[5] == ' ')) << r;
        if (r[2] == 'G' || r[2] == 'K') bleeding += 1;
    }
    EXPECT_EQ(now.bleeding_wounds, bleeding);
    EXPECT_GE(now.blood_loss, before.blood_loss);
    EXPECT_GE(now.in_shock, before.in_shock);
}

// ---------------------------------------------------------------------------------------------
// The referee.

struct Rules {
    bool dodge_counterstrike = false, own_rolls = false, shock_serious_only = false, dta_as_d0 = false;
};

using Want = std::function<std::string(const std::string& opponent_level)>;
Want level(const char* l) {
    return [l](const std::string&) { return std::string(l); };
}
// The level by the opponent's level; for the other levels the one given, or the opponent's own
// level when that is empty.
Want answer(std::map<std::string, std::string> by_level, std::string otherwise) {
    return [by_level, otherwise](const std::string& l) {
        auto it = by_level.find(l);
        return it != by_level.end() ? it->second : otherwise.empty() ? l : otherwise;
    };
}

// What the user presses in one half-turn: the aspect key (when a key is awaited), the aim key
// (against a humanoid), the defense key, and the level of the character's typed roll, chosen
// from the level of the opponent's roll.
struct Turn {
    Turn(std::string aspect_key, std::string aim_key, std::string defense_key, Want wanted)
        : aspect(std::move(aspect_key)), aim(std::move(aim_key)), defense(std::move(defense_key)),
          want(std::move(wanted)) {}
    Turn& at(float feet) { return range = feet, *this; }
    Turn& reporting() { return reports = true, *this; }
    Turn& checking(Check c) { return at_defense = std::move(c), *this; }
    Turn& checking_report(Check c) { return at_end_report = std::move(c), *this; }

    std::string aspect, aim, defense;
    Want want;
    float range = 10;      // feet, for a missile attack
    bool reports = false;  // "W" at every key wait
    Check at_defense;      // a further check of the defense screen
    Check at_end_report;   // a further check of the report at the end of the half-turn
};

// One exchange as the referee played it.
struct Exchange {
    float half_turn = 0;
    std::string result;
    std::vector<std::string> events;  // locations hit, dodges, damaged weapons, rolls that succeeded
    bool has(const std::string& e) const {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }
};

std::string rate(float roll, float target) {
    const bool critical = roll / 5 == std::floor(roll / 5);
    if (target >= roll) return critical ? "CS" : "MS";
    return critical ? "CF" : "MF";
}

std::string default_aspect(float b, float e, float p) {
    std::string a = "B";
    if (e > b) a = "E";
    if (p > e) a = "P";
    return a;
}

float digit_value(char c) { return c >= '0' && c <= '9' ? static_cast<float>(c - '0') : 0; }

class Referee {
public:
    Referee(double seconds, Rules r, Fighter me, Fighter foe, Bands b) : rules(r), bands(b) {
        gen.seed = seed_at(seconds);
        side = {std::move(me), std::move(foe)};
    }

    Gen gen;
    Rules rules;
    std::array<Fighter, 2> side;  // the character, the opponent
    Bands bands;
    std::vector<std::string> keys;  // "" marks a show
    std::vector<std::pair<std::string, Check>> marks;
    std::vector<Exchange> exchanges;
    std::vector<std::string> impossible;  // wanted rolls no typed roll can give, waits without a key

    void key(const std::string& k) {
        if (k.empty()) impossible.push_back("no key given for a key wait");
        keys.push_back(k.empty() ? "?" : k);
    }
    void type(const std::string& s) {
        for (char c : s) key(std::string(1, c));
        key("\r");
    }
    void show(std::string label, Check c) {
        keys.push_back("");
        marks.emplace_back(std::move(label), std::move(c));
    }

    void play(const Turn& t);

private:
    float half_turn_ = 0;
    int attacker_ = 0, defender_ = 0, subject_ = 0;
    bool missile_ = false;
    std::string aspect_, aim_, result_;
    Out out_;
    Exchange* now_ = nullptr;

    Check report(int who);
    Check sheet(int who, float ht, std::string row24, bool turn_line);
    void press_digits(float v);
    void strike(int striker, int victim, float dice);
    bool follow_up(const std::string& tpl, float dice, float target, const std::vector<std::string>& success,
                   const std::string& event);
    void stumble(int who);
    void fumble(int who);
    void bleed(int who) {
        if (side[who].bleeding > 0) side[who].blood_loss += side[who].bleeding;
    }
};

// The wounds report of a fighter as it stands now: the name, the shock and tourniquet advice,
// and the head line of each wound with the number of lines below it.
Check Referee::report(int who) {
    const Fighter c = side[who];
    std::vector<Line> lines = {{" " + c.name}, {""}};
    if (c.shock != 0) {
        lines.push_back(
            {fill(" Shock recovery H5/##% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", {c.endurance * 5})});
        lines.push_back({""});
    }
    if (c.bleeding != 0) {
        lines.push_back({" Tourniquet +50% MS/CS stops bleeding (repeat each minute)"});
        lines.push_back({""});
    }
    for (std::size_t j = 0; j < c.log.size(); ++j) {
        const std::string& r = c.log[j];
        Out o;
        o.tpl(fill("##. ", {static_cast<float>(j + 1)}));
        o.text(r.substr(5));
        o.text(finding(r[0], r[2], digit_value(r[3])));
        o.end();
        for (const auto& l : o.lines) lines.push_back({l});
        const char severity = r[2] == 'K' ? 'G' : r[2];
        const bool footnote = severity == 'G' || (r[0] == 'B' && severity == 'S');
        for (int k = 0; k < (footnote ? 4 : 3); ++k) lines.push_back({"", true});
        lines.push_back({""});
    }
    const int subject = who;
    return [lines, subject](const Shot& s) {
        EXPECT_EQ(s.subject == 0 ? 0 : 1, subject);
        expect_screen(s, lines);
    };
}

// The status sheet of a fighter as the key wait shows it: the name, encumbrance and wounds, the
// bleeding line, the wound log (where no fixed row covers it), and the row of options.
Check Referee::sheet(int who, float ht, std::string row24, bool turn_line) {
    const Fighter c = side[who];
    return [c, ht, row24, turn_line](const Shot& s) {
        EXPECT_EQ(trimmed(s.rows[0]), " " + c.name + (c.shock != 0 ? " in S H O C K !" : ""));
        const std::size_t enc = 3 + (c.defense_skill >= 1) + (c.missile_skill >= 1) + 2;
        const std::string wounds = fill(" Encumbrance / Wounds ## / ##", {c.encumbrance, c.wound_total});
        EXPECT_EQ(s.rows[enc - 1].substr(0, wounds.size()), wounds);
        if (c.bleeding > 0) {
            const float percent = c.blood_loss / c.endurance * 100;
            const std::string b = fill(" Bleeding             ## /###%", {c.bleeding, percent});
            EXPECT_EQ(s.rows[enc].substr(0, b.size()), b);
        }
        const std::size_t first = enc + (c.bleeding > 0) + 9;
        for (std::size_t k = 0; k < c.log.size() && first + k <= 21; ++k)
            EXPECT_EQ(trimmed(s.rows[first + k - 1].substr(0, 56)), trimmed((" " + c.log[k]).substr(0, 56)));
        if (turn_line) {
            EXPECT_EQ(s.rows[21].substr(1, 15), fill("Combat Turn##.#", {ht / 2 + 0.5f}));
        }
        EXPECT_EQ(s.rows[23].substr(0, row24.size()), row24);
        EXPECT_EQ(s.half_turn, ht);
        EXPECT_EQ(s.errors, 0u);
    };
}

void Referee::press_digits(float v) {
    const auto n = con::clamp_floor(v, 1, 100) % 100;
    key(std::to_string(n / 10));
    key(std::to_string(n % 10));
}

// A follow-up roll: its dice against the target, on one line; true when the total beats it.
bool Referee::follow_up(const std::string& tpl, float dice, float target, const std::vector<std::string>& success,
                        const std::string& event) {
    out_.tpl(fill(tpl, {dice, target}));
    const float total = gen.dice(dice);
    out_.text(item(total));
    if (total > target) {
        for (const auto& s : success) out_.text(s);
        now_->events.push_back(event);
    }
    out_.end();
    out_.end();
    return total > target;
}

void Referee::stumble(int who) {
    Fighter& c = side[who];
    follow_up(" Stumble Roll with##D vs. AGI## =", 3, c.agility - c.penalty / 5, {"- ", c.name, " stumbles!"},
              "stumbles");
}

void Referee::fumble(int who) {
    Fighter& c = side[who];
    if (c.body == "4L") return stumble(who);
    follow_up(" Fumble Roll with##D vs. DEX## =", 3, c.dexterity - c.penalty / 5, {"- ", c.name, " fumbles!"},
              "fumbles");
}

void Referee::strike(int striker, int victim, float dice) {
    Fighter& s = side[striker];
    Fighter& v = side[victim];
    const std::string head = result_.substr(0, 2);
    if (((head == "B*" && striker == defender_) || head == "D*") && rules.dodge_counterstrike) {
        Fighter& a = side[attacker_];
        float divisor = digit_value(result_.back());
        if (divisor == 0) divisor = 1;
        const float target = (a.dodge - a.penalty) / divisor;
        const float roll = gen.d100();
        out_.tpl(fill(" - Target### D100 =### ", {target, roll}));
        if (roll <= target) {
            out_.text(" ");
            out_.text(a.name);
            out_.text(" dodges the Counterattack!");
            out_.end();
            now_->events.push_back("dodged");
            return;
        }
        now_->events.push_back("not dodged");
    }
    const float ratio = s.weight / v.weight;
    const float modifier = ratio < 0.03125f ? -4 : ratio < 0.0625f ? -3 : ratio < 0.125f ? -2 : ratio < 0.25f ? -1
                         : ratio <= 4 ? 0 : ratio <= 8 ? 1 : ratio <= 16 ? 2 : ratio <= 32 ? 3 : 4;
    float total = 0;
    for (float i = 1; i <= dice; ++i) total += gen.d6() + modifier;
    float damage = total + s.strike_impact;
    const std::string letter = s.strike_aspect;
    if (letter == "B") aspect_ = "Blunt";
    if (letter == "E") aspect_ = "Edge";
    if (letter == "P") aspect_ = "Point";

    const float location_roll = gen.d100();
    using Locations = std::span<const ExpectedLocation>;
    const Locations table = aim_ == "Low"    ? Locations(expected_low)
                            : aim_ == "High" ? Locations(expected_high)
                            : aim_ == "4leg" ? Locations(expected_four_legged)
                                             : Locations(expected_body);
    std::string location(table.back().location);
    for (const ExpectedLocation& l : table)
        if (l.bound == 0 || static_cast<float>(l.bound) > location_roll) {
            location = l.location;
            break;
        }
    now_->events.push_back(location);
    const Armor* armor = nullptr;
    for (const Armor& a : v.armor)
        if (a.location == location) armor = &a;
    if (!v.armor.empty() && v.armor[0].location == "All") armor = &v.armor[0];
    const float protection = !armor                ? 0
                             : aspect_ == "Edge"  ? armor->edge
                             : aspect_ == "Blunt" ? armor->blunt
                                                  : armor->point;
    damage -= protection;

    std::string hit_text = "hit on the armor ", code;
    float injury_level = 0;
    if (damage < 1) {
        hit_text += "(" + location + ").";
    } else {
        const ExpectedBlock* block = &expected_blocks[std::size(expected_blocks) - 1];  // the foot block
        for (const ExpectedBlock& b : expected_blocks)
            if (!b.location.empty() && location == b.location) {
                block = &b;
                break;
            }
        std::string side_word;
        if (block->paired) side_word = gen.d100() > 50 ? " left" : " right";
        const std::vector<ExpectedInjury> cells = expected_injuries(*block, aspect_);
        const ExpectedInjury* taken = &cells.back();
        for (const ExpectedInjury& c : cells)
            if (c.threshold != 0 && damage < static_cast<float>(c.threshold)) {
                taken = &c;
                break;
            }
        code = taken->code;
        std::string prefix = expected_prefix(aspect_, taken->severity);
        if (location == "Forearm" && aspect_ == "Blunt" && taken->severity == "killing") prefix = forearm_bash;
        hit_text = prefix + side_word + std::string(block->suffix);
        injury_level = digit_value(code[2]);
        v.log.push_back(letter + code + " " + hit_text);
        if (code[1] == 'G' || code[1] == 'K') v.bleeding += 1;
        if (code.back() == 'A') {
            subject_ = victim;
            follow_up(" Amputation Roll with##D vs. Weight/10:## =", injury_level, v.weight / 10,
                      {v.name, "- A M P U T A T I O N !"}, "amputation");
        }
    }
    out_.text(" " + v.name + " receives a");
    out_.text(" ");
    out_.text(hit_text);
    out_.end();
    out_.end();
    if (damage < 1) return;

    out_.tpl(fill("##D", {dice}));
    if (modifier != 0) out_.tpl(fill("+#", {modifier}));
    out_.text(" Damage, Roll :");
    out_.text(item(total));
    out_.text("+ ");
    out_.text(aspect_);
    out_.text(item(s.strike_impact));
    out_.text("- Armor");
    out_.text(item(protection));
    out_.text("=");
    out_.text(item(damage));
    out_.text(" ");
    out_.text(code);
    out_.end();
    out_.end();

    subject_ = victim;
    v.wound_total += injury_level;
    if (!(rules.shock_serious_only && injury_level < 2) &&
        follow_up(" Shock Roll with##D vs. END## =", v.wound_total, v.endurance, {"- ", v.name, " is in S H O C K !"},
                  "shock"))
        v.shock = 1;
    if (code[0] == 'S') stumble(victim);
    if (code[0] == 'F') fumble(victim);
    if (code[1] == 'K')
        follow_up(" Kill Roll with##D vs. END## =", injury_level, v.endurance, {"- ", v.name, " is K I L L E D!"},
                  "killed");
}

void Referee::play(const Turn& t) {
    // The head of the loop: a missile attack lets the shooter go again.
    for (;;) {
        half_turn_ += 1;
        bleed(attacker_);
        bleed(defender_);
        attacker_ = 0;
        defender_ = 1;
        if (std::floor(half_turn_ / 2) == half_turn_ / 2) std::swap(attacker_, defender_);
        if (!missile_) break;
        missile_ = false;
    }
    exchanges.push_back({half_turn_, "", {}});
    now_ = &exchanges.back();
    Fighter& a = side[attacker_];
    Fighter& d = side[defender_];
    a.penalty = (a.encumbrance + a.wound_total) * 5;
    d.penalty = (d.encumbrance + d.wound_total) * 5;
    const float ht = half_turn_;
    const std::string label = "half-turn " + std::to_string(static_cast<int>(ht));
    auto upper = [](std::string k) {
        for (char& c : k)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return k;
    };

    // The aspect.
    subject_ = attacker_;
    std::string options = item(a.attack_skill - a.penalty) + "%";
    if (a.blunt > 0) options += fill(" (B)lunt =##  ", {a.blunt});
    if (a.edge > 0) options += fill(" (E)dge =##  ", {a.edge});
    if (a.point > 0) options += fill(" (P)oint =##  ", {a.point});
    if (a.missile_point > 0) options += fill(" (M)issile =##  ", {a.missile_point});
    std::string k = "B";  // every attacker here has a blunt impact or a key to press
    if (a.edge > 0 || a.point > 0 || a.missile_point > 0) {
        show(label + ", aspect", sheet(attacker_, ht, options, true));
        if (t.reports) {
            key("W");
            show(label + ", report at the aspect", report(attacker_));
        }
        key(t.aspect);
        k = upper(t.aspect);
    }
    if (k != "B" && k != "E" && k != "P" && k != "M") k = default_aspect(a.blunt, a.edge, a.point);
    std::string verb;
    if (k == "B") aspect_ = "Blunt", verb = "bludgeons", a.strike_impact = a.blunt;
    if (k == "E") aspect_ = "Edge", verb = "slashes", a.strike_impact = a.edge;
    if (k == "P") aspect_ = "Point", verb = "thrusts", a.strike_impact = a.point;
    if (k == "M") aspect_ = "Point", verb = "shoots", a.strike_impact = a.missile_point;
    missile_ = k == "M";
    a.strike_aspect = k;

    // The aim.
    float aim_modifier = 0;
    if (d.body == "H") {
        show(label + ", aim", [name = a.name](const Shot& s) {
            EXPECT_EQ(trimmed(s.rows[0]).substr(0, name.size() + 1), " " + name);
            EXPECT_EQ(trimmed(s.rows[23]).substr(0, 40), " Aim (H)igh or (L)ow, any other key Body");
        });
        if (t.reports) {
            key("W");
            show(label + ", report at the aim", report(attacker_));
        }
        key(t.aim);
        k = upper(t.aim);
    }
    aim_ = "";
    if (k == "H") aim_ = "High", aim_modifier = -10;
    if (k == "L") aim_ = "Low", aim_modifier = -10;
    if (d.body == "4L") aim_ = "4leg";

    // The defense.
    subject_ = defender_;
    const float dodge = d.dodge - d.penalty, block = d.defense_skill - d.penalty, counter = d.attack_skill - d.penalty;
    auto option = [](const char* label, float pct) { return label + item(pct) + "%"; };
    const std::string dodge_option = dodge > 0 ? option(" (D)odge", dodge) : "";
    const std::string block_option = block > 0 && d.defense_quality > 0 ? option(" (B)lock", block) : "";
    std::string defenses = block > dodge ? block_option + dodge_option : dodge_option + block_option;
    if (!missile_ && counter > 0) defenses += option(" (C)ounterstrike", counter);
    defenses += " (I)gnore";
    d.strike_aspect = default_aspect(d.blunt, d.edge, d.point);
    d.strike_impact = d.strike_aspect == "E" ? d.edge : d.strike_aspect == "P" ? d.point : d.blunt;
    Check defense_sheet = sheet(defender_, ht, defenses, false);
    if (t.at_defense) {
        defense_sheet = [defense_sheet, extra = t.at_defense](const Shot& s) {
            defense_sheet(s);
            extra(s);
        };
    }
    show(label + ", defense", defense_sheet);
    if (t.reports) {
        key("W");
        show(label + ", report at the defense", report(defender_));
    }
    key(t.defense);
    const std::string dk = upper(t.defense);
    std::string defense = "Ignore", defense_text = "ignores the attack.";
    if (dk == "B") defense = "Block", defense_text = "tries to block with a " + d.defense_weapon + ".";
    if (dk == "D") defense = "Dodge", defense_text = "tries to dodge the attack.";
    if (dk == "C") defense = "Counterstrike", defense_text = "tries a counterstrike with a " + d.attack_weapon + ".";

    // The narration and the rolls.
    out_ = Out{};
    out_.tpl(fill(" Combat Turn##.#", {ht / 2 + 0.5f}));
    out_.end();
    out_.end();
    std::string phrase = a.attack_weapon;
    float range_modifier = 0;
    if (missile_) {
        phrase = a.missile_weapon;
        if (bands.limit[3] < 70) verb = "throws";
        if (side[0].missile_weapon.substr(0, 4) == "Blow") verb = "shoots";
        out_.text(" Range to target in foot, enter two numbers?");
        out_.end();
        out_.end();
        press_digits(t.range);
        range_modifier = 100;
        a.strike_impact = 0;
        static const float modifiers[] = {0, 20, 40, 80};
        for (int i = 0; i < 4; ++i)
            if (t.range <= bands.limit[i]) {
                range_modifier = modifiers[i];
                a.strike_impact = bands.impact[i];
                break;
            }
        phrase += " at" + joined(t.range) + " feet.";
    }
    for (const std::string& s : {std::string(" "), a.name, std::string(" "), verb, std::string(" with a "), phrase})
        out_.text(s);
    out_.end();
    out_.end();
    float attacker_roll = gen.d100();
    if (attacker_ == 0 && rules.own_rolls) {
        out_.text(" Die Roll ?");
        out_.end();
        out_.end();
    }
    for (const std::string& s : {std::string(" "), d.name, std::string(" "), defense_text}) out_.text(s);
    out_.end();
    out_.end();
    float defender_roll = gen.d100();
    if (defender_ == 0 && rules.own_rolls) {
        out_.text(" Die Roll ?");
        out_.end();
        out_.end();
    }
    const float attacker_target = a.attack_skill - a.penalty - aim_modifier - range_modifier;
    float defender_target = d.defense_skill - d.penalty;
    if (defense == "Dodge") defender_target = d.dodge - d.penalty;
    if (defense == "Counterstrike") defender_target = d.attack_skill - d.penalty;
    if (rules.own_rolls) {
        // The typed roll, chosen from the opponent's roll that the generator is about to give.
        const bool user_attacks = attacker_ == 0;
        const std::string opponent =
            user_attacks ? rate(defender_roll, defender_target) : rate(attacker_roll, attacker_target);
        const std::string wanted = t.want(opponent);
        const float target = user_attacks ? attacker_target : defender_target;
        float typed = 0;
        if (wanted == "CS") typed = 5;
        if (wanted == "MS") typed = 1;
        if (wanted == "MF") typed = 99;
        if (wanted == "CF") typed = 100;
        if (rate(typed, target) != wanted)
            impossible.push_back(label + ": no " + wanted + " roll against " + item(target));
        press_digits(typed);
        (user_attacks ? attacker_roll : defender_roll) = typed;
    }

    // The levels, the table and the result.
    const std::string attacker_level = rate(attacker_roll, attacker_target);
    const std::string defender_level = rate(defender_roll, defender_target);
    result_ = expected_exchange_cell(a.strike_aspect == "M", defense, attacker_level, defender_level);
    if (rules.dta_as_d0 && result_ == "DTA") result_ = "D*0";
    now_->result = result_;
    auto roll_line = [this](float target, float roll, const std::string& name, const std::string& l) {
        out_.tpl(fill("###/##", {target, roll}));
        out_.text(" ");
        out_.text(name);
        out_.tpl(fill(" rolls### - ", {roll}));
        out_.text(l);
        out_.end();
        out_.end();
    };
    roll_line(attacker_target, attacker_roll, a.name, attacker_level);
    roll_line(defender_target, defender_roll, d.name, defender_level);
    out_.text(" Result : ");
    out_.text(result_);
    out_.end();
    out_.end();

    // The outcome.
    const std::string head = result_.substr(0, 2);
    const float dice = digit_value(result_.back());
    if (head == "A*" || head == "M*") strike(attacker_, defender_, dice);
    if (head == "D*") strike(defender_, attacker_, dice);
    if (head == "B*") {
        out_.text(" Both receive damage!");
        out_.end();
        out_.end();
        strike(attacker_, defender_, dice);
        strike(defender_, attacker_, dice);
    }
    auto damaged = [this](const std::string& weapon) {
        out_.end();
        out_.text(" ");
        out_.text(weapon);
        out_.text(" damaged!");
        out_.end();
        now_->events.push_back(weapon + " damaged!");
    };
    if (result_ == "Block") {
        for (const std::string& s : {std::string(" "), d.name, std::string(" blocks the attack!")}) out_.text(s);
        out_.end();
        const float first = gen.dice(3);
        if (a.attack_quality >= d.defense_quality && d.defense_quality > 0 && first > d.defense_quality) {
            damaged(d.defense_weapon);
            d.defense_quality -= 1;
        }
        const float second = gen.dice(3);
        if (missile_ && d.defense_quality > a.attack_quality && second > a.attack_quality) {
            damaged(a.attack_weapon);
            a.attack_quality -= 1;
        }
    }
    if (result_ == "DTA") {
        for (const std::string& s : {std::string(" Miss, "), d.name, std::string(" takes advantage!")}) out_.text(s);
        out_.end();
    }
    if (result_ == " * ") {
        out_.text(" Miss, Standoff!");
        out_.end();
    }
    if (result_ == "BF" || result_ == "BS") {
        out_.text(result_ == "BF" ? " Both fumble!" : " Both stumble!");
        out_.end();
    }
    if (result_ == "BF" || result_ == "AF") subject_ = attacker_, fumble(attacker_);
    if (result_ == "BF" || result_ == "DF") subject_ = defender_, fumble(defender_);
    if (result_ == "BS" || result_ == "AS") subject_ = attacker_, stumble(attacker_);
    if (result_ == "BS" || result_ == "DS") subject_ = defender_, stumble(defender_);
    out_.end();
    EXPECT_EQ(out_.cur, "");

    // The key that ends the half-turn.
    std::vector<Line> lines = as_lines(out_.lines);
    show(label + ", end", [lines, ht, result = result_, me = side[0], foe = side[1], who = subject_](const Shot& s) {
        expect_screen(s, lines);
        EXPECT_EQ(s.half_turn, ht);
        EXPECT_EQ(s.result, result);
        EXPECT_EQ(s.subject == 0 ? 0 : 1, who);
        expect_fighter(s.me, me);
        expect_fighter(s.foe, foe);
        EXPECT_EQ(s.errors, 0u);
    });
    if (t.reports) {
        key("w");
        Check c = report(subject_);
        if (t.at_end_report) {
            c = [c, extra = t.at_end_report](const Shot& s) {
                c(s);
                extra(s);
            };
        }
        show(label + ", report at the end", c);
    }
    key(" ");
}

// What a fight is meant to show at its time of day: per half-turn a result (its first
// characters) or an event of the exchange. Gives what the referee's fight lacks.
struct Wanted {
    float half_turn;
    std::string what;
};
std::string missing(const Referee& r, const std::vector<Wanted>& wanted) {
    std::string m;
    for (const std::string& i : r.impossible) m += i + "; ";
    for (const Wanted& w : wanted) {
        bool ok = false;
        for (const Exchange& x : r.exchanges)
            if (x.half_turn == w.half_turn) ok = x.result.rfind(w.what, 0) == 0 || x.has(w.what);
        if (!ok) m += "half-turn " + std::to_string(static_cast<int>(w.half_turn)) + " without \"" + w.what + "\"; ";
    }
    return m;
}

// ---------------------------------------------------------------------------------------------
// Running a fight.

struct WholeRun : ::testing::Test, FightFixture {
    std::vector<Shot> shots;

    void capture_shows() {
        host.on_show = [this] {
            Shot s;
            s.rows = con::screen_rows(con);
            s.cursor_row = cursor_row();
            s.cursor_col = cursor_col();
            s.half_turn = f.half_turn;
            s.result = f.exchange_result;
            s.subject = f.subject;
            s.me = f.who[0];
            s.foe = f.who[static_cast<std::size_t>(f.enemy)];
            s.errors = host.errors.size();
            shots.push_back(std::move(s));
        };
    }

    // Plays a replay script of tests/replay at the time of day of its "# time" line, with a shot
    // at each of its shows.
    void play_script(const std::string& name) {
        std::ifstream in(fs::path(SOURCE_DIR) / "tests" / "replay" / name);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        std::istringstream lines(text.str());
        double seconds = 0;
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("# time ", 0) == 0) seconds = std::stod(l.substr(7));
        std::istringstream script(text.str());
        EXPECT_TRUE(replay::load_script(host, script).empty());
        host.time_ = seconds;
        capture_shows();
        EXPECT_FALSE(run([&] { combat::run_program(f); }));
        EXPECT_TRUE(host.errors.empty()) << host.log.front();
    }

    // Plays the referee's keys through the whole program and holds each show against its check.
    void play(const Referee& r, double seconds) {
        for (const std::string& k : r.keys) k.empty() ? host.add_show() : host.add_key(k);
        host.time_ = seconds;
        capture_shows();
        EXPECT_FALSE(run([&] { combat::run_program(f); }));
        EXPECT_TRUE(host.errors.empty()) << host.log.front();
        EXPECT_EQ(shots.size(), r.marks.size());
        const Shot* last_end = nullptr;
        for (std::size_t i = 0; i < std::min(shots.size(), r.marks.size()); ++i) {
            SCOPED_TRACE(r.marks[i].first);
            r.marks[i].second(shots[i]);
            if (r.marks[i].first.ends_with(", end")) {
                if (last_end) {
                    expect_invariants(last_end->me, shots[i].me);
                    expect_invariants(last_end->foe, shots[i].foe);
                }
                last_end = &shots[i];
            }
        }
    }
};

// The answers to the house rules, each typed and then ended, the last with a look at the screen
// first; then the group menu and the opponent menu.
void house_rules(Referee& r, const std::array<std::string, 4>& answers, bool check) {
    for (int i = 0; i < 3; ++i) r.type(answers[static_cast<std::size_t>(i)]);
    for (char c : answers[3]) r.key(std::string(1, c));
    if (check) {
        r.show("house rules", [answers](const Shot& s) {
            expect_screen(s, as_lines({" H O U S E R U L E S", "",
                                       " Possible to dodge Counterstrike Y/N ? " + answers[0], "",
                                       " Make your own Die rolls Y/N ? " + answers[1], "",
                                       " Shock test only with serious or worse wounds Y/N ? " + answers[2], ""}),
                          " D*0 instead of DTA results Y/N ? " + answers[3]);
            EXPECT_EQ(s.cursor_row, 9);
            EXPECT_EQ(s.cursor_col, static_cast<int>(35 + answers[3].size()));
        });
    }
    r.key("\r");
}

void group_menu(Referee& r, const std::string& name) {
    r.show("group menu", [name](const Shot& s) {
        expect_screen(s, as_lines({" Your character is " + name, "", " Choose a group:", "", " 1. Animals", "",
                                   " 2. Generic NPCs", "", " 3. Named NPCs", "", " 4. Barbarians and Gargun", "",
                                   " 5. Ivashu", ""}), " ? ");
        EXPECT_EQ(s.cursor_row, 15);
        EXPECT_EQ(s.cursor_col, 4);
    });
}

// ---------------------------------------------------------------------------------------------
// The fights.

const Rules man_at_arms_rules{false, true, false, false};
constexpr double man_at_arms_time = 9;

// Against the Man at Arms of the generic NPCs, with the sample character: strikes both ways,
// wounds reports at each kind of wait, a shot blocked that damages the character's sword, the
// missile's repeated half-turn, a standoff, both receive damage, a counterstrike, a miss.
void plan_man_at_arms(Referee& r) {
    house_rules(r, {"n", "y", "N", "no"}, true);
    group_menu(r, "Walter Greenhill");
    r.type("2");
    // Group 2 fills rows 3 to 23; the empty line after it scrolls the screen by one row.
    r.show("group 2 menu", [](const Shot& s) {
        expect_screen(s, as_lines(enemy_menu_lines(generic_npcs, true)), " ? ");
        EXPECT_EQ(s.cursor_row, 24);
        EXPECT_EQ(s.cursor_col, 4);
    });
    r.type(std::to_string(menu_number(generic_npcs, "Man at Arms")));

    // The sheet of the Man at Arms at the start of the fight.
    Check example_sheet = [](const Shot& s) {
        const std::vector<std::string> rows = {
            " Man at Arms",
            line({{1, "                                 B  E  P"}, {69, "B  E  P  F"}}),
            " Spear        WQ11 A:105 / 80    4  0  7",
            line({{1, " Round Shield WQ13 D:100 / 75    2  0  0"}, {57, " Skull      6 10  6  2"}}),
            "",
            " Encumbrance / Wounds  5 /  0",
            "",
            line({{1, " Initiative           86"}, {57, " Shoulder   6  4  3  5"}}),
            line({{1, " Dodge                66 / 41"}, {57, " Upper Arm  6  4  3  5"}}),
            line({{57, " Elbow      1  1  1  1"}}),
            line({{1, " Endurance            13 /  8"}, {57, " Forearm    1  1  1  1"}}),
            " Agility              13 /  8",
            " Dexterity            14 /  9",
            line({{57, " Thorax     6  4  3  5"}}),
            line({{57, " Abdomen    6  4  3  5"}}),
            line({{57, " Groin      6  4  3  5"}}),
            line({{57, " Hip        6  4  3  5"}}),
            "",
            line({{57, " Thigh      1  1  1  1"}}),
            line({{57, " Knee       1  1  1  1"}}),
            line({{57, " Calf       3  5  4  4"}}),
            line({{57, " Foot       3  5  4  4"}}),
            "",
            " (B)lock 75 % (D)odge 41 % (C)ounterstrike 80 % (I)gnore",
        };
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(trimmed(s.rows[i]), trimmed(rows[i])) << "row " << i + 1;
    };
    // Half-turn 1: a sure hit, with a wounds report at each of the four key waits.
    r.play(Turn("E", "X", "I", level("CS")).reporting().checking(example_sheet));
    // 2: the opponent thrusts low at a character who ignores it.
    r.play(Turn("P", "L", "I", level("MS")).reporting());
    // 3: a shot at 10 feet, blocked where the levels allow; 4 is skipped.
    r.play(Turn("M", "H", "B", answer({{"CS", "MS"}, {"MS", "MS"}}, "CS")).at(10));
    // 5: a slash dodged: a standoff, or the opponent stumbles.
    r.play(Turn("E", "X", "D", answer({{"CF", "MF"}, {"MF", "MF"}}, "MS")));
    // 6: a counterstrike of the same level: both receive damage.
    r.play(Turn("B", "H", "C", answer({{"MS", "MS"}}, "CS")));
    // 7: a failed thrust against the opponent's counterstrike.
    r.play(Turn("P", "X", "C", level("CF")));
    r.play(Turn("P", "X", "D", level("MS")));
    // 9: a failed blunt blow that the opponent ignores: a miss, and the defender's report.
    r.play(Turn("B", "X", "I", level("CF")).reporting());
    // 10: a key that is no aspect: the opponent's own choice.
    r.play(Turn("x", "H", "B", level("MS")));
}

const std::vector<Wanted> man_at_arms_wanted = {
    {1, "A*4"}, {2, "A*"}, {3, "Block"}, {3, "Broadsword   damaged!"}, {5, " * "}, {6, "B*"}, {7, "D*"}, {9, "DTA"}};

TEST_F(WholeRun, ManAtArmsFight) {
    TempFolder here("whole-run");
    here.copy_sample_character();
    Referee r(man_at_arms_time, man_at_arms_rules, walter(), man_at_arms(), shortbow);
    plan_man_at_arms(r);
    EXPECT_EQ(missing(r, man_at_arms_wanted), "");
    play(r, man_at_arms_time);
}

// Against the Mastiff, a four-legged opponent, with a character who throws a javelin: fumbles
// of both sides at once (the mastiff's made as a stumble roll), a throw and its repeated
// half-turn, stumbles, the mastiff's bite on the aims of a humanoid, and counterstrikes both
// ways, which hit the character on the four-legged locations.
const Rules mastiff_rules{true, true, false, false};
constexpr double mastiff_time = 33;

void plan_mastiff(Referee& r) {
    house_rules(r, {"Y", "Y", "n", ""}, false);
    group_menu(r, "Tamsin Reed");
    r.type("1");
    r.show("group 1 menu", [](const Shot& s) {
        expect_screen(s, as_lines(enemy_menu_lines(animals, false)), " ? ");
        EXPECT_EQ(s.cursor_row, 17);
        EXPECT_EQ(s.cursor_col, 4);
    });
    r.type(std::to_string(menu_number(animals, "Mastiff")));
    // Half-turn 1: a failed slash that the mastiff blocks (not offered, target 0).
    r.play(Turn("E", "", "B", level("CF")));
    // 2: the bite, with its default aspect, at a failed dodge.
    r.play(Turn("X", "H", "D", level("CF")).reporting());
    // 3: a throw at 12 feet (the second band); 4 is skipped.
    r.play(Turn("M", "", "I", level("CS")).at(12));
    // 5: a slash dodged: the mastiff stumbles, or the character does.
    r.play(Turn("E", "", "D", answer({{"CF", "MF"}, {"MF", "CF"}}, "CS")));
    // 6: a counterstrike of the same level, which the mastiff may dodge.
    r.play(Turn("X", "L", "C", answer({{"MS", "MS"}, {"CF", "CF"}}, "CS")));
    // 7: a failed blow against the mastiff's counterstrike, on the four-legged locations.
    r.play(Turn("B", "", "C", level("CF")));
    r.play(Turn("P", "H", "I", level("MS")));
    // 9: a key that is no aspect: the character's own choice.
    r.play(Turn("X", "", "B", level("MF")));
}

const std::vector<Wanted> mastiff_wanted = {{1, "BF"}, {2, "A*"}, {3, "M*3"}, {5, "DS"},
                                           {6, "B*"}, {7, "D*"}, {7, "not dodged"}};

TEST_F(WholeRun, MastiffFight) {
    TempFolder here("whole-run");
    here.write("ME.dat", tamsin_file);
    Referee r(mastiff_time, mastiff_rules, tamsin(), mastiff(), javelin);
    plan_mastiff(r);
    EXPECT_EQ(missing(r, mastiff_wanted), "");
    play(r, mastiff_time);
}

// Against the Thug, with a character who wears no armor, has endurance 12 and a blowgun, and
// all four house rules on: misses become the defender's strike without dice, which the
// attacker may dodge; a blunt attacker is not asked for its aspect; the thug's club is damaged
// by a block; only wounds of level 2 or more make a shock roll.
const Rules thug_rules{true, true, true, true};
constexpr double thug_time = 57;

void plan_thug(Referee& r) {
    house_rules(r, {"y", "Y", "Y", "y"}, false);
    group_menu(r, "Orrin Vale");
    r.type("2");
    r.type(std::to_string(menu_number(generic_npcs, "Thug")));
    const Check example_report = [](const Shot& s) {
        expect_screen(s, as_lines({" Orrin Vale", "", " 1. minor Bruise to the skull. Swelling.",
                                   " Improvement chance without treatment : H5=60%",
                                   " Recommended treatment: Compress for Bonus of +30%",
                                   " Compress treatment: CF/H4=48% MF/H5=60% MS/H6=72% CS/Heals on its own...", ""}));
    };
    // Half-turn 1: a failed slash, ignored: "D*0", not dodged, a bruise on the skull.
    r.play(Turn("E", "H", "I", level("CF")).reporting().checking_report(example_report));
    // 2: the thug's club (no aspect asked) blocked, or the thug fumbles.
    r.play(Turn("", "L", "B", answer({{"CF", "MF"}}, "")));
    // 3: "D*0" again, dodged this time: the report at the end is the defender's.
    r.play(Turn("E", "H", "I", level("CF")).reporting());
    r.play(Turn("", "X", "I", level("MS")));
    // 5: the thug blocks, and its club may be damaged; or both fumble.
    r.play(Turn("E", "X", "B", answer({}, "")));
    r.play(Turn("", "H", "D", level("MS")));
    // 7: the blowgun at 3 feet, impact 0; 8 is skipped.
    r.play(Turn("M", "X", "I", level("CS")).at(3));
    r.play(Turn("P", "L", "C", level("CS")));
}

const std::vector<Wanted> thug_wanted = {{1, "D*0"}, {1, "not dodged"}, {1, "Skull"}, {3, "dodged"},
                                        {4, "A*"},  {5, "Club damaged!"}, {7, "M*3"}};

TEST_F(WholeRun, ThugFight) {
    TempFolder here("whole-run");
    here.write("ME.dat", orrin_file);
    Referee r(thug_time, thug_rules, orrin(), thug(), blowgun);
    plan_thug(r);
    EXPECT_EQ(missing(r, thug_wanted), "");
    play(r, thug_time);
}

// The long replay script: at every attack choice the attacker's sheet and the turn line of the
// half-turn, and between two of them the wounds' invariants and the blood lost at the heads of
// the loop (the bleeding count once per head, twice across a shot).
TEST_F(WholeRun, LongFightScript) {
    TempFolder here("whole-run");
    here.copy_sample_character();
    play_script("long_fight.script");
    std::vector<float> half_turns;
    for (float ht = 1; ht <= 30; ++ht)
        if (ht != 4 && ht != 12 && ht != 21) half_turns.push_back(ht);  // skipped after the shots
    ASSERT_EQ(shots.size(), half_turns.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        SCOPED_TRACE("attack choice of half-turn " + std::to_string(static_cast<int>(half_turns[i])));
        EXPECT_EQ(s.half_turn, half_turns[i]);
        const bool character = std::floor(s.half_turn / 2) != s.half_turn / 2;
        // The left column: 13 lines, the defense, missile and bleeding lines, the wound records;
        // with more than 23 the screen scrolls and the name leaves it.
        const combat::Combatant& c = character ? s.me : s.foe;
        const int column = 13 + 1 + character + (c.bleeding_wounds > 0) + c.wound_count;
        if (column <= 23) {
            EXPECT_EQ(s.rows[0].substr(0, c.combatant_name.size() + 1), " " + c.combatant_name);
        }
        EXPECT_EQ(c.combatant_name, character ? "Walter Greenhill" : "Man at Arms");
        EXPECT_EQ(s.rows[21].substr(1, 15), fill("Combat Turn##.#", {s.half_turn / 2 + 0.5f}));
        if (i == 0) continue;
        const Shot& before = shots[i - 1];
        const float heads = s.half_turn - before.half_turn;
        expect_invariants(before.me, s.me);
        expect_invariants(before.foe, s.foe);
        EXPECT_EQ(s.me.blood_loss - before.me.blood_loss, heads * s.me.bleeding_wounds);
        EXPECT_EQ(s.foe.blood_loss - before.foe.blood_loss, heads * s.foe.bleeding_wounds);
    }
    EXPECT_GT(shots.back().me.wound_count, 0);
    EXPECT_GT(shots.back().foe.wound_count, 0);
}

// The script that the window replays: its fixed texts here, and the first exchange worked out
// from the generator seeded at its time of day (the character's roll is the first draw, the
// bear's the second).
TEST_F(WholeRun, WindowFightScript) {
    TempFolder here("whole-run");
    here.copy_sample_character();
    play_script("window_fight.script");
    ASSERT_EQ(shots.size(), 9u);
    Referee r(0, {}, walter(), Fighter{}, shortbow);
    group_menu(r, "Walter Greenhill");
    r.marks[0].second(shots[0]);
    expect_screen(shots[1], as_lines(enemy_menu_lines(animals, false)), " ? ");
    EXPECT_EQ(trimmed(shots[2].rows[0]), " Walter Greenhill");
    EXPECT_EQ(shots[2].rows[21].substr(0, 16), " Combat Turn 1.0");
    EXPECT_EQ(trimmed(shots[2].rows[23]), " 60 % (B)lunt = 3   (E)dge = 6   (P)oint = 4   (M)issile = 5");
    EXPECT_EQ(trimmed(shots[3].rows[0]), " Bear, black");

    Gen g{seed_at(43200)};
    EXPECT_EQ(g.seed, 0x58E500u);
    const float roll = g.d100(), bear_roll = g.d100();
    const float bear_target = shots[4].foe.dodge_skill - shots[4].foe.skill_penalty;
    const std::string level = rate(roll, 60), bear_level = rate(bear_roll, bear_target);
    const std::vector<std::string> rows = {
        " Combat Turn 1.0", "", " Walter Greenhill slashes with a Broadsword", "",
        " Bear, black tries to dodge the attack.", "",
        fill("###/##", {60, roll}) + " Walter Greenhill" + fill(" rolls### - ", {roll}) + level, "",
        fill("###/##", {bear_target, bear_roll}) + " Bear, black" + fill(" rolls### - ", {bear_roll}) + bear_level, "",
        std::string(" Result : ") + expected_exchange_cell(false, "Dodge", level, bear_level)};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(trimmed(shots[4].rows[i]), trimmed(rows[i])) << "row " << i + 1;

    EXPECT_EQ(shots[5].rows[0].substr(0, 12), " Bear, black");
    EXPECT_EQ(shots[5].rows[21].substr(0, 16), " Combat Turn 1.5");
    EXPECT_EQ(trimmed(shots[6].rows[23]), " Aim (H)igh or (L)ow, any other key Body");
    EXPECT_EQ(shots[7].rows[0].substr(0, 17), " Walter Greenhill");
    EXPECT_EQ(trimmed(shots[8].rows[0]), " Combat Turn 1.5");
    EXPECT_EQ(shots[8].rows[2].substr(0, 12), " Bear, black");
    EXPECT_EQ(trimmed(shots[8].rows[4]), " Walter Greenhill ignores the attack.");
    expect_invariants(shots[4].me, shots[8].me);
    expect_invariants(shots[4].foe, shots[8].foe);
}

// Not a test: lists the first times of day at which each fight's keys give what it is meant to
// show, for choosing a time when a plan changes.
void find_times(Rules rules, Fighter (*me)(), Fighter (*foe)(), Bands bands, void (*plan)(Referee&),
                const std::vector<Wanted>& wanted) {
    int found = 0;
    for (int t = 0; t < 86400 && found < 5; ++t) {
        Referee r(t, rules, me(), foe(), bands);
        plan(r);
        if (missing(r, wanted).empty()) std::printf(" %d", t), ++found;
    }
    std::printf("\n");
}

TEST(WholeRunTimes, DISABLED_Find) {
    find_times(man_at_arms_rules, walter, man_at_arms, shortbow, plan_man_at_arms, man_at_arms_wanted);
    find_times(mastiff_rules, tamsin, mastiff, javelin, plan_mastiff, mastiff_wanted);
    find_times(thug_rules, orrin, thug, blowgun, plan_thug, thug_wanted);
}

}  // namespace

