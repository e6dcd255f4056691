#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/console.h"

namespace con {

// The host of tests and of the replay tool: keys from a script, fed one at a time whenever the
// logic polls an empty queue; a settable time of day; the grid read back as text.
class HeadlessHost : public Host {
public:
    struct Error {
        int code;
        std::string text;
    };

    void add_keys(const std::vector<std::string>& keys);
    void add_show() { script_.push_back(show_mark); }  // on_show runs when the logic reaches it
    void add_key(const std::string& key) { script_.push_back(key); }
    void type(std::string_view text);  // the characters, then Enter
    bool script_done() const { return script_.empty(); }

    void on_empty_read(Console& con) override;
    bool ask_continue(const std::vector<std::string>& lines, int code) override;
    int load_font(const std::string& file, int pixel_size, const std::string& style) override;
    void use_font(int handle) override { font_ = handle; }
    double time_of_day() override { return time_; }

    double time_ = 0;
    bool fail_font = false;
    int font_ = 0;
    std::vector<Error> errors;            // every error message shown
    std::vector<std::string> log;         // "error N: TEXT" lines, in order (the replay prints them)
    bool echo_errors = false;             // print each error line to stdout as it is shown
    std::function<void()> on_show;

private:
    static inline const std::string show_mark{"\x01show"};
    std::string next_script_key();
    std::deque<std::string> script_;
};

// The screen as text: 25 rows of 80 characters.
std::vector<std::string> screen_rows(const Console& con);

}  // namespace con
