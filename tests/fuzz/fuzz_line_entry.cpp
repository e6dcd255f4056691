// Types the input bytes into a number entry and a text entry the way the line editor does:
// each added character is tested at once and taken off again when it makes the entry invalid.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/line_entry.h"

namespace {

constexpr std::size_t kMaxEntry = 255;

using Validity = bool (*)(std::string_view);

// Adds c unless the entry is full or c makes it invalid; true when c was kept.
bool add_char(std::string& entry, char c, Validity valid) {
    if (entry.size() >= kMaxEntry) return false;
    entry.push_back(c);
    if (valid(entry)) return true;
    entry.pop_back();
    return false;
}

// One key of the line editor; false when Enter ends the entry.
bool type_key(std::string& entry, unsigned char key, Validity valid) {
    switch (key) {
        case 13: return false;
        case 8:
            if (!entry.empty()) entry.pop_back();
            return true;
        case 9:  // blanks up to the next multiple of 8
            while (add_char(entry, ' ', valid) && entry.size() % 8 != 0) {}
            return true;
        case 7: case 10: case 11: case 12: case 28: case 29: case 30: case 31:
            return true;
        default:
            add_char(entry, static_cast<char>(key), valid);
            return true;
    }
}

std::string type_entry(const std::uint8_t* data, std::size_t size, Validity valid) {
    std::string entry;
    for (std::size_t i = 0; i < size && type_key(entry, data[i], valid); ++i) {
        // Every state the editor keeps must pass the test (Backspace only goes back to one).
        if (!valid(entry)) __builtin_trap();
    }
    return entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string number = type_entry(data, size, con::number_entry_valid);
    const float value = con::number_entry_value(number);
    if (!std::isfinite(value)) __builtin_trap();

    const std::string text = type_entry(data, size, con::text_entry_valid);
    const std::string text_value = con::text_entry_value(text);
    if (text_value.size() > text.size()) __builtin_trap();
    return 0;
}
