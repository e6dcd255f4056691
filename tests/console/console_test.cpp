// The line editor of the console, through the headless host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless.h"
#include "console/keys.h"

namespace {

struct Typed {
    std::string value;
    std::string row;
    int row_after;
};

Typed type_text(const std::vector<std::string>& keys, bool number = false) {
    con::HeadlessHost host;
    con::Console c(host);
    host.add_keys(keys);
    Typed t;
    if (number)
        t.value = std::to_string(c.input_number(" "));
    else
        t.value = c.input_text(" Q");
    t.row = c.screen().row_text(1);
    t.row_after = c.screen().row();
    return t;
}

TEST(LineEditor, EchoEditingAndIgnoredKeys) {
    const std::string up = con::key::special(con::key::up);
    struct Case {
        std::vector<std::string> keys;
        std::string value;
    };
    const Case cases[] = {
        {{"Y", "\r"}, "Y"},
        {{"a", "b", "\b", "c", "\r"}, "ac"},
        {{"\b", "a", "\r"}, "a"},
        {{"a", "\t", "b", "\r"}, "a       b"},  // Tab pads to 8 characters of the entry
        {{"a", "\x07", "\n", "\x0b", "\x0c", "\x1c", "\x1f", up, "b", "\r"}, "ab"},
        {{" ", "Y", " ", "\r"}, " Y "},  // neither trimmed nor upper-cased
        {{"a", ",", "b", "\r"}, "ab"},  // a comma is refused
        {{"\"", "a", ",", "b", "\"", "\r"}, "a,b"},
    };
    for (const Case& c : cases) {
        Typed t = type_text(c.keys);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.row.substr(0, 4 + c.value.size()).substr(0, 4), " Q? ");
        EXPECT_EQ(t.row_after, 2);  // Enter ends the line
    }
    // The screen shows the entry as accepted.
    Typed t = type_text({"a", "b", "\b", "c", ",", "\r"});
    EXPECT_EQ(t.row.substr(0, 6), " Q? ac");
    EXPECT_EQ(t.row[6], ' ');
}

TEST(LineEditor, AtMost255Characters) {
    std::vector<std::string> keys(300, "x");
    keys.push_back("\r");
    EXPECT_EQ(type_text(keys).value.size(), 255u);
}

TEST(LineEditor, NumberEntryRefusesCharactersAtOnce) {
    EXPECT_EQ(type_text({"1", "a", " ", "2", "\r"}, true).value, std::to_string(12.0f));
    EXPECT_EQ(type_text({"\r"}, true).value, std::to_string(0.0f));
    Typed t = type_text({"0", "5", "\r"}, true);  // a first 0 only alone or before "."
    EXPECT_EQ(t.value, std::to_string(0.0f));
    EXPECT_EQ(t.row.substr(0, 4), " ? 0");
    EXPECT_EQ(t.row[4], ' ');
}

}  // namespace
