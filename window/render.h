#pragma once
// Draws the text grid in one pass of a fragment shader: each pixel looks up its cell, its glyph
// in the atlas and its two palette colors. The shader draws into an image of the grid kept in a
// texture, only the rectangle of cells that changed. A frame copies that image whole into the
// window's back buffer (fitted to the window) and adds the cursor, so it never depends on what
// the window showed before; a frame in which only the cursor changed may instead copy just the
// cursor's old and new cell, for the host to bring those alone to the window.
#include <array>
#include <string>
#include <utility>

#include "console/screen.h"
#include "window/font.h"

namespace win {

// Palette slots past the screen's 16: the colors of the error box.
constexpr int box_fg = 16;
constexpr int box_bg = 17;
constexpr int palette_slots = 32;

struct Frame {
    con::Screen::Cells cells{};  // row by row, as the screen holds them
    std::array<con::Rgb, palette_slots> palette{};
    bool cursor_on = false;
    int cursor_row = 1, cursor_col = 1;  // 1-based
};

// Window pixels, y from the bottom.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What a frame drew into the back buffer: all of it, or only the cells listed (1-based row and
// column) in the window rectangles beside them.
struct Drawn {
    bool whole = true;
    int count = 0;
    std::array<std::pair<int, int>, 2> cells{};
    std::array<Rect, 2> rects{};
};

class Renderer {
public:
    // Needs a current OpenGL context; false, with the reason, when it cannot draw with it.
    bool init(std::string& why);
    void set_atlas(const Atlas& atlas);
    int grid_width() const { return cell_w_ * con::Screen::cols; }
    int grid_height() const { return cell_h_ * con::Screen::rows; }
    // The grid fitted into the window, its aspect kept, centered. With patch, when the window
    // shows the last frame drawn and only the cursor changed since, just the cursor's cells.
    // The cursor's row and column must be within the grid.
    Drawn draw(const Frame& frame, int window_w, int window_h, bool patch);

private:
    unsigned program_ = 0;
    unsigned cells_tex_ = 0, atlas_tex_ = 0, palette_tex_ = 0;
    int cell_w_ = 8, cell_h_ = 16;
    int u_origin_ = -1, u_scale_ = -1, u_cell_ = -1, u_grid_h_ = -1;
    unsigned grid_tex_ = 0, grid_fbo_ = 0;
    bool grid_valid_ = false;  // the grid image shows drawn_'s cells and palette
    Frame drawn_;
    bool shown_valid_ = false;  // the last frame drawn, as the window shows it
    int shown_w_ = 0, shown_h_ = 0;
    bool shown_cursor_on_ = false;
    int shown_cursor_row_ = 1, shown_cursor_col_ = 1;

    bool update_grid(const Frame& frame);  // true when cells were drawn again
};

}  // namespace win
