#pragma once
// The window host of the console: freeglut's loop on the main thread draws the grid and feeds
// the key queue; the logic's thread calls the Host side and blocks in it while it waits.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "window/font.h"
#include "window/render.h"

struct _XDisplay;  // Xlib's display

namespace win {

class WindowHost : public con::Host {
public:
    WindowHost();
    void attach(con::Console& console) { console_ = &console; }

    // Main thread: opens the display, waits briefly for the logic to pick its font, creates the
    // window at the grid's size and runs freeglut's loop. Never returns. Without a display, or
    // when the window or its OpenGL context cannot be made, the process ends with status 1 and
    // a one-line reason on standard error.
    [[noreturn]] void run();

    // con::Host, called from the logic's thread.
    void idle(con::Console&) override;
    bool ask_continue(const std::vector<std::string>& lines, int code) override;
    int load_font(const std::string& file, int pixel_size, const std::string& style) override;
    void use_font(int handle) override;
    double time_of_day() override;
    void pause(double seconds) override;

private:
    using Clock = std::chrono::steady_clock;

    static void on_display();
    static void on_reshape(int w, int h);
    static void on_keyboard(unsigned char key, int x, int y);
    static void on_special(int key, int x, int y);
    static void on_close();
    static void on_status(int state);
    static void on_tick(int chain);

    void settle();                    // the logic needs the window now
    void key(const std::string& k);   // into the queue, and wake the logic
    void answer(bool yes);
    void toggle_full_screen();
    void find_copy_sub_buffer();
    void sync_font();
    bool cursor_on(Clock::time_point now) const;
    void poll_fast();
    unsigned next_tick_ms(Clock::time_point now) const;
    void display();
    void tick(int chain);

    con::Console* console_ = nullptr;

    // Shared with the logic's thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable key_cv_, answer_cv_, settle_cv_;
    unsigned keys_pushed_ = 0, keys_seen_ = 0;
    bool settled_ = false;
    std::vector<std::unique_ptr<Atlas>> fonts_;
    int font_ = -1;          // -1: the built-in font
    unsigned font_gen_ = 0;  // goes up with every use_font
    bool box_shown_ = false;
    std::vector<std::string> box_lines_;
    std::optional<bool> box_answer_;
    std::atomic<unsigned> host_changes_{0};  // box shown or taken away
    std::atomic<bool> box_up_{false};

    // Main thread only.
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
    unsigned drawn_host_changes_ = 0;
};

}  // namespace win
