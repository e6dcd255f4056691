// The error message: its numbers, texts and lines, and the answers Yes and No.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "console/console.h"
#include "console/errors.h"
#include "console/headless.h"

namespace {

// Each code maps to a fixed text; a message has four lines: the header with the number, a line
// holding the given place name, the code's text, and the question.
TEST(ErrorMessage, NumbersTextsAndLines) {
    const std::pair<int, const char*> texts[] = {
        {6, "Overflow"},          {9, "Subscript out of range"}, {52, "Bad file name or number"},
        {53, "File not found"},   {62, "Input past end of file"}, {64, "Bad file name"},
        {68, "Device unavailable"}, {70, "Permission denied"},   {76, "Path not found"},
        {258, "Invalid handle"},
    };
    for (auto [code, text] : texts) EXPECT_STREQ(con::error_text(code), text);
    auto lines = con::error_message_lines(53, "load_character");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Unhandled Error #53");
    EXPECT_NE(lines[1].find("load_character"), std::string::npos);
    EXPECT_EQ(lines[2], "File not found");
    EXPECT_EQ(lines[3], "Continue?");
}

// The scripted keys are used in order: the first raise_error ignores "x" and returns on "Y"; the
// second reads "N" and throws RunEnded. The host records both errors, and its log holds the code
// and the text.
TEST(ErrorMessage, YesReturnsAndNoEndsTheRun) {
    con::HeadlessHost host;
    con::Console c(host);
    host.add_keys({"x", "Y", "N"});
    c.raise_error(9, "here");  // "x" is no answer; "Y" is
    EXPECT_THROW(c.raise_error(62, "here"), con::RunEnded);
    ASSERT_EQ(host.errors.size(), 2u);
    EXPECT_EQ(host.errors[1].code, 62);
    EXPECT_EQ(host.log[0], "error 9: Subscript out of range");
}

}  // namespace
