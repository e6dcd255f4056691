#include "console/print_template.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "console/checked.h"

namespace con {

namespace {

// One numeric field of a template: [begin, end) in the template text.
struct Field {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool plus = false;      // a "+" in front: the sign is written first and takes no position
    std::size_t whole = 0;  // digit positions before the point
    bool point = false;
    std::size_t decimals = 0;
};

bool is_hash(std::string_view s, std::size_t i) { return i < s.size() && s[i] == '#'; }

// A field starts at a "#", at a "." followed by "#", or at a "+" directly before either.
bool starts_digits(std::string_view s, std::size_t i) {
    return is_hash(s, i) || (i < s.size() && s[i] == '.' && is_hash(s, i + 1));
}

std::optional<Field> next_field(std::string_view tpl, std::size_t from) {
    for (std::size_t i = from; i < tpl.size(); ++i) {
        const bool plus = tpl[i] == '+' && starts_digits(tpl, i + 1);
        if (!plus && !starts_digits(tpl, i)) continue;
        Field f;
        f.begin = i;
        f.plus = plus;
        std::size_t j = plus ? i + 1 : i;
        while (is_hash(tpl, j)) ++j, ++f.whole;
        if (j < tpl.size() && tpl[j] == '.') {
            f.point = true;
            ++j;
            while (is_hash(tpl, j)) ++j, ++f.decimals;
        }
        f.end = j;
        return f;
    }
    return std::nullopt;
}

// |v| rounded half away from zero to `decimals` places: the whole digits (empty for 0) and the
// decimal digits.
struct Rounded {
    std::string whole;
    std::string decimals;
};

// The digits of |v| x 10^decimals, rounded half away from zero from the exact value stored.
std::string rounded_digits(float v, std::size_t decimals) {
    const double a = std::fabs(static_cast<double>(v));
    if (decimals <= 4 && a < 4294967296.0) {
        // Where plain arithmetic is exact: a float has 24 significant bits and 10^4 takes 14
        // more, so a x 10^decimals + 0.5 stands exactly in a double (for a product below 2^-15
        // the sum still rounds down to 0). Printing every value's expansion instead would take
        // the fights below their throughput floor: a status sheet is mostly templates.
        double scale = 1;
        for (std::size_t i = 0; i < decimals; ++i) scale *= 10;
        return std::to_string(clamp_floor(a * scale + 0.5, 0, std::numeric_limits<std::int64_t>::max()));
    }
    // Every float is a multiple of 2^-149, so 150 places hold its exact expansion.
    constexpr int kPlaces = 150;
    char buf[48 + kPlaces];
    std::snprintf(buf, sizeof buf, "%.*f", kPlaces, a);
    std::string_view text(buf);
    const std::size_t dot = text.find('.');
    std::string_view fraction = text.substr(dot + 1);

    std::string digits(text.substr(0, dot));
    digits += fraction.substr(0, std::min(decimals, fraction.size()));
    if (decimals > fraction.size()) digits.append(decimals - fraction.size(), '0');
    if (decimals < fraction.size() && fraction[decimals] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    return digits;
}

Rounded round_magnitude(float v, std::size_t decimals) {
    std::string digits = rounded_digits(v, decimals);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    Rounded r;
    r.decimals = digits.substr(digits.size() - decimals);
    r.whole = digits.substr(0, digits.size() - decimals);
    const std::size_t first = r.whole.find_first_not_of('0');
    r.whole.erase(0, first == std::string::npos ? r.whole.size() : first);
    return r;
}

// Appends one field's text: the sign, blanks, digits, and the point with its decimals.
void append_field(std::string& out, const Field& f, float v) {
    if (std::isnan(v)) {
        out += "%NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "%-Inf" : "%Inf";
        return;
    }
    const bool negative = v < 0;
    const bool inner_sign = negative && !f.plus;
    const Rounded r = round_magnitude(v, f.decimals);
    const std::string& whole = r.whole;
    const std::size_t needed = whole.size() + (inner_sign ? 1 : 0);
    if (needed > f.whole) {
        out += '%';
        if (f.plus) out += negative ? '-' : '+';
        if (inner_sign) out += '-';
        out += whole;
    } else {
        if (f.plus) out += negative ? '-' : '+';
        std::size_t blanks = f.whole - needed;
        const bool zero = whole.empty() && blanks > 0;
        if (zero) --blanks;
        out.append(blanks, ' ');
        if (inner_sign) out += '-';
        out += zero ? std::string_view("0") : std::string_view(whole);
    }
    if (f.point) {
        out += '.';
        out += r.decimals;
    }
}

}  // namespace

std::string format_using(std::string_view tpl, std::span<const float> values) {
    auto field = next_field(tpl, 0);
    if (!field) return std::string(tpl);
    std::string out;
    std::size_t pos = 0;
    for (float v : values) {
        if (!field) {
            // More values than fields: the template starts over.
            out += tpl.substr(pos);
            pos = 0;
            field = next_field(tpl, 0);
        }
        out += tpl.substr(pos, field->begin - pos);
        append_field(out, *field, v);
        pos = field->end;
        field = next_field(tpl, pos);
    }
    out += tpl.substr(pos, (field ? field->begin : tpl.size()) - pos);
    return out;
}

}  // namespace con
