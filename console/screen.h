#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace con {

struct Cell {
    std::uint8_t ch = ' ';  // code page 437
    std::uint8_t fg = 7;    // palette indexes, 0 to 15 on the screen
    std::uint8_t bg = 0;
    std::uint8_t unused = 0;  // four bytes a cell: the window uploads the cells as they are
    bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 4);

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// The 80 x 25 text screen and its output rules: fit test, pending line end after column 80,
// wrap at column 80, scroll of rows 1 to 24, row 25 reached only by positioning.
class Screen {
public:
    static constexpr int cols = 80;
    static constexpr int rows = 25;
    static constexpr int scroll_rows = 24;
    using Cells = std::array<Cell, cols * rows>;  // row by row, row 1 first

    Screen();

    void set_palette(int index, Rgb rgb);
    Rgb palette(int index) const { return palette_[index & 15]; }
    void set_colors(int fg, int bg);
    int fg() const { return fg_; }
    int bg() const { return bg_; }

    void clear();                    // blanks in the current colors, cursor home; keeps a pending line end
    void locate(int row, int col);   // cancels a pending line end
    void print_item(std::string_view text);  // one text item, with the fit test
    void print_raw(std::string_view text);   // template output and prompts: no fit test
    void print_blanks(double count);         // the blank run
    void line_end();

    int row() const { return row_; }
    int col() const { return col_; }
    bool line_end_pending() const { return pending_; }
    const Cells& cells() const { return cells_; }
    const Cell& cell(int row, int col) const { return cells_[at(row, col)]; }
    std::string row_text(int row) const;  // 80 characters

private:
    static std::size_t at(int row, int col) { return static_cast<std::size_t>((row - 1) * cols + (col - 1)); }
    Cell blank() const { return Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)}; }
    void put(std::uint8_t ch);
    void new_line();

    Cells cells_{};
    std::array<Rgb, 16> palette_{};
    int fg_ = 7, bg_ = 0;
    int row_ = 1, col_ = 1;
    bool pending_ = false;
};

}  // namespace con
