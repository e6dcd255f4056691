#include "console/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "console/errors.h"
#include "console/number_scan.h"

namespace con {

namespace {

constexpr char end_of_file_mark = 26;  // Ctrl-Z

bool is_line_end(int c) { return c == '\r' || c == '\n'; }
bool is_separator(int c) { return c == ',' || is_line_end(c); }

// The largest number a file may hold; above it a number overflows.
const NumberScanner& single_limit() {
    static const NumberScanner limit = NumberScanner::of("3.402823466E+38");
    return limit;
}

}  // namespace

TextFile::TextFile(std::size_t buffer_bytes) : buffer_bytes_(buffer_bytes < 1 ? 1 : buffer_bytes) {}

TextFile::~TextFile() { close(); }

int TextFile::open(const std::string& path) {
    close();
    if (path.empty() || path.find('\0') != std::string::npos) return err::bad_file_name;

    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int e = errno;
        switch (e) {
            case ENOENT: {
                std::size_t slash = path.find_last_of('/');
                std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
                struct stat st {};
                if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return err::file_not_found;
                return err::path_not_found;
            }
            case ENOTDIR:
            case ELOOP: return err::path_not_found;
            case EACCES:
            case EPERM: return err::permission_denied;
            case ENAMETOOLONG:
            case EISDIR: return err::bad_file_name;
            default: return err::device_unavailable;
        }
    }

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return err::device_unavailable;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return err::bad_file_name;
    }
    if (!S_ISREG(st.st_mode)) {  // a device or a pipe is never ready to give a character file
        ::close(fd);
        return err::device_unavailable;
    }

    fd_ = fd;
    buffer_.resize(buffer_bytes_);
    open_ = true;
    // The first read is made now, so that a file that cannot be read fails at the open.
    if (const int e = refill(); e > 0) {
        close();
        return e == EISDIR ? err::bad_file_name : err::device_unavailable;
    }
    return 0;
}

void TextFile::open_bytes(std::string bytes) {
    close();
    memory_ = std::move(bytes);
    buffer_.resize(buffer_bytes_);
    open_ = true;
}

void TextFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    memory_.clear();
    memory_pos_ = 0;
    buffer_.clear();
    pos_ = len_ = 0;
    ended_ = false;
    open_ = false;
}

int TextFile::refill() {
    pos_ = len_ = 0;
    if (ended_ || !open_) return -1;
    std::size_t got = 0;
    if (fd_ >= 0) {
        ssize_t n;
        do {
            n = ::read(fd_, buffer_.data(), buffer_.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            const int e = errno;
            ended_ = true;  // after the open, a failed read ends the file where it happens
            return e;
        }
        got = static_cast<std::size_t>(n);
    } else {
        got = std::min(buffer_.size(), memory_.size() - memory_pos_);
        std::memcpy(buffer_.data(), memory_.data() + memory_pos_, got);
        memory_pos_ += got;
    }
    if (got == 0) {
        ended_ = true;
        return -1;
    }
    if (const void* mark = std::memchr(buffer_.data(), end_of_file_mark, got)) {
        got = static_cast<std::size_t>(static_cast<const char*>(mark) - buffer_.data());
        ended_ = true;  // nothing after it is read
    }
    len_ = got;
    return got == 0 ? -1 : 0;
}

// A comma, or one line end: CR, LF, CR LF or LF CR.
void TextFile::skip_separator() {
    const int c = peek();
    if (c == ',') {
        advance();
    } else if (is_line_end(c)) {
        advance();
        const int next = peek();
        if (is_line_end(next) && next != c) advance();
    }
}

int TextFile::read_text(std::string& out) {
    if (!open_) return err::bad_file_number;
    int c = peek();
    if (c < 0) return err::past_end;

    while (c == ' ' || c == '\t') {
        advance();
        c = peek();
    }
    std::string text;
    if (c == '"') {
        advance();
        while ((c = peek()) >= 0 && c != '"') {
            if (text.size() < max_text_bytes) text.push_back(static_cast<char>(c));
            advance();
        }
        if (c == '"') {
            advance();
            while ((c = peek()) >= 0 && !is_separator(c)) advance();  // dropped
            skip_separator();
        }
        out = std::move(text);
        return 0;
    }
    // The blanks and tabs at the end are cut: the text is kept up to its last other character.
    std::uint64_t length = 0, inked = 0;
    while (c >= 0 && !is_separator(c)) {
        if (text.size() < max_text_bytes) text.push_back(static_cast<char>(c));
        ++length;
        if (c != ' ' && c != '\t') inked = length;
        advance();
        c = peek();
    }
    if (inked < text.size()) text.resize(static_cast<std::size_t>(inked));
    skip_separator();
    out = std::move(text);
    return 0;
}

int TextFile::read_number(float& out) {
    if (!open_) return err::bad_file_number;
    int c = peek();
    if (c < 0) return err::past_end;

    while (c == ' ') {
        advance();
        c = peek();
    }
    NumberScanner num;
    while (c >= 0 && num.take(static_cast<char>(c))) {
        advance();
        c = peek();
    }

    // The rest of the item is dropped, but a blank before something else starts the next item.
    while (c >= 0) {
        if (is_separator(c)) {
            skip_separator();
            break;
        }
        advance();
        const int next = peek();
        if (c == ' ' && next >= 0 && next != ' ' && !is_separator(next)) break;
        c = next;
    }

    if (!num.found()) {
        out = 0;
        return 0;
    }
    if (num.above(single_limit())) {
        out = 0;
        return err::overflow;
    }
    // A zero is a plain 0, whatever its sign.
    const float m = num.magnitude();
    out = m == 0 ? 0.0f : (num.negative() ? -m : m);
    return 0;
}

}  // namespace con
