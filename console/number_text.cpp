#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace con {

namespace {

// The value rounded to 7 significant digits: the digits without trailing zeros, and the decimal
// exponent of the first one (value = d1.d2d3... x 10^exponent).
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits seven_digits(float magnitude) {
    // "d.dddddde+xx": the float widened to double is exact, so this rounds the stored value itself.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(magnitude));
    std::string_view text(buf);
    auto e_pos = text.find('e');
    Digits d;
    d.digits += text[0];
    d.digits += text.substr(2, e_pos - 2);
    d.exponent = std::atoi(buf + e_pos + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string exponent_form(const Digits& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exp;
}

std::string fixed_form(const Digits& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
    if (d.exponent >= count - 1) return d.digits + std::string(d.exponent - count + 1, '0');
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

}  // namespace

std::string number_text(float v) {
    if (std::isnan(v)) return " NaN";
    const std::string sign = v < 0 ? "-" : " ";
    if (std::isinf(v)) return sign + "Inf";
    if (v == 0) return " 0";
    const Digits d = seven_digits(std::fabs(v));
    const int count = static_cast<int>(d.digits.size());
    const bool exponent = d.exponent >= 7 || d.exponent < count - 8;
    return sign + (exponent ? exponent_form(d) : fixed_form(d));
}

}  // namespace con
