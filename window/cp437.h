#pragma once
// Code page 437 as the screen shows it: every one of the 256 codes is a glyph.
#include <cstdint>

namespace win {

// The Unicode character of a code; 0 for code 0, which shows as a blank.
char32_t cp437_unicode(std::uint8_t code);

// A second character that looks the same, for faces that lack the first; 0 when there is none.
char32_t cp437_alternate(std::uint8_t code);

}  // namespace win
