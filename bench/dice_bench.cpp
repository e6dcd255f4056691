// The shock roll of any dice count: die by die until the total stops changing at 2^27 (some
// 41 million dice), then one jump of the generator, so no count takes longer than that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "combat/fight.h"
#include "combat/sections.h"
#include "console/console.h"
#include "console/headless.h"

namespace {

constexpr float counts[] = {1000003, 40000000, 50000000, 1e30f, 3.4e38f};

void BM_ShockRoll(benchmark::State& state) {
    con::HeadlessHost host;
    con::Console con{host};
    auto fight = std::make_unique<combat::Fight>(con);
    combat::Fight& f = *fight;
    combat::Combatant& c = f.who[0];
    c.endurance = 12;
    f.subject = 0;
    f.injury_level = 1;
    const float count = counts[state.range(0)];
    for (auto _ : state) {
        c.wound_total = count - 1;
        con.cls();
        combat::shock_roll(f);
        benchmark::DoNotOptimize(f.roll_total);
    }
    char label[32];
    std::snprintf(label, sizeof label, "%.8g dice", count);
    state.SetLabel(label);
}
BENCHMARK(BM_ShockRoll)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
