// The key queue.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
