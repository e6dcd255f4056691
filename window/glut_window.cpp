#include "window/glut_window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "window/error_box.h"
#include "window/keyboard.h"

namespace win {
namespace {

using namespace std::chrono_literals;

constexpr const char* title = "Combat Assistant";
constexpr auto settle_wait = 500ms;  // longest wait for the logic's font before the window opens
// The periodic check of the change mark: every millisecond right after a key, when the answer
// is on its way; every 16 ms while the grid keeps changing; while it stands still, every 100 ms
// and at each blink of the cursor.
constexpr int fast_tick_ms = 1;
constexpr auto fast_span = 150ms;
constexpr int busy_tick_ms = 16;
constexpr auto busy_span = 1s;
constexpr std::chrono::milliseconds still_tick{100};
constexpr auto blink_half = 500ms;
// After a new size, one more frame once the window manager is done with the window.
constexpr auto reshape_redraw = 250ms;

GlutWindow* the_window = nullptr;  // for freeglut's callbacks

// freeglut's fatal errors (no display, no window, no OpenGL context) end the run with 1.
void on_glut_error(const char* fmt, va_list ap) {
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    for (char* p = text; *p; ++p)
        if (*p == '\n') *p = ' ';
    std::fprintf(stderr, "combat_assistant: cannot open the window: %s\n", text);
    std::fflush(stderr);
    std::_Exit(1);
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "combat_assistant: cannot open the window: %s\n", why.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

GlutWindow::GlutWindow(Bridge& bridge, con::Console& console)
    : bridge_(bridge), console_(&console), builtin_(builtin_atlas()) {}

void GlutWindow::run() {
    the_window = this;
    glutInitErrorFunc(on_glut_error);  // no display: status 1 from here
    // The program takes no command-line options: freeglut sees only the program's name.
    char name[] = "combat_assistant";
    char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);

    bridge_.wait_settled(settle_wait);
    const Bridge::FontPick font = bridge_.font();
    const Atlas& a = font.atlas ? *font.atlas : builtin_;
    const int w = a.cell_w * con::Screen::cols, h = a.cell_h * con::Screen::rows;
    glutInitWindowSize(w, h);
    if (glutCreateWindow(title) <= 0) fail("no window");
    const GLenum glew = glewInit();
    if (glew != GLEW_OK) fail(std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew)));
    std::string why;
    if (!renderer_.init(why)) fail(why);
    find_copy_sub_buffer();
    window_w_ = w;
    window_h_ = h;
    sync_font();

    glutDisplayFunc(on_display);
    glutReshapeFunc(on_reshape);
    glutKeyboardFunc(on_keyboard);
    glutSpecialFunc(on_special);
    glutCloseFunc(on_close);
    glutWindowStatusFunc(on_status);
    blink_epoch_ = Clock::now();
    glutTimerFunc(busy_tick_ms, on_tick, chain_);
    glutMainLoop();
    std::_Exit(0);
}

void GlutWindow::on_display() { the_window->display(); }

void GlutWindow::on_reshape(int w, int h) {
    the_window->window_w_ = w;
    the_window->window_h_ = h;
    the_window->redraw_at_ = Clock::now() + reshape_redraw;
    glutPostRedisplay();
}

// Covered or uncovered: the window's contents may be gone, so the next frames are whole.
void GlutWindow::on_status(int) {
    the_window->whole_next_ = true;
    the_window->redraw_at_ = Clock::now() + reshape_redraw;
    glutPostRedisplay();
}

// A frame in which only the cursor changed brings just its cells to the window, where the
// GLX extension for that is there; elsewhere every frame is swapped whole.
void GlutWindow::find_copy_sub_buffer() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
    copy_sub_buffer_ = reinterpret_cast<CopySubBuffer>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

void GlutWindow::on_keyboard(unsigned char key, int, int) {
    if (key == 13 && (glutGetModifiers() & GLUT_ACTIVE_ALT)) {
        the_window->toggle_full_screen();
        return;
    }
    switch (the_window->bridge_.box_key(key)) {
    case Bridge::BoxKey::not_shown: the_window->key(key_of_char(key)); break;
    case Bridge::BoxKey::answered: the_window->poll_fast(); break;
    case Bridge::BoxKey::taken: break;
    }
}

void GlutWindow::on_special(int key, int, int) {
    const std::string k = key_of_special(key);
    if (k.empty()) return;
    if (the_window->bridge_.box_shown()) return;
    the_window->key(k);
}

// Closing the window ends the run at once, whatever the logic is doing; no static destructor
// runs under the logic's thread.
void GlutWindow::on_close() { std::_Exit(0); }

void GlutWindow::on_tick(int chain) { the_window->tick(chain); }

void GlutWindow::key(const std::string& k) {
    console_->push_key(k);  // the queue wakes the logic
    poll_fast();
}

// The logic answers a key within a few milliseconds: look for its frame at once.
void GlutWindow::poll_fast() {
    fast_until_ = Clock::now() + fast_span;
    glutTimerFunc(fast_tick_ms, on_tick, ++chain_);
}

void GlutWindow::toggle_full_screen() {
    glutFullScreenToggle();
    full_screen_ = !full_screen_;
    if (!full_screen_) glutReshapeWindow(renderer_.grid_width(), renderer_.grid_height());
}

void GlutWindow::sync_font() {
    const Bridge::FontPick font = bridge_.font();
    if (font.gen == font_gen_drawn_) return;
    font_gen_drawn_ = font.gen;
    const Atlas& a = font.atlas ? *font.atlas : builtin_;
    const int old_w = renderer_.grid_width(), old_h = renderer_.grid_height();
    renderer_.set_atlas(a);
    const int w = renderer_.grid_width(), h = renderer_.grid_height();
    if (!full_screen_ && (w != old_w || h != old_h) && (w != window_w_ || h != window_h_)) glutReshapeWindow(w, h);
    dirty_ = true;
}

bool GlutWindow::cursor_on(Clock::time_point now) const {
    if (bridge_.box_up() || !console_->line_input_active()) return false;
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - blink_epoch_);
    return (since / blink_half) % 2 == 0;
}

unsigned GlutWindow::next_tick_ms(Clock::time_point now) const {
    if (now < fast_until_) return fast_tick_ms;
    if (now - last_change_ < busy_span) return busy_tick_ms;
    auto next = still_tick;
    if (console_->line_input_active()) {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - blink_epoch_);
        next = std::min(next, blink_half - since % blink_half + 1ms);
    }
    return static_cast<unsigned>(next.count());
}

void GlutWindow::tick(int chain) {
    if (chain != chain_) return;  // a newer chain of ticks took over
    sync_font();
    const auto now = Clock::now();
    const unsigned changes = console_->change_count();
    if (changes != seen_changes_) {
        seen_changes_ = changes;
        blink_epoch_ = now;  // the cursor shows at once after it moved
        last_change_ = now;
        dirty_ = true;
    }
    if (cursor_on(now) != drawn_cursor_ || bridge_.box_changes() != drawn_box_changes_) dirty_ = true;
    if (redraw_at_ && now >= *redraw_at_) {
        redraw_at_.reset();
        whole_next_ = true;
        dirty_ = true;
    }
    if (dirty_) {
        requested_ = true;
        glutPostRedisplay();
    }
    glutTimerFunc(next_tick_ms(now), on_tick, chain);
}

void GlutWindow::display() {
    // A frame that no tick asked for comes from the window system: it is drawn whole.
    const bool patch = requested_ && !whole_next_ && copy_sub_buffer_;
    requested_ = false;
    whole_next_ = false;
    Frame f;
    const unsigned box_changes = bridge_.box_changes();
    {
        // The logic holds the grid while it writes a screen: this frame is drawn when it is done.
        std::unique_lock lock(console_->grid_mutex(), std::try_to_lock);
        if (!lock.owns_lock()) {
            whole_next_ = !patch;
            dirty_ = true;
            return;
        }
        const con::Screen& s = console_->screen();
        f.cells = s.cells();
        for (int i = 0; i < 16; ++i) f.palette[i] = s.palette(i);
        f.cursor_row = std::clamp(s.row(), 1, con::Screen::rows);
        f.cursor_col = std::clamp(s.col(), 1, con::Screen::cols);
    }
    f.palette[box_fg] = con::Rgb{255, 255, 255};
    f.palette[box_bg] = con::Rgb{0, 0, 170};
    const bool box = bridge_.with_box([&f](const std::vector<std::string>& lines) { draw_error_box(f, lines); });
    f.cursor_on = !box && cursor_on(Clock::now());
    const Drawn drawn = renderer_.draw(f, std::max(1, window_w_), std::max(1, window_h_), patch);
    if (drawn.whole) {
        glutSwapBuffers();
    } else {
        for (int i = 0; i < drawn.count; ++i) {
            const Rect& r = drawn.rects[i];
            copy_sub_buffer_(glXGetCurrentDisplay(), glXGetCurrentDrawable(), r.x, r.y, r.w, r.h);
        }
        glFlush();
    }
    drawn_cursor_ = f.cursor_on;
    drawn_box_changes_ = box_changes;
    dirty_ = false;
}

}  // namespace win
