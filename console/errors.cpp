/*
 * Gives each numbered console error its message text and builds the four lines of the modal
 * message shown for an error.
 */
#include "console/errors.h"

namespace con {

// Any code not listed gives "Unprintable error".
const char* error_text(int code) {
    switch (code) {
        case err::out_of_data: return "Out of DATA";
        case err::overflow: return "Overflow";
        case err::subscript: return "Subscript out of range";
        case err::bad_file_number: return "Bad file name or number";
        case err::file_not_found: return "File not found";
        case err::past_end: return "Input past end of file";
        case err::bad_file_name: return "Bad file name";
        case err::device_unavailable: return "Device unavailable";
        case err::permission_denied: return "Permission denied";
        case err::path_not_found: return "Path not found";
        case err::invalid_handle: return "Invalid handle";
        default: return "Unprintable error";
    }
}

// E.g. code 53 at "startup" gives "Unhandled Error #53", "in startup", "File not found",
// "Continue?".
std::vector<std::string> error_message_lines(int code, const std::string& place) {
    return {"Unhandled Error #" + std::to_string(code), "in " + place, error_text(code), "Continue?"};
}

}  // namespace con
