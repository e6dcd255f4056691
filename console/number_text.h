#pragma once
#include <string>

namespace con {

// Free-text form of a single-precision number: a leading blank when not negative (else "-"),
// at most 7 significant digits, no "0" before the point, exponent form for large and tiny values.
// No trailing blank: a number printed as an item of its own adds one (Console::print_number).
std::string number_text(float v);

}  // namespace con
