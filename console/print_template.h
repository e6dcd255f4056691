#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace con {

// Print-template output: "#" digit positions, an optional "." with decimals, an optional "+" in
// front of a field; every other character is copied. Each value takes the next field; after the
// last value the text up to the next field (or the end) follows.
std::string format_using(std::string_view tpl, std::span<const float> values);
inline std::string format_using(std::string_view tpl, std::initializer_list<float> values) {
    return format_using(tpl, std::span<const float>(values.begin(), values.size()));
}

}  // namespace con
