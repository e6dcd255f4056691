// The key queue.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/keys.h"

namespace {

TEST(KeyQueue, HoldsFifteenKeysAndDropsTheRest) {
    con::KeyQueue q;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(q.push(std::string(1, static_cast<char>('a' + i))));
    EXPECT_FALSE(q.push("z"));
    EXPECT_EQ(q.pop(), "a");
    EXPECT_TRUE(q.push(con::key::special(con::key::up)));
    for (int i = 1; i < 15; ++i) q.pop();
    EXPECT_EQ(q.pop(), std::string("\0H", 2));
    EXPECT_EQ(q.pop(), "");
}

// The window's logic waits for a key here between two polls: a key pushed from another thread
// ends the wait, one already waiting ends it at once, and with none it ends when the time is up.
TEST(KeyQueue, WaitEndsWhenAKeyWaitsOrTheTimeIsUp) {
    con::KeyQueue q;
    EXPECT_FALSE(q.wait_for(std::chrono::milliseconds(1)));
    std::thread pusher([&q] { q.push("k"); });
    EXPECT_TRUE(q.wait_for(std::chrono::minutes(1)));
    pusher.join();
    EXPECT_TRUE(q.wait_for(std::chrono::milliseconds(0)));
    EXPECT_EQ(q.pop(), "k");
    EXPECT_FALSE(q.wait_for(std::chrono::milliseconds(0)));
}

}  // namespace
