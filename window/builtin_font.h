#pragma once
// The built-in 8 x 16 screen font, generated at build time from a console font: one byte per
// glyph row, the leftmost pixel in the high bit, glyphs in code page 437 order.
#include <cstdint>

namespace win {

constexpr int builtin_font_width = 8;
constexpr int builtin_font_height = 16;
extern const std::uint8_t builtin_font[256][builtin_font_height];

}  // namespace win
