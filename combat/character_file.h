#pragma once
// Reading the user's character (combatant 0) from an item file.
#include "combat/fight.h"
#include "console/text_file.h"

namespace combat {

// The groups of the character file, from a file already opened (or not: then every group
// meets error 52). Errors go through the console's message; No ends the run.
void read_character(Fight& f, con::TextFile& file);

}  // namespace combat
