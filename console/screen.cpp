#include "console/screen.h"

#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "console/checked.h"

namespace con {

namespace {

static_assert(sizeof(Cell) == 4);

std::uint32_t word_of(Cell c) { return std::bit_cast<std::uint32_t>(c); }

// n cells of one value, written as words.
void fill_cells(Cell* to, std::size_t n, Cell c) {
    const std::uint32_t w = word_of(c);
    for (std::size_t i = 0; i < n; ++i) to[i] = std::bit_cast<Cell>(w);
}

// The characters of text in the colors of c.
void put_text(Cell* to, std::string_view text, Cell c) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        c.ch = 0;
        const std::uint32_t colors = word_of(c);
#if defined(__SSE2__)
        // Sixteen characters at a time: each byte widened to a cell's word, the colors added.
        const __m128i zero = _mm_setzero_si128();
        const __m128i color_words = _mm_set1_epi32(static_cast<int>(colors));
        for (; i + 16 <= text.size(); i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            const __m128i lo = _mm_unpacklo_epi8(bytes, zero), hi = _mm_unpackhi_epi8(bytes, zero);
            const __m128i words[4] = {_mm_unpacklo_epi16(lo, zero), _mm_unpackhi_epi16(lo, zero),
                                      _mm_unpacklo_epi16(hi, zero), _mm_unpackhi_epi16(hi, zero)};
            for (int k = 0; k < 4; ++k)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4 * k), _mm_or_si128(words[k], color_words));
        }
#endif
        for (; i < text.size(); ++i) to[i] = std::bit_cast<Cell>(colors | static_cast<std::uint8_t>(text[i]));
    } else {
        for (; i < text.size(); ++i) {
            c.ch = static_cast<std::uint8_t>(text[i]);
            to[i] = c;
        }
    }
}

constexpr std::string_view blank_row =
    "                                                                                ";
static_assert(blank_row.size() == Screen::cols);

}  // namespace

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
    // A blank screen in the current colors is kept: a clear is then one copy.
    if (!(blank_cell_ == blank())) {
        blank_cell_ = blank();
        fill_cells(blank_screen_[0].data(), cols, blank_cell_);
        for (std::size_t r = 1; r < blank_screen_.size(); ++r) blank_screen_[r] = blank_screen_[0];
    }
    cells_ = blank_screen_;
    top_ = 0;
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
    top_ = (top_ + 1) % scroll_rows;
    if (blank_cell_ == blank())
        line(scroll_rows) = blank_screen_[0];
    else
        fill_cells(line(scroll_rows).data(), cols, blank());
    row_ = scroll_rows;
}

// One character at the cursor; after column 80 the line end waits for the next character.
void Screen::put(std::uint8_t ch) {
    if (pending_) new_line();
    line(row_)[col_ - 1] = Cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    if (col_ == cols)
        pending_ = true;
    else
        ++col_;
}

void Screen::print_raw(std::string_view text) {
    // Within the line: straight into its cells.
    if (!pending_ && col_ + static_cast<int>(text.size()) - 1 <= cols && !text.empty()) {
        put_text(line(row_).data() + col_ - 1, text, blank());
        col_ += static_cast<int>(text.size());
        if (col_ > cols) {
            col_ = cols;
            pending_ = true;
        }
        return;
    }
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
        print_item(blank_row.substr(0, static_cast<std::size_t>(n)));
        return;
    }
    new_line();
    print_item(blank_row.substr(0, static_cast<std::size_t>(n - left)));
}

std::string Screen::row_text(int row) const {
    std::string s;
    s.reserve(cols);
    for (const auto& c : line(row)) s.push_back(static_cast<char>(c.ch));
    return s;
}

}  // namespace con
