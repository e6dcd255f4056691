// Build-time tool: writes the built-in 8 x 16 font as a C++ source, taking each code page 437
// glyph from the first of the given PSF console fonts (gzip-compressed or plain) whose Unicode
// table has that character.
//   font_gen OUT.cpp FONT.psf.gz [MORE.psf.gz ...]
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window/cp437.h"

namespace {

// PSF fonts are accepted only when each glyph is exactly this many one-byte rows, the height the
// generated table is declared with.
constexpr int glyph_rows = 16;
using Glyph = std::array<std::uint8_t, glyph_rows>;

struct PsfFont {
    std::string path;
    std::vector<Glyph> glyphs;
    // emplace keeps the first glyph that lists a character, so a later duplicate in the table
    // never replaces it.
    std::map<char32_t, std::size_t> by_char;  // first glyph of each single character
};

// zlib's gzread passes data that is not gzip-compressed through unchanged, so plain PSF files load
// here too; every exit path closes the handle.
std::optional<std::vector<std::uint8_t>> read_gz(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> data;
    std::array<std::uint8_t, 65536> buf{};
    for (;;) {
        int n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()));
        if (n < 0) {
            gzclose(f);
            return std::nullopt;
        }
        if (n == 0) break;
        data.insert(data.end(), buf.begin(), buf.begin() + n);
        // The size is checked after each chunk, so a file fails once it passes 16 MiB, at most one
        // 64 KiB chunk late.
        if (data.size() > (16u << 20)) {  // no console font is this large
            gzclose(f);
            return std::nullopt;
        }
    }
    gzclose(f);
    return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    // The top byte is widened before its shift so it cannot overflow int; bytes 72 B5 4A 86 give
    // 0x864AB572, the PSF2 magic tested below.
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

// Decodes one UTF-8 character at d[p]; nothing when it is malformed or runs past end.
std::optional<char32_t> utf8_at(const std::vector<std::uint8_t>& d, std::size_t& p, std::size_t end) {
    std::uint8_t b = d[p];
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4;
    // a continuation byte or anything else gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || p + len > end) return std::nullopt;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int i = 1; i < len; ++i) {
        if ((d[p + i] & 0xC0) != 0x80) return std::nullopt;
        // For E2 96 88: c starts at 2, becomes (2 << 6) | 0x16 = 0x96, then (0x96 << 6) | 0x08 =
        // 0x2588; p moves only on success.
        c = (c << 6) | (d[p + i] & 0x3F);
    }
    p += len;
    return c;
}

std::optional<PsfFont> parse_psf(const std::string& path, std::string& why) {
    auto data = read_gz(path);
    if (!data) {
        why = "cannot read";
        return std::nullopt;
    }
    const auto& d = *data;
    PsfFont font{path, {}, {}};
    // A PSF1 header is two magic bytes, a mode byte (bit 0 means 512 glyphs, bits 1 and 2 a
    // Unicode table) and the bytes per glyph, each byte one 8-pixel row.
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {  // PSF1
        std::size_t count = (d[2] & 0x01) ? 512 : 256;
        bool has_table = (d[2] & 0x06) != 0;
        std::size_t height = d[3];
        if (height != glyph_rows) {
            why = "glyphs are not 8 x 16";
            return std::nullopt;
        }
        // The Unicode table follows the bitmaps: for 256 glyphs of 16 rows it starts at 4 + 4096 =
        // 4100.
        std::size_t p = 4 + count * height;
        if (p > d.size()) {
            why = "short file";
            return std::nullopt;
        }
        for (std::size_t g = 0; g < count; ++g) {
            Glyph glyph{};
            for (int r = 0; r < glyph_rows; ++r) glyph[r] = d[4 + g * height + r];
            font.glyphs.push_back(glyph);
        }
        if (!has_table) {
            why = "no Unicode table";
            return std::nullopt;
        }
        // Each glyph's entries are 16-bit little-endian values ending with 0xFFFF; after a 0xFFFE
        // every entry is part of a sequence and is skipped, and parsing stops once fewer than two
        // bytes are left.
        for (std::size_t g = 0; g < count && p + 1 < d.size(); ++g) {
            bool in_sequence = false;
            while (p + 1 < d.size()) {
                char32_t u = d[p] | (d[p + 1] << 8);
                p += 2;
                if (u == 0xFFFF) break;
                if (u == 0xFFFE) {
                    in_sequence = true;  // combining sequences are not single characters
                    continue;
                }
                if (!in_sequence) font.by_char.emplace(u, g);
            }
        }
        return font;
    }
    if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {  // PSF2
        // The offsets read are 8 header size, 12 flags, 16 glyph count, 20 bytes per glyph, 24
        // height and 28 width.
        std::uint32_t header = le32(d, 8), flags = le32(d, 12), count = le32(d, 16);
        std::uint32_t per_glyph = le32(d, 20), height = le32(d, 24), width = le32(d, 28);
        if (width != 8 || height != glyph_rows || per_glyph != glyph_rows) {
            why = "glyphs are not 8 x 16";
            return std::nullopt;
        }
        // Dividing rather than multiplying avoids overflow in header + count * per_glyph;
        // per_glyph is 16 here, so it is never zero.
        if (count > 65536 || header > d.size() || (d.size() - header) / per_glyph < count) {
            why = "short file";
            return std::nullopt;
        }
        for (std::uint32_t g = 0; g < count; ++g) {
            Glyph glyph{};
            for (int r = 0; r < glyph_rows; ++r) glyph[r] = d[header + g * per_glyph + r];
            font.glyphs.push_back(glyph);
        }
        if (!(flags & 1)) {
            why = "no Unicode table";
            return std::nullopt;
        }
        // Here each glyph's entries are UTF-8 characters ending with 0xFF, with 0xFE opening
        // sequences; one malformed character rejects the whole font.
        std::size_t p = header + static_cast<std::size_t>(count) * per_glyph;
        for (std::uint32_t g = 0; g < count && p < d.size(); ++g) {
            bool in_sequence = false;
            while (p < d.size()) {
                if (d[p] == 0xFF) {
                    ++p;
                    break;
                }
                if (d[p] == 0xFE) {
                    in_sequence = true;
                    ++p;
                    continue;
                }
                auto u = utf8_at(d, p, d.size());
                if (!u) {
                    why = "bad Unicode table";
                    return std::nullopt;
                }
                if (!in_sequence) font.by_char.emplace(*u, g);
            }
        }
        return font;
    }
    why = "not a PSF font";
    return std::nullopt;
}

}  // namespace

// argv[1] is the output file and the rest are fonts in priority order; the exit status is 2 for
// bad usage and 1 when a font fails to parse, a glyph is missing or the write fails.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: font_gen OUT.cpp FONT.psf.gz...\n");
        return 2;
    }
    std::vector<PsfFont> fonts;
    for (int i = 2; i < argc; ++i) {
        std::string why;
        auto f = parse_psf(argv[i], why);
        if (!f) {
            std::fprintf(stderr, "font_gen: %s: %s\n", argv[i], why.c_str());
            return 1;
        }
        fonts.push_back(std::move(*f));
    }

    // Zero-initialized, so the skipped blank codes 0, 0x20 and 0xFF stay all-zero rows.
    std::array<Glyph, 256> out{};
    std::array<std::string, 256> source{};
    int missing = 0;
    for (int code = 0; code < 256; ++code) {
        auto c = static_cast<std::uint8_t>(code);
        char32_t wanted[2] = {win::cp437_unicode(c), win::cp437_alternate(c)};
        if (code == 0 || code == 0x20 || code == 0xFF) continue;  // blanks
        bool found = false;
        // The primary character is sought in every font before the alternate, so a later font's
        // primary beats an earlier font's alternate.
        for (char32_t u : wanted) {
            if (u == 0) continue;
            for (const auto& f : fonts) {
                auto it = f.by_char.find(u);
                if (it == f.by_char.end()) continue;
                out[code] = f.glyphs[it->second];
                found = true;
                break;
            }
            if (found) break;
        }
        // Each missing code is reported before the run fails, so one run lists them all.
        if (!found) {
            std::fprintf(stderr, "font_gen: no glyph for code %d (U+%04X)\n", code, static_cast<unsigned>(wanted[0]));
            ++missing;
        }
    }
    if (missing > 0) return 1;

    std::ofstream os(argv[1], std::ios::binary);
    os << "// Generated at build time by font_gen from:";
    for (const auto& f : fonts) os << " " << f.path;
    os << "\n#include \"window/builtin_font.h\"\n\nnamespace win {\n\n"
       << "const std::uint8_t builtin_font[256][builtin_font_height] = {\n";
    // "0xFF" plus its terminator needs 5 of the 8 bytes.
    char hex[8];
    for (int code = 0; code < 256; ++code) {
        os << "    {";
        for (int r = 0; r < glyph_rows; ++r) {
            std::snprintf(hex, sizeof hex, "0x%02X", out[code][r]);
            os << hex << (r + 1 < glyph_rows ? "," : "");
        }
        os << "},  // " << code << "\n";
    }
    os << "};\n\n}  // namespace win\n";
    // Closing flushes the buffered output, so testing the stream afterwards also catches errors
    // from the final write.
    os.close();
    if (!os) {
        std::fprintf(stderr, "font_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
