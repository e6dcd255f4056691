#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

namespace con {

// The key queue: at most 15 keys wait; a key is one character, or a zero character and a scan code.
// A host pushes from its own thread; the logic pops, and may wait for a key between two polls.
class KeyQueue {
public:
    static constexpr std::size_t capacity = 15;
    bool push(const std::string& key);  // false when the queue is full and the key is dropped
    std::string pop();                  // "" when no key waits
    bool empty() const;
    void clear();
    // Blocks until a key waits or the time is up; true when a key waits. A wait loop calls it
    // only after a read found the queue empty, so it never spins on a waiting key.
    bool wait_for(std::chrono::milliseconds timeout);

private:
    mutable std::mutex mutex_;
    std::condition_variable pushed_;
    std::deque<std::string> keys_;
};

// Two-character keys of the special keys: a zero character and the PC scan code.
namespace key {
inline std::string special(unsigned char scan) { return std::string(1, '\0') + static_cast<char>(scan); }
constexpr unsigned char up = 72, down = 80, left = 75, right = 77, home = 71, end = 79;
constexpr unsigned char page_up = 73, page_down = 81, insert = 82, del = 83;
constexpr unsigned char f1 = 59;  // F1 to F10 are 59 to 68
constexpr unsigned char f11 = 133, f12 = 134;
}  // namespace key

}  // namespace con
