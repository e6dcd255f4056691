// Plays the whole program on the headless host from a key script and prints the screens.
//   replay [--time SECONDS] SCRIPT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "combat/fight.h"
#include "combat/sections.h"
#include "script.h"

// Parses "--time SECONDS" and one script path; any bad argument exits with 2 before the host is
// built.
int main(int argc, char** argv) {
    double seconds = 0;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--time" && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            // The whole argument must be a number; the negated range test also turns away NaN,
            // which fails both comparisons.
            if (end == argv[i] || *end != '\0' || !(seconds >= 0 && seconds < 86400)) {
                std::fprintf(stderr, "replay: --time takes the seconds since midnight (0 to 86399)\n");
                return 2;
            }
        } else if (!path) {
            path = argv[i];
        } else {
            // A second script path clears path, so the usage message below is printed.
            path = nullptr;
            break;
        }
    }
    if (!path) {
        std::fprintf(stderr, "usage: replay [--time SECONDS] SCRIPT\n");
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", path);
        return 2;
    }
    con::HeadlessHost host;
    // Lines that cannot be read are reported but do not stop the run; every key that was read
    // stays queued.
    for (int line : replay::load_script(host, in)) std::fprintf(stderr, "replay: line %d not understood\n", line);
    host.time_ = seconds;
    host.echo_errors = true;
    con::Console console(host);
    auto fight = std::make_unique<combat::Fight>(console);
    // Runs at each "show" mark of the script, printing the screen as the logic reaches it.
    host.on_show = [&] { std::fputs(replay::screen_text(console).c_str(), stdout); };

    // run_program ends by throwing con::RunEnded, which is caught here; any other exception
    // escaping the thread ends the process through std::terminate.
    std::thread logic([&] {
        try {
            combat::run_program(*fight);
        } catch (const con::RunEnded&) {
        }
    });
    logic.join();
    // The last screen is printed once more after the logic ends, whether or not the script asked
    // for a show.
    std::fputs(replay::screen_text(console).c_str(), stdout);
    return 0;
}
