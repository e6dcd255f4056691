#pragma once
// The screen's texts as the tests write them out: blanks, rows of 80 columns, whole numbers as
// free text, and print templates filled in by the template rules.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

std::string blanks(int n);  // none below 0
std::string trimmed(std::string s);  // without its trailing blanks

// An 80-column row with texts placed from their columns on.
std::string line(std::initializer_list<std::pair<int, std::string>> parts);

// A whole number as free text: a blank or "-", then the digits. `item` is the number printed as
// an item of its own, with its trailing blank. The fights here print only whole numbers so.
std::string joined(float v);
std::string item(float v);

// A template with its "#" fields replaced, in turn, by the given field texts.
std::string fill(std::string_view t, std::initializer_list<std::string_view> fields);
// A template with its values: each field the stored value rounded half away from zero,
// right-aligned, a "%" in front when it is too wide, the sign first after a leading "+"; after
// the last value the text up to the next field or the end.
std::string fill(std::string_view t, std::initializer_list<float> values);

std::string two(int n);  // right-aligned in two columns

// One line of the status sheet's armor grid, from column 57, and the heading of its columns.
std::string grid_entry(const std::string& location, int b, int e, int p, int f);
inline constexpr const char* sheet_header = "                                 B  E  P";
