// Headless throughput: whole half-turns with every screen drawn into the grid.
// Floor: 20,000 half-turns a second in fights of 100 (BM_HalfTurns/100, a Release build).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "soak.h"

namespace {

// The sample character in a folder of its own, as the program reads it.
void enter_run_folder() {
    static bool done = false;
    if (done) return;
    auto dir = std::filesystem::temp_directory_path() / ("bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::filesystem::path(SOURCE_DIR) / "data" / "ME.dat", dir / "ME.dat",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(dir);
    done = true;
}

// Fights of a given length with random keys; the longer the fight, the longer its sheets
// (every wound is listed), so the rate falls with the length.
void BM_HalfTurns(benchmark::State& state) {
    enter_run_folder();
    const int length = static_cast<int>(state.range(0));
    long long half_turns = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        soak::Result r = soak::play_fight(length, seed++, soak::Keys::choices);
        half_turns += r.half_turns;
        benchmark::DoNotOptimize(r);
    }
    state.counters["half_turns_per_s"] = benchmark::Counter(static_cast<double>(half_turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HalfTurns)->Arg(20)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
