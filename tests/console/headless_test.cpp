// The headless host.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless.h"

namespace {

// Once the scripted keys are used up, the next inkey throws RunEnded, so a test that asks for more
// keys than it scripted ends rather than waiting.
TEST(Headless, EndOfScriptEndsTheRun) {
    con::HeadlessHost host;
    con::Console c(host);
    host.add_keys({"a"});
    EXPECT_EQ(c.inkey(), "a");
    EXPECT_THROW(c.inkey(), con::RunEnded);
}

}  // namespace
