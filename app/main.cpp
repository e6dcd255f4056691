// The program: the window on the main thread, the logic on a thread of its own.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "combat/fight.h"
#include "combat/sections.h"
#include "console/console.h"
#include "window/window_host.h"

int main() {
    // These live for the whole run and are never destroyed: the process ends through _Exit,
    // from whichever thread ends the run.
    auto* host = new win::WindowHost();
    auto* console = new con::Console(*host);
    host->attach(*console);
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
    host->run();  // the display, the window and freeglut's loop
}
