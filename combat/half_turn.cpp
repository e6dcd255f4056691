// The fight's loop: the head of each half-turn, the road through one half-turn, the key wait.
#include "combat/sections.h"
#include "combat/text.h"

namespace combat {

namespace {

bool is_even(float n) { return std::floor(n / 2) == n / 2; }

void bleed(Combatant& c) {
    if (c.bleeding_wounds > 0) c.blood_loss += c.bleeding_wounds;
}

}  // namespace

void start_fight(Fight& f) {
    f.half_turn = 0;
    f.attacker = 0;
    f.defender = 0;
    for (;;) play_half_turn(f);
}

void play_half_turn(Fight& f) {
    next_half_turn(f);
    choose_attack(f);
    choose_aim(f);
    choose_defense(f);
    announce_exchange(f);
    level_dispatch(f);
    show_exchange(f);
    exchange_outcome(f);
}

// Both sides of the half-turn just ended lose blood; a missile attack skips the next half-turn,
// so the shooter attacks again.
void next_half_turn(Fight& f) {
    for (;;) {
        f.half_turn += 1;
        bleed(f.who[f.attacker]);
        bleed(f.who[f.defender]);
        f.attacker = 0;
        f.defender = f.enemy;
        if (is_even(f.half_turn)) {
            f.attacker = f.enemy;
            f.defender = 0;
        }
        if (f.missile_attack != 1) break;
        f.missile_attack = 0;
    }
}

// "W" shows the wounds report of the subject and waits again.
void wait_for_key(Fight& f) {
    for (;;) {
        f.key = upper_case(f.con.inkey());
        if (f.key.empty()) {
            f.con.idle();
            continue;
        }
        if (f.key != "W") return;
        f.con.cls();
        wounds_report(f);
    }
}

}  // namespace combat
