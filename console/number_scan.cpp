#include "console/number_scan.h"

#include <charconv>
#include <limits>

namespace con {

namespace {

// Far more than the 113 significant digits that can decide a rounding to single precision;
// the dropped ones live on in the sticky digit.
constexpr std::size_t kept_digits = 800;
// Bounds on the counted powers, so that no digit count or exponent can overflow them; a value
// near either bound is 0 or an infinity anyway.
constexpr std::int64_t power_bound = 1'000'000'000'000'000;
constexpr std::int64_t exponent_bound = 1'000'000'000'000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_mark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool is_sign(char c) { return c == '+' || c == '-'; }

}  // namespace

bool NumberScanner::take(char c) {
    const bool digit = is_digit(c);
    State next = State::done;
    switch (state_) {
        case State::start:
        case State::sign:
            if (state_ == State::start && is_sign(c)) {
                negative_ = c == '-';
                next = State::sign;
            } else if (digit) {
                next = State::whole;
            } else if (c == '.') {
                next = State::point;  // a point with no digit before it needs one after it
            }
            break;
        case State::whole:
            next = digit ? State::whole : c == '.' ? State::fraction : is_mark(c) ? State::mark : State::done;
            break;
        case State::point:
            if (digit) next = State::fraction;
            break;
        case State::fraction:
            next = digit ? State::fraction : is_mark(c) ? State::mark : State::done;
            break;
        case State::mark:
            if (is_sign(c)) {
                exp_negative_ = c == '-';
                next = State::exp_sign;
                break;
            }
            [[fallthrough]];
        case State::exp_sign:
        case State::exponent:
            if (digit) next = State::exponent;
            break;
        case State::done: break;
    }
    state_ = next;
    if (next == State::done) return false;
    if (digit && next == State::exponent) {
        if (exponent_ < exponent_bound) exponent_ = exponent_ * 10 + (c - '0');
        exp_found_ = true;
    } else if (digit) {
        mantissa_digit(c, next == State::fraction);
    }
    return true;
}

void NumberScanner::mantissa_digit(char c, bool fraction) {
    found_ = true;
    if (digits_.empty() && c == '0') {
        if (fraction && power_ > -power_bound) --power_;
        return;
    }
    if (digits_.size() < kept_digits) {
        digits_.push_back(c);
        if (fraction) --power_;
        return;
    }
    if (c != '0') sticky_ = true;
    if (!fraction && power_ < power_bound) ++power_;
}

NumberScanner::Exact NumberScanner::exact() const {
    Exact e;
    if (digits_.empty()) return e;
    e.digits = digits_;
    e.power = power_ + (exp_found_ ? (exp_negative_ ? -exponent_ : exponent_) : 0);
    if (sticky_) {
        // Just above the kept digits and below their next step: enough for any rounding.
        e.digits.push_back('1');
        e.power -= 1;
    } else {
        std::size_t end = e.digits.find_last_not_of('0');
        e.power += static_cast<std::int64_t>(e.digits.size() - (end + 1));
        e.digits.resize(end + 1);
    }
    return e;
}

float NumberScanner::magnitude() const {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const Exact e = exact();
    if (e.digits.empty()) return 0.0f;
    const std::int64_t lead = e.power + static_cast<std::int64_t>(e.digits.size());  // 10^(lead-1) <= v < 10^lead
    if (lead > 40) return infinity;
    if (lead < -60) return 0.0f;
    const std::string text = e.digits + "e" + std::to_string(e.power);
    float v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc())
        return lead > 0 ? infinity : 0.0f;  // out of range: beyond the largest, or below half the smallest
    return v;
}

NumberScanner NumberScanner::of(std::string_view text) {
    NumberScanner n;
    for (char c : text)
        if (!n.take(c)) break;
    return n;
}

bool NumberScanner::above(const NumberScanner& other) const {
    const Exact a = exact();
    const Exact b = other.exact();
    if (a.digits.empty()) return false;
    if (b.digits.empty()) return true;
    const std::int64_t lead_a = a.power + static_cast<std::int64_t>(a.digits.size());
    const std::int64_t lead_b = b.power + static_cast<std::int64_t>(b.digits.size());
    if (lead_a != lead_b) return lead_a > lead_b;
    return a.digits > b.digits;  // same lead and no trailing zeros: text order is value order
}

float leading_number(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const NumberScanner n = NumberScanner::of(s.substr(i));
    if (!n.found()) return 0.0f;
    const float m = n.magnitude();
    return n.negative() ? -m : m;
}

}  // namespace con
