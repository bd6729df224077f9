// The terminal's key bytes decoded to PC key texts, and the wait that tells a lone Esc
// from the start of a key sequence.
#include <gtest/gtest.h>

#include <string>

#include "console/screen/KeyEvent.h"
#include "console/terminal/KeyDecoder.h"
#include "console/terminal/KeyReader.h"

namespace console {
namespace {

using Kind = DecodedKey::Kind;

struct KeyCase {
    const char* name;
    std::string bytes;
    std::string raw;  // the expected key text
};

std::string ext(int scan) {
    return extendedKey(scan);
}

// Whole sequences as terminals send them, each a complete key.
const KeyCase kKeys[] = {
    // cursor keys, normal and application mode
    {"Up", "\x1b[A", ext(key::Up)},
    {"Down", "\x1b[B", ext(key::Down)},
    {"Right", "\x1b[C", ext(key::Right)},
    {"Left", "\x1b[D", ext(key::Left)},
    {"Up application", "\x1bOA", ext(key::Up)},
    {"Left application", "\x1bOD", ext(key::Left)},
    // Home and End in every form terminals use
    {"Home SS3", "\x1bOH", ext(key::Home)},
    {"Home CSI", "\x1b[H", ext(key::Home)},
    {"Home tilde", "\x1b[1~", ext(key::Home)},
    {"Home rxvt", "\x1b[7~", ext(key::Home)},
    {"End SS3", "\x1bOF", ext(key::End)},
    {"End CSI", "\x1b[F", ext(key::End)},
    {"End tilde", "\x1b[4~", ext(key::End)},
    {"End rxvt", "\x1b[8~", ext(key::End)},
    {"Ins", "\x1b[2~", ext(key::Ins)},
    {"Del", "\x1b[3~", ext(key::Del)},
    {"PgUp", "\x1b[5~", ext(key::PgUp)},
    {"PgDn", "\x1b[6~", ext(key::PgDn)},
    // function keys
    {"F1", "\x1bOP", ext(59)},
    {"F4", "\x1bOS", ext(62)},
    {"F1 tilde", "\x1b[11~", ext(59)},
    {"F5", "\x1b[15~", ext(63)},
    {"F6", "\x1b[17~", ext(64)},
    {"F10", "\x1b[21~", ext(68)},
    {"F1 Linux console", "\x1b[[A", ext(59)},
    {"F5 Linux console", "\x1b[[E", ext(63)},
    {"Shift+F1", "\x1b[1;2P", ext(84)},
    // the Linux console's Shift+F1..F8 are its F13..F20
    {"Shift+F1 Linux console", "\x1b[25~", ext(84)},
    {"Shift+F2 Linux console", "\x1b[26~", ext(85)},
    {"Shift+F3 Linux console", "\x1b[28~", ext(86)},
    {"Shift+F4 Linux console", "\x1b[29~", ext(87)},
    {"Shift+F5 Linux console", "\x1b[31~", ext(88)},
    {"Shift+F6 Linux console", "\x1b[32~", ext(89)},
    {"Shift+F7 Linux console", "\x1b[33~", ext(90)},
    {"Shift+F8 Linux console", "\x1b[34~", ext(91)},
    {"Ctrl+F13 counts as Ctrl+F1", "\x1b[25;5~", ext(94)},
    {"Ctrl+F5", "\x1b[15;5~", ext(98)},
    {"Alt+F10", "\x1b[21;3~", ext(113)},
    // Ctrl with cursor keys: xterm's modifier parameter, and rxvt's own forms
    {"Ctrl+Left", "\x1b[1;5D", ext(key::CtrlLeft)},
    {"Ctrl+Right", "\x1b[1;5C", ext(key::CtrlRight)},
    {"Ctrl+End", "\x1b[1;5F", ext(key::CtrlEnd)},
    {"Ctrl+Home", "\x1b[1;5H", ext(key::CtrlHome)},
    {"Ctrl+PgDn", "\x1b[6;5~", ext(118)},
    {"Ctrl+Left rxvt", "\x1bOd", ext(key::CtrlLeft)},
    {"Ctrl+End rxvt", "\x1b[8^", ext(key::CtrlEnd)},
    {"Ctrl+Shift+Left counts as Ctrl", "\x1b[1;6D", ext(key::CtrlLeft)},
    // Shift alone leaves the cursor keys as they are, as on the PC
    {"Shift+Left", "\x1b[1;2D", ext(key::Left)},
    {"Shift+Up rxvt", "\x1b[a", ext(key::Up)},
    {"Shift+Tab", "\x1b[Z", ext(15)},
    // Alt with a letter or digit: Esc first, then the key
    {"Alt+X", "\x1bx", ext(45)},
    {"Alt+Shift+X", "\x1bX", ext(45)},
    {"Alt+A",
     "\x1b"
     "a",
     ext(30)},
    {"Alt+1",
     "\x1b"
     "1",
     ext(120)},
    // control characters
    {"Backspace as DEL", "\x7f", "\b"},
    {"Backspace as BS", "\b", "\b"},
    {"Enter as CR", "\r", "\r"},
    {"Ctrl+J is LF, not Enter", "\n", "\n"},
    {"Tab", "\t", "\t"},
    {"Ctrl+C", "\x03", "\x03"},
    {"Ctrl+S", "\x13", "\x13"},
    {"Ctrl+Space", std::string(1, '\0'), ext(3)},
    // the numeric keypad in application mode
    {"grey plus", "\x1bOk", "+"},
    {"grey minus", "\x1bOm", "-"},
    {"keypad Enter", "\x1bOM", "\r"},
    // typed characters: ASCII, and UTF-8 of characters the PC has
    {"letter", "a", "a"},
    {"e acute", "\xc3\xa9", "\x82"},
    {"medium shade", "\xe2\x96\x92", "\xb1"},
    {"pound sign", "\xc2\xa3", "\x9c"},
};

TEST(TerminalKeyDecoder, DecodesWholeSequences) {
    for (const KeyCase& c : kKeys) {
        const DecodedKey key = decodeKey(c.bytes, true, true);
        EXPECT_EQ(key, (DecodedKey{Kind::Key, c.raw, c.bytes.size()})) << c.name;
    }
}

TEST(TerminalKeyDecoder, TakesOnlyTheFirstKeyOfSeveral) {
    EXPECT_EQ(decodeKey("\x1b[Aq", true, true), (DecodedKey{Kind::Key, ext(key::Up), 3}));
    EXPECT_EQ(decodeKey("ab", true, true), (DecodedKey{Kind::Key, "a", 1}));
    EXPECT_EQ(decodeKey("\x1b\x1b[A", false, true), (DecodedKey{Kind::Key, "\x1b", 1}));
}

TEST(TerminalKeyDecoder, WaitsForTheRestOfASequence) {
    for (std::string start : {"\x1b", "\x1b[", "\x1b[1;5", "\x1bO", "\x1b[[", "\xe2\x96"})
        EXPECT_EQ(decodeKey(start, true, true).kind, Kind::Incomplete) << start.size();
}

TEST(TerminalKeyDecoder, ResolvesWhatNoMoreBytesComplete) {
    // Once the wait is over, a lone Esc is the Esc key, and an unfinished sequence is an
    // Esc followed by ordinary keys; Esc O alone is Alt+O.
    EXPECT_EQ(decodeKey("\x1b", false, true), (DecodedKey{Kind::Key, "\x1b", 1}));
    EXPECT_EQ(decodeKey("\x1b[", false, true), (DecodedKey{Kind::Key, "\x1b", 1}));
    EXPECT_EQ(decodeKey("\x1bO", false, true), (DecodedKey{Kind::Key, ext(24), 2}));
    EXPECT_EQ(decodeKey("\xe2\x96", false, true).kind, Kind::Ignored);
}

TEST(TerminalKeyDecoder, DropsSequencesOfNoPcKey) {
    const std::string noKeys[] = {
        "\x1b[?1;2c",     // a terminal's answer to an identification request
        "\x1b[<0;10;5M",  // a mouse report
        "\x1b[99~",       // a key number nobody assigned
        "\x1b[27~",       // the gap between F14 and F15
        "\x1b[30~",       // the gap between F16 and F17
        "\x1b[35~",       // past F20
        "\xe2\x82\xac",   // the euro sign, which the PC character set lacks
        "\xff",           // no UTF-8 at all
    };
    for (const std::string& bytes : noKeys) {
        const DecodedKey key = decodeKey(bytes, true, true);
        EXPECT_EQ(key.kind, Kind::Ignored) << bytes;
        EXPECT_GE(key.length, 1u);
    }
    EXPECT_EQ(decodeKey("\x1b[<0;10;5M", true, true).length, 10u);  // the whole report
}

TEST(TerminalKeyDecoder, ReadsLatin1WithoutUtf8) {
    EXPECT_EQ(decodeKey("\xe9", true, false), (DecodedKey{Kind::Key, "\x82", 1}));
    EXPECT_EQ(decodeKey("\xa3", true, false), (DecodedKey{Kind::Key, "\x9c", 1}));
}

TEST(TerminalKeyReader, ALoneEscIsAKeyOnlyAfterTheWait) {
    using Clock = KeyReader::Clock;
    const Clock::time_point t0{};
    KeyReader reader(true);
    reader.add("\x1b", t0);
    EXPECT_FALSE(reader.ready(t0 + std::chrono::milliseconds(5)));
    EXPECT_EQ(reader.take(t0 + std::chrono::milliseconds(5)), std::nullopt);
    EXPECT_EQ(reader.millisecondsToWait(t0 + std::chrono::milliseconds(5)), 20);
    EXPECT_TRUE(reader.ready(t0 + KeyReader::kSequenceWait));
    EXPECT_EQ(reader.take(t0 + KeyReader::kSequenceWait), "\x1b");
    EXPECT_TRUE(reader.empty());
    EXPECT_EQ(reader.millisecondsToWait(t0), -1);
}

TEST(TerminalKeyReader, ASequenceInTwoReadsIsOneKey) {
    using Clock = KeyReader::Clock;
    const Clock::time_point t0{};
    KeyReader reader(true);
    reader.add("\x1b[1;", t0);
    reader.add("5D\x7f", t0 + std::chrono::milliseconds(3));
    EXPECT_EQ(reader.take(t0 + std::chrono::milliseconds(3)), ext(key::CtrlLeft));
    EXPECT_EQ(reader.take(t0 + std::chrono::milliseconds(3)), "\b");
    EXPECT_EQ(reader.take(t0 + std::chrono::milliseconds(3)), std::nullopt);
}

TEST(TerminalKeyReader, HeldKeysWaitInOrderUntilReleased) {
    using Clock = KeyReader::Clock;
    const Clock::time_point t0{};
    const auto later = t0 + KeyReader::kSequenceWait;
    KeyReader reader(true);
    reader.add("q", t0);
    reader.hold(true);
    reader.add("\x1b", t0);
    EXPECT_FALSE(reader.ready(later));
    EXPECT_EQ(reader.take(later), std::nullopt);
    EXPECT_EQ(reader.millisecondsToWait(later), -1);  // nothing to wait for but bytes
    reader.hold(false);
    EXPECT_EQ(reader.take(later), "q");
    EXPECT_EQ(reader.take(later), "\x1b");
}

// The console asks whether the break key waits while it is blocked: the keys before it
// stay, and a lone Esc is the key only once its wait is over.
TEST(TerminalKeyReader, FindsAKeyBehindOthersWithoutTakingThem) {
    using Clock = KeyReader::Clock;
    const Clock::time_point t0{};
    KeyReader reader(true);
    reader.add("a\x1b[D\x1b", t0);
    const auto early = t0 + std::chrono::milliseconds(5);
    EXPECT_FALSE(reader.holds(key::Esc, early));
    EXPECT_EQ(reader.millisecondsToSettle(early), 20);
    EXPECT_TRUE(reader.holds(key::Left, early));
    EXPECT_TRUE(reader.holds(key::Esc, t0 + KeyReader::kSequenceWait));
    EXPECT_EQ(reader.millisecondsToSettle(t0 + KeyReader::kSequenceWait), -1);
    EXPECT_EQ(reader.take(t0 + KeyReader::kSequenceWait), "a");
    EXPECT_FALSE(reader.holds('a', t0 + KeyReader::kSequenceWait));
}

TEST(TerminalKeyReader, SkipsSequencesOfNoKeyBeforeAKey) {
    KeyReader reader(true);
    const KeyReader::Clock::time_point t0{};
    reader.add("\x1b[?1;2cq", t0);
    EXPECT_TRUE(reader.ready(t0));
    EXPECT_EQ(reader.take(t0), "q");
}

}  // namespace
}  // namespace console
