/*
 * Runs the logic from a script of keys: each time the logic finds the key queue empty, the next
 * script key is pushed, show marks met on the way run on_show, and an empty script throws RunEnded
 * to end the run. Errors are recorded and logged, and each is answered by the next Y or N key of
 * the script.
 */
#include "console/headless.h"

#include <cstdio>

#include "console/errors.h"

namespace con {

void HeadlessHost::add_keys(const std::vector<std::string>& keys) {
    for (const auto& k : keys) script_.push_back(k);
}

void HeadlessHost::type(std::string_view text) {
    // "\r" is character 13, which ends read_line's entry.
    for (char c : text) script_.push_back(std::string(1, c));
    script_.push_back("\r");
}

std::string HeadlessHost::next_script_key() {
    // Consecutive show marks each run on_show before the next key is taken.
    while (!script_.empty() && script_.front() == show_mark) {
        script_.pop_front();
        if (on_show) on_show();
    }
    if (script_.empty()) throw RunEnded{};
    std::string k = std::move(script_.front());
    script_.pop_front();
    return k;
}

// One key per poll of an empty queue, so a script is never cut by the queue's limit.
void HeadlessHost::on_empty_read(Console& con) { con.push_key(next_script_key()); }

bool HeadlessHost::ask_continue(const std::vector<std::string>& lines, int code) {
    // The third line of error_message_lines is the error text.
    errors.push_back({code, lines.size() > 2 ? lines[2] : std::string()});
    log.push_back("error " + std::to_string(code) + ": " + error_text(code));
    if (echo_errors) std::printf("%s\n", log.back().c_str());
    // Keys other than Y and N are consumed and dropped.
    for (;;) {
        std::string k = next_script_key();
        if (k == "Y" || k == "y") return true;
        if (k == "N" || k == "n") return false;
    }
}

// fail_font makes every load give -1, so use_font of that handle raises error 258.
int HeadlessHost::load_font(const std::string&, int, const std::string&) { return fail_font ? -1 : 1; }

std::vector<std::string> screen_rows(const Console& con) {
    std::vector<std::string> rows;
    for (int r = 1; r <= Screen::rows; ++r) rows.push_back(con.screen().row_text(r));
    return rows;
}

}  // namespace con
