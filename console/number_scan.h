#pragma once
// The one reader of the number grammar, for character files, the built-in data, the numeric
// value of a text and typed numbers: [sign] digits [. digits] [E|e|D|d [sign] digits], with at
// least one digit before the exponent. The value is rounded once, from its decimal digits, to
// single precision.
#include <cstdint>
#include <string>
#include <string_view>

namespace con {

class NumberScanner {
public:
    // Offers the next character: true when it may continue the number, and it is taken; false
    // when the number ended before it (it is not taken, and no later character is). A taken "E",
    // sign or point that no digit follows adds nothing to the value.
    bool take(char c);

    // The number at the start of text, as far as it reaches.
    static NumberScanner of(std::string_view text);

    bool found() const { return found_; }  // a digit was taken before any exponent
    bool negative() const { return negative_; }

    // The magnitude rounded to single precision: an infinity from the single-precision range's
    // rounding limit on, 0 far below its smallest value.
    float magnitude() const;

    // Whether this number's magnitude is above the other's, compared exactly.
    bool above(const NumberScanner& other) const;

private:
    enum class State : unsigned char { start, sign, whole, point, fraction, mark, exp_sign, exponent, done };

    // Value = digits x 10^power (after the exponent), plus a little when sticky.
    struct Exact {
        std::string digits;  // no leading or trailing zeros; empty for zero
        std::int64_t power = 0;
    };
    Exact exact() const;
    void mantissa_digit(char c, bool fraction);

    std::string digits_;       // significant digits kept, no leading zeros
    std::int64_t power_ = 0;   // of the last kept digit, before the exponent
    std::int64_t exponent_ = 0;
    bool sticky_ = false;      // a non-zero digit beyond the kept ones
    bool found_ = false;
    bool negative_ = false;
    bool exp_negative_ = false;
    bool exp_found_ = false;
    State state_ = State::start;
};

// Value of the longest number at the start of s, blanks skipped; 0 when there is none. Beyond
// the single-precision range it is an infinity of the number's sign.
float leading_number(std::string_view s);

}  // namespace con
