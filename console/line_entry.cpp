#include "console/line_entry.h"

#include <limits>
#include <optional>
#include <string_view>

#include "console/number_scan.h"

namespace con {

namespace {

// The largest float, exactly: an entry above it is refused.
const NumberScanner& largest_float() {
    static const NumberScanner limit = NumberScanner::of("340282346638528859811704183484516925440");
    return limit;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Value of one digit in base 8 or 16, or -1.
int digit_value(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < base ? d : -1;
}

// Length of the run of decimal digits starting at i.
std::size_t digit_run(std::string_view s, std::size_t i) {
    std::size_t n = 0;
    while (i + n < s.size() && is_digit(s[i + n])) ++n;
    return n;
}

// A digit run may start with "0" only when the "0" stands alone.
bool bad_leading_zero(std::string_view s, std::size_t start, std::size_t len) {
    return len > 1 && s[start] == '0';
}

// "&H" with up to 16 hexadecimal digits, or "&O" with octal digits; "&" and "&H" alone give 0.
std::optional<float> radix_entry(std::string_view s) {
    if (s.size() == 1) return 0.0f;
    int base = 0;
    std::size_t max_digits = std::numeric_limits<std::size_t>::max();
    if (s[1] == 'H' || s[1] == 'h') base = 16, max_digits = 16;
    else if (s[1] == 'O' || s[1] == 'o') base = 8;
    else return std::nullopt;
    if (s.size() - 2 > max_digits) return std::nullopt;

    __extension__ using Wide = unsigned __int128;
    const Wide float_max = static_cast<Wide>(0xFFFFFF) << 104;  // the largest float, exactly
    Wide value = 0;
    for (char c : s.substr(2)) {
        const int d = digit_value(c, base);
        if (d < 0) return std::nullopt;
        if (value > (float_max - static_cast<Wide>(d)) / static_cast<Wide>(base)) return std::nullopt;
        value = value * static_cast<Wide>(base) + static_cast<Wide>(d);
    }
    return static_cast<float>(value);
}

// Optional "-", digits, one ".", an exponent after a digit of the mantissa.
std::optional<float> decimal_entry(std::string_view s) {
    std::size_t i = s[0] == '-' ? 1 : 0;
    const std::size_t whole = digit_run(s, i);
    if (bad_leading_zero(s, i, whole)) return std::nullopt;
    i += whole;

    std::size_t fraction = 0;
    const bool point = i < s.size() && s[i] == '.';
    if (point) {
        fraction = digit_run(s, ++i);
        i += fraction;
    }
    const std::size_t mantissa = whole + fraction;
    if (point && mantissa > 8) return std::nullopt;

    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        if (mantissa == 0) return std::nullopt;
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        const std::size_t exponent = digit_run(s, i);
        if (bad_leading_zero(s, i, exponent)) return std::nullopt;
        i += exponent;
    }
    if (i != s.size()) return std::nullopt;
    if (mantissa == 0) return 0.0f;

    // Rounded once from the decimal text; a bare "E" or "E-" at the end adds nothing.
    const NumberScanner n = NumberScanner::of(s);
    if (n.above(largest_float())) return std::nullopt;
    const float f = n.magnitude();
    return f == 0 ? 0.0f : (n.negative() ? -f : f);
}

std::optional<float> number_entry(std::string_view s) {
    if (s.empty()) return 0.0f;
    return s[0] == '&' ? radix_entry(s) : decimal_entry(s);
}

}  // namespace

bool text_entry_valid(std::string_view entry) {
    if (entry.empty() || entry[0] != '"') return entry.find(',') == std::string_view::npos;
    const std::size_t close = entry.find('"', 1);
    return close == std::string_view::npos || close == entry.size() - 1;
}

std::string text_entry_value(std::string_view entry) {
    if (entry.empty() || entry[0] != '"') return std::string(entry);
    const std::size_t close = entry.find('"', 1);
    return std::string(entry.substr(1, close == std::string_view::npos ? close : close - 1));
}

bool number_entry_valid(std::string_view entry) { return number_entry(entry).has_value(); }

float number_entry_value(std::string_view entry) { return number_entry(entry).value_or(0.0f); }

}  // namespace con
