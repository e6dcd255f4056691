#pragma once
// Small text helpers of the sections: the upper-casing of a to z, parts of a text, and the
// numeric value of a text.
#include <string>
#include <string_view>

#include "console/checked.h"
#include "console/number_scan.h"

namespace combat {

inline std::string upper_case(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

inline std::string left(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

inline std::string right(std::string_view s, std::size_t n) {
    return std::string(n >= s.size() ? s : s.substr(s.size() - n));
}

// Characters from..to (1-based, inclusive), as far as the text reaches.
inline std::string mid(std::string_view s, std::size_t from, std::size_t count) {
    if (from < 1 || from > s.size()) return {};
    return std::string(s.substr(from - 1, count));
}

// Numeric value of a text: leading blanks skipped, the longest decimal number, else 0.
inline float value_of(std::string_view s) { return con::leading_number(s); }

}  // namespace combat
