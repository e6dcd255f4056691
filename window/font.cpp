#include "window/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "window/builtin_font.h"
#include "window/cp437.h"

namespace win {
namespace {

constexpr off_t max_font_bytes = 64 << 20;
constexpr int max_pixel_size = 256;

// Draws glyph `code` of the built-in font into its atlas cell, scaled to the cell.
void put_builtin_glyph(Atlas& a, int code) {
    const int x0 = (code % 16) * a.cell_w, y0 = (code / 16) * a.cell_h;
    for (int y = 0; y < a.cell_h; ++y) {
        const std::uint8_t bits = builtin_font[code][y * builtin_font_height / a.cell_h];
        for (int x = 0; x < a.cell_w; ++x) {
            const int bit = x * builtin_font_width / a.cell_w;
            if (bits & (0x80 >> bit)) a.pixels[(y0 + y) * a.width() + x0 + x] = 255;
        }
    }
}

// Copies a rendered FreeType bitmap into an atlas cell, clipped to the cell.
void put_bitmap(Atlas& a, int code, const FT_Bitmap& bm, int left, int top) {
    const int x0 = (code % 16) * a.cell_w, y0 = (code / 16) * a.cell_h;
    const int rows = static_cast<int>(bm.rows), cols = static_cast<int>(bm.width);
    if (!bm.buffer || rows <= 0 || cols <= 0) return;
    // The pitch steps down one row; a negative pitch means the top row is the last in memory.
    const long pitch = bm.pitch;
    const unsigned char* top_row = pitch >= 0 ? bm.buffer : bm.buffer - (rows - 1) * pitch;
    for (int r = 0; r < rows; ++r) {
        const int y = top + r;
        if (y < 0 || y >= a.cell_h) continue;
        const unsigned char* line = top_row + r * pitch;
        for (int c = 0; c < cols; ++c) {
            const int x = left + c;
            if (x < 0 || x >= a.cell_w) continue;
            std::uint8_t v = 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                v = bm.num_grays == 256 ? line[c] : static_cast<std::uint8_t>(line[c] * 255 / std::max(1, bm.num_grays - 1));
            } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                v = (line[c / 8] & (0x80 >> (c % 8))) ? 255 : 0;
            }
            auto& p = a.pixels[(y0 + y) * a.width() + x0 + x];
            p = std::max(p, v);
        }
    }
}

// True when a rendered bitmap covers any pixel (gray or one-bit; any other mode counts as none).
bool has_ink(const FT_Bitmap& bm) {
    if (!bm.buffer) return false;
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    if (!mono && bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    const unsigned bytes = mono ? (bm.width + 7) / 8 : bm.width;
    const long step = std::abs(static_cast<long>(bm.pitch));  // the order of the rows does not matter here
    for (unsigned r = 0; r < bm.rows; ++r) {
        const unsigned char* line = bm.buffer + r * step;
        for (unsigned c = 0; c < bytes; ++c)
            if (line[c] != 0) return true;
    }
    return false;
}

// The bytes of a regular file of at most max_font_bytes; nothing for anything else. The open
// never waits: a FIFO, a device or a socket under the font's name is no font.
std::optional<std::vector<std::uint8_t>> read_font_bytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > max_font_bytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;  // an error, or the file grew shorter
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

struct Library {
    FT_Library lib = nullptr;
    Library() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~Library() {
        if (lib) FT_Done_FreeType(lib);
    }
};

struct Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

}  // namespace

Atlas builtin_atlas() {
    Atlas a;
    a.cell_w = builtin_font_width;
    a.cell_h = builtin_font_height;
    a.pixels.assign(static_cast<std::size_t>(a.width()) * a.height(), 0);
    for (int code = 0; code < 256; ++code) put_builtin_glyph(a, code);
    return a;
}

std::optional<Atlas> face_atlas(const std::vector<std::uint8_t>& bytes, int pixel_size) {
    if (bytes.empty() || pixel_size < 1 || pixel_size > max_pixel_size) return std::nullopt;
    Library lib;
    if (!lib.lib) return std::nullopt;
    Face f;
    if (FT_New_Memory_Face(lib.lib, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &f.face) != 0) return std::nullopt;
    if (!FT_IS_SCALABLE(f.face) || FT_Select_Charmap(f.face, FT_ENCODING_UNICODE) != 0) return std::nullopt;
    if (FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(pixel_size)) != 0) return std::nullopt;

    // The cell: the advance of "W" by the face's line height.
    const FT_UInt w = FT_Get_Char_Index(f.face, 'W');
    if (w == 0 || FT_Load_Glyph(f.face, w, FT_LOAD_DEFAULT) != 0) return std::nullopt;
    const FT_Size_Metrics& m = f.face->size->metrics;
    Atlas a;
    a.cell_w = static_cast<int>((f.face->glyph->advance.x + 32) >> 6);
    a.cell_h = static_cast<int>((m.height + 63) >> 6);
    if (a.cell_w < 1 || a.cell_h < 1 || a.cell_w > 4 * max_pixel_size || a.cell_h > 4 * max_pixel_size) return std::nullopt;
    const int ascender = static_cast<int>((m.ascender + 32) >> 6);
    // The line is ascender plus descender; any line gap is shared out above and below.
    const int line = static_cast<int>((m.ascender - m.descender + 32) >> 6);
    const int baseline = ascender + std::max(0, a.cell_h - line) / 2;

    // A face cut short can open and give "W" its advance, yet draw nothing: every printable
    // ASCII character the face maps must load and render with ink ("W" is one, so a face that
    // maps none of them never gets here).
    auto printable = [](int code) { return code >= 33 && code <= 126; };
    a.pixels.assign(static_cast<std::size_t>(a.width()) * a.height(), 0);
    for (int code = 1; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        FT_UInt index = FT_Get_Char_Index(f.face, cp437_unicode(c));
        if (index == 0 && cp437_alternate(c) != 0) index = FT_Get_Char_Index(f.face, cp437_alternate(c));
        if (index == 0) {
            put_builtin_glyph(a, code);  // the face lacks it: the built-in glyph, scaled
            continue;
        }
        const bool loaded = FT_Load_Glyph(f.face, index, FT_LOAD_RENDER) == 0;
        const FT_GlyphSlot g = f.face->glyph;
        if (printable(code) && !(loaded && has_ink(g->bitmap))) return std::nullopt;
        if (loaded) put_bitmap(a, code, g->bitmap, g->bitmap_left, baseline - g->bitmap_top);
    }
    return a;
}

const std::vector<std::string>& font_folders() {
#ifdef _WIN32
    static const std::vector<std::string> folders = {"", "C:/Windows/Fonts/"};
#else
    static const std::vector<std::string> folders = {"", "/usr/share/fonts/truetype/"};
#endif
    return folders;
}

std::optional<Atlas> load_font_file(const std::string& name, int pixel_size) {
    if (name.empty()) return std::nullopt;
    for (const auto& folder : font_folders()) {
        const auto bytes = read_font_bytes(folder + name);
        if (!bytes) continue;
        if (auto a = face_atlas(*bytes, pixel_size)) return a;
    }
    return std::nullopt;
}

}  // namespace win
