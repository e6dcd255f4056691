/*
 * Runs the whole program on the headless host and records a Shot of the screen and the fight's
 * state at each show. capture_shows installs the show callback. play_script and play queue the
 * input, set host.time_ and run combat::run_program. play then holds the shots against the
 * referee's marks in order, one mark per show, and checks the invariants between successive
 * end-of-half-turn shots.
 */
#include "tests/support/whole_run_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/script.h"

namespace whole_run {

void WholeRun::capture_shows() {
    host.on_show = [this] {
        Shot s;
        s.rows = con::screen_rows(con);
        s.cursor_row = cursor_row();
        s.cursor_col = cursor_col();
        s.half_turn = f.half_turn;
        s.result = f.exchange_result;
        s.subject = f.subject;
        s.me = f.who[0];
        s.foe = f.who[static_cast<std::size_t>(f.enemy)];
        // These are the errors the host had recorded by this show, so a check can tell where they
        // began.
        s.errors = host.errors.size();
        shots.push_back(std::move(s));
    };
}

void WholeRun::play_script(const std::string& name) {
    std::ifstream in(std::filesystem::path(SOURCE_DIR) / "tests" / "replay" / name);
    ASSERT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    double seconds = 0;
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("# time ", 0) == 0) seconds = std::stod(l.substr(7));
    std::istringstream script(text.str());
    EXPECT_TRUE(replay::load_script(host, script).empty());
    host.time_ = seconds;
    capture_shows();
    EXPECT_FALSE(run([&] { combat::run_program(f); }));
    EXPECT_TRUE(host.errors.empty()) << host.log.front();
}

void WholeRun::play(const Referee& r, double seconds) {
    // An empty key is the referee's mark of a show.
    for (const std::string& k : r.keys) k.empty() ? host.add_show() : host.add_key(k);
    host.time_ = seconds;
    capture_shows();
    EXPECT_FALSE(run([&] { combat::run_program(f); }));
    EXPECT_TRUE(host.errors.empty()) << host.log.front();
    EXPECT_EQ(shots.size(), r.marks.size());
    const Shot* last_end = nullptr;
    for (std::size_t i = 0; i < std::min(shots.size(), r.marks.size()); ++i) {
        SCOPED_TRACE(r.marks[i].first);
        r.marks[i].second(shots[i]);
        // The invariants are checked between successive end-of-half-turn shots; the first such
        // shot only becomes the base for the next one.
        if (r.marks[i].first.ends_with(", end")) {
            if (last_end) {
                expect_invariants(last_end->me, shots[i].me);
                expect_invariants(last_end->foe, shots[i].foe);
            }
            last_end = &shots[i];
        }
    }
}

}  // namespace whole_run
