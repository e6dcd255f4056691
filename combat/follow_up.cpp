// The follow-up rolls of a wound or of an exchange: dice against a target on one line.
#include "combat/sections.h"
#include "combat/text.h"
#include "console/checked.h"

namespace combat {

namespace {

// Every die of the count is drawn, however large the count. From 2^27 on a die (at most 6) is
// below half a step of the single-precision total, which then stays as it is (some 41 million
// dice in); the remaining draws only move the generator, whose seed repeats every period, so
// they are skipped by their number modulo the period.
void roll_dice(Fight& f, con::WideCount count) {
    constexpr float total_stays = 134217728.0f;  // 2^27
    con::Random& random = f.con.random();
    con::WideCount rolled = 0;
    for (; rolled < count && f.roll_total < total_stays; ++rolled) f.roll_total += random.d6();
    random.skip(static_cast<std::uint64_t>((count - rolled) % con::Random::period));
}

// Success only above the target.
template <class Success>
void follow_up_roll(Fight& f, std::string_view tpl, float dice, float target, Success&& success) {
    auto& con = f.con;
    f.roll_total = 0;
    f.dice_count = dice;
    con.print_using(tpl, {f.dice_count, target});
    roll_dice(f, con::whole_count(f.dice_count));
    con.print_number(f.roll_total);
    if (f.roll_total > target) {
        success();
        con.line_end();
    } else {
        con.line_end();
    }
    con.line_end();
}

float level_digit(const Fight& f) { return value_of(mid(f.injury_code, 3, 1)); }

}  // namespace

void amputation_roll(Fight& f) {
    Combatant& c = f.who[f.subject];
    follow_up_roll(f, " Amputation Roll with##D vs. Weight/10:## =", level_digit(f), c.body_weight / 10, [&] {
        f.con.print(c.combatant_name);
        f.con.print("- A M P U T A T I O N !");
    });
}

void kill_roll(Fight& f) {
    Combatant& c = f.who[f.subject];
    follow_up_roll(f, " Kill Roll with##D vs. END## =", level_digit(f), c.endurance, [&] {
        f.con.print("- ");
        f.con.print(c.combatant_name);
        f.con.print(" is K I L L E D!");
    });
}

void stumble_roll(Fight& f) {
    Combatant& c = f.who[f.subject];
    follow_up_roll(f, " Stumble Roll with##D vs. AGI## =", 3, c.agility - c.skill_penalty / 5, [&] {
        f.con.print("- ");
        f.con.print(c.combatant_name);
        f.con.print(" stumbles!");
    });
}

// A four-legged combatant makes its fumble roll as a stumble roll.
void fumble_roll(Fight& f) {
    Combatant& c = f.who[f.subject];
    if (c.body_type == "4L") {
        stumble_roll(f);
        return;
    }
    follow_up_roll(f, " Fumble Roll with##D vs. DEX## =", 3, c.dexterity - c.skill_penalty / 5, [&] {
        f.con.print("- ");
        f.con.print(c.combatant_name);
        f.con.print(" fumbles!");
    });
}

void shock_roll(Fight& f) {
    Combatant& c = f.who[f.subject];
    c.wound_total += f.injury_level;
    if (f.rules.rule_shock_serious_only == "Y" && f.injury_level < 2) return;
    follow_up_roll(f, " Shock Roll with##D vs. END## =", c.wound_total, c.endurance, [&] {
        f.con.print("- ");
        f.con.print(c.combatant_name);
        f.con.print(" is in S H O C K !");
        c.in_shock = 1;
    });
}

}  // namespace combat
