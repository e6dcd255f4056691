/*
 * Implements the text console the logic calls: every change of the screen grid goes through edit,
 * which takes the grid lock if it is not held yet, changes screen_ and raises the change count,
 * while every call to the host goes through host(), which gives the lock back first. Keys come
 * from the key queue, and the host is asked for one when a read finds it empty. read_line builds a
 * typed line key by key, checking each character with the entry rules and redrawing the entry from
 * a saved copy of the screen. Runtime errors go to the host's Yes/No question, and No unwinds the
 * logic with RunEnded.
 */
#include "console/console.h"

#include "console/errors.h"
#include "console/line_entry.h"
#include "console/number_text.h"
#include "console/print_template.h"

namespace con {

Console::Console(Host& host) : host_(host) {}

// Every change of the grid is made under the grid lock and marks the grid as changed.
template <class F> void Console::edit(F&& f) {
    // The lock is kept after the edit and only given back in host(), so a burst of edits takes it
    // once.
    if (!held_.owns_lock()) held_.lock();
    f(screen_);
    // Only the logic's thread writes changes_, so a load and a store suffice; release ordering
    // publishes the grid change together with the new count.
    changes_.store(changes_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void Console::set_palette(int index, int r, int g, int b) {
    edit([&](Screen& s) {
        // Each component keeps only its low eight bits, e.g. 300 becomes 44.
        s.set_palette(index, Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
    });
}

void Console::set_colors(int fg, int bg) {
    edit([&](Screen& s) { s.set_colors(fg, bg); });
}

void Console::cls() {
    edit([](Screen& s) { s.clear(); });
}

void Console::locate(int row, int col) {
    edit([&](Screen& s) { s.locate(row, col); });
}

void Console::print(std::string_view text) {
    edit([&](Screen& s) { s.print_item(text); });
}

void Console::print_number(float v) { print(number_text(v) + " "); }

void Console::print_using(std::string_view tpl, std::initializer_list<float> values) {
    // The text is formatted before the lock is taken, then printed raw.
    const std::string text = format_using(tpl, values);
    edit([&](Screen& s) { s.print_raw(text); });
}

void Console::print_blanks(float count) {
    edit([&](Screen& s) { s.print_blanks(count); });
}

void Console::line_end() {
    edit([](Screen& s) { s.line_end(); });
}

std::string Console::inkey() {
    // The host is asked once; when it still supplies no key, "" is returned and the caller idles.
    std::string k = keys_.pop();
    if (k.empty()) {
        host().on_empty_read(*this);
        k = keys_.pop();
    }
    return k;
}

void Console::idle() { host().idle(*this); }

// The line editor: a refused character is taken off at once, so the entry on screen is
// always the valid entry typed so far.
std::string Console::read_line(std::string_view prompt, bool number) {
    // start is the screen just after "? ", so each redraw restores it and prints the whole entry
    // again; a shortened entry leaves no old characters behind.
    Screen start;
    edit([&](Screen& s) {
        s.print_raw(prompt);
        s.print_raw("? ");
        start = s;
    });
    auto valid = [number](const std::string& e) { return number ? number_entry_valid(e) : text_entry_valid(e); };
    // Sets line_input_ for the whole loop and clears it on every way out, including a RunEnded
    // thrown from a host call.
    struct Active {
        std::atomic<bool>& flag;
        explicit Active(std::atomic<bool>& f) : flag(f) { flag = true; }
        ~Active() { flag = false; }
    } active(line_input_);

    std::string entry;
    for (;;) {
        std::string k = inkey();
        if (k.empty()) {
            idle();
            continue;
        }
        // Two-character keys, a zero and a scan code, are ignored.
        if (k.size() != 1) continue;
        unsigned char c = static_cast<unsigned char>(k[0]);
        if (c == 13) break;
        if (c == 7) {
            host().pause(0.25);
            continue;
        }
        if (c == 10 || c == 11 || c == 12 || (c >= 28 && c <= 31)) continue;
        std::string before = entry;
        if (c == 8) {
            if (entry.empty()) continue;
            entry.pop_back();
        } else {
            // Tab pads with blanks to the next multiple of 8, e.g. an entry of 3 characters gets 5
            // blanks.
            std::string add = c == 9 ? std::string(8 - entry.size() % 8, ' ') : std::string(1, static_cast<char>(c));
            for (char ch : add) {
                // Entries stop at 255 characters; the first refused character is taken off and the
                // rest of a tab's blanks is dropped.
                if (entry.size() >= 255) break;
                entry.push_back(ch);
                if (!valid(entry)) {
                    entry.pop_back();
                    break;
                }
            }
        }
        // An unchanged entry causes no redraw and no change count.
        if (entry == before) continue;
        edit([&](Screen& s) {
            s = start;
            s.print_raw(entry);
        });
    }
    edit([](Screen& s) { s.line_end(); });
    return entry;
}

std::string Console::input_text(std::string_view prompt) { return text_entry_value(read_line(prompt, false)); }

float Console::input_number(std::string_view prompt) { return number_entry_value(read_line(prompt, true)); }

void Console::raise_error(int code, std::string_view place) {
    // Returns on Yes; No throws RunEnded.
    if (!host().ask_continue(error_message_lines(code, std::string(place)), code)) throw RunEnded{};
}

int Console::load_font(const std::string& file, int pixel_size, const std::string& style) {
    return host().load_font(file, pixel_size, style);
}

void Console::use_font(int handle) {
    // On Yes the error returns here without calling the host, so the current font stays.
    if (handle == -1) {
        raise_error(err::invalid_handle, "startup");
        return;
    }
    host().use_font(handle);
}

}  // namespace con
