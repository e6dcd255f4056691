/*
 * Turns freeglut's keyboard callbacks into the strings the console's key queue takes. Ordinary
 * characters pass through as one character. Function and navigation keys become special keys built
 * by con::key::special.
 */
#include "window/keyboard.h"

#include <GL/freeglut.h>

#include "console/keys.h"

namespace win {

std::string key_of_char(unsigned char c) {
    if (c == 127) return con::key::special(con::key::del);
    return std::string(1, static_cast<char>(c));
}

std::string key_of_special(int glut_key) {
    namespace k = con::key;
    // F1 to F10 are mapped by offset, so both GLUT's codes and con::key's f1 onward must run in
    // order; for example, F5 becomes f1 + 4.
    if (glut_key >= GLUT_KEY_F1 && glut_key <= GLUT_KEY_F10)
        return k::special(static_cast<unsigned char>(k::f1 + (glut_key - GLUT_KEY_F1)));
    switch (glut_key) {
        case GLUT_KEY_F11: return k::special(k::f11);
        case GLUT_KEY_F12: return k::special(k::f12);
        case GLUT_KEY_UP: return k::special(k::up);
        case GLUT_KEY_DOWN: return k::special(k::down);
        case GLUT_KEY_LEFT: return k::special(k::left);
        case GLUT_KEY_RIGHT: return k::special(k::right);
        case GLUT_KEY_HOME: return k::special(k::home);
        case GLUT_KEY_END: return k::special(k::end);
        case GLUT_KEY_PAGE_UP: return k::special(k::page_up);
        case GLUT_KEY_PAGE_DOWN: return k::special(k::page_down);
        case GLUT_KEY_INSERT: return k::special(k::insert);
        case GLUT_KEY_DELETE: return k::special(k::del);
        default: return {};
    }
}

}  // namespace win
