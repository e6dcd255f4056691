/*
 * Predicts a whole run of the fight program from the tests' tables and generator model. play walks
 * one half-turn: it presses the keys a Turn script gives, draws dice from gen, builds the expected
 * narration in out_, and hands each screen to show as a Check closure. strike, stumble, fumble and
 * follow_up change the fighters in side and add events to the Exchange that now_ points at;
 * missing then compares the exchanges with what a test wanted. Every gen call is one step of a
 * single sequence, so adding or moving a draw shifts every later roll.
 */
#include "tests/support/referee.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "console/checked.h"
#include "tests/support/expected_tables.h"
#include "tests/support/screen_text.h"

namespace whole_run {

namespace {

// The finding of the wounds report for a record's aspect letter, severity letter and level.
std::string finding(char aspect, char severity, float level) {
    // A missile record (M) reads the P rows and a killing wound (K) the G rows; the first row with
    // both letters wins. A factor of 0 gives the finding alone, otherwise factor times level goes
    // in front, floored when the row is whole: factor 1.5 at level 3 gives 4.5, or 4 when whole.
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

// Ties keep the earlier letter: b=4, e=4, p=2 gives B, and b=2, e=5, p=5 gives E.
std::string default_aspect(float b, float e, float p) {
    std::string a = "B";
    if (e > b) a = "E";
    if (p > e) a = "P";
    return a;
}

// Any non-digit, such as a blank level, counts as 0.
float digit_value(char c) { return c >= '0' && c <= '9' ? static_cast<float>(c - '0') : 0; }

// Groups names by first letter A to Z, keeping the given order within a letter; a name starting
// with any other character is left out.
std::vector<std::string> menu_order(const std::vector<std::string>& names) {
    std::vector<std::string> menu;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (const std::string& n : names)
            if (n[0] == letter) menu.push_back(n);
    return menu;
}

}  // namespace

// Lines beyond 23 have scrolled off: only the last 23 are compared, from row 1, the cursor line
// goes on the row after them, and every row below it down to row 24 must be blank; a Line marked
// any is not checked. With 25 lines the third line is row 1 and the cursor line row 24.
void expect_screen(const Shot& s, const std::vector<Line>& lines, const std::string& cursor_line) {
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

// The count is asserted first, so a mismatch stops before indexing; wound_log is read from index
// 1, matched against entry k of the expected log.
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

// Checks what a stretch of play may do to a fighter: wounds are only appended and old entries
// kept, the new entries' level digits add up to the growth of wound_total, each record has the
// five-character head (aspect, stumble or fumble mark, severity, level 1 to 5, then a blank or A
// and a blank), the G and K records count the bleeding wounds, and blood loss and shock never go
// down.
void expect_invariants(const combat::Combatant& before, const combat::Combatant& now) {
    SCOPED_TRACE(now.combatant_name);
    ASSERT_GE(now.wound_count, before.wound_count);
    // Index 0 of wound_log is not a wound, so the log must hold count plus one entries.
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

// A Want that ignores the opponent's rating and always asks for l.
Want level(const char* l) {
    return [l](const std::string&) { return std::string(l); };
}

// Looks up the opponent's rating; with no entry it gives otherwise, or echoes the rating itself
// when otherwise is empty, so answer({{"CS","CF"}}, "") maps MS to MS.
Want answer(std::map<std::string, std::string> by_level, std::string otherwise) {
    return [by_level, otherwise](const std::string& l) {
        auto it = by_level.find(l);
        return it != by_level.end() ? it->second : otherwise.empty() ? l : otherwise;
    };
}

// A roll that is a multiple of 5 is critical, and it succeeds when not above the target: against
// 50, roll 45 is CS, 47 MS, 55 CF and 56 MF; roll 100 against 120 is CS.
std::string rate(float roll, float target) {
    const bool critical = roll / 5 == std::floor(roll / 5);
    if (target >= roll) return critical ? "CS" : "MS";
    return critical ? "CF" : "MF";
}

// The wounds report of a fighter as it stands now: the name, the shock and tourniquet advice,
// and the head line of each wound with the number of lines below it.
Check Referee::report(int who) {
    // Copies the fighter now, so the check keeps this moment even as side changes later.
    const Fighter c = side[who];
    std::vector<Line> lines = {{" " + c.name}, {""}};
    // The shock advice shows endurance times five, e.g. 60 for endurance 12.
    if (c.shock != 0) {
        lines.push_back(
            {fill(" Shock recovery H5/##% (repeat 4h) CF=HR-2, MF=HR-1, MS=HR+1, CS=HR+2", {c.endurance * 5})});
        lines.push_back({""});
    }
    if (c.bleeding != 0) {
        lines.push_back({" Tourniquet +50% MS/CS stops bleeding (repeat each minute)"});
        lines.push_back({""});
    }
    // Each wound: its number, the record text after the five-character head and the finding,
    // flowed by Out; then three lines left unchecked (four for G, K or Blunt S wounds, which carry
    // a footnote) and a blank.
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
        // Subject 0 is the user's side; any other value counts as the opponent.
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
        // enc is the 1-based row of the Encumbrance line, moved down a row for each skill of 1 or
        // more: with both skills it is row 7, read from rows[6].
        const std::size_t enc = 3 + (c.defense_skill >= 1) + (c.missile_skill >= 1) + 2;
        const std::string wounds = fill(" Encumbrance / Wounds ## / ##", {c.encumbrance, c.wound_total});
        EXPECT_EQ(s.rows[enc - 1].substr(0, wounds.size()), wounds);
        if (c.bleeding > 0) {
            // The bleeding percent is blood loss over endurance: 3 of 12 shows 25.
            const float percent = c.blood_loss / c.endurance * 100;
            const std::string b = fill(" Bleeding             ## /###%", {c.bleeding, percent});
            EXPECT_EQ(s.rows[enc].substr(0, b.size()), b);
        }
        // The log starts nine rows below the Encumbrance line (ten with a bleeding line) and stops
        // at row 21; with enc 7 and bleeding, entries fill rows 17 to 21, and only their first 56
        // columns are compared.
        const std::size_t first = enc + (c.bleeding > 0) + 9;
        for (std::size_t k = 0; k < c.log.size() && first + k <= 21; ++k)
            EXPECT_EQ(trimmed(s.rows[first + k - 1].substr(0, 56)), trimmed((" " + c.log[k]).substr(0, 56)));
        if (turn_line) {
            // Row 22 shows the combat turn as half-turn/2 + 0.5: half-turns 1 and 2 are turns 1.0
            // and 1.5, and half-turn 3 is 2.0.
            EXPECT_EQ(s.rows[21].substr(1, 15), fill("Combat Turn##.#", {ht / 2 + 0.5f}));
        }
        EXPECT_EQ(s.rows[23].substr(0, row24.size()), row24);
        EXPECT_EQ(s.half_turn, ht);
        EXPECT_EQ(s.errors, 0u);
    };
}

// Sends a roll as two digit keys after con::clamp_floor with bounds 1 and 100; 100 wraps to 0, so
// it is pressed as 0 and 0, and 5 as 0 and 5.
void Referee::press_digits(float v) {
    const auto n = con::clamp_floor(v, 1, 100) % 100;
    key(std::to_string(n / 10));
    key(std::to_string(n % 10));
}

// A follow-up roll: its dice against the target, on one line; true when the total beats it.
bool Referee::follow_up(const std::string& tpl, float dice, float target, const std::vector<std::string>& success,
                        const std::string& event) {
    // The template takes the dice count and target; a fractional count like 2.5 rolls whole dice
    // only, two here.
    out_.tpl(fill(tpl, {dice, target}));
    const float total = gen.dice(dice);
    out_.text(item(total));
    // Success needs a total strictly above the target: 3 dice totalling 11 against 11 fail, 12
    // succeed; only then are the success texts and the event added.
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
    // The target is agility less penalty/5, that is less encumbrance plus wounds: agility 11 with
    // penalty 15 gives 8.
    follow_up(" Stumble Roll with##D vs. AGI## =", 3, c.agility - c.penalty / 5, {"- ", c.name, " stumbles!"},
              "stumbles");
}

void Referee::fumble(int who) {
    Fighter& c = side[who];
    // A four-legged body never fumbles; it makes a stumble roll instead.
    if (c.body == "4L") return stumble(who);
    follow_up(" Fumble Roll with##D vs. DEX## =", 3, c.dexterity - c.penalty / 5, {"- ", c.name, " fumbles!"},
              "fumbles");
}

void Referee::strike(int striker, int victim, float dice) {
    Fighter& s = side[striker];
    Fighter& v = side[victim];
    const std::string head = result_.substr(0, 2);
    // The counterstrike half of a B* result and any D* result let the attacker try a dodge when
    // the house rule allows it. The last digit of the result divides the dodge chance, 0 counting
    // as 1: dodge 60, penalty 10 and D*2 give a target of 25. The d100 is drawn either way, and a
    // dodge returns before any damage draw.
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
    // Every die gets a modifier from the striker-to-victim weight ratio: 200 against 40 is 5, so
    // +1 a die; ratios from 0.25 to 4 inclusive add nothing.
    const float modifier = ratio < 0.03125f ? -4 : ratio < 0.0625f ? -3 : ratio < 0.125f ? -2 : ratio < 0.25f ? -1
                         : ratio <= 4 ? 0 : ratio <= 8 ? 1 : ratio <= 16 ? 2 : ratio <= 32 ? 3 : 4;
    float total = 0;
    for (float i = 1; i <= dice; ++i) total += gen.d6() + modifier;
    float damage = total + s.strike_impact;
    const std::string letter = s.strike_aspect;
    if (letter == "B") aspect_ = "Blunt";
    if (letter == "E") aspect_ = "Edge";
    if (letter == "P") aspect_ = "Point";

    // The aim picks the table; the first row whose bound is 0 or above the roll gives the
    // location, the last row when none does. Bounds 20 and 45 put roll 37 on the second row.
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
    // The last armor entry naming the location counts, but an entry 0 named All overrides any
    // match; with no entry, protection is 0.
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
    // Damage below 1 is only a hit on the armor: no wound, no side or amputation roll, and the
    // narration stops after that line.
    if (damage < 1) {
        hit_text += "(" + location + ").";
    } else {
        // A location that matches no block falls back to the last one, and blocks with no location
        // are skipped.
        const ExpectedBlock* block = &expected_blocks[std::size(expected_blocks) - 1];  // the foot block
        for (const ExpectedBlock& b : expected_blocks)
            if (!b.location.empty() && location == b.location) {
                block = &b;
                break;
            }
        std::string side_word;
        // Paired blocks draw one more d100 for the side, above 50 giving left; unpaired ones draw
        // none, which shifts all later rolls.
        if (block->paired) side_word = gen.d100() > 50 ? " left" : " right";
        const std::vector<ExpectedInjury> cells = expected_injuries(*block, aspect_);
        // The first cell with a nonzero threshold above the damage is taken, else the last:
        // thresholds 5, 9, 0 and damage 7 take the second.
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
        // The record is the aspect letter, the code (mark, severity, level, maybe A), a blank and
        // the text; G and K wounds bleed.
        v.log.push_back(letter + code + " " + hit_text);
        if (code[1] == 'G' || code[1] == 'K') v.bleeding += 1;
        // The amputation roll, level dice against weight/10, is written before the receives line,
        // so its lines come first in the narration.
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

    // The damage line shows the dice, the per-die modifier when nonzero, their total, the impact,
    // the armor and the result.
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
    // Shock rolls the new wound total in dice against endurance; with the serious-only rule a
    // level below 2 skips it and draws nothing. Then the code's mark brings a stumble or fumble,
    // and a K severity a kill roll with level dice.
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

// Advances to the next half-turn and plays it: odd half-turns have side 0 attack, even ones side
// 1. A missile attack sets missile_, and the next call passes one more half-turn so the shooter
// attacks again: after a shot at half-turn 1 the next play is half-turn 3, with bleed called at
// each step of the loop.
void Referee::play(const Turn& t) {
    // The head of the loop: a missile attack lets the shooter go again.
    for (;;) {
        half_turn_ += 1;
        bleed(attacker_);
        bleed(defender_);
        attacker_ = 0;
        defender_ = 1;
        // At half-turn 2, floor(1) equals 1, so the roles swap; at 3, floor(1.5) is 1, not 1.5, so
        // side 0 attacks.
        if (std::floor(half_turn_ / 2) == half_turn_ / 2) std::swap(attacker_, defender_);
        if (!missile_) break;
        missile_ = false;
    }
    exchanges.push_back({half_turn_, "", {}});
    now_ = &exchanges.back();
    Fighter& a = side[attacker_];
    Fighter& d = side[defender_];
    // The penalty is five points per level of encumbrance plus wounds: 2 and 1 give 15.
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
    // Only an attacker with edge, point or missile impact is asked; otherwise Blunt is used
    // without a key, and an unknown key falls back to default_aspect.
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
    // Only a humanoid defender brings the aim prompt. Otherwise k still holds the aspect letter,
    // which is never H or L, so the aim stays Body, or the four-legged table for a 4L defender.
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
    // Block is offered only with a weapon of quality above 0 and is listed before Dodge when its
    // chance is higher; Counterstrike is not offered against a missile.
    const float dodge = d.dodge - d.penalty, block = d.defense_skill - d.penalty, counter = d.attack_skill - d.penalty;
    auto option = [](const char* label, float pct) { return label + item(pct) + "%"; };
    const std::string dodge_option = dodge > 0 ? option(" (D)odge", dodge) : "";
    const std::string block_option = block > 0 && d.defense_quality > 0 ? option(" (B)lock", block) : "";
    std::string defenses = block > dodge ? block_option + dodge_option : dodge_option + block_option;
    if (!missile_ && counter > 0) defenses += option(" (C)ounterstrike", counter);
    defenses += " (I)gnore";
    // The defender's strike aspect and impact are set now for a D* or B* result.
    d.strike_aspect = default_aspect(d.blunt, d.edge, d.point);
    d.strike_impact = d.strike_aspect == "E" ? d.edge : d.strike_aspect == "P" ? d.point : d.blunt;
    Check defense_sheet = sheet(defender_, ht, defenses, false);
    // A test's extra check runs after the sheet's own.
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
        // Throws shows when the last band limit is under 70, but a side-0 missile weapon starting
        // with Blow makes it shoots again.
        if (bands.limit[3] < 70) verb = "throws";
        if (side[0].missile_weapon.substr(0, 4) == "Blow") verb = "shoots";
        out_.text(" Range to target in foot, enter two numbers?");
        out_.end();
        out_.end();
        press_digits(t.range);
        // The first band whose limit reaches the range sets the modifier (0, 20, 40 or 80) and the
        // impact; beyond the last band it is 100 and no impact. Limits 10, 20, 40, 80 put range 25
        // in the third band.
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
    // Both d100s are drawn even when the user types a roll, so the generator moves on by two
    // either way.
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
    // With own rolls, the user's roll is typed: the opponent's drawn roll is rated, the Turn's
    // want picks a level, and 5, 1, 99 or 100 stand for CS, MS, MF or CF. When the target makes
    // that number rate otherwise, e.g. MS against target 0, the half-turn goes into impossible,
    // but the number is still pressed.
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
    // The table cell is chosen by missile or not, the defense and both levels; the DTA-as-D*0 rule
    // turns DTA into a zero-dice defender strike.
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
    // The last character of the result is the dice count; A* and M* have the attacker strike, D*
    // the defender, and B* both, attacker first.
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
        // A block always draws two 3d6 rolls. The defender's weapon loses a point when the
        // attacker's quality is at least its own and the first roll beats it; the second test, for
        // missiles, uses the quality after that loss.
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
    // Fumbles and stumbles go attacker first, and subject_ follows each roller.
    if (result_ == "BF" || result_ == "AF") subject_ = attacker_, fumble(attacker_);
    if (result_ == "BF" || result_ == "DF") subject_ = defender_, fumble(defender_);
    if (result_ == "BS" || result_ == "AS") subject_ = attacker_, stumble(attacker_);
    if (result_ == "BS" || result_ == "DS") subject_ = defender_, stumble(defender_);
    out_.end();
    // Every narration line must be closed by now.
    EXPECT_EQ(out_.cur, "");

    // The key that ends the half-turn.
    std::vector<Line> lines = as_lines(out_.lines);
    // The end check keeps copies of both fighters and of subject_, the last fighter a roll was
    // about.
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

// Lists impossible typed rolls first. For each wanted half-turn, the last exchange with that
// number decides: its result must start with the text, or Exchange::has must accept it. An empty
// string means every wish was met.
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

// The first three answers are typed as text and the fourth pressed key by key; the cursor ends on
// row 9, just past the 34-character prompt and the answer, so Y puts it at column 36; then Enter
// is pressed.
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

// Expects the five groups, with the prompt on row 15 and the cursor after its three characters, at
// column 4.
void group_menu(Referee& r, const std::string& name) {
    r.show("group menu", [name](const Shot& s) {
        expect_screen(s, as_lines({" Your character is " + name, "", " Choose a group:", "", " 1. Animals", "",
                                   " 2. Generic NPCs", "", " 3. Named NPCs", "", " 4. Barbarians and Gargun", "",
                                   " 5. Ivashu", ""}), " ? ");
        EXPECT_EQ(s.cursor_row, 15);
        EXPECT_EQ(s.cursor_col, 4);
    });
}

// Gives the 1-based place of name in menu order, or 0 with a failure recorded.
int menu_number(const std::vector<std::string>& names, const std::string& name) {
    const auto menu = menu_order(names);
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (menu[i] == name) return static_cast<int>(i) + 1;
    ADD_FAILURE() << name << " is not in the menu";
    return 0;
}

// Numbers names in menu order, two to a row with the second at column 40; short groups get a blank
// row after each full pair. Three names give a row with 1 and 2, then 3 alone.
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

}  // namespace whole_run
