#pragma once
// The window host's bridge between its two threads. The logic's thread calls the con::Host side
// and blocks in it while it waits (for a key, an answer to the error box); the main thread, which
// runs the window, reads here what the logic chose (its font, the error box) and gives the box
// its answer. Everything the two threads share, apart from the console's grid and key queue,
// stands here under one mutex, with two atomic marks of the box that a frame reads without it.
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

namespace win {

class Bridge : public con::Host {
public:
    // con::Host, called from the logic's thread.
    void idle(con::Console& console) override;
    bool ask_continue(const std::vector<std::string>& lines, int code) override;
    int load_font(const std::string& file, int pixel_size, const std::string& style) override;
    void use_font(int handle) override;
    double time_of_day() override;
    void pause(double seconds) override;

    // The main thread.

    // Waits at most `limit` for the logic to need the window (it picked its font, or waits).
    void wait_settled(std::chrono::milliseconds limit);

    // The font the logic uses (nullptr: the built-in one) and a mark that goes up with every
    // use_font. A font once loaded stays for the whole run.
    struct FontPick {
        unsigned gen = 0;
        const Atlas* atlas = nullptr;
    };
    FontPick font();

    // While the error box is shown it takes every key, and Y or N answers it; keys reach the
    // queue only when it is not shown.
    enum class BoxKey { not_shown, taken, answered };
    BoxKey box_key(unsigned char key);
    bool box_shown();
    // Calls draw(lines) under the lock while the box is shown; true when it did.
    template <class Draw> bool with_box(Draw&& draw) {
        std::lock_guard lock(mutex_);
        if (!box_shown_) return false;
        draw(box_lines_);
        return true;
    }
    bool box_up() const { return box_up_.load(); }
    unsigned box_changes() const { return box_changes_.load(); }  // box shown or taken away

private:
    void settle();  // under mutex_

    std::mutex mutex_;
    std::condition_variable answer_cv_, settle_cv_;
    bool settled_ = false;
    std::vector<std::unique_ptr<Atlas>> fonts_;
    int font_ = -1;          // -1: the built-in font
    unsigned font_gen_ = 0;  // goes up with every use_font
    bool box_shown_ = false;
    std::vector<std::string> box_lines_;
    std::optional<bool> box_answer_;
    std::atomic<unsigned> box_changes_{0};
    std::atomic<bool> box_up_{false};
};

}  // namespace win
