#pragma once
#include <string>
#include <vector>

namespace con {

// Numbered runtime errors of the console.
namespace err {
constexpr int overflow = 6;
constexpr int out_of_data = 4;
constexpr int subscript = 9;
constexpr int bad_file_number = 52;
constexpr int file_not_found = 53;
constexpr int past_end = 62;
constexpr int bad_file_name = 64;
constexpr int device_unavailable = 68;
constexpr int permission_denied = 70;
constexpr int path_not_found = 76;
constexpr int invalid_handle = 258;
}  // namespace err

const char* error_text(int code);

// The lines of the modal message: "Unhandled Error #N", the place, the text, "Continue?".
std::vector<std::string> error_message_lines(int code, const std::string& place);

}  // namespace con
