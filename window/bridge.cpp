/*
 * Implements both sides of the bridge. The logic's Host calls mark it settled whenever the logic
 * stops to wait or picks a font, which releases the main thread's wait_settled; ask_continue
 * blocks the logic until box_key brings a Y or N from the main thread. Atlases are held by
 * unique_ptr, so a pointer from font() stays valid as more fonts are added. box_changes_ goes up
 * at each show and hide, so a frame can notice a change of the box without the lock.
 */
#include "window/bridge.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <thread>

namespace win {
namespace {

using namespace std::chrono_literals;

constexpr auto idle_wait = 100ms;  // longest sleep of the logic between two key polls

// Splits on commas, trims blanks and upper-cases each word, so word must be given in upper case:
// "Bold, monospace" matches "MONOSPACE". An all-blank piece becomes empty, and a trailing comma
// yields a last empty word before start passes the end.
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

// ---- the logic's side ----

void Bridge::settle() {
    // The mark only goes up and nothing here resets it, so after the first settle wait_settled
    // returns at once; the notify happens only on that first change.
    if (!settled_) {
        settled_ = true;
        settle_cv_.notify_all();
    }
}

void Bridge::idle(con::Console& console) {
    {
        std::lock_guard lock(mutex_);
        settle();
    }
    // The key wait runs outside the lock, so the main thread can take it while the logic sleeps,
    // for at most idle_wait.
    console.wait_key(idle_wait);
}

bool Bridge::ask_continue(const std::vector<std::string>& lines, int) {
    std::unique_lock lock(mutex_);
    settle();
    box_lines_ = lines;
    // Clearing the old answer first keeps an earlier Y or N from releasing this wait at once.
    box_answer_.reset();
    box_shown_ = true;
    box_up_ = true;
    box_changes_.fetch_add(1);
    // The wait gives up the mutex, letting box_key set the answer from the main thread.
    answer_cv_.wait(lock, [this] { return box_answer_.has_value(); });
    box_shown_ = false;
    box_up_ = false;
    box_changes_.fetch_add(1);
    return *box_answer_;
}

// The style is checked before the file is read, so a font without the MONOSPACE word is never
// loaded; the handle returned is its index in fonts_, and -1 is a failure.
int Bridge::load_font(const std::string& file, int pixel_size, const std::string& style) {
    // A font for the text screen must be monospace.
    if (!has_style_word(style, "MONOSPACE")) return -1;
    auto atlas = load_font_file(file, pixel_size);
    if (!atlas) return -1;
    std::lock_guard lock(mutex_);
    fonts_.push_back(std::make_unique<Atlas>(std::move(*atlas)));
    return static_cast<int>(fonts_.size()) - 1;
}

void Bridge::use_font(int handle) {
    std::lock_guard lock(mutex_);
    // -1 picks the built-in font; any other handle out of range is ignored without raising
    // font_gen_ or settling.
    if (handle < -1 || handle >= static_cast<int>(fonts_.size())) return;
    font_ = handle;
    ++font_gen_;
    settle();
}

double Bridge::time_of_day() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto whole = std::chrono::system_clock::from_time_t(t);
    const double fraction = std::chrono::duration<double>(now - whole).count();
    // Local hours, minutes and seconds plus the sub-second part, held below 1 so the result stays
    // under 86400; 13:05:07.25 gives 46800 + 300 + 7 + 0.25 = 47107.25.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999999);
}

void Bridge::pause(double seconds) {
    {
        std::lock_guard lock(mutex_);
        settle();
    }
    // The sleep is capped at an hour; a zero or negative pause still settles but does not sleep.
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, 3600.0)));
}

// ---- the main thread ----

void Bridge::wait_settled(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Returns at the limit whether or not the logic has settled.
    settle_cv_.wait_for(lock, limit, [this] { return settled_; });
}

Bridge::FontPick Bridge::font() {
    std::lock_guard lock(mutex_);
    // font_ is -1 or an index that use_font checked against fonts_.
    return {font_gen_, font_ >= 0 ? fonts_[font_].get() : nullptr};
}

Bridge::BoxKey Bridge::box_key(unsigned char key) {
    std::lock_guard lock(mutex_);
    if (!box_shown_) return BoxKey::not_shown;
    // While the box is shown, every other key is swallowed and never reaches the queue.
    if (key != 'y' && key != 'Y' && key != 'n' && key != 'N') return BoxKey::taken;
    box_answer_ = key == 'y' || key == 'Y';
    answer_cv_.notify_all();
    return BoxKey::answered;
}

bool Bridge::box_shown() {
    std::lock_guard lock(mutex_);
    return box_shown_;
}

}  // namespace win
