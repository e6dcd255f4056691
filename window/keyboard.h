#pragma once
// freeglut's keys as keys of the console's queue.
#include <string>

namespace win {

// A character key: one character; Delete, which arrives as character 127, is a special key.
std::string key_of_char(unsigned char c);

// A special key (GLUT_KEY_*): a zero character and the PC scan code; "" for keys that give
// nothing (Shift, Ctrl, Alt, Num Lock and the like).
std::string key_of_special(int glut_key);

}  // namespace win
