// The program: the window on the main thread, the logic on a thread of its own.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "combat/fight.h"
#include "combat/sections.h"
#include "console/console.h"
#include "window/bridge.h"
#include "window/glut_window.h"

namespace {

void end_run(int) { std::_Exit(0); }

// Ctrl+C in the terminal, a termination request and a hang-up end the run as closing the
// window does: the program writes no files, so there is nothing to finish first. A signal the
// caller already ignores (nohup, a script's background job) stays ignored.
void end_run_on_signals() {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = end_run;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

}  // namespace

int main() {
    end_run_on_signals();
    // These live for the whole run and are never destroyed: the process ends through _Exit,
    // from whichever thread ends the run.
    auto* bridge = new win::Bridge();
    auto* console = new con::Console(*bridge);
    auto* window = new win::GlutWindow(*bridge, *console);
    auto* fight = new combat::Fight(*console);

    std::thread logic([fight] {
        try {
            combat::run_program(*fight);
        } catch (const con::RunEnded&) {
            // No to an error message: the run is over.
        } catch (const std::exception& e) {
            std::fprintf(stderr, "combat_assistant: %s\n", e.what());
        }
        std::fflush(nullptr);
        std::_Exit(0);
    });
    logic.detach();
    window->run();  // the display, the window and freeglut's loop
}
