// The numbering question, the progress screen of the conversion and the report.
#include <gtest/gtest.h>

#include <vector>

#include "console/memory/MemoryBackend.h"
#include "tests/converter/FruitDrives.h"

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
    t.dir.write("B/KEEP.TXT", "x");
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
