/*
 * Guards a deque of at most 15 keys with one mutex: a host pushes and wakes any waiter, while the
 * logic pops without waiting or waits with a time limit.
 */
#include "console/keys.h"

namespace con {

bool KeyQueue::push(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // A full queue drops the key; waiters are woken after the lock is released.
        if (keys_.size() >= capacity) return false;
        keys_.push_back(key);
    }
    pushed_.notify_all();
    return true;
}

std::string KeyQueue::pop() {
    std::lock_guard lock(mutex_);
    if (keys_.empty()) return {};
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

bool KeyQueue::empty() const {
    std::lock_guard lock(mutex_);
    return keys_.empty();
}

bool KeyQueue::wait_for(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The predicate skips spurious wakeups, and true comes back when a key waits at the end of the
    // wait.
    return pushed_.wait_for(lock, timeout, [this] { return !keys_.empty(); });
}

void KeyQueue::clear() {
    std::lock_guard lock(mutex_);
    keys_.clear();
}

}  // namespace con
