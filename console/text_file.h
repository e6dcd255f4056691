#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace con {

// A text file read item by item: commas and line ends (CR, LF, CR LF, LF CR) separate items,
// byte 26 ends the file. Reads give 0 or the number of the error they meet.
// The file is read as a stream through a buffer of fixed size, so a file of any size reads
// whole while the memory stays the same.
class TextFile {
public:
    static constexpr std::size_t default_buffer_bytes = 64 * 1024;
    // A text item keeps at most its first this many bytes; the rest of it is read and dropped.
    static constexpr std::size_t max_text_bytes = 64 * 1024;

    explicit TextFile(std::size_t buffer_bytes = default_buffer_bytes);  // at least 1 byte
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    int open(const std::string& path);        // 0, or 53, 76, 70, 64, 68
    void open_bytes(std::string bytes);        // the same reader over bytes in memory
    void close();
    bool is_open() const { return open_; }

    int read_text(std::string& out);           // 0, 52 (not open) or 62 (past the end)
    int read_number(float& out);               // 0, 52, 62 or 6 (beyond single precision; out = 0)

private:
    // The next byte (0 to 255) without taking it, or -1 at the end of the file.
    int peek() { return pos_ < len_ || refill() == 0 ? static_cast<unsigned char>(buffer_[pos_]) : -1; }
    void advance() { ++pos_; }
    int refill();  // 0 with bytes in the buffer; -1 at the end; the errno of a failed read
    void skip_separator();

    std::size_t buffer_bytes_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0, len_ = 0;
    int fd_ = -1;
    std::string memory_;             // the bytes of open_bytes
    std::size_t memory_pos_ = 0;
    bool ended_ = false;             // nothing more comes: the source's end, byte 26 or a failed read
    bool open_ = false;
};

}  // namespace con
