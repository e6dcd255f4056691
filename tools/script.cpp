/*
 * Turns a key script into the headless host's input: load_script reads it line by line, hands
 * "type" text and "show" marks straight to the host, and maps each word of a "keys" line through
 * key_named to the string the console receives. screen_text renders the console's rows between
 * bars, then the cursor, in the form the replay tool prints.
 */
#include "script.h"

#include <map>
#include <sstream>

#include "console/keys.h"

namespace replay {

// Tries the table first, then a one-character name as itself, then F1 to F10 built from
// con::key::f1; for example "F7" gives n = 7 and special(f1 + 6). "F" alone is one character and
// stands for itself.
std::string key_named(const std::string& name) {
    using namespace con::key;
    static const std::map<std::string, std::string> named = {
        {"Space", " "},          {"Enter", "\r"},          {"Tab", "\t"},           {"Backspace", "\b"},
        {"Esc", "\x1b"},         {"Up", special(up)},      {"Down", special(down)}, {"Left", special(left)},
        {"Right", special(right)}, {"Home", special(home)}, {"End", special(end)},  {"PgUp", special(page_up)},
        {"PgDn", special(page_down)}, {"Ins", special(insert)}, {"Del", special(del)},
        {"F11", special(f11)},   {"F12", special(f12)},
    };
    if (auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 1) return name;
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            // Any non-digit after the F, as in "Fx", makes the name unknown.
            if (name[i] < '0' || name[i] > '9') return {};
            n = n * 10 + (name[i] - '0');
            // Stopping once n passes 10 keeps a long digit string from overflowing; "F15" fails at
            // 15.
            if (n > 10) return {};
        }
        // "F0" gives n = 0 and falls through to the empty result.
        if (n >= 1) return special(static_cast<unsigned char>(f1 + n - 1));
    }
    return {};
}

std::vector<int> load_script(con::HeadlessHost& host, std::istream& in) {
    std::vector<int> bad;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Drops a trailing carriage return, so scripts with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines are still counted, so the numbers reported match the file's lines.
        if (line.empty() || line[0] == '#') continue;
        if (line == "show") {
            host.add_show();
        } else if (line == "type" || line.rfind("type ", 0) == 0) {
            // Everything after "type " is typed, further blanks included; a bare "type" types no
            // characters.
            host.type(line.size() > 5 ? std::string_view(line).substr(5) : std::string_view());
        } else if (line.rfind("keys ", 0) == 0) {
            std::istringstream words(line.substr(5));
            std::string w;
            while (words >> w) {
                std::string k = key_named(w);
                // An unknown word adds its line number once per word, so one line may be listed
                // more than once, and the line's other keys are still queued.
                if (k.empty())
                    bad.push_back(number);
                else
                    host.add_key(k);
            }
        } else {
            bad.push_back(number);
        }
    }
    return bad;
}

std::string screen_text(const con::Console& con) {
    std::string out;
    for (const std::string& row : con::screen_rows(con)) out += "|" + row + "|\n";
    out += "cursor " + std::to_string(con.screen().row()) + " " + std::to_string(con.screen().col()) + "\n";
    return out;
}

}  // namespace replay
