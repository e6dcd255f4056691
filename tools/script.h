#pragma once
// Key scripts of the replay tool and of the whole-run tests.
#include <istream>
#include <string>
#include <vector>

#include "console/headless.h"

namespace replay {

// Lines: "type TEXT" (the characters after the one blank, then Enter), "keys K K ..." (single
// keys, or Space, Enter, Tab, Backspace, Esc, Up, Down, Left, Right, Home, End, PgUp, PgDn,
// Ins, Del, F1 to F12), "show" (print the screen when the logic reaches it), "#" comments.
// Gives the line numbers that could not be read.
std::vector<int> load_script(con::HeadlessHost& host, std::istream& in);

std::string key_named(const std::string& name);  // "" for an unknown name

// The screen as 25 lines of "|" + 80 characters + "|", then "cursor ROW COL".
std::string screen_text(const con::Console& con);

}  // namespace replay
