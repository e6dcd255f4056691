#pragma once
// Whole fights through the program on the headless host: at each show a shot of the screen and
// of the fight's state, held against the referee's checks.
#include <string>
#include <vector>

#include "tests/support/fight_fixture.h"
#include "tests/support/referee.h"

namespace whole_run {

struct WholeRun : ::testing::Test, FightFixture {
    std::vector<Shot> shots;

    void capture_shows();
    // Plays a replay script of tests/replay at the time of day of its "# time" line, with a shot
    // at each of its shows.
    void play_script(const std::string& name);
    // Plays the referee's keys through the whole program and holds each show against its check.
    void play(const Referee& r, double seconds);
};

}  // namespace whole_run
