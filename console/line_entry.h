#pragma once
#include <string>
#include <string_view>

namespace con {

// Validity of a typed entry so far, tested after every character the line editor adds.
bool text_entry_valid(std::string_view entry);
bool number_entry_valid(std::string_view entry);

// The value of a finished entry (valid by the tests above).
std::string text_entry_value(std::string_view entry);
float number_entry_value(std::string_view entry);

}  // namespace con
