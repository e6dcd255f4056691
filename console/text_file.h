#pragma once
#include <string>
#include <string_view>

namespace con {

// A text file read item by item: commas and line ends (CR, LF, CR LF, LF CR) separate items,
// byte 26 ends the file. Reads give 0 or the number of the error they meet.
class TextFile {
public:
    int open(const std::string& path);        // 0, or 53, 76, 70, 64, 68
    void open_bytes(std::string bytes);        // the same reader over bytes in memory
    void close();
    bool is_open() const { return open_; }

    int read_text(std::string& out);           // 0, 52 (not open) or 62 (past the end)
    int read_number(float& out);               // 0, 52, 62 or 6 (beyond single precision; out = 0)

private:
    std::string bytes_;
    std::size_t pos_ = 0;
    bool open_ = false;
};

}  // namespace con
