/*
 * Draws a centered double-line box into a frame's cell grid, holding the error lines above a
 * Yes/No prompt, every cell in box_fg on box_bg. draw_error_box sizes the box from its content,
 * paints the border, blanks the inside and then writes the text. All of this goes through put,
 * which drops any 1-based position outside the grid, so the box can never write past the frame's
 * cells.
 */
#include "window/error_box.h"

#include <algorithm>

namespace win {
namespace {

constexpr int cols = con::Screen::cols;
constexpr int rows = con::Screen::rows;
constexpr const char* answers = "Yes (Y)    No (N)";

// Code page 437 double-line box characters.
constexpr std::uint8_t top_left = 0xC9, top_right = 0xBB, bottom_left = 0xC8, bottom_right = 0xBC;
constexpr std::uint8_t horizontal = 0xCD, vertical = 0xBA;

void put(Frame& f, int row, int col, std::uint8_t ch) {
    if (row < 1 || row > rows || col < 1 || col > cols) return;
    f.cells[(row - 1) * cols + (col - 1)] = con::Cell{ch, box_fg, box_bg};
}

void put_text(Frame& f, int row, int col, const std::string& text, int width) {
    for (int i = 0; i < width; ++i)
        put(f, row, col + i, i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : ' ');
}

}  // namespace

void draw_error_box(Frame& frame, const std::vector<std::string>& all_lines) {
    // Frame, blank, lines, blank, answers, frame.
    const int max_lines = rows - 5;
    // At most rows - 5 lines are kept, so the five fixed rows still fit the grid's height; any
    // further lines are dropped.
    const std::vector<std::string> lines(all_lines.begin(),
                                         all_lines.begin() + std::min<std::ptrdiff_t>(all_lines.size(), max_lines));
    int inner = static_cast<int>(std::string(answers).size());
    for (const auto& l : lines) inner = std::max(inner, static_cast<int>(l.size()));
    // The inner width is the widest line or the 17-character answers, capped so that two borders
    // and two blank columns fit; put_text cuts longer lines at inner.
    inner = std::min(inner, cols - 4);
    const int width = inner + 4, height = static_cast<int>(lines.size()) + 5;
    // Both are 1-based and centered: were cols 80 with inner 17, width would be 21 and left (80 -
    // 21) / 2 + 1 = 30.
    const int left = (cols - width) / 2 + 1, top = (rows - height) / 2 + 1;

    put(frame, top, left, top_left);
    put(frame, top, left + width - 1, top_right);
    put(frame, top + height - 1, left, bottom_left);
    put(frame, top + height - 1, left + width - 1, bottom_right);
    for (int c = left + 1; c < left + width - 1; ++c) {
        put(frame, top, c, horizontal);
        put(frame, top + height - 1, c, horizontal);
    }
    for (int r = top + 1; r < top + height - 1; ++r) {
        put(frame, r, left, vertical);
        put(frame, r, left + width - 1, vertical);
        // Blanking each inner row keeps the grid underneath from showing through the box.
        put_text(frame, r, left + 1, "", width - 2);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) put_text(frame, top + 2 + static_cast<int>(i), left + 2, lines[i], inner);
    const std::string a(answers);
    // The answers are centered within inner: with inner 30, they start (30 - 17) / 2 = 6 columns
    // after left + 2.
    put_text(frame, top + height - 2, left + 2 + (inner - static_cast<int>(a.size())) / 2, a, static_cast<int>(a.size()));
}

}  // namespace win
