// Reading text files: DOS lines by the carriage return, Unix lines by the line feed too,
// Ctrl-Z as the end, the 255-character split; bytes one at a time with one byte of look-back.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "console/encodings/Encoding.h"
#include "console/files/LineEnds.h"
#include "console/files/TextFile.h"
#include "console/values/ConsoleError.h"
#include "tests/support/RealFiles.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TestConsole;

namespace {

using Lines = std::vector<std::string>;

// The lines of a file in an encoding (code page 437, the default, unless named), copied
// (readLine) or taken where they stand (takeLine).
Lines readLines(TestConsole& t, std::string_view bytes, const char* encoding, bool taking) {
    t.dir.write("A/IN.TXT", bytes);
    t.con.openInput(1, "A:IN.TXT");
    if (encoding != nullptr) t.con.files().setCharacters(1, Encoding::named(encoding));
    Lines lines;
    std::string line;
    while (!t.con.atEnd(1)) {
        if (!taking) {
            t.con.files().readLine(1, line);
            lines.emplace_back(line);
            continue;
        }
        lines.emplace_back(t.con.files().takeLine(1, line));
        // A line is said to hold no byte below 32 only when it holds none.
        if (t.con.files().takenLinePlain(1)) {
            for (const char ch : lines.back())
                EXPECT_GE(static_cast<unsigned char>(ch), 32) << lines.size();
        }
    }
    t.con.closeAll();
    return lines;
}

// Both ways give the same lines.
Lines readAllLines(TestConsole& t, std::string_view bytes, const char* encoding = nullptr) {
    const Lines lines = readLines(t, bytes, encoding, false);
    EXPECT_EQ(readLines(t, bytes, encoding, true), lines);
    return lines;
}

struct LineCase {
    const char* what;
    std::string bytes;
    Lines lines;
};

const std::string k300(300, 'x');

const LineCase kLineCases[] = {
    {"CR LF lines", "ONE\r\nTWO\r\n", {"ONE", "TWO"}},
    {"the last line needs no line end", "ONE\r\nTWO", {"ONE", "TWO"}},
    {"a bare CR ends a line", "ONE\rTWO\r", {"ONE", "TWO"}},
    {"empty lines", "\r\n\r\nX\r\n", {"", "", "X"}},
    {"CR CR LF: an empty line, its LF skipped", "A\r\r\nB\r\n", {"A", "", "B"}},
    {"LF alone stays in the line", "ONE\nTWO\r\n", {"ONE\nTWO"}},
    {"a CR right after a lone LF stays too", "A\n\rB\r\nC\r\n", {"A\n\rB", "C"}},
    {"LF CR LF: the second LF stays as well", "A\n\r\nB\r\n", {"A\n\r\nB"}},
    {"an LF after the skipped one starts the next line", "A\r\n\nB\r\n", {"A", "\nB"}},
    {"NUL bytes are dropped", std::string("A\0B\r\n\0\r\n", 8), {"AB", ""}},
    {"NUL between LF and CR keeps the CR", std::string("A\n\0\rB\r\n", 7), {"A\n\rB"}},
    {"Ctrl-Z ends the file",
     "ONE\r\nTWO\x1A"
     "THREE\r\n",
     {"ONE", "TWO"}},
    {"Ctrl-Z right after a line end", "ONE\r\n\x1A\x1A\x1A", {"ONE"}},
    {"only a Ctrl-Z", "\x1A", {}},
    {"an empty file", "", {}},
    {"300 characters: 255 and 45",
     k300 + "\r\nNEXT\r\n",
     {std::string(255, 'x'), std::string(45, 'x'), "NEXT"}},
    {"exactly 255: the line end comes as an empty line",
     std::string(255, 'y') + "\r\nZ\r\n",
     {std::string(255, 'y'), "", "Z"}},
    {"a lone LF counts toward the 255",
     std::string(254, 'a') + "\nb\r\n",
     {std::string(254, 'a') + "\n", "b"}},
    {"other control and high bytes are kept", "\t\x01\x1B\xE9\xFF\r\n", {"\t\x01\x1B\xE9\xFF"}},
};

TEST(LineReading, BytePatterns) {
    for (const auto& c : kLineCases) {
        SCOPED_TRACE(c.what);
        TestConsole t;
        EXPECT_EQ(readAllLines(t, c.bytes), c.lines);
    }
}

// A file whose first 64 KiB hold a line feed and no carriage return is a Unix text file: a
// line feed ends a line there. Every other rule is the DOS one; a single carriage return
// keeps a file of line feeds a DOS file.
const LineCase kUnixCases[] = {
    {"LF lines", "ONE\nTWO\n", {"ONE", "TWO"}},
    {"the last line needs no line end", "ONE\nTWO", {"ONE", "TWO"}},
    {"empty lines", "\n\nX\n", {"", "", "X"}},
    {"NUL bytes are dropped", std::string("A\0B\n\0\n", 6), {"AB", ""}},
    {"Ctrl-Z ends the file", "ONE\nTWO\x1AREST\n", {"ONE", "TWO"}},
    {"a carriage return after the Ctrl-Z is no part of the file", "A\nB\n\x1A\r\n", {"A", "B"}},
    {"300 characters: 255 and 45",
     k300 + "\nNEXT\n",
     {std::string(255, 'x'), std::string(45, 'x'), "NEXT"}},
    {"exactly 255: the line end comes as an empty line",
     std::string(255, 'y') + "\nZ\n",
     {std::string(255, 'y'), "", "Z"}},
    {"other control and high bytes are kept", "\t\x01\x1B\xE9\xFF\n", {"\t\x01\x1B\xE9\xFF"}},
    // Mixed files: one carriage return anywhere in the window makes the DOS rules hold.
    {"one CR LF line among LF lines", "A\nB\r\nC\n", {"A\nB", "C\n"}},
    {"a CR in the last line", "A\nB\nC\r", {"A\nB\nC"}},
    {"no line feed at all: DOS", "A\rB\r", {"A", "B"}},
};

TEST(LineReading, UnixAndMixedFiles) {
    for (const auto& c : kUnixCases) {
        SCOPED_TRACE(c.what);
        TestConsole t;
        EXPECT_EQ(readAllLines(t, c.bytes), c.lines);
    }
}

// Dropped NULs are counted line by line: a line that has dropped 64 KiB of them is not
// text but a device sending nothing else (a link to /dev/zero), and reading fails there.
TEST(LineReading, ALineOfEndlessNulsIsADeviceError) {
    const std::string nuls(TextFile::kMaxDroppedNuls - 1, '\0');
    const Lines justUnder = {"AB", "C"};
    {
        TestConsole t;
        EXPECT_EQ(readAllLines(t, nuls + "AB\r\n" + nuls + "C"), justUnder);
    }
    TestConsole t;
    t.dir.write("A/IN.TXT", "OK\r\n" + nuls + std::string(2, '\0') + "AB\r\n");
    t.con.openInput(1, "A:IN.TXT");
    EXPECT_EQ(t.con.readLine(1), "OK");
    EXPECT_EQ(codeOf([&] { t.con.readLine(1); }), err::DeviceIOError);
}

// The look for a line's end tells whether it holds a byte below 32; where the line is read
// by the rules (here the last, with no line end) nothing is told.
TEST(LineReading, ALineTakenIsToldPlainWhenItHoldsNoControlByte) {
    TestConsole t;
    t.dir.write("A/IN.TXT", "ONE\r\nT\tWO\r\nTHREE\x1b\r\n\r\nFOUR\r\nLAST");
    t.con.openInput(1, "A:IN.TXT");
    std::string room;
    const std::pair<std::string, bool> expected[] = {{"ONE", true},        {"T\tWO", false},
                                                     {"THREE\x1b", false}, {"", true},
                                                     {"FOUR", true},       {"LAST", false}};
    for (const auto& [line, plain] : expected) {
        EXPECT_EQ(t.con.files().takeLine(1, room), line);
        EXPECT_EQ(t.con.files().takenLinePlain(1), plain) << line;
    }
    EXPECT_TRUE(t.con.atEnd(1));
}

TEST(LineReading, ReadingAtTheEndRaises62) {
    TestConsole t;
    t.dir.write("A/IN.TXT", "ONE\r\n\x1AREST");
    t.con.openInput(1, "A:IN.TXT");
    EXPECT_EQ(t.con.readLine(1), "ONE");
    EXPECT_TRUE(t.con.atEnd(1));
    try {
        t.con.readLine(1);
        FAIL();
    } catch (const ConsoleError& e) {
        EXPECT_EQ(e.code(), err::InputPastEnd);
    }
    EXPECT_THROW(t.con.readChar(1), ConsoleError);
}

// Lines and line ends that straddle the pieces the file is read in: a CR as the last byte
// of a piece with its LF in the next one, and a long run of short lines after it.
TEST(LineReading, LinesAcrossBufferRefills) {
    TestConsole t;
    const std::size_t length = TextFile::kBufferSize - 1;
    std::string bytes(length, 'p');
    bytes += "\r\nAFTER\r\n";
    std::string many;
    for (int i = 0; i < 30000; ++i)
        many += std::to_string(i) + "\r\n";
    const Lines lines = readAllLines(t, bytes + many);
    // The p's are lines of 255 and what is left of them; when nothing is left, their line
    // end reads as an empty line.
    const std::size_t full = length / TextFile::kMaxLine;
    ASSERT_EQ(lines.size(), full + 1 + 1 + 30000);
    EXPECT_EQ(lines[full - 1], std::string(255, 'p'));
    EXPECT_EQ(lines[full], std::string(length % TextFile::kMaxLine, 'p'));
    EXPECT_EQ(lines[full + 1], "AFTER");
    EXPECT_EQ(lines.back(), "29999");
}

TEST(LineReading, ACarriageReturnEndingTheBufferTakesItsLineFeedFromTheNextFill) {
    TestConsole t;
    std::string bytes;
    while (bytes.size() < TextFile::kBufferSize - 4)
        bytes += "ab\r\n";
    bytes += "abZ\r\nNEXT\r\n";  // the CR ends the first piece, its LF starts the next
    const Lines lines = readAllLines(t, bytes);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "abZ");
    EXPECT_EQ(lines.back(), "NEXT");
}

TEST(ByteReading, CharactersWithOneByteOfLookBack) {
    TestConsole t;
    t.dir.write("A/IN.PRN", std::string("A1\r\n\0\x1A"
                                        "X",
                                        7));
    t.con.openInput(1, "A:IN.PRN");
    EXPECT_EQ(t.con.readChar(1), 'A');
    t.con.unreadChar(1);
    t.con.unreadChar(1);  // one byte of look-back only: the second call gives nothing more
    EXPECT_EQ(t.con.readChar(1), 'A');
    EXPECT_EQ(t.con.readChar(1), '1');
    EXPECT_EQ(t.con.readChar(1), '\r');
    EXPECT_EQ(t.con.readChar(1), '\n');
    EXPECT_FALSE(t.con.atEnd(1));
    EXPECT_EQ(t.con.readChar(1), 0);  // bytes come as they are, NUL included
    EXPECT_TRUE(t.con.atEnd(1));      // Ctrl-Z next
    t.con.unreadChar(1);
    EXPECT_FALSE(t.con.atEnd(1));
    EXPECT_EQ(t.con.readChar(1), 0);
    EXPECT_THROW(t.con.readChar(1), ConsoleError);
    EXPECT_TRUE(t.con.atEnd(1));
}

TEST(ByteReading, LookBackSurvivesARefill) {
    TestConsole t;
    std::string bytes(TextFile::kBufferSize, 'a');
    bytes += "bc";
    t.dir.write("A/IN.PRN", bytes);
    t.con.openInput(1, "A:IN.PRN");
    for (std::size_t i = 0; i + 1 < TextFile::kBufferSize; ++i)
        t.con.readChar(1);
    EXPECT_EQ(t.con.readChar(1), 'a');  // the last byte of the first fill
    EXPECT_FALSE(t.con.atEnd(1));       // which refills
    t.con.unreadChar(1);
    EXPECT_EQ(t.con.readChar(1), 'a');
    EXPECT_EQ(t.con.readChar(1), 'b');
    t.con.unreadChar(1);
    EXPECT_EQ(t.con.readChar(1), 'b');
    EXPECT_EQ(t.con.readChar(1), 'c');
    EXPECT_TRUE(t.con.atEnd(1));
    t.con.unreadChar(1);
    EXPECT_EQ(t.con.readChar(1), 'c');
}

// Files nobody here wrote, where they are at hand.
class RealFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        real_ = testing_support::realFilesFolder();
        if (real_.empty()) GTEST_SKIP() << testing_support::kNoRealFiles;
    }
    // The file's lines; none, and a failure, when it is missing.
    Lines readReal(const char* file) {
        const auto path = real_ / file;
        EXPECT_TRUE(testing_support::isRealFile(path));
        if (!std::filesystem::exists(path)) return {};
        std::filesystem::create_directories(t.dir.path() / "A");
        std::filesystem::create_symlink(path, t.dir.path() / "A/REAL.TXT");
        t.con.openInput(1, "A:REAL.TXT");
        Lines lines;
        while (!t.con.atEnd(1))
            lines.push_back(t.con.readLine(1));
        t.con.closeAll();
        return lines;
    }
    TestConsole t;
    std::filesystem::path real_;
};

TEST_F(RealFiles, CtrlZPaddingEndsTheNodeList) {
    const Lines lines = readReal("walnutcpm_ZNODES45.LST");
    ASSERT_FALSE(lines.empty());
    // The 57 Ctrl-Z bytes of padding after the last line end are the end of the file: no
    // line holds one, and no empty line comes of them. The two bare CRs end lines too.
    for (const auto& line : lines)
        EXPECT_EQ(line.find('\x1A'), std::string::npos);
    EXPECT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines.back(), "NOTES:");
}

TEST_F(RealFiles, LongFileListLinesAreSplitAt255) {
    const Lines lines = readReal("walnutcpm_znode3_uploads_FILES.BBS");
    ASSERT_FALSE(lines.empty());
    int full = 0;
    for (const auto& line : lines) {
        EXPECT_LE(line.size(), 255u);
        if (line.size() == 255) ++full;
    }
    // 114 of the 220 lines are longer than 255 (none longer than 510): each gives a line of
    // 255 and one with its rest.
    EXPECT_EQ(full, 114);
    EXPECT_EQ(lines.size(), 220u + 114u);
}

// A Unix file reads as the DOS file with CR LF for every LF would.
TEST_F(RealFiles, LineFeedOnlyFileReadsAsItsDosTwin) {
    const Lines lines = readReal("superhackerdocs_FILES.BBS");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.size(), 131u);
    std::string dos;
    for (const char ch : t.dir.read("A/REAL.TXT")) {
        if (ch == '\n') dos += '\r';
        dos += ch;
    }
    TestConsole twin;
    EXPECT_EQ(readAllLines(twin, dos), lines);
}

TEST_F(RealFiles, CarriageReturnOnlyRecords) {
    const Lines lines = readReal("sheetjs_ErrorTypes.prn");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.size(), 14u);
    for (const auto& line : lines) {
        EXPECT_GE(line.size(), 97u);
        EXPECT_LE(line.size(), 102u);
    }
}

}  // namespace

namespace {
// The line rules one byte at a time, as a reference for the reader's faster scanning. In
// UTF-8 the 255 count characters, and the line ends once the 255th is whole (the file's
// characters whole).
Lines referenceLines(std::string_view bytes, bool lineFeedEnds = false, bool utf8 = false) {
    Lines lines;
    std::size_t i = 0;
    auto atEnd = [&] { return i >= bytes.size() || bytes[i] == '\x1a'; };
    auto starts = [&](char ch) { return !utf8 || (static_cast<unsigned char>(ch) & 0xC0) != 0x80; };
    while (!atEnd()) {
        std::string line;
        bool afterLoneLineFeed = false;
        std::size_t characters = 0;
        while (!atEnd() && !(characters == 255 && starts(bytes[i]))) {
            const char ch = bytes[i++];
            if (ch == '\0') continue;
            if (ch == '\r' && !afterLoneLineFeed) {
                if (i < bytes.size() && bytes[i] == '\n') ++i;
                break;
            }
            if (ch == '\n' && lineFeedEnds) break;
            afterLoneLineFeed = ch == '\n';
            line.push_back(ch);
            characters += starts(ch);
        }
        lines.push_back(line);
    }
    return lines;
}
}  // namespace

TEST(LineReading, LongMixedInputMatchesTheByteByByteRules) {
    std::string bytes;
    unsigned seed = 11;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 200;
        bytes.push_back(pick < 3    ? "\r\n\0"[pick]
                        : pick == 3 ? '\n'
                                    : static_cast<char>('a' + pick % 26));
    }
    bytes += "\x1atrailing";
    TestConsole t;
    EXPECT_EQ(readAllLines(t, bytes), referenceLines(bytes));
}

TEST(LineReading, LongUnixInputMatchesTheByteByByteRules) {
    std::string bytes;
    unsigned seed = 13;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 100;
        bytes.push_back(pick < 2 ? "\n\0"[pick] : static_cast<char>('a' + pick % 26));
    }
    bytes += "\x1atrailing\r\n";
    TestConsole t;
    EXPECT_EQ(readAllLines(t, bytes), referenceLines(bytes, true));
}

namespace {

// Mostly the file's own line end, now and then another (or a NUL, which is dropped).
std::string randomLineEnd(std::mt19937& random, bool unixLines) {
    const unsigned ending = random() % 20;
    if (unixLines) return ending == 0 ? std::string(1, '\0') : "\n";
    return ending == 0 ? "\n" : ending == 1 ? "\r" : ending == 2 ? std::string(1, '\0') : "\r\n";
}

}  // namespace

// Lines of every length up to past 255, as records are, ended every way and running across
// the pieces of a file several pieces long, in a DOS and in a Unix file.
TEST(LineReading, LinesOfEveryLengthAcrossPiecesMatchTheByteByByteRules) {
    for (const bool unixLines : {false, true}) {
        std::mt19937 random(unixLines ? 17 : 19);
        std::string bytes;
        while (bytes.size() < 3 * TextFile::kBufferSize) {
            std::string line(random() % 300, ' ');
            for (char& ch : line)
                ch = static_cast<char>(' ' + random() % 95);
            bytes += line;
            bytes += randomLineEnd(random, unixLines);
        }
        TestConsole t;
        EXPECT_EQ(readAllLines(t, bytes), referenceLines(bytes, unixLines)) << unixLines;
    }
}

// Only the first 64 KiB count: a carriage return past them leaves a Unix file a Unix file
// (where it ends a line, as in a DOS file, taking its line feed along), and line feeds that
// come only past them leave a DOS file a DOS file.
TEST(LineReading, TheFirst64KiBDecide) {
    const std::size_t window = LineEndProbe::kWindow;
    std::string lines;
    while (lines.size() < window - 100)
        lines += "0123456789\n";
    const std::string crJustOutside = lines + std::string(window - lines.size(), 'p') + "\r\nQ\n";
    const std::string crJustInside =
        lines + std::string(window - lines.size() - 1, 'p') + "\r\nQ\n";
    const std::string lineFeedsOnlyOutside = std::string(window, 'a') + "\nB\nC";
    TestConsole a, b, c;
    const Lines unix = readAllLines(a, crJustOutside);
    EXPECT_EQ(unix, referenceLines(crJustOutside, true));
    EXPECT_EQ(unix.back(), "Q");
    EXPECT_EQ(readAllLines(b, crJustInside), referenceLines(crJustInside));
    EXPECT_EQ(readAllLines(c, lineFeedsOnlyOutside), referenceLines(lineFeedsOnlyOutside));
}

namespace {

std::string times(std::size_t count, std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += text;
    return out;
}

const std::string kE = "\xC3\xA9";  // é in UTF-8
const std::string kEuro = "\xE2\x82\xAC";

struct EncodedCase {
    const char* what;
    const char* encoding;
    std::string bytes;
    Lines lines;
};

const EncodedCase kEncodedCases[] = {
    {"letters of two bytes",
     "utf-8",
     "caf" + kE + "\r\n" + kEuro + "5\r\n",
     {"caf" + kE, kEuro + "5"}},
    {"a byte-order mark is dropped",
     "utf-8",
     "\xEF\xBB\xBF"
     "ABC\r\nD\r\n",
     {"ABC", "D"}},
    {"a file of a byte-order mark alone is empty", "utf-8", "\xEF\xBB\xBF", {}},
    {"only at the start of the file",
     "utf-8",
     "A\r\n\xEF\xBB\xBF"
     "B\r\n",
     {"A",
      "\xEF\xBB\xBF"
      "B"}},
    {"code page 437 keeps its bytes",
     "cp437",
     "\xEF\xBB\xBF"
     "ABC\r\n",
     {"\xEF\xBB\xBF"
      "ABC"}},
    {"bytes that are no character come as they are", "utf-8", "AB\xFF\xC3\r\n", {"AB\xFF\xC3"}},
    // The 255 count characters, and a line is never cut inside one.
    {"300 letters: 255 and 45",
     "utf-8",
     times(300, kE) + "\r\nNEXT\r\n",
     {times(255, kE), times(45, kE), "NEXT"}},
    {"254 and a letter of two bytes make 255",
     "utf-8",
     std::string(254, 'a') + kE + "b\r\n",
     {std::string(254, 'a') + kE, "b"}},
    {"exactly 255: the line end comes as an empty line",
     "utf-8",
     times(255, kEuro) + "\r\nZ\r\n",
     {times(255, kEuro), "", "Z"}},
    {"a Unix file", "utf-8", times(256, kE) + "\nZ\n", {times(255, kE), kE, "Z"}},
    // Continuation bytes that follow a whole 255th letter are no part of it: the line ends
    // with the letter wherever a NUL or a piece's end stands.
    {"continuation bytes after the 255th letter start the next line",
     "utf-8",
     std::string(254, 'a') + kE + "\x80\x80" + "b\r\n",
     {std::string(254, 'a') + kE, "\x80\x80" + std::string("b")}},
    {"the same with a NUL between",
     "utf-8",
     std::string(254, 'a') + kE + std::string("\0\x80\x80", 3) + "b\r\n",
     {std::string(254, 'a') + kE, "\x80\x80" + std::string("b")}},
    {"a single-byte set counts bytes",
     "latin1",
     std::string(300, '\xE9') + "\r\n",
     {std::string(255, '\xE9'), std::string(45, '\xE9')}},
};

}  // namespace

TEST(LineReading, EncodedFiles) {
    for (const auto& c : kEncodedCases) {
        SCOPED_TRACE(c.what);
        TestConsole t;
        EXPECT_EQ(readAllLines(t, c.bytes, c.encoding), c.lines);
    }
}

// Lines of letters of one to four bytes, up to past 255 characters, across the pieces of a
// file several pieces long: letters cut by the pieces' edges and by the limit of 255.
TEST(LineReading, Utf8LinesAcrossPiecesMatchTheByteByByteRules) {
    const std::string_view letters[] = {"a", " ", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (const bool unixLines : {false, true}) {
        std::mt19937 random(unixLines ? 23 : 29);
        std::string bytes;
        while (bytes.size() < 3 * TextFile::kBufferSize) {
            const std::size_t length = random() % 2 ? random() % 300 : 250 + random() % 10;
            for (std::size_t i = 0; i < length; ++i)
                bytes += letters[random() % 5];
            bytes += randomLineEnd(random, unixLines);
        }
        TestConsole t;
        EXPECT_EQ(readAllLines(t, bytes, "utf-8"), referenceLines(bytes, unixLines, true))
            << unixLines;
    }
}
