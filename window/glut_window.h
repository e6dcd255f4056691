#pragma once
// The window of the console: freeglut's loop on the main thread draws the grid, feeds the key
// queue and gives the error box its answer. Everything here runs on the main thread; what it
// shares with the logic's thread it reads through the console (the grid, the keys) and the
// bridge (the font, the error box).
#include <chrono>
#include <optional>

#include "console/console.h"
#include "window/bridge.h"
#include "window/font.h"
#include "window/render.h"

struct _XDisplay;  // Xlib's display

namespace win {

class GlutWindow {
public:
    GlutWindow(Bridge& bridge, con::Console& console);

    // Opens the display, waits briefly for the logic to pick its font, creates the window at
    // the grid's size and runs freeglut's loop. Never returns. Without a display, or when the
    // window or its OpenGL context cannot be made, the process ends with status 1 and a
    // one-line reason on standard error.
    [[noreturn]] void run();

private:
    using Clock = std::chrono::steady_clock;

    static void on_display();
    static void on_reshape(int w, int h);
    static void on_keyboard(unsigned char key, int x, int y);
    static void on_special(int key, int x, int y);
    static void on_close();
    static void on_status(int state);
    static void on_tick(int chain);

    void key(const std::string& k);  // into the queue, and look for the answer soon
    void toggle_full_screen();
    void find_copy_sub_buffer();
    void sync_font();
    bool cursor_on(Clock::time_point now) const;
    void poll_fast();
    unsigned next_tick_ms(Clock::time_point now) const;
    void display();
    void tick(int chain);

    Bridge& bridge_;
    con::Console* console_;
    Renderer renderer_;
    Atlas builtin_;
    unsigned font_gen_drawn_ = ~0u;
    int window_w_ = 0, window_h_ = 0;
    bool full_screen_ = false;
    int chain_ = 0;
    Clock::time_point fast_until_{};
    Clock::time_point blink_epoch_{};
    Clock::time_point last_change_{};
    unsigned seen_changes_ = 0;
    bool dirty_ = true;
    std::optional<Clock::time_point> redraw_at_;  // a whole frame due after a new size
    bool requested_ = false;   // the next display is one that tick() asked for
    bool whole_next_ = false;  // the next frame is drawn whole
    using CopySubBuffer = void (*)(_XDisplay*, unsigned long, int, int, int, int);
    CopySubBuffer copy_sub_buffer_ = nullptr;
    bool drawn_cursor_ = false;
    unsigned drawn_box_changes_ = 0;
};

}  // namespace win
