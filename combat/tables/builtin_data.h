#pragma once
#include <string>
#include <string_view>

namespace combat {

// The built-in item text: the 97 opponent rows and the end row ("XXX"), items separated by
// commas, texts in double quotes.
std::string_view enemy_table_items();
// The eleven missile rows, each one quoted text item of 34 characters.
std::string_view missile_table_items();
// Both in one sequence, opponents first: the data that the start-up reads.
std::string builtin_data();

constexpr int missile_rows_in_data = 11;  // the missile rows are the last items of the data

}  // namespace combat
