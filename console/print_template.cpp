#include "console/print_template.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
// decimal digits. Works on the exact decimal expansion of the stored value.
struct Rounded {
    std::string whole;
    std::string decimals;
};

// The common case in plain arithmetic: a float has 24 significant bits and 10^4 takes 14 more,
// so the scaled magnitude and its rounding are exact in a double. Gives the digits, at least
// decimals + 1 of them, in a buffer.
struct SmallDigits {
    char digits[24];
    std::size_t size = 0;
};

bool round_small(float v, std::size_t decimals, SmallDigits& out) {
    const double a = std::fabs(static_cast<double>(v));
    if (decimals > 4 || !(a < 1e12)) return false;
    double scale = 1;
    for (std::size_t i = 0; i < decimals; ++i) scale *= 10;
    const auto n = clamp_floor(a * scale + 0.5, 0, std::numeric_limits<std::int64_t>::max());
    char raw[24];
    const std::size_t len = static_cast<std::size_t>(std::to_chars(raw, raw + sizeof raw, n).ptr - raw);
    const std::size_t pad = len <= decimals ? decimals + 1 - len : 0;
    std::fill(out.digits, out.digits + pad, '0');
    std::copy(raw, raw + len, out.digits + pad);
    out.size = pad + len;
    return true;
}

Rounded round_magnitude(float v, std::size_t decimals) {
    if (SmallDigits d; round_small(v, decimals, d)) {
        Rounded r;
        r.decimals.assign(d.digits + d.size - decimals, decimals);
        r.whole.assign(d.digits, d.size - decimals);
        if (r.whole == "0") r.whole.clear();
        return r;
    }
    // Every float is a multiple of 2^-149, so 150 places hold its exact expansion.
    constexpr int kPlaces = 150;
    char buf[48 + kPlaces];
    std::snprintf(buf, sizeof buf, "%.*f", kPlaces, std::fabs(static_cast<double>(v)));
    std::string_view text(buf);
    const std::size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = text.substr(dot + 1);

    std::string digits(whole);
    digits += fraction.substr(0, std::min(decimals, fraction.size()));
    if (decimals > fraction.size()) digits.append(decimals - fraction.size(), '0');
    const bool up = decimals < fraction.size() && fraction[decimals] >= '5';
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }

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
    std::string_view whole, decimals;
    SmallDigits small;
    Rounded big;
    if (round_small(v, f.decimals, small)) {
        whole = std::string_view(small.digits, small.size - f.decimals);
        decimals = std::string_view(small.digits + small.size - f.decimals, f.decimals);
        if (whole == "0") whole = {};
    } else {
        big = round_magnitude(v, f.decimals);
        whole = big.whole;
        decimals = big.decimals;
    }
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
        out += zero ? std::string_view("0") : whole;
    }
    if (f.point) {
        out += '.';
        out += decimals;
    }
}

// The fields of a template, found once per distinct template text.
const std::vector<Field>& fields_of(std::string_view tpl) {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    thread_local std::unordered_map<std::string, std::vector<Field>, Hash, std::equal_to<>> cache;
    // Templates are mostly literals: the last lookups by address, checked by content.
    struct Recent {
        const char* data = nullptr;
        std::size_t size = 0;
        const std::string* text = nullptr;
        const std::vector<Field>* fields = nullptr;
    };
    thread_local std::array<Recent, 64> recent{};
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(tpl.data()) >> 3) % recent.size()];
    if (slot.data == tpl.data() && slot.size == tpl.size() && *slot.text == tpl) return *slot.fields;
    auto it = cache.find(tpl);
    if (it == cache.end()) {
        std::vector<Field> fields;
        for (auto f = next_field(tpl, 0); f; f = next_field(tpl, f->end)) fields.push_back(*f);
        it = cache.emplace(std::string(tpl), std::move(fields)).first;
    }
    slot = Recent{tpl.data(), tpl.size(), &it->first, &it->second};
    return it->second;
}

// The template's text with the values in its fields.
void compose(std::string& out, std::string_view tpl, const std::vector<Field>& fields, std::span<const float> values) {
    std::size_t pos = 0, next = 0;
    for (float v : values) {
        if (next == fields.size()) {
            // More values than fields: the template starts over.
            out += tpl.substr(pos);
            pos = 0;
            next = 0;
        }
        const Field& f = fields[next++];
        out += tpl.substr(pos, f.begin - pos);
        append_field(out, f, v);
        pos = f.end;
    }
    out += tpl.substr(pos, (next < fields.size() ? fields[next].begin : tpl.size()) - pos);
}

}  // namespace

void format_into(std::string& out, std::string_view tpl, std::span<const float> values) {
    out.clear();
    const std::vector<Field>& fields = fields_of(tpl);
    if (fields.empty()) {
        out += tpl;
        return;
    }
    constexpr std::size_t memo_values = 4;
    if (values.size() > memo_values) {
        compose(out, tpl, fields, values);
        return;
    }
    // The outputs of recent templates and values, by the values' bits: a status sheet is drawn
    // again and again with mostly the same numbers.
    struct Memo {
        const std::vector<Field>* fields = nullptr;  // one per distinct template text
        std::size_t count = 0;
        std::array<std::uint32_t, memo_values> bits{};
        std::string output;
    };
    thread_local std::array<Memo, 256> memo;
    std::array<std::uint32_t, memo_values> bits{};
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(&fields);
    for (std::size_t i = 0; i < values.size(); ++i) {
        bits[i] = std::bit_cast<std::uint32_t>(values[i]);
        h = (h ^ bits[i]) * 0x9E3779B97F4A7C15ull;
    }
    Memo& m = memo[(h >> 32) % memo.size()];
    if (m.fields == &fields && m.count == values.size() && m.bits == bits) {
        out = m.output;
        return;
    }
    compose(out, tpl, fields, values);
    m.fields = &fields;
    m.count = values.size();
    m.bits = bits;
    m.output = out;
}

std::string format_using(std::string_view tpl, std::span<const float> values) {
    std::string out;
    format_into(out, tpl, values);
    return out;
}

}  // namespace con
