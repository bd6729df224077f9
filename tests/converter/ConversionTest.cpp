// The numbering question, the progress screen of the conversion and the report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console/files/TextFile.h"
#include "console/memory/MemoryBackend.h"
#include "tests/converter/FruitDrives.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GoldenScreen.h"
#include "tests/support/RealFiles.h"
#include "tests/support/Watchdog.h"

using namespace testing_support;

namespace {

// Keeps rows 1 to 8 of every showing while the conversion's progress row is up.
struct RecordingBackend : console::MemoryBackend {
    using MemoryBackend::MemoryBackend;
    void screenChanged(const console::Screen& screen) override {
        if (screen.rowText(3).find("PROCESSING") == std::string::npos) return;
        std::vector<std::string> rows;
        for (int r = 1; r <= 8; ++r)
            rows.push_back(screen.rowText(r));
        frames.push_back(rows);
        lastColours = {screen.cellAt(1, 15).foreground, screen.cellAt(3, 20).foreground,
                       screen.cellAt(5, 1).foreground};
    }
    std::vector<std::vector<std::string>> frames;
    std::vector<int> lastColours;
};

}  // namespace

TEST(Conversion, TheNumberingQuestion) {
    SliceupHarness t;
    writeFruitDrives(t.dir);
    EXPECT_FALSE(t.run(kToFruitTemplate + fruitMarking() + "<Enter>"));
    EXPECT_EQ(t.row(11), "");
    EXPECT_EQ(t.row(12), "Do you want OUTPUT LINES NUMBERED? (Y/N)");
    EXPECT_EQ(t.colourAt(12, 1), 10);
    // Esc: back to the template screen, with the marking gone.
    SliceupHarness esc;
    writeFruitDrives(esc.dir);
    EXPECT_FALSE(esc.run(kToFruitTemplate + fruitMarking() + "<Enter><Esc>"));
    EXPECT_EQ(esc.row(3), "APPLE     12.5XYZ  7");
}

TEST(Conversion, TheProgressScreen) {
    TempDir dir;
    writeFruitDrives(dir);
    RecordingBackend backend(kToFruitTemplate + fruitMarking() + "<Enter>y");
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    console::Console con(backend, setup);
    EXPECT_THROW(con.run([&] { converter::runSliceup(con); }), console::KeysExhausted);
    ASSERT_FALSE(backend.frames.empty());
    const auto& last = backend.frames.back();
    EXPECT_EQ(last[0], std::string(14, ' ') + "Here goes... SAVING RECORDS TO: B:FRUIT.PRN");
    EXPECT_EQ(last[1], "");
    EXPECT_EQ(last[2], std::string(19, ' ') + "PROCESSING RECORD NUMBER:  6");
    EXPECT_EQ(last[4], "\"PLUM    \" -3     \"QQQ\"   5   6");
    EXPECT_EQ(last[5], "");
    EXPECT_EQ(backend.lastColours, (std::vector<int>{7, 10, 10}));
    // Nothing is erased between records: the tails of the longer lines of records 2 and 1
    // stay behind the line of record 3.
    bool sawRecordThree = false;
    for (const auto& frame : backend.frames) {
        if (frame[2].find("NUMBER:  3") == std::string::npos || frame[4].rfind("\"\"", 0) != 0)
            continue;
        sawRecordThree = true;
        EXPECT_EQ(frame[4], "\"\" 0 \"\" 0   3\"ABC\" 0   2  7   1");
    }
    EXPECT_TRUE(sawRecordThree);
}

TEST(Conversion, CountsPastTheOld16BitLimit) {
    SliceupHarness t;
    std::string records;
    for (int i = 0; i < 40000; ++i)
        records += "X\"0\r\n";
    t.dir.write("A/ABCDEFGH.TXT", records);
    t.dir.makeListableDrive('B');
    // Fields 1-2 (text) and 3 (made numeric with its letter), numbered lines.
    EXPECT_FALSE(t.run("aabcdefgh.txt<Enter>bmany.prn<Enter><Right><Right>+<Enter>b<Enter>y"));
    EXPECT_EQ(t.row(10),
              "All done. B:MANY.PRN contains 40000 lines.  Now use the LOTUS File Import");
    // The quote line no longer fits on its row: its last item goes on the next one.
    EXPECT_EQ(t.row(13), " 40000 quotation marks from A:ABCDEFGH.TXT");
    EXPECT_EQ(t.row(14), " were replaced by apostrophe characters.");
    EXPECT_EQ(t.row(15), " 40000 fields were filled with zeros to preserve column spacing.");
    EXPECT_EQ(t.row(16), "");
    EXPECT_EQ(t.row(17), "Do you want to EXIT the program? (Y/N)");
    const std::string output = t.dir.read("B/MANY.PRN");
    std::size_t size = 1;  // the Ctrl-Z
    for (int n = 1; n <= 40000; ++n)
        size += 11 + std::to_string(n).size();
    EXPECT_EQ(output.size(), size);
    EXPECT_EQ(output.substr(0, 22), "\"X'\" 0   1\r\n\"X'\" 0   2");
    EXPECT_EQ(output.substr(output.size() - 17), "\"X'\" 0   40000\r\n\x1A");
    EXPECT_NE(output.find("\"X'\" 0   32768\r\n"), std::string::npos);
}

// A CSV file is no import text: the report says it opens as it is, and counts records,
// which its header line outnumbers by one. The quotes are kept, so no quote line follows;
// the zero-fill line stays, since a field without a number is written as 0 in CSV too.
TEST(Conversion, TheReportOfACsvFile) {
    SliceupHarness t;
    writeFruitDrives(t.dir);
    t.options.outputForm = converter::OutputForm::Csv;
    std::vector<std::string> told;
    t.options.onWritten = [&](const std::string& line) { told.push_back(line); };
    EXPECT_FALSE(t.run("afruit.txt<Enter>bfruit.csv<Enter>" + fruitMarking() + "C<Enter>n"));
    EXPECT_TRUE(screenShows(t.con.screen(), R"(









All done. B:FRUIT.CSV contains 6 records.  It opens as it is in a
spreadsheet or in any tool that reads CSV files in UTF-8.

 4 fields were filled with zeros to preserve column spacing.

Do you want to EXIT the program? (Y/N)
)"));
    EXPECT_EQ(told, (std::vector<std::string>{"wrote B/FRUIT.CSV (6 records, quotation marks kept "
                                              "as they are, 4 fields filled with zeros)"}));
}

TEST(Conversion, ARealFileListConvertsLineForLine) {
    const auto real = realFilesFolder();
    if (real.empty()) GTEST_SKIP() << kNoRealFiles;
    const auto file = real / "walnutcpm_znode3_uploads_00-INDEX.TXT";
    ASSERT_TRUE(isRealFile(file));
    const std::string bytes = fileBytes(file);
    std::vector<std::string> records;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        records.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(records.size(), 1307u);
    std::size_t width = 0;
    for (int i = 0; i < 5; ++i)
        width = std::max(width, records[i].size());

    SliceupHarness t;
    t.dir.write("A/INDEX.TXT", bytes);
    t.dir.makeListableDrive('B');
    // Name 1-12 (text), size 13-21 (numeric: the template's is 5248), the rest (its date
    // makes it numeric at first: its letter makes it text); numbered lines.
    EXPECT_FALSE(t.run("aindex.txt<Enter>bindex.prn<Enter><Right*12>+<Right*8>+<Enter>c<Enter>y"));
    EXPECT_EQ(t.row(10).substr(0, 42), "All done. B:INDEX.PRN contains 1307 lines.");

    std::string expected;
    int zeros = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string record = records[i];
        std::replace(record.begin(), record.end(), '"', '\'');
        const auto part = [&](std::size_t from, std::size_t to) {
            return from < record.size() ? record.substr(from, std::min(to, record.size()) - from)
                                        : std::string();
        };
        const std::string size = part(12, 21);
        const bool zero = size.find_first_of("123456789") == std::string::npos;
        zeros += zero ? 1 : 0;
        expected += "\"" + part(0, 12) + "\"" + (zero ? std::string(" 0 ") : " " + size + " ") +
                    "\"" + part(21, width) + "\"  " + std::to_string(i + 1) + "\r\n";
    }
    EXPECT_EQ(t.dir.read("B/INDEX.PRN"), expected + "\x1A");
    EXPECT_EQ(t.row(13).substr(0, 27), " 33 quotation marks from A:");
    EXPECT_EQ(t.row(14), " " + std::to_string(zeros) +
                             " fields were filled with zeros to preserve column spacing.");
}

TEST(Conversion, OnlyTheCodeOfTheAnswerAsksForNumbering) {
    // An extended key whose scan code is that of Y counts as Yes; Enter is a No.
    const std::pair<const char*, const char*> cases[] = {
        {"<Ext+89>", "\"APPLE   \"   12.5 \"XYZ\"   7   1\r\n"},
        {"<Enter>", "\"APPLE   \"   12.5 \"XYZ\"   7 \r\n"},
    };
    for (const auto& [answer, firstLine] : cases) {
        SliceupHarness t;
        writeFruitDrives(t.dir);
        EXPECT_FALSE(t.run(kToFruitTemplate + fruitMarking() + "<Enter>" + answer)) << answer;
        const std::string output = t.dir.read("B/FRUIT.PRN");
        EXPECT_EQ(output.substr(0, output.find('\n') + 1), firstLine) << answer;
    }
}

// Megabytes of input are read ahead and the output written behind the program, in pieces:
// the output is the small file's, once for every copy of its records, and ends once.
TEST(Conversion, ALargeInputConvertsAsItsCopiesDo) {
    SliceupHarness small;
    writeFruitDrives(small.dir);
    EXPECT_TRUE(small.run(kToFruitTemplate + fruitMarking() + "<Enter>ny"));
    std::string once = small.dir.read("B/FRUIT.PRN");
    ASSERT_FALSE(once.empty());
    ASSERT_EQ(once.back(), '\x1A');
    once.pop_back();

    constexpr int kCopies = 40000;
    std::string records;
    std::string expected;
    for (int i = 0; i < kCopies; ++i) {
        records += kFruitRecords;
        expected += once;
    }
    expected += '\x1A';
    ASSERT_GT(expected.size(), 2 * console::TextFile::kPieceSize);
    SliceupHarness big;
    big.dir.write("A/FRUIT.TXT", records);
    big.dir.makeListableDrive('B');
    EXPECT_TRUE(big.run(kToFruitTemplate + fruitMarking() + "<Enter>ny"));
    const std::string output = big.dir.read("B/FRUIT.PRN");
    EXPECT_EQ(output.size(), expected.size());
    EXPECT_TRUE(output == expected);
}

// The conversion reads no key, so nothing but a time limit could end a wait on an input
// that stalls (a FIFO whose writer sends nothing): it ends in the error screen.
TEST(Conversion, AStalledInputEndsInTheErrorScreen) {
    // At the numbering question the input becomes such a FIFO.
    struct StallingBackend : console::MemoryBackend {
        using MemoryBackend::MemoryBackend;
        ~StallingBackend() override {
            if (writer >= 0) ::close(writer);
        }
        void screenChanged(const console::Screen& screen) override {
            if (writer >= 0 || screen.rowText(12).find("NUMBERED") == std::string::npos) return;
            const auto input = folder / "A/FRUIT.TXT";
            std::filesystem::remove(input);
            if (mkfifo(input.c_str(), 0600) == 0) writer = ::open(input.c_str(), O_RDWR);
        }
        std::filesystem::path folder;
        int writer = -1;
    };
    testing_support::Watchdog watchdog(std::chrono::seconds(20));
    TempDir dir;
    writeFruitDrives(dir);
    StallingBackend backend(kToFruitTemplate + fruitMarking() + "<Enter>n");
    backend.folder = dir.path();
    console::ConsoleSetup setup;
    setup.startDirectory = dir.path();
    setup.waitLimits.stall = std::chrono::milliseconds(300);
    console::Console con(backend, setup);
    EXPECT_THROW(con.run([&] { converter::runSliceup(con); }), console::KeysExhausted);
    ASSERT_GE(backend.writer, 0);
    EXPECT_EQ(con.screen().rowText(21),
              "  (For reference, error 24 occurred in line 600 of the source program.)");
    EXPECT_EQ(con.screen().rowText(23), "Press a key to continue...");
}

TEST(Conversion, AFullOutputDisk) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    SliceupHarness t;
    writeFruitDrives(t.dir);
    // Every write to this output file fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", t.dir.path() / "B/FULL.PRN");
    const std::string keys = "afruit.txt<Enter>bfull.prn<Enter>" + fruitMarking() + "<Enter>n";
    EXPECT_FALSE(t.run(keys));
    EXPECT_EQ(t.row(20), "Your output disk is full.  Try another one.");
    EXPECT_EQ(t.row(21), "  (For reference, error 61 occurred in line 660 of the source program.)");
    EXPECT_EQ(t.row(23), "Press a key to continue...");
    EXPECT_EQ(t.row(25).substr(44), "        Output file: B:FULL.PRN");
    // Any key: the input screen, not the exit question.
    SliceupHarness next;
    writeFruitDrives(next.dir);
    std::filesystem::create_symlink("/dev/full", next.dir.path() / "B/FULL.PRN");
    EXPECT_FALSE(next.run(keys + "x"));
    EXPECT_EQ(next.row(3), "         Which disk (A-D) has your INPUT file?");
}
