#include "window/window_host.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "window/error_box.h"
#include "window/keyboard.h"

namespace win {
namespace {

using namespace std::chrono_literals;

constexpr const char* title = "Combat Assistant";
constexpr auto idle_wait = 100ms;         // longest sleep of the logic between two key polls
constexpr auto settle_wait = 500ms;       // longest wait for the logic's font before the window opens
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

WindowHost* the_host = nullptr;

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

bool has_style_word(const std::string& style, const std::string& word) {
    std::size_t start = 0;
    while (start <= style.size()) {
        std::size_t end = style.find(',', start);
        if (end == std::string::npos) end = style.size();
        std::string w = style.substr(start, end - start);
        w.erase(0, w.find_first_not_of(' '));
        w.erase(w.find_last_not_of(' ') + 1);
        std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::toupper(c); });
        if (w == word) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

WindowHost::WindowHost() : builtin_(builtin_atlas()) { the_host = this; }

// ---- the logic's side ----

void WindowHost::settle() {
    if (!settled_) {
        settled_ = true;
        settle_cv_.notify_all();
    }
}

void WindowHost::idle(con::Console&) {
    std::unique_lock lock(mutex_);
    settle();
    key_cv_.wait_for(lock, idle_wait, [this] { return keys_pushed_ != keys_seen_; });
    keys_seen_ = keys_pushed_;
}

bool WindowHost::ask_continue(const std::vector<std::string>& lines, int) {
    std::unique_lock lock(mutex_);
    settle();
    box_lines_ = lines;
    box_answer_.reset();
    box_shown_ = true;
    box_up_ = true;
    host_changes_.fetch_add(1);
    answer_cv_.wait(lock, [this] { return box_answer_.has_value(); });
    box_shown_ = false;
    box_up_ = false;
    host_changes_.fetch_add(1);
    return *box_answer_;
}

int WindowHost::load_font(const std::string& file, int pixel_size, const std::string& style) {
    // A font for the text screen must be monospace.
    if (!has_style_word(style, "MONOSPACE")) return -1;
    auto atlas = load_font_file(file, pixel_size);
    if (!atlas) return -1;
    std::lock_guard lock(mutex_);
    fonts_.push_back(std::make_unique<Atlas>(std::move(*atlas)));
    return static_cast<int>(fonts_.size()) - 1;
}

void WindowHost::use_font(int handle) {
    std::lock_guard lock(mutex_);
    if (handle < -1 || handle >= static_cast<int>(fonts_.size())) return;
    font_ = handle;
    ++font_gen_;
    settle();
}

double WindowHost::time_of_day() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto whole = std::chrono::system_clock::from_time_t(t);
    const double fraction = std::chrono::duration<double>(now - whole).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999999);
}

void WindowHost::pause(double seconds) {
    {
        std::lock_guard lock(mutex_);
        settle();
    }
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 3600.0)));
}

// ---- the main thread ----

void WindowHost::run() {
    glutInitErrorFunc(on_glut_error);  // no display: status 1 from here
    // The program takes no command-line options: freeglut sees only the program's name.
    char name[] = "combat_assistant";
    char* argv[] = {name, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);

    {
        std::unique_lock lock(mutex_);
        settle_cv_.wait_for(lock, settle_wait, [this] { return settled_; });
    }
    int w = builtin_.cell_w * con::Screen::cols, h = builtin_.cell_h * con::Screen::rows;
    {
        std::lock_guard lock(mutex_);
        if (font_ >= 0) {
            w = fonts_[font_]->cell_w * con::Screen::cols;
            h = fonts_[font_]->cell_h * con::Screen::rows;
        }
    }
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

void WindowHost::on_display() { the_host->display(); }

void WindowHost::on_reshape(int w, int h) {
    the_host->window_w_ = w;
    the_host->window_h_ = h;
    the_host->redraw_at_ = Clock::now() + reshape_redraw;
    glutPostRedisplay();
}

// Covered or uncovered: the window's contents may be gone, so the next frames are whole.
void WindowHost::on_status(int) {
    the_host->whole_next_ = true;
    the_host->redraw_at_ = Clock::now() + reshape_redraw;
    glutPostRedisplay();
}

// A frame in which only the cursor changed brings just its cells to the window, where the
// GLX extension for that is there; elsewhere every frame is swapped whole.
void WindowHost::find_copy_sub_buffer() {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return;
    copy_sub_buffer_ = reinterpret_cast<CopySubBuffer>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

void WindowHost::on_keyboard(unsigned char key, int, int) {
    if (key == 13 && (glutGetModifiers() & GLUT_ACTIVE_ALT)) {
        the_host->toggle_full_screen();
        return;
    }
    {
        std::lock_guard lock(the_host->mutex_);
        if (the_host->box_shown_) {
            if (key == 'y' || key == 'Y' || key == 'n' || key == 'N') the_host->answer(key == 'y' || key == 'Y');
            return;
        }
    }
    the_host->key(key_of_char(key));
}

void WindowHost::on_special(int key, int, int) {
    const std::string k = key_of_special(key);
    if (k.empty()) return;
    {
        std::lock_guard lock(the_host->mutex_);
        if (the_host->box_shown_) return;
    }
    the_host->key(k);
}

// Closing the window ends the run at once, whatever the logic is doing; no static destructor
// runs under the logic's thread.
void WindowHost::on_close() { std::_Exit(0); }

void WindowHost::on_tick(int chain) { the_host->tick(chain); }

void WindowHost::key(const std::string& k) {
    {
        std::lock_guard lock(mutex_);
        console_->push_key(k);
        ++keys_pushed_;
    }
    key_cv_.notify_all();
    poll_fast();
}

// Under mutex_.
void WindowHost::answer(bool yes) {
    box_answer_ = yes;
    answer_cv_.notify_all();
    poll_fast();
}

// The logic answers a key within a few milliseconds: look for its frame at once.
void WindowHost::poll_fast() {
    fast_until_ = Clock::now() + fast_span;
    glutTimerFunc(fast_tick_ms, on_tick, ++chain_);
}

void WindowHost::toggle_full_screen() {
    glutFullScreenToggle();
    full_screen_ = !full_screen_;
    if (!full_screen_) glutReshapeWindow(renderer_.grid_width(), renderer_.grid_height());
}

void WindowHost::sync_font() {
    std::unique_lock lock(mutex_);
    if (font_gen_ == font_gen_drawn_) return;
    font_gen_drawn_ = font_gen_;
    const Atlas& a = font_ >= 0 ? *fonts_[font_] : builtin_;
    lock.unlock();
    const int old_w = renderer_.grid_width(), old_h = renderer_.grid_height();
    renderer_.set_atlas(a);
    const int w = renderer_.grid_width(), h = renderer_.grid_height();
    if (!full_screen_ && (w != old_w || h != old_h) && (w != window_w_ || h != window_h_)) glutReshapeWindow(w, h);
    dirty_ = true;
}

bool WindowHost::cursor_on(Clock::time_point now) const {
    if (box_up_ || !console_->line_input_active()) return false;
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - blink_epoch_);
    return (since / blink_half) % 2 == 0;
}

unsigned WindowHost::next_tick_ms(Clock::time_point now) const {
    if (now < fast_until_) return fast_tick_ms;
    if (now - last_change_ < busy_span) return busy_tick_ms;
    auto next = still_tick;
    if (console_->line_input_active()) {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - blink_epoch_);
        next = std::min(next, blink_half - since % blink_half + 1ms);
    }
    return static_cast<unsigned>(next.count());
}

void WindowHost::tick(int chain) {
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
    if (cursor_on(now) != drawn_cursor_ || host_changes_.load() != drawn_host_changes_) dirty_ = true;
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

void WindowHost::display() {
    // A frame that no tick asked for comes from the window system: it is drawn whole.
    const bool patch = requested_ && !whole_next_ && copy_sub_buffer_;
    requested_ = false;
    whole_next_ = false;
    Frame f;
    const unsigned host_changes = host_changes_.load();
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
    bool box = false;
    {
        std::lock_guard lock(mutex_);
        if (box_shown_) {
            draw_error_box(f, box_lines_);
            box = true;
        }
    }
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
    drawn_host_changes_ = host_changes;
    dirty_ = false;
}

}  // namespace win
