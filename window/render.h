#pragma once
// Draws the text grid into a single-buffered window, in one pass of a fragment shader: each
// pixel looks up its cell, its glyph in the atlas and its two palette colors. A frame redraws
// only the rectangle of cells that changed since the last one (and the cursor's cell), so that
// a blink of the cursor costs one cell.
#include <array>
#include <string>

#include "console/screen.h"
#include "window/font.h"

namespace win {

// Palette slots past the screen's 16: the colors of the error box.
constexpr int box_fg = 16;
constexpr int box_bg = 17;
constexpr int palette_slots = 32;

struct Frame {
    std::array<con::Cell, con::Screen::cols * con::Screen::rows> cells{};  // row by row
    std::array<con::Rgb, palette_slots> palette{};
    bool cursor_on = false;
    int cursor_row = 1, cursor_col = 1;  // 1-based
};

class Renderer {
public:
    // Needs a current OpenGL context; false, with the reason, when it cannot draw with it.
    bool init(std::string& why);
    void set_atlas(const Atlas& atlas);
    int grid_width() const { return cell_w_ * con::Screen::cols; }
    int grid_height() const { return cell_h_ * con::Screen::rows; }
    // The next frame redraws the whole window (after an expose or a new size).
    void invalidate() { valid_ = false; }
    // The grid fitted into the window, its aspect kept, centered.
    void draw(const Frame& frame, int window_w, int window_h);

private:
    unsigned program_ = 0;
    unsigned cells_tex_ = 0, atlas_tex_ = 0, palette_tex_ = 0;
    int cell_w_ = 8, cell_h_ = 16;
    int u_origin_ = -1, u_scale_ = -1, u_cell_ = -1, u_grid_h_ = -1;
    bool valid_ = false;  // the window shows last_ at last_w_ x last_h_
    Frame last_;
    int last_w_ = 0, last_h_ = 0;
};

}  // namespace win
