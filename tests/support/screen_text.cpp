/*
 * Builds the texts the tests expect on the screen: padding, 80-column rows, whole numbers as free
 * text, filled print templates and armor grid lines. Both fill overloads walk a template from left
 * to right, copying plain characters and replacing each field with the next argument. The float
 * overload formats each value through field, which pads it to the field's width and applies its
 * sign and decimals.
 */
#include "tests/support/screen_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "console/checked.h"

std::string blanks(int n) { return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' '); }

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string line(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string r(80, ' ');
    // Columns count from 1, so a part at column 57 starts at index 56; a later part overwrites an
    // earlier one where they overlap.
    for (const auto& [col, text] : parts) r.replace(static_cast<std::size_t>(col) - 1, text.size(), text);
    return r;
}

std::string joined(float v) {
    EXPECT_EQ(v, std::floor(v)) << "a number with a fraction printed as free text";
    const auto n = con::clamp_floor(std::fabs(v), 0, 1'000'000'000);
    // Example: -3 gives "-3" and 12 gives " 12".
    return (v < 0 ? "-" : " ") + std::to_string(n);
}

std::string item(float v) { return joined(v) + " "; }

std::string fill(std::string_view t, std::initializer_list<std::string_view> fields) {
    std::string out;
    auto field = fields.begin();
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] != '#') {
            out += t[i++];
            continue;
        }
        while (i < t.size() && (t[i] == '#' || (t[i] == '.' && i + 1 < t.size() && t[i + 1] == '#'))) ++i;
        out += *field++;
    }
    return out;
}

namespace {

std::string field(float v, std::size_t whole, int decimals, bool plus) {
    const double scale = std::pow(10.0, decimals);
    const auto n = con::clamp_floor(std::round(std::fabs(static_cast<double>(v)) * scale), 0, 1'000'000'000'000);
    const auto p = con::clamp_floor(scale, 1, 1'000'000);
    // A value that rounds to zero loses its sign: -0.04 with one decimal gives n 0 and prints
    // "0.0".
    const bool negative = v < 0 && n != 0;
    std::string digits = std::to_string(n / p);
    std::string s = plus ? digits : (negative ? "-" : "") + digits;
    // Example: -3.46 with two whole columns and one decimal rounds to 35, giving "-3.5"; 123 in
    // two columns gives "%123". With plus the sign stands outside the width, so 7 in one column
    // gives "+7".
    s = s.size() > whole ? "%" + s : std::string(whole - s.size(), ' ') + s;
    if (plus) s = (negative ? "-" : "+") + s;
    if (decimals > 0) {
        std::string frac = std::to_string(n % p);
        s += "." + std::string(static_cast<std::size_t>(decimals) - frac.size(), '0') + frac;
    }
    return s;
}

}  // namespace

std::string fill(std::string_view t, std::initializer_list<float> values) {
    std::string out;
    auto v = values.begin();
    for (std::size_t i = 0; i < t.size();) {
        const bool plus = t[i] == '+' && i + 1 < t.size() && t[i + 1] == '#';
        if (t[i] != '#' && !plus) {
            out += t[i++];
            continue;
        }
        if (v == values.end()) break;
        if (plus) ++i;
        std::size_t whole = 0;
        int decimals = 0;
        while (i < t.size() && t[i] == '#') ++whole, ++i;
        if (i + 1 < t.size() && t[i] == '.' && t[i + 1] == '#')
            for (++i; i < t.size() && t[i] == '#'; ++i) ++decimals;
        out += field(*v++, whole, decimals, plus);
    }
    return out;
}

std::string two(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%2d", n);
    return b;
}

std::string grid_entry(const std::string& location, int b, int e, int p, int f) {
    return " " + location + blanks(10 - static_cast<int>(location.size())) + two(b) + " " + two(e) + " " + two(p) + " " +
           two(f);
}
