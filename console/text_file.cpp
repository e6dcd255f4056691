#include "console/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "console/errors.h"

namespace con {

namespace {

constexpr std::size_t max_file_bytes = 16u << 20;  // the rest of a bigger file counts as absent
constexpr char end_of_file_mark = 26;               // Ctrl-Z
constexpr double single_limit = 3.402823466E+38;

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_separator(char c) { return c == ',' || is_line_end(c); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The bytes that count: up to the first Ctrl-Z, at most max_file_bytes.
void trim_to_end_mark(std::string& bytes) {
    if (bytes.size() > max_file_bytes) bytes.resize(max_file_bytes);
    std::size_t mark = bytes.find(end_of_file_mark);
    if (mark != std::string::npos) bytes.resize(mark);
}

// A comma, or one line end: CR, LF, CR LF or LF CR.
std::size_t skip_separator(const std::string& b, std::size_t pos) {
    if (pos >= b.size()) return pos;
    char c = b[pos];
    if (c == ',') return pos + 1;
    if (!is_line_end(c)) return pos;
    ++pos;
    if (pos < b.size() && is_line_end(b[pos]) && b[pos] != c) ++pos;
    return pos;
}

// The longest decimal number at pos: [sign] digits [. digits] [E|D [sign] digits], with at least
// one mantissa digit. Sets ok to false when there is none; pos ends after what was taken.
struct Scanned {
    bool ok = false;
    bool negative = false;
    double value = 0;  // magnitude, already limited (infinity beyond every double)
    float single = 0;  // magnitude rounded once to single precision
};

Scanned scan_number(const std::string& b, std::size_t& pos) {
    Scanned out;
    const std::size_t n = b.size();
    std::size_t p = pos;
    if (p < n && (b[p] == '+' || b[p] == '-')) {
        out.negative = b[p] == '-';
        ++p;
    }
    const std::size_t int_begin = p;
    while (p < n && is_digit(b[p])) ++p;
    const std::size_t int_end = p;
    std::size_t frac_begin = p, frac_end = p;
    if (p < n && b[p] == '.') {
        frac_begin = frac_end = p + 1;
        while (frac_end < n && is_digit(b[frac_end])) ++frac_end;
        p = frac_end;
    }
    if (int_end == int_begin && frac_end == frac_begin) return out;  // no digit: no number
    out.ok = true;

    std::int64_t exponent = 0;
    if (p < n && (b[p] == 'E' || b[p] == 'e' || b[p] == 'D' || b[p] == 'd')) {
        std::size_t q = p + 1;
        bool exp_negative = false;
        if (q < n && (b[q] == '+' || b[q] == '-')) {
            exp_negative = b[q] == '-';
            ++q;
        }
        if (q < n && is_digit(b[q])) {
            while (q < n && is_digit(b[q])) {
                if (exponent < 1'000'000'000'000) exponent = exponent * 10 + (b[q] - '0');
                ++q;
            }
            if (exp_negative) exponent = -exponent;
            p = q;
        }
    }
    pos = p;

    // Significant digits as one integer M, value = M * 10^power.
    std::string digits;
    std::int64_t power = exponent - static_cast<std::int64_t>(frac_end - frac_begin);
    bool sticky = false;  // a non-zero digit was dropped beyond the kept ones
    constexpr std::size_t kept_digits = 800;
    std::int64_t dropped = 0;
    auto take = [&](char c) {
        if (digits.empty() && c == '0') return;
        if (digits.size() < kept_digits) {
            digits.push_back(c);
        } else {
            ++dropped;
            if (c != '0') sticky = true;
        }
    };
    for (std::size_t i = int_begin; i < int_end; ++i) take(b[i]);
    for (std::size_t i = frac_begin; i < frac_end; ++i) take(b[i]);
    power += dropped;
    std::size_t zeros = 0;
    while (zeros < digits.size() && digits[digits.size() - 1 - zeros] == '0') ++zeros;
    if (digits.empty()) return out;  // zero
    digits.resize(digits.size() - zeros);
    power += static_cast<std::int64_t>(zeros);
    if (sticky) {
        digits.push_back('1');
        power -= 1;
    }

    // 10^(lead-1) <= value < 10^lead.
    const std::int64_t lead = power + static_cast<std::int64_t>(digits.size());
    if (lead > 40) {
        out.value = HUGE_VAL;
        return out;
    }
    if (lead < -60) return out;  // far below single precision: 0

    std::string text = digits + "e" + std::to_string(power);
    double d = 0;
    auto rd = std::from_chars(text.data(), text.data() + text.size(), d);
    if (rd.ec != std::errc()) d = 0;
    out.value = d;
    if (d <= single_limit) {
        float s = 0;
        auto rs = std::from_chars(text.data(), text.data() + text.size(), s);
        out.single = rs.ec == std::errc() ? s : static_cast<float>(d);
    }
    return out;
}

}  // namespace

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

    std::string bytes;
    char buffer[65536];
    while (bytes.size() < max_file_bytes) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return e == EISDIR ? err::bad_file_name : err::device_unavailable;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    open_bytes(std::move(bytes));
    return 0;
}

void TextFile::open_bytes(std::string bytes) {
    bytes_ = std::move(bytes);
    trim_to_end_mark(bytes_);
    pos_ = 0;
    open_ = true;
}

void TextFile::close() {
    bytes_.clear();
    pos_ = 0;
    open_ = false;
}

int TextFile::read_text(std::string& out) {
    if (!open_) return err::bad_file_number;
    const std::size_t n = bytes_.size();
    if (pos_ >= n) return err::past_end;

    std::size_t p = pos_;
    while (p < n && (bytes_[p] == ' ' || bytes_[p] == '\t')) ++p;
    if (p < n && bytes_[p] == '"') {
        std::size_t quote_end = bytes_.find('"', p + 1);
        if (quote_end == std::string::npos) {
            out = bytes_.substr(p + 1);
            pos_ = n;
            return 0;
        }
        out = bytes_.substr(p + 1, quote_end - p - 1);
        p = quote_end + 1;
        while (p < n && !is_separator(bytes_[p])) ++p;  // dropped
        pos_ = skip_separator(bytes_, p);
        return 0;
    }
    std::size_t end = p;
    while (end < n && !is_separator(bytes_[end])) ++end;
    std::size_t last = end;
    while (last > p && (bytes_[last - 1] == ' ' || bytes_[last - 1] == '\t')) --last;
    out = bytes_.substr(p, last - p);
    pos_ = skip_separator(bytes_, end);
    return 0;
}

int TextFile::read_number(float& out) {
    if (!open_) return err::bad_file_number;
    const std::size_t n = bytes_.size();
    if (pos_ >= n) return err::past_end;

    std::size_t p = pos_;
    while (p < n && bytes_[p] == ' ') ++p;
    Scanned num = scan_number(bytes_, p);

    // The rest of the item is dropped, but a blank before something else starts the next item.
    for (;;) {
        if (p >= n) break;
        char c = bytes_[p];
        if (is_separator(c)) {
            p = skip_separator(bytes_, p);
            break;
        }
        if (c == ' ' && p + 1 < n && bytes_[p + 1] != ' ' && !is_separator(bytes_[p + 1])) {
            ++p;
            break;
        }
        ++p;
    }
    pos_ = p;

    if (!num.ok) {
        out = 0;
        return 0;
    }
    if (!(num.value <= single_limit)) {
        out = 0;
        return err::overflow;
    }
    // A zero is a plain 0, whatever its sign.
    out = num.single == 0 ? 0.0f : (num.negative ? -num.single : num.single);
    return 0;
}

}  // namespace con
