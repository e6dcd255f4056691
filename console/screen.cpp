#include "console/screen.h"

#include <algorithm>
#include <cmath>

#include "console/checked.h"

namespace con {

Screen::Screen() {
    // The usual 16-colour text palette; entry 1 is settable.
    static constexpr Rgb base[16] = {
        {0, 0, 0},       {0, 0, 170},     {0, 170, 0},   {0, 170, 170},   {170, 0, 0},     {170, 0, 170},
        {170, 85, 0},    {170, 170, 170}, {85, 85, 85},  {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
        {255, 85, 85},   {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) palette_[i] = base[i];
    clear();
}

void Screen::set_palette(int index, Rgb rgb) { palette_[index & 15] = rgb; }

void Screen::set_colors(int fg, int bg) {
    fg_ = fg & 15;
    bg_ = bg & 15;
}

void Screen::clear() {
    cells_.fill(blank());
    row_ = 1;
    col_ = 1;
}

void Screen::locate(int row, int col) {
    if (row >= 1 && row <= rows) row_ = row;
    if (col >= 1 && col <= cols) col_ = col;
    pending_ = false;
}

// Line end: down one row, or a scroll of rows 1 to 24 from row 24 or 25.
void Screen::new_line() {
    pending_ = false;
    col_ = 1;
    if (row_ < scroll_rows) {
        ++row_;
        return;
    }
    // Rows 2 to 24 up one row, and row 24 blank; row 25 stays.
    const auto start = [this](int row) { return cells_.begin() + at(row, 1); };
    std::copy(start(2), start(scroll_rows + 1), start(1));
    std::fill(start(scroll_rows), start(scroll_rows + 1), blank());
    row_ = scroll_rows;
}

// One character at the cursor; after column 80 the line end waits for the next character.
void Screen::put(std::uint8_t ch) {
    if (pending_) new_line();
    Cell c = blank();
    c.ch = ch;
    cells_[at(row_, col_)] = c;
    if (col_ == cols)
        pending_ = true;
    else
        ++col_;
}

void Screen::print_raw(std::string_view text) {
    for (char c : text) put(static_cast<std::uint8_t>(c));
}

void Screen::print_item(std::string_view text) {
    if (text.empty()) return;
    if (pending_) new_line();
    if (col_ != 1 && col_ + static_cast<int>(text.size()) - 1 > cols) new_line();
    print_raw(text);
}

void Screen::line_end() {
    // A pending line end and the line end of this print are one and the same.
    new_line();
}

void Screen::print_blanks(double count) {
    std::int64_t n = clamp_floor(std::nearbyint(count), 0, 1'000'000'000) % cols;
    int left = cols + 1 - col_;
    if (n <= left) {
        print_item(std::string(static_cast<std::size_t>(n), ' '));
        return;
    }
    new_line();
    print_item(std::string(static_cast<std::size_t>(n - left), ' '));
}

std::string Screen::row_text(int row) const {
    std::string s;
    s.reserve(cols);
    for (int c = 1; c <= cols; ++c) s.push_back(static_cast<char>(cell(row, c).ch));
    return s;
}

}  // namespace con
