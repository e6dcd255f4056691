#pragma once
// Screen fonts as glyph atlases: 16 x 16 cells, one per code page 437 code, one coverage byte
// (0 background to 255 foreground) per pixel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win {

struct Atlas {
    int cell_w = 0;
    int cell_h = 0;
    std::vector<std::uint8_t> pixels;  // width() x height(), top row first

    int width() const { return 16 * cell_w; }
    int height() const { return 16 * cell_h; }
};

// The built-in 8 x 16 font.
Atlas builtin_atlas();

// A TrueType face opened from memory at a pixel size: every cell as wide as the face's "W"
// and as tall as its line. Nothing when the bytes are not a usable face: one that does not
// open, has no "W", or maps a printable ASCII character (33 to 126) it cannot render with ink.
std::optional<Atlas> face_atlas(const std::vector<std::uint8_t>& bytes, int pixel_size);

// The folders searched for a font file, in order: the program's own folder, then the system's.
const std::vector<std::string>& font_folders();

// The first regular file of that name in the font folders that makes a face; nothing when none
// does. Anything else under that name (a FIFO, a device, a folder) is passed over at once.
std::optional<Atlas> load_font_file(const std::string& name, int pixel_size);

}  // namespace win
