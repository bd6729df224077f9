// The forms of the programs' lines on standard error, and the bytes they show of input.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "console/cli/base/HostReason.h"
#include "console/cli/base/Messages.h"
#include "console/cli/base/ShownBytes.h"

namespace {

// Checks how text from outside is made fit for a one-line message, and how the messages are
// worded. A byte outside printable ASCII becomes \x and two small hex digits. Message lines show
// the text they are given in that same form, so a line break or an escape sequence in it cannot
// split the line or steer the terminal.
TEST(ShownBytes, OnlyPrintableAsciiPassesAsItIs) {
    // The bytes are a std::string so that a row can hold a zero byte; that row gives its length,
    // 7, as the literal alone would end after "nul".
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"IRMA.TXT a,b \"c\" 'd' \\x", "IRMA.TXT a,b \"c\" 'd' \\x"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {"one\ntwo\rthree\ttab", "one\\x0atwo\\x0dthree\\x09tab"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x7f\x80\xff", "\\x7f\\x80\\xff"},
        {"caf\xc3\xa9", "caf\\xc3\\xa9"},  // UTF-8 too: every byte above 126
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(console::shownBytes(c.bytes), c.shown) << c.shown;
}

TEST(Messages, OneLineWhateverTheTextHolds) {
    EXPECT_EQ(console::messageLine("sliceup", console::aboutFile("data.txt", "no such file")),
              "sliceup: data.txt: no such file\n");
    // The line break inside the text comes out as \x0a; the one at the end is the message's own.
    EXPECT_EQ(console::messageLine("gridlog", "a\nb\x1b[31m"), "gridlog: a\\x0ab\\x1b[31m\n");
    EXPECT_EQ(console::helpHint("lptpdf"), "Try 'lptpdf --help'.");
    EXPECT_EQ(console::wrongValue("--rows", "a whole number", "abc"),
              "--rows takes a whole number, not 'abc'");
}

TEST(Messages, CountsTakeTheirWord) {
    EXPECT_EQ(console::counted(0, "page", "pages"), "0 pages");
    EXPECT_EQ(console::counted(1, "page", "pages"), "1 page");
    EXPECT_EQ(console::counted(2, "field filled", "fields filled"), "2 fields filled");
}

TEST(HostReason, WordsAUserKnows) {
    EXPECT_EQ(console::hostReason(ENOENT), "no such file");
    EXPECT_EQ(console::hostReason(EISDIR), "is a folder");
    EXPECT_EQ(console::hostReason(EACCES), "permission denied");
    EXPECT_EQ(console::hostReason(ENOSPC), "no room left on the disk");
    // No wording is fixed for this error, only that there is some and that it does not start with
    // a capital, as it follows a colon in a message.
    const std::string other = console::hostReason(EPROTO);
    ASSERT_FALSE(other.empty());
    EXPECT_FALSE(other[0] >= 'A' && other[0] <= 'Z') << other;
}

}  // namespace
