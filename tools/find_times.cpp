// Lists the first times of day at which each whole-run fight's planned keys give what the fight
// is meant to show, for choosing a new time when a plan in tests/whole_run/fights.cpp changes.
// Exits with 1 when a fight has no such time in the whole day.
#include <cstdio>
#include <vector>

#include "tests/whole_run/fights.h"

namespace {

using namespace whole_run;

struct Planned {
    const char* name;
    Rules rules;
    double time;  // the one the test uses
    Fighter (*me)();
    Fighter (*foe)();
    const Bands& bands;
    void (*plan)(Referee&);
    const std::vector<Wanted>& wanted;
};

// The first `most` whole seconds after midnight at which the referee's fight lacks nothing.
std::vector<int> times_for(const Planned& p, int most) {
    std::vector<int> found;
    for (int t = 0; t < 86400 && static_cast<int>(found.size()) < most; ++t) {
        Referee r(t, p.rules, p.me(), p.foe(), p.bands);
        p.plan(r);
        if (missing(r, p.wanted).empty()) found.push_back(t);
    }
    return found;
}

}  // namespace

int main() {
    const Planned fights[] = {
        {"ManAtArmsFight", man_at_arms_rules, man_at_arms_time, walter, man_at_arms, shortbow, plan_man_at_arms,
         man_at_arms_wanted},
        {"MastiffFight", mastiff_rules, mastiff_time, tamsin, mastiff, javelin, plan_mastiff, mastiff_wanted},
        {"ThugFight", thug_rules, thug_time, orrin, thug, blowgun, plan_thug, thug_wanted},
    };
    int status = 0;
    for (const Planned& p : fights) {
        std::printf("%s (at %g):", p.name, p.time);
        const std::vector<int> times = times_for(p, 5);
        for (int t : times) std::printf(" %d", t);
        std::printf("\n");
        if (times.empty()) status = 1;
    }
    return status;
}
