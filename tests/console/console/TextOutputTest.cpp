// Writing DOS text files: items, zones and tabs with no width limit, CR LF line ends, one
// Ctrl-Z at the end; file numbers and modes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TestConsole;

namespace {

// Writes to a fresh output file and returns its bytes after closeAll.
std::string written(const std::function<void(TestConsole&)>& body) {
    TestConsole t;
    t.dir.mkdir("B");
    t.con.openOutput(2, "B:OUT.PRN");
    body(t);
    t.con.closeAll();
    return t.dir.read("B/OUT.PRN");
}

TEST(TextOutput, LinesEndWithCrLfAndTheFileWithOneCtrlZ) {
    EXPECT_EQ(written([](TestConsole& t) {
                  t.con.writeItem(2, "\"APPLE   \"   12.5 ", After::EndLine);
                  t.con.writeItem(2, "", After::EndLine);
                  t.con.writeItem(2, "LAST");
                  t.con.endLine(2);
              }),
              "\"APPLE   \"   12.5 \r\n\r\nLAST\r\n\x1A");
    EXPECT_EQ(written([](TestConsole&) {}), "\x1A");
}

TEST(TextOutput, NoWidthLimitAndNoWrapping) {
    const std::string line(339, 'L');
    EXPECT_EQ(written([&](TestConsole& t) { t.con.writeItem(2, line, After::EndLine); }),
              line + "\r\n\x1A");
}

TEST(TextOutput, ZonesAreMultiplesOf14CharactersWithNoLimit) {
    EXPECT_EQ(written([](TestConsole& t) {
                  t.con.writeItem(2, "A", After::Zone);                   // to 14
                  t.con.writeItem(2, std::string(13, 'b'), After::Zone);  // 27 -> 28
                  t.con.writeItem(2, "", After::Zone);                    // from a zone start: 42
                  t.con.writeItem(2, std::string(40, 'c'), After::Zone);  // 82 -> 84
                  t.con.endLine(2);
                  t.con.writeItem(2, "", After::Zone);  // a fresh line: 14 blanks
                  t.con.endLine(2);
              }),
              "A" + std::string(13, ' ') + std::string(13, 'b') + " " + std::string(14, ' ') +
                  std::string(40, 'c') + "  \r\n" + std::string(14, ' ') + "\r\n\x1A");
}

TEST(TextOutput, TabToMovesToAColumnAfterALineEndWhenPastIt) {
    EXPECT_EQ(written([](TestConsole& t) {
                  t.con.writeItem(2, "AB");
                  t.con.files().tabTo(2, 6);  // blanks to column 6
                  t.con.writeItem(2, "C");
                  t.con.files().tabTo(2, 7);  // already there: nothing
                  t.con.writeItem(2, "D");
                  t.con.files().tabTo(2, 3);  // past it: line end first
                  t.con.writeItem(2, "E");
                  t.con.files().tabTo(2, 200);  // no width limit
                  t.con.writeItem(2, "F", After::EndLine);
              }),
              "AB   CD\r\n  E" + std::string(196, ' ') + "F\r\n\x1A");
}

// Several pieces go to the writer one after another, and a text longer than a piece too.
TEST(TextOutput, LongRunsAcrossThePiecesArriveWholeAndInOrder) {
    constexpr int kLines = 300000;
    std::string expected;
    for (int i = 0; i < kLines; ++i)
        expected += "LINE " + std::to_string(i) + "\r\n";
    const std::string big(TextFile::kPieceSize + 1000, 'W');
    expected += big + "\r\nEND\r\n\x1A";
    const std::string file = written([&](TestConsole& t) {
        for (int i = 0; i < kLines; ++i)
            t.con.writeItem(2, "LINE " + std::to_string(i), After::EndLine);
        t.con.writeItem(2, big, After::EndLine);
        t.con.writeItem(2, "END", After::EndLine);
    });
    EXPECT_EQ(file.size(), expected.size());
    EXPECT_TRUE(file == expected);
}

// Lines put together in place, between items written the usual way, across many pieces:
// the file holds what writing each line as an item writes, each line is seen where it
// stands when it ends (at a hand-over too), and a line longer than the room kept for lines
// goes whole.
TEST(TextOutput, LinesPutTogetherInPlaceAreWrittenAsItemsAre) {
    std::mt19937 random(31);
    std::vector<std::string> lines;
    for (int i = 0; i < 40000; ++i) {
        const std::size_t length = i == 20000 ? TextFile::kLineRoom + 100 : random() % 300;
        std::string line(length, ' ');
        for (char& ch : line)
            ch = static_cast<char>(' ' + random() % 95);
        lines.push_back(line);
    }
    std::string expected;
    for (std::size_t i = 0; i < lines.size(); ++i)
        expected += (i % 7 == 3 ? "ITEM " : "") + lines[i] + "\r\n";
    expected += "\x1A";
    const std::string file = written([&](TestConsole& t) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i % 7 == 3) t.con.writeItem(2, "ITEM ");
            const std::string& line = lines[i];
            char* const room = t.con.files().lineRoom(2, line.size() + random() % 100);
            std::memcpy(room, line.data(), line.size());
            ASSERT_EQ(t.con.files().endLineAt(2, room + line.size()), line) << i;
        }
    });
    EXPECT_EQ(file.size(), expected.size());
    EXPECT_TRUE(file == expected);
}

TEST(TextOutput, AnExistingFileIsEmptied) {
    TestConsole t;
    t.dir.write("B/OLD.PRN", "old contents that are longer\r\n");
    t.con.openOutput(2, "B:OLD.PRN");
    t.con.writeItem(2, "NEW", After::EndLine);
    t.con.closeAll();
    EXPECT_EQ(t.dir.read("B/OLD.PRN"), "NEW\r\n\x1A");
}

// A long file is emptied behind the program: whatever follows the opening, nothing of the
// old contents is left, and nothing new is lost.
TEST(TextOutput, ALongExistingFileIsEmptiedBeforeAnythingIsWritten) {
    const std::string old(TextFile::kEmptiedBehind + 4096, 'o');
    const std::string line(200, 'n');
    struct Case {
        const char* what;
        int lines;         // written after the opening
        bool discarded;    // dropped instead of closed
        std::string left;  // in the file afterwards
    };
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += line + "\r\n";
    const Case cases[] = {
        {"closed at once", 0, false, "\x1A"},
        {"one line", 1, false, line + "\r\n\x1A"},
        {"pieces written behind the program", 20000, false, many + "\x1A"},
        {"dropped", 0, true, ""},
    };
    for (const auto& c : cases) {
        TestConsole t;
        t.dir.write("B/OLD.PRN", old);
        t.con.openOutput(2, "B:OLD.PRN");
        for (int i = 0; i < c.lines; ++i)
            t.con.writeItem(2, line, After::EndLine);
        if (c.discarded) {
            t.con.files().discardAll();
        } else {
            t.con.closeAll();
        }
        EXPECT_TRUE(t.dir.read("B/OLD.PRN") == c.left) << c.what;
    }
}

TEST(TextOutput, CloseAllEndsEveryOutputFileOnceAndInputFilesStayAsTheyWere) {
    TestConsole t;
    t.dir.write("A/IN.TXT", "IN\r\n");
    t.con.openInput(1, "A:IN.TXT");
    t.con.openOutput(2, "A:ONE.PRN");
    t.con.openOutput(3, "A:TWO.PRN");
    t.con.writeItem(3, "X", After::EndLine);
    t.con.closeAll();
    t.con.closeAll();  // nothing is open: nothing more is written
    EXPECT_EQ(t.dir.read("A/IN.TXT"), "IN\r\n");
    EXPECT_EQ(t.dir.read("A/ONE.PRN"), "\x1A");
    EXPECT_EQ(t.dir.read("A/TWO.PRN"), "X\r\n\x1A");
    EXPECT_FALSE(t.con.files().isOpen(1));
}

TEST(TextOutput, EndRunClosesEveryFile) {
    TestConsole t;
    t.dir.mkdir("A");
    t.con.run([&] {
        t.con.openOutput(2, "A:RUN.PRN");
        t.con.writeItem(2, "R", After::EndLine);
    });
    EXPECT_EQ(t.dir.read("A/RUN.PRN"), "R\r\n\x1A");
}

TEST(FileNumbers, BadNumbersModesAndNumbersAlreadyOpen) {
    TestConsole t;
    t.dir.write("A/IN.TXT", "IN\r\n");
    t.dir.write("A/OTHER.TXT", "OTHER\r\n");
    EXPECT_EQ(codeOf([&] { t.con.readLine(1); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.atEnd(1); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.readChar(3); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.writeItem(2, "X"); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.endLine(2); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.openInput(0, "A:IN.TXT"); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.openInput(16, "A:IN.TXT"); }), err::BadFileNumber);
    EXPECT_EQ(codeOf([&] { t.con.openInput(-1, "A:IN.TXT"); }), err::BadFileNumber);

    t.con.openInput(1, "A:IN.TXT");
    t.con.openOutput(2, "A:OUT.PRN");
    EXPECT_EQ(codeOf([&] { t.con.atEnd(2); }), err::BadFileMode);
    EXPECT_EQ(codeOf([&] { t.con.readLine(2); }), err::BadFileMode);
    EXPECT_EQ(codeOf([&] { t.con.readChar(2); }), err::BadFileMode);
    EXPECT_EQ(codeOf([&] { t.con.writeItem(1, "X"); }), err::BadFileMode);
    EXPECT_EQ(codeOf([&] { t.con.endLine(1); }), err::BadFileMode);

    // A number already open stays as it was.
    EXPECT_EQ(codeOf([&] { t.con.openInput(1, "A:OTHER.TXT"); }), err::FileAlreadyOpen);
    EXPECT_EQ(t.con.readLine(1), "IN");
    EXPECT_EQ(codeOf([&] { t.con.openOutput(1, "A:NEW.PRN"); }), err::FileAlreadyOpen);
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "A/NEW.PRN"));
}

TEST(FileNumbers, AnOutputNeverEmptiesAFileThatIsOpen) {
    TestConsole t;
    t.dir.write("A/irma.txt", "KEEP\r\n");
    std::filesystem::create_directory_symlink(t.dir.path() / "A", t.dir.path() / "B");
    t.con.openInput(1, "A:IRMA.TXT");
    EXPECT_EQ(codeOf([&] { t.con.openOutput(2, "B:irma.TXT"); }), err::FileAlreadyOpen);
    EXPECT_EQ(t.dir.read("A/irma.txt"), "KEEP\r\n");
    EXPECT_EQ(t.con.readLine(1), "KEEP");
    t.con.closeAll();
    t.con.openOutput(2, "A:OUT.PRN");
    EXPECT_EQ(codeOf([&] { t.con.openInput(1, "B:OUT.PRN"); }), err::FileAlreadyOpen);
    EXPECT_EQ(codeOf([&] { t.con.openOutput(3, "A:OUT.PRN"); }), err::FileAlreadyOpen);
}

}  // namespace
