// Lists the first times of day at which each whole-run fight's planned keys give what the fight
// is meant to show, for choosing a new time when a plan in tests/whole_run/fights.cpp changes.
// Exits with 1 when a fight has no such time in the whole day.
#include <cstdio>
#include <vector>

#include "tests/whole_run/fights.h"

namespace {

using whole_run::PlannedFight;

// The first `most` whole seconds after midnight at which the referee's fight lacks nothing.
std::vector<int> times_for(const PlannedFight& p, int most) {
    std::vector<int> found;
    for (int t = 0; t < 86400 && static_cast<int>(found.size()) < most; ++t)
        if (missing(p.referee(t), p.wanted).empty()) found.push_back(t);
    return found;
}

}  // namespace

int main() {
    int status = 0;
    for (const PlannedFight* p : {&whole_run::man_at_arms_fight, &whole_run::mastiff_fight, &whole_run::thug_fight}) {
        std::printf("%s (at %g):", p->name, p->time);
        const std::vector<int> times = times_for(*p, 5);
        for (int t : times) std::printf(" %d", t);
        std::printf("\n");
        if (times.empty()) status = 1;
    }
    return status;
}
