// UTF-8: the length of a character, checked, its code point, and whether the start of a
// file holds UTF-8 letters.
#include <gtest/gtest.h>

#include <random>
#include <string>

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

namespace {

// The probe's answer for a file of `bytes`, read in pieces of `piece` bytes.
bool holdsLetters(std::string_view bytes, std::size_t piece) {
    Utf8Probe probe;
    for (std::size_t at = 0; at < bytes.size() && !probe.decided(); at += piece)
        probe.look(bytes.substr(at, piece));
    probe.end();
    return probe.holdsLetters();
}

}  // namespace

// The suggestion of UTF-8 for a file read as code page 437 rests on this. Every file is
// also read a byte at a time, so that every character is cut between two pieces.
TEST(Utf8, TheStartOfAFileHoldsUtf8Letters) {
    // With a letter of two bytes before it, the window's last byte is the one after these.
    const std::string window(Utf8Probe::kWindow - 3, 'a');
    const struct {
        std::string bytes;
        bool letters;
    } cases[] = {
        {"plain ASCII\r\n", false},
        {"caf\xC3\xA9\r\n", true},
        {"\xEF\xBB\xBFplain", true},               // a byte-order mark is a letter of its own
        {"caf\x82\r\n", false},                    // code page 437
        {"caf\xC3\xA9 \x82", false},               // one byte that is no character spoils it
        {"caf\xC3\xA9 \xE2\x82", false},           // so does a letter the file's end cuts
        {"caf\xC3\xA9 \xE2\x82\x1A\xAC", false},   // or its Ctrl-Z
        {"caf\xC3\xA9\x1A\x82", true},             // the bytes after a Ctrl-Z are padding
        {"\xC3\xA9" + window + "\xE2\x82", true},  // the window's end cuts a letter
        {"\xC3\xA9" + window + "\x82", false},
        {"\xC3\xA9" + window + "a\x82", true},  // beyond the window nothing counts
        {window + "aaa\xC3\xA9", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holdsLetters(c.bytes, 1 << 20), c.letters)
            << testing::PrintToString(c.bytes.substr(0, 40));
        EXPECT_EQ(holdsLetters(c.bytes, 1), c.letters)
            << testing::PrintToString(c.bytes.substr(0, 40));
    }
}

// The count sixteen bytes at a time against the count a byte at a time, over any bytes of
// the lengths of fields and of lines.
TEST(Utf8, CharacterCountSixteenBytesAtATime) {
    std::mt19937 random(8);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % (round % 2 == 0 ? 40 : 400), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random() % 4 == 0 ? random() : 'a');
        std::size_t starts = 0;
        for (const char byte : bytes)
            starts += startsUtf8Character(static_cast<unsigned char>(byte));
        ASSERT_EQ(utf8CharacterCount(bytes), starts) << testing::PrintToString(bytes);
    }
}
