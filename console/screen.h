#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace con {

struct Cell {
    std::uint8_t ch = ' ';  // code page 437
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    std::uint8_t unused = 0;  // four bytes a cell: rows fill and copy as words
    bool operator==(const Cell&) const = default;
};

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
    const Cell& cell(int row, int col) const { return line(row)[col - 1]; }
    std::string row_text(int row) const;  // 80 characters

private:
    using Line = std::array<Cell, cols>;
    // Rows 1 to 24 are a ring, so that a scroll moves no cells; row 25 stands apart.
    Line& line(int row) { return row > scroll_rows ? cells_[scroll_rows] : cells_[(top_ + row - 1) % scroll_rows]; }
    const Line& line(int row) const {
        return row > scroll_rows ? cells_[scroll_rows] : cells_[(top_ + row - 1) % scroll_rows];
    }
    Cell blank() const { return Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)}; }
    void put(std::uint8_t ch);
    void new_line();

    std::array<Line, rows> cells_{};
    std::array<Line, rows> blank_screen_{};
    Cell blank_cell_{0, 0, 0, 1};  // the cell blank_screen_ is made of; no blank() is this one
    int top_ = 0;
    std::array<Rgb, 16> palette_{};
    int fg_ = 7, bg_ = 0;
    int row_ = 1, col_ = 1;
    bool pending_ = false;
};

}  // namespace con
