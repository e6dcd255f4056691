#include "window/render.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "console/checked.h"

namespace win {
namespace {

constexpr int cols = con::Screen::cols;
constexpr int rows = con::Screen::rows;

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
uniform vec3 cursor;
void main() {
    vec2 pos = (gl_FragCoord.xy - origin) / scale;
    pos.y = grid_h - pos.y;
    vec2 at = clamp(floor(pos / cell), vec2(0.0), vec2(79.0, 24.0));
    vec3 c = floor(texture2D(cells, (at + 0.5) / vec2(80.0, 25.0)).rgb * 255.0 + 0.5);
    vec2 inside = clamp(floor(pos - at * cell), vec2(0.0), cell - 1.0);
    vec2 glyph = vec2(mod(c.r, 16.0), floor(c.r / 16.0));
    float a = texture2D(atlas, (glyph * cell + inside + 0.5) / (cell * 16.0)).r;
    if (cursor.z > 0.5 && at == cursor.xy && inside.y >= cell.y - max(2.0, floor(cell.y / 8.0))) a = 1.0;
    vec3 fg = texture2D(palette, vec2((c.g + 0.5) / 32.0, 0.5)).rgb;
    vec3 bg = texture2D(palette, vec2((c.b + 0.5) / 32.0, 0.5)).rgb;
    gl_FragColor = vec4(mix(bg, fg, a), 1.0);
}
)";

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

}  // namespace

bool Renderer::init(std::string& why) {
    if (!GLEW_VERSION_2_0) {
        why = "OpenGL 2.0 or later is needed";
        return false;
    }
    GLuint vs = glCreateShader(GL_VERTEX_SHADER), fs = glCreateShader(GL_FRAGMENT_SHADER);
    if (!compile(vs, vertex_source, why) || !compile(fs, fragment_source, why)) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (!ok) {
        why = "shader program does not link";
        return false;
    }
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "cells"), 0);
    glUniform1i(glGetUniformLocation(program_, "atlas"), 1);
    glUniform1i(glGetUniformLocation(program_, "palette"), 2);
    u_origin_ = glGetUniformLocation(program_, "origin");
    u_scale_ = glGetUniformLocation(program_, "scale");
    u_cell_ = glGetUniformLocation(program_, "cell");
    u_grid_h_ = glGetUniformLocation(program_, "grid_h");
    u_cursor_ = glGetUniformLocation(program_, "cursor");

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    cells_tex_ = make_texture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, cols, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glActiveTexture(GL_TEXTURE1);
    atlas_tex_ = make_texture();
    glActiveTexture(GL_TEXTURE2);
    palette_tex_ = make_texture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, palette_slots, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    set_atlas(builtin_atlas());
    if (glGetError() != GL_NO_ERROR) {
        why = "OpenGL textures cannot be set up";
        return false;
    }
    return true;
}

void Renderer::set_atlas(const Atlas& atlas) {
    cell_w_ = atlas.cell_w;
    cell_h_ = atlas.cell_h;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_tex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8, atlas.width(), atlas.height(), 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                 atlas.pixels.data());
}

void Renderer::draw(const Frame& frame, int window_w, int window_h) {
    std::array<std::uint8_t, cols * rows * 4> cells{};
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        cells[4 * i] = frame.cells[i].ch;
        cells[4 * i + 1] = frame.cells[i].fg;
        cells[4 * i + 2] = frame.cells[i].bg;
    }
    std::array<std::uint8_t, palette_slots * 3> pal{};
    for (int i = 0; i < palette_slots; ++i) {
        pal[3 * i] = frame.palette[i].r;
        pal[3 * i + 1] = frame.palette[i].g;
        pal[3 * i + 2] = frame.palette[i].b;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, cells_tex_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cols, rows, GL_RGBA, GL_UNSIGNED_BYTE, cells.data());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, palette_tex_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, palette_slots, 1, GL_RGB, GL_UNSIGNED_BYTE, pal.data());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_tex_);

    const int gw = grid_width(), gh = grid_height();
    const float scale = std::max(1e-3f, std::min(static_cast<float>(window_w) / gw, static_cast<float>(window_h) / gh));
    const int vw = static_cast<int>(con::clamp_floor(gw * scale + 0.5, 1, window_w));
    const int vh = static_cast<int>(con::clamp_floor(gh * scale + 0.5, 1, window_h));
    const int vx = (window_w - vw) / 2, vy = (window_h - vh) / 2;

    glViewport(0, 0, window_w, window_h);
    if (vw != window_w || vh != window_h) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(vx, vy, vw, vh);
    glUniform2f(u_origin_, static_cast<float>(vx), static_cast<float>(vy));
    glUniform1f(u_scale_, scale);
    glUniform2f(u_cell_, static_cast<float>(cell_w_), static_cast<float>(cell_h_));
    glUniform1f(u_grid_h_, static_cast<float>(gh));
    glUniform3f(u_cursor_, static_cast<float>(frame.cursor_col - 1), static_cast<float>(frame.cursor_row - 1),
                frame.cursor_on ? 1.0f : 0.0f);
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glVertex2f(1, 1);
    glEnd();
}

}  // namespace win
