// Whole fights with random keys: every kind of key at every wait, random house rules and
// opponents. Run under the sanitizers in CI, this is the short form of the bench's soak.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tools/soak.h"

namespace {

TEST(Soak, RandomFightsRunTheirHalfTurnsWithoutAnError) {
    TempFolder here("soak");
    here.copy_sample_character();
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
