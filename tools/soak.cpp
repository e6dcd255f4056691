/*
 * Drives one whole fight with no one at the keys: RandomKeysHost answers each empty key read from
 * a queue that it refills from a seeded mt19937_64, so one seed gives one sequence of draws. While
 * line input is active it types answers to the start's questions; after that it presses single
 * keys until the fight's half-turn reaches the limit, then throws con::RunEnded to end
 * run_program. play_fight must link the host to the fight before running it, since refill reads
 * the fight, and then gathers the half-turn, the error count and the wounds.
 */
#include "soak.h"

#include <limits>
#include <memory>
#include <random>

#include "combat/fight.h"
#include "combat/sections.h"
#include "console/checked.h"
#include "console/console.h"
#include "console/keys.h"

namespace soak {

namespace {

// Answers the start's questions at random, then presses random keys until the limit.
class RandomKeysHost : public con::Host {
public:
    RandomKeysHost(int limit, std::uint64_t seed, Keys keys) : limit_(limit), keys_(keys), rng_(seed) {}
    combat::Fight* fight = nullptr;
    long long errors = 0;

    // Gives the console one key per empty read, refilling the queue only when it has run dry.
    void on_empty_read(con::Console& con) override {
        if (pending_.empty()) refill();
        con.push_key(pending_.front());
        pending_.erase(pending_.begin());
    }
    // Each error message is counted and answered Yes, so the fight goes on.
    bool ask_continue(const std::vector<std::string>&, int) override {
        ++errors;
        return true;
    }
    int load_font(const std::string&, int, const std::string&) override { return 1; }
    void use_font(int) override {}
    // Draws from the same generator as the keys, so each call can give a different time and shifts
    // the keys drawn after it.
    double time_of_day() override { return std::uniform_real_distribution<double>(0, 86399)(rng_); }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void type(const std::string& s) {
        for (char c : s) pending_.push_back(std::string(1, c));
        pending_.push_back("\r");
    }

    void refill() {
        combat::Fight& f = *fight;
        if (f.con.line_input_active()) {
            // Four house rules, the group, then the opponent.
            ++lines_;
            // The first four lines answer the house rules with upper and lower case, an empty
            // answer, a word and a leading blank.
            if (lines_ <= 4) {
                static const char* const answers[] = {"Y", "y", "N", "", "yes", " Y"};
                type(answers[pick(0, 5)]);
            } else if (lines_ == 5) {
                type(std::to_string(pick(1, 5)));
            } else {
                // The opponent is picked from the menu's entries, and is 1 when the menu count is
                // 0 or less.
                type(std::to_string(pick(1, std::max(1, f.menu_count))));
            }
            return;
        }
        // The limit is checked only when the queue is empty and no line is being typed, so a fight
        // can stop one half-turn past it.
        if (f.half_turn >= static_cast<float>(limit_)) throw con::RunEnded{};
        if (keys_ == Keys::choices) {
            static const std::string answers = "BCDIBCDI123";
            pending_.push_back(std::string(1, answers[pick(0, static_cast<int>(answers.size()) - 1)]));
            return;
        }
        static const std::string common = "BEPMHLDCIW 0123456789";
        // 70 in 100 draws take a common key, 10 a lowercase letter, 10 any byte from 1 to 255
        // (never 0) and 10 one of the 15 special keys.
        const int kind = pick(0, 99);
        if (kind < 70) {
            pending_.push_back(std::string(1, common[pick(0, static_cast<int>(common.size()) - 1)]));
        } else if (kind < 80) {
            pending_.push_back(std::string(1, static_cast<char>(pick('a', 'z'))));
        } else if (kind < 90) {
            pending_.push_back(std::string(1, static_cast<char>(pick(1, 255))));
        } else {
            static const unsigned char scans[] = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83, 59, 60, 68, 133, 134};
            pending_.push_back(con::key::special(scans[pick(0, 14)]));
        }
    }

    int limit_;
    Keys keys_;
    int lines_ = 0;
    std::mt19937_64 rng_;
    std::vector<std::string> pending_;
};

}  // namespace

Result play_fight(int half_turns, std::uint64_t seed, Keys keys) {
    RandomKeysHost host(half_turns, seed, keys);
    con::Console console(host);
    auto fight = std::make_unique<combat::Fight>(console);
    host.fight = fight.get();
    try {
        combat::run_program(*fight);
    } catch (const con::RunEnded&) {
    }
    Result r;
    // The fight's half-turn, rounded down and held at 0 or more, is what the caller compares with
    // its limit.
    r.half_turns = con::clamp_floor(fight->half_turn, 0, std::numeric_limits<std::int64_t>::max());
    r.errors = host.errors;
    // Sums the wounds of every combatant in fight->who, both sides.
    for (const auto& c : fight->who) r.wounds += c.wound_count;
    return r;
}

}  // namespace soak
