#pragma once
// The referee of the whole-run tests: a model of its own that plays a fight by the rules beside
// the program. It seeds its own generator from the same time of day, draws every die in the
// order the rules give, chooses the typed rolls from what it knows is coming, and says what each
// screen and the fight's state must hold at every key wait.
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/fight.h"
#include "tests/support/generator.h"

namespace whole_run {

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

// The missile row of the character's weapon: four limits in feet and their impacts.
struct Bands {
    std::array<float, 4> limit, impact;
};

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
void expect_screen(const Shot& s, const std::vector<Line>& lines, const std::string& cursor_line = "");
std::vector<Line> as_lines(const std::vector<std::string>& texts);

// The program's record of a fighter against the referee's.
void expect_fighter(const combat::Combatant& c, const Fighter& x);

// The rules' invariants between two key waits of a fight: wounds only come, the wound total
// grows by the level digits of the new records, the bleeding count is that of the grievous and
// killing records, and every record is an aspect letter, an injury code, a blank and a text.
void expect_invariants(const combat::Combatant& before, const combat::Combatant& now);

// ---------------------------------------------------------------------------------------------
// The referee.

struct Rules {
    bool dodge_counterstrike = false, own_rolls = false, shock_serious_only = false, dta_as_d0 = false;
};

using Want = std::function<std::string(const std::string& opponent_level)>;
Want level(const char* l);
// The level by the opponent's level; for the other levels the one given, or the opponent's own
// level when that is empty.
Want answer(std::map<std::string, std::string> by_level, std::string otherwise);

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

// The level of a roll against its target.
std::string rate(float roll, float target);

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

// What a fight is meant to show at its time of day: per half-turn a result (its first
// characters) or an event of the exchange. Gives what the referee's fight lacks.
struct Wanted {
    float half_turn;
    std::string what;
};
std::string missing(const Referee& r, const std::vector<Wanted>& wanted);

// ---------------------------------------------------------------------------------------------
// The keys and shows of a plan before the fight.

// The answers to the house rules, each typed and then ended, the last with a look at the screen
// first.
void house_rules(Referee& r, const std::array<std::string, 4>& answers, bool check);
// The group menu, looked at.
void group_menu(Referee& r, const std::string& name);

// The number of an opponent in the menu of its group, and the screen of that menu, row by row,
// as printed from row 1 (before any scroll). The menu lists a group's names in passes by first
// letter and in table order within a letter.
int menu_number(const std::vector<std::string>& names, const std::string& name);
std::vector<std::string> enemy_menu_lines(const std::vector<std::string>& names, bool long_group);

}  // namespace whole_run
