// Whole fights with random keys: every kind of key at every wait, random house rules and
// opponents. Run under the sanitizers in CI, this is the short form of the bench's soak.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "soak.h"

namespace {

struct InTempFolder {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::path dir;
    InTempFolder() {
        dir = std::filesystem::temp_directory_path() / ("soak-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::filesystem::path(SOURCE_DIR) / "data" / "ME.dat", dir / "ME.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::current_path(dir);
    }
    ~InTempFolder() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
};

TEST(Soak, RandomFightsRunTheirHalfTurnsWithoutAnError) {
    InTempFolder here;
    long long wounds = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        soak::Result r = soak::play_fight(1000, seed);
        EXPECT_GE(r.half_turns, 1000) << "seed " << seed;  // a missile repeat may step over the limit
        EXPECT_LE(r.half_turns, 1001) << "seed " << seed;
        EXPECT_EQ(r.errors, 0) << "seed " << seed;
        wounds += r.wounds;
    }
    EXPECT_GT(wounds, 0);
}

}  // namespace
