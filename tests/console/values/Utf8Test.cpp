// UTF-8: the length of a character, checked, its code point, and whether the start of a
// file holds UTF-8 letters.
#include <gtest/gtest.h>

#include "console/values/Utf8.h"

using namespace console;

TEST(Utf8, CharacterLengths) {
    const struct {
        std::string_view bytes;
        std::size_t length;
    } cases[] = {
        {"A", 1},
        {"\xC3\x89", 2},          // É
        {"\xE2\x82\xAC", 3},      // €
        {"\xF0\x9F\x98\x80", 4},  // an emoji, beyond the basic plane
        {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF, the last code point
        // No character: a stray continuation byte, overlong forms, a surrogate, beyond
        // U+10FFFF, bytes no character starts with, and characters cut short.
        {"\x80", 0},
        {"\xC0\x80", 0},
        {"\xC1\xBF", 0},
        {"\xE0\x80\x80", 0},
        {"\xF0\x80\x80\x80", 0},
        {"\xED\xA0\x80", 0},
        {"\xF4\x90\x80\x80", 0},
        {"\xF5\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\xC3", 0},
        {"\xE2\x82", 0},
        {"\xC3"
         "A",
         0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8CharacterLength(c.bytes), c.length) << testing::PrintToString(c.bytes);
    EXPECT_EQ(utf8CodePoint("\xF0\x9F\x98\x80", 4), U'\U0001F600');
    EXPECT_EQ(utf8CodePoint("\xC3\x89", 2), U'\u00C9');
}

// The suggestion of UTF-8 for a file read as code page 437 rests on this.
TEST(Utf8, TheStartOfAFileHoldsUtf8Letters) {
    const struct {
        std::string_view window;
        bool whole;
        bool letters;
    } cases[] = {
        {"plain ASCII\r\n", true, false},
        {"caf\xC3\xA9\r\n", true, true},
        {"\xEF\xBB\xBFplain", true, true},      // a byte-order mark says so alone
        {"caf\x82\r\n", true, false},           // code page 437
        {"caf\xC3\xA9 \x82", true, false},      // one byte that is no character spoils it
        {"caf\xC3\xA9 \xE2\x82", false, true},  // the window's end cuts a character
        {"caf\xC3\xA9 \xE2\x82", true, false},  // the file's end does not
        {"ab\xC3", false, false},               // no whole letter
        {"", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holdsUtf8Letters(c.window, c.whole), c.letters)
            << testing::PrintToString(c.window);
}
