/*
 * Renderer::init checks the OpenGL version, builds the shader program, and makes four textures and
 * a framebuffer. set_atlas loads a font and sizes the grid image to it. draw calls update_grid,
 * which redraws the changed rectangle of cells into that image, then blits the image, fitted by
 * Place, into the back buffer and clears a strip for the cursor. init must succeed before the
 * other calls. drawn_, grid_valid_ and the shown_ fields carry what was drawn from one frame to
 * the next.
 */
#include "window/render.h"

#include <GL/glew.h>

#include <algorithm>

#include "console/checked.h"

namespace win {
namespace {

constexpr int cols = con::Screen::cols;
constexpr int rows = con::Screen::rows;
// These sizes let frame.cells go into an RGBA8 texture, and the palette into an RGB8 one, byte for
// byte with no repacking.
static_assert(sizeof(con::Cell) == 4 && sizeof(con::Rgb) == 3, "uploaded as they are");

// The vertex shader passes clip coordinates through unchanged. In the fragment shader, with 8x16
// cells, a grid 400 high, origin 0 and scale 1, the pixel at (12.5, 390.5) gets pos (12.5, 9.5).
// That gives cell (1, 0) and offset (4, 9). Character 65 then sits at atlas glyph (1, 4), which is
// read at x = (8 + 4 + 0.5) / 128.
const char* vertex_source = R"(#version 120
void main() { gl_Position = gl_Vertex; }
)";

// pos: the pixel's place in the grid, top-left origin, in atlas pixels.
const char* fragment_source = R"(#version 120
uniform sampler2D cells;
uniform sampler2D atlas;
uniform sampler2D palette;
uniform vec2 origin;
uniform float scale;
uniform vec2 cell;
uniform float grid_h;
void main() {
    vec2 pos = (gl_FragCoord.xy - origin) / scale;
    pos.y = grid_h - pos.y;
    vec2 at = clamp(floor(pos / cell), vec2(0.0), vec2(79.0, 24.0));
    vec3 c = floor(texture2D(cells, (at + 0.5) / vec2(80.0, 25.0)).rgb * 255.0 + 0.5);
    vec2 inside = clamp(floor(pos - at * cell), vec2(0.0), cell - 1.0);
    vec2 glyph = vec2(mod(c.r, 16.0), floor(c.r / 16.0));
    float a = texture2D(atlas, (glyph * cell + inside + 0.5) / (cell * 16.0)).r;
    vec3 fg = texture2D(palette, vec2((c.g + 0.5) / 32.0, 0.5)).rgb;
    vec3 bg = texture2D(palette, vec2((c.b + 0.5) / 32.0, 0.5)).rgb;
    gl_FragColor = vec4(mix(bg, fg, a), 1.0);
}
)";

// Attaches and compiles one shader. On failure it puts the first 511 characters of the info log
// into why, with newlines turned into spaces so the reason stays one line.
bool compile(GLuint shader, const char* source, std::string& why) {
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return true;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    why = std::string("shader: ") + log;
    std::replace(why.begin(), why.end(), '\n', ' ');
    return false;
}

// Nearest filtering keeps lookups of cells, glyph pixels and palette entries exact instead of
// blended. The new texture is left bound to the active unit, and init's following glTexImage2D
// calls rely on that.
GLuint make_texture() {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Where the grid stands in the window: fitted, its aspect kept, centered.
struct Place {
    // Example: a 640x400 grid in a 1000x500 window gives scale min(1.5625, 1.25) = 1.25. The image
    // is then about 800x500, with x = (1000 - 800) / 2 = 100 and y = 0.
    double scale;
    int x, y, w, h;  // window pixels, y from the bottom
    int gw, gh;

    Place(int gw_, int gh_, int window_w, int window_h) : gw(gw_), gh(gh_) {
        scale = std::min(static_cast<double>(window_w) / gw, static_cast<double>(window_h) / gh);
        w = static_cast<int>(con::clamp_floor(gw * scale + 0.5, 1, window_w));
        h = static_cast<int>(con::clamp_floor(gh * scale + 0.5, 1, window_h));
        x = (window_w - w) / 2;
        y = (window_h - h) / 2;
    }
    // Cell edges are computed from grid-pixel positions, so two neighbouring cells share the same
    // window edge and no gap opens between them.
    int wx(int gx) const { return x + static_cast<int>(con::clamp_floor(static_cast<double>(gx) * w / gw + 0.5, 0, w)); }
    // gy counts from the top of the grid.
    int wy(int gy) const { return y + h - static_cast<int>(con::clamp_floor(static_cast<double>(gy) * h / gh + 0.5, 0, h)); }
};

}  // namespace

bool Renderer::init(std::string& why) {
    // Shaders need 2.0; drawing into a texture and blitting need framebuffer objects, either in
    // core 3.0 or as the ARB extension.
    if (!GLEW_VERSION_2_0 || !(GLEW_VERSION_3_0 || GLEW_ARB_framebuffer_object)) {
        why = "OpenGL 2.0 with framebuffer objects, or later, is needed";
        return false;
    }
    GLuint vs = glCreateShader(GL_VERTEX_SHADER), fs = glCreateShader(GL_FRAGMENT_SHADER);
    // Because of the short-circuit, the fragment shader is only compiled when the vertex shader
    // succeeded, so why holds the first failure.
    if (!compile(vs, vertex_source, why) || !compile(fs, fragment_source, why)) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    // Once the program is linked it keeps the shaders, so the shader objects can be deleted right
    // away.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!ok) {
        why = "shader program does not link";
        return false;
    }
    glUseProgram(program_);
    // The samplers read units 0, 1 and 2, which are the units update_grid binds the cells, atlas
    // and palette to. Unit 3 holds only the grid image.
    glUniform1i(glGetUniformLocation(program_, "cells"), 0);
    glUniform1i(glGetUniformLocation(program_, "atlas"), 1);
    glUniform1i(glGetUniformLocation(program_, "palette"), 2);
    u_origin_ = glGetUniformLocation(program_, "origin");
    u_scale_ = glGetUniformLocation(program_, "scale");
    u_cell_ = glGetUniformLocation(program_, "cell");
    u_grid_h_ = glGetUniformLocation(program_, "grid_h");
    glUseProgram(0);

    // Rows of the one-byte luminance atlas need not be a multiple of four bytes long, so unpack
    // alignment is set to 1.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    cells_tex_ = make_texture();
    // Storage only; update_grid fills it with glTexSubImage2D on every redraw.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, cols, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glActiveTexture(GL_TEXTURE1);
    atlas_tex_ = make_texture();
    glActiveTexture(GL_TEXTURE2);
    palette_tex_ = make_texture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, palette_slots, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glActiveTexture(GL_TEXTURE3);
    grid_tex_ = make_texture();
    glGenFramebuffers(1, &grid_fbo_);
    // set_atlas leaves grid_fbo_ bound with the grid texture attached, which is what the
    // completeness check next tests.
    set_atlas(builtin_atlas());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        why = "OpenGL cannot draw into a texture";
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        why = "OpenGL textures cannot be set up";
        return false;
    }
    return true;
}

// The shader treats the atlas as 16 by 16 glyphs of cell_w_ by cell_h_ pixels. Setting grid_valid_
// to false makes the next update_grid redraw every cell.
void Renderer::set_atlas(const Atlas& atlas) {
    cell_w_ = atlas.cell_w;
    cell_h_ = atlas.cell_h;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_tex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, atlas.width(), atlas.height(), 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
    // The grid image: one atlas pixel per pixel, drawn again whole at the next frame.
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, grid_tex_);
    // The grid image's size follows the cell size, so it is reallocated here and its old contents
    // are dropped.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, grid_width(), grid_height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, grid_fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, grid_tex_, 0);
    grid_valid_ = false;
}

// The cells that differ from the grid image are drawn into it again: the rectangle around them
// (or all of it when the image or the palette is new).
bool Renderer::update_grid(const Frame& frame) {
    // The whole grid is redrawn when the image is new or any of the 32 palette entries differs,
    // since a color can appear in any cell.
    bool all = !grid_valid_;
    for (int i = 0; i < palette_slots && !all; ++i)
        all = frame.palette[i].r != drawn_.palette[i].r || frame.palette[i].g != drawn_.palette[i].g ||
              frame.palette[i].b != drawn_.palette[i].b;
    int r0 = 0, r1 = rows - 1, c0 = 0, c1 = cols - 1;
    if (!all) {
        // Finds the bounding box of the changed cells. Changes at (row 2, col 5) and (row 4, col
        // 3) give rows 2 to 4 and columns 3 to 5, so nine cells are redrawn. With no change, r1
        // stays -1 and nothing is drawn.
        r0 = rows, r1 = -1, c0 = cols, c1 = -1;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (!(frame.cells[r * cols + c] == drawn_.cells[r * cols + c]))
                    r0 = std::min(r0, r), r1 = std::max(r1, r), c0 = std::min(c0, c), c1 = std::max(c1, c);
        if (r1 < 0) return false;
    }

    // A cell is its character and two colors in the texel's red, green and blue; an entry of
    // the palette is one RGB texel.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cells_tex_);
    // The whole cells texture is uploaded every time; the scissor below is what limits the pixels
    // drawn.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cols, rows, GL_RGBA, GL_UNSIGNED_BYTE, frame.cells.data());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, palette_tex_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, palette_slots, 1, GL_RGB, GL_UNSIGNED_BYTE, frame.palette.data());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_tex_);

    const int gh = grid_height();
    glBindFramebuffer(GL_FRAMEBUFFER, grid_fbo_);
    glViewport(0, 0, grid_width(), gh);
    glEnable(GL_SCISSOR_TEST);
    // The scissor is in grid-image pixels, counted from the bottom. With 8x16 cells, rows 2 to 4
    // and columns 3 to 5, and gh = 400, it is x 24, y 400 - 80 = 320, width 24, height 48.
    glScissor(c0 * cell_w_, gh - (r1 + 1) * cell_h_, (c1 - c0 + 1) * cell_w_, (r1 - r0 + 1) * cell_h_);
    glUseProgram(program_);
    // With origin 0 and scale 1 there is one fragment per grid-image pixel. grid_h flips y so that
    // row 0 lands at the top.
    glUniform2f(u_origin_, 0, 0);
    glUniform1f(u_scale_, 1);
    glUniform2f(u_cell_, static_cast<float>(cell_w_), static_cast<float>(cell_h_));
    glUniform1f(u_grid_h_, static_cast<float>(gh));
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glVertex2f(1, 1);
    glEnd();
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // drawn_ records what the image now shows, for the next frame's comparison.
    drawn_.cells = frame.cells;
    drawn_.palette = frame.palette;
    grid_valid_ = true;
    return true;
}

Drawn Renderer::draw(const Frame& frame, int window_w, int window_h, bool patch) {
    const bool cells_changed = update_grid(frame);
    const int gw = grid_width(), gh = grid_height();
    const Place place(gw, gh, window_w, window_h);
    glViewport(0, 0, window_w, window_h);
    // The blits read from the grid image and write into the default framebuffer's back buffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, grid_fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);

    Drawn drawn;
    if (patch && shown_valid_ && !cells_changed && window_w == shown_w_ && window_h == shown_h_) {
        // Only the cursor changed: its old and its new cell are drawn again, and nothing else.
        drawn.whole = false;
        // Duplicate cells are dropped, so a cursor that stayed in the same cell is blitted once.
        // At most two cells are taken, which matches the array size.
        auto take = [&](int row, int col) {
            for (int i = 0; i < drawn.count; ++i)
                if (drawn.cells[i] == std::pair{row, col}) return;
            drawn.cells[drawn.count++] = {row, col};
        };
        // Blitting the old cell from the grid image wipes the old cursor line off the back buffer.
        if (shown_cursor_on_) take(shown_cursor_row_, shown_cursor_col_);
        if (frame.cursor_on) take(frame.cursor_row, frame.cursor_col);
        for (int i = 0; i < drawn.count; ++i) {
            // Rows and columns are 1-based; the pixel math below uses 0-based values.
            const int r = drawn.cells[i].first - 1, c = drawn.cells[i].second - 1;
            Rect& to = drawn.rects[i];
            to.x = place.wx(c * cell_w_);
            to.y = place.wy((r + 1) * cell_h_);
            to.w = place.wx((c + 1) * cell_w_) - to.x;
            to.h = place.wy(r * cell_h_) - to.y;
            // The source is flipped into the image's bottom-up y. With row 0, 16-pixel cells and
            // gh = 400, the source runs from y 384 to 400.
            glBlitFramebuffer(c * cell_w_, gh - (r + 1) * cell_h_, (c + 1) * cell_w_, gh - r * cell_h_, to.x, to.y,
                              to.x + to.w, to.y + to.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    } else {
        // The margins outside the fitted image are cleared only when the image does not fill the
        // window.
        if (place.w != window_w || place.h != window_h) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBlitFramebuffer(0, 0, gw, gh, place.x, place.y, place.x + place.w, place.y + place.h, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // The cursor: the bottom lines of its cell in the cell's foreground color.
    if (frame.cursor_on) {
        const int r = frame.cursor_row - 1, c = frame.cursor_col - 1;
        // The cursor is at least 2 grid pixels tall; 32-pixel cells give 4.
        const int h = std::max(2, cell_h_ / 8);
        const int x0 = place.wx(c * cell_w_), x1 = place.wx((c + 1) * cell_w_);
        const int y0 = place.wy((r + 1) * cell_h_), y1 = place.wy((r + 1) * cell_h_ - h);
        // Taking the index modulo palette_slots keeps the lookup inside the 32 entries.
        const con::Rgb& fg = frame.palette[frame.cells[r * cols + c].fg % palette_slots];
        glEnable(GL_SCISSOR_TEST);
        // The cursor is at least one window pixel on each side, so it still shows in a very small
        // window. glClear fills only the scissor box.
        glScissor(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0));
        glClearColor(fg.r / 255.0f, fg.g / 255.0f, fg.b / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    // This record is what the next patch request is checked against.
    shown_valid_ = true;
    shown_w_ = window_w;
    shown_h_ = window_h;
    shown_cursor_on_ = frame.cursor_on;
    shown_cursor_row_ = frame.cursor_row;
    shown_cursor_col_ = frame.cursor_col;
    return drawn;
}

}  // namespace win
