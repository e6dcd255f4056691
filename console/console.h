#pragma once
#include <atomic>
#include <chrono>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "console/items.h"
#include "console/keys.h"
#include "console/random.h"
#include "console/screen.h"

namespace con {

class Console;

// Thrown through the logic when the run ends from outside (window closed, No to an error,
// end of a script), so that the logic's thread unwinds.
struct RunEnded {};

// What a host (the window, or the headless host of tests) does for the console.
class Host {
public:
    virtual ~Host() = default;
    // The key read found the queue empty (the headless host feeds its next key here).
    virtual void on_empty_read(Console&) {}
    // Between two polls of a wait loop: block until a key may have come, or a short time passed.
    virtual void idle(Console&) {}
    // The modal Yes/No message; true for Yes.
    virtual bool ask_continue(const std::vector<std::string>& lines, int code) = 0;
    // A TrueType face at a pixel size: a handle, or -1.
    virtual int load_font(const std::string& file, int pixel_size, const std::string& style) = 0;
    virtual void use_font(int handle) = 0;
    virtual double time_of_day() = 0;  // seconds since midnight
    virtual void pause(double /*seconds*/) {}
};

// The text console the logic talks to. Every call is made from the logic's thread; a host
// reads the grid under grid_mutex(). The logic takes that lock at its first change of the grid
// and keeps it until it next calls its host (it waits, finds no key, pauses or asks), so that
// a host sees whole screens and a burst of output costs one lock.
class Console {
public:
    explicit Console(Host& host);

    // Screen.
    void set_palette(int index, int r, int g, int b);
    void set_colors(int fg, int bg);
    void cls();
    void locate(int row, int col);
    void print(std::string_view text);     // one text item
    void print_number(float v);            // free-text number and its trailing blank, one item
    void print_using(std::string_view tpl, std::initializer_list<float> values);
    void print_blanks(float count);
    void line_end();

    // Line input: the prompt and "? ", then a typed line; Enter ends it and the line.
    std::string input_text(std::string_view prompt);
    float input_number(std::string_view prompt);

    // Keys: the read never waits; idle() sleeps between polls of a wait loop.
    std::string inkey();
    void idle();
    bool push_key(const std::string& key) { return keys_.push(key); }
    bool wait_key(std::chrono::milliseconds timeout) { return keys_.wait_for(timeout); }  // true: a key waits

    // Numbered runtime error: returns on Yes, throws RunEnded on No.
    void raise_error(int code, std::string_view place);

    int load_font(const std::string& file, int pixel_size, const std::string& style);
    void use_font(int handle);  // error 258 for -1

    Random& random() { return random_; }
    DataReader& data() { return data_; }
    double time_of_day() { return host().time_of_day(); }

    // For hosts.
    std::mutex& grid_mutex() { return grid_mutex_; }
    const Screen& screen() const { return screen_; }
    unsigned change_count() const { return changes_.load(); }
    bool line_input_active() const { return line_input_.load(); }

private:
    // The host, with the grid lock given back first.
    Host& host() {
        if (held_.owns_lock()) held_.unlock();
        return host_;
    }
    template <class F> void edit(F&& f);
    std::string read_line(std::string_view prompt, bool number);

    Host& host_;
    Screen screen_;
    KeyQueue keys_;
    Random random_;
    DataReader data_;
    std::mutex grid_mutex_;
    std::unique_lock<std::mutex> held_{grid_mutex_, std::defer_lock};
    std::atomic<unsigned> changes_{0};  // written by the logic's thread only
    std::atomic<bool> line_input_{false};
};

}  // namespace con
