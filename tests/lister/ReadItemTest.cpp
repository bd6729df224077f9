// The item reader as a table of listing bytes and the items they give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/files/TextFile.h"
#include "lister/ConsoleByteSource.h"
#include "lister/ItemStops.h"
#include "lister/ListingReader.h"
#include "lister/TextByteSource.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RealFiles.h"
#include "tests/support/TestConsole.h"

using namespace lister;

namespace {

std::vector<std::string> itemsOf(const std::string& bytes) {
    TextByteSource source(bytes);
    ListingReader reader(source);
    std::vector<std::string> items;
    while (!reader.finished())
        items.emplace_back(reader.nextItem());
    return items;
}

struct ItemCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> items;
};

const std::string k300(300, 'x');

const ItemCase kCases[] = {
    {"one item per CR LF line", "A1: 'Budget\r\nB1: 12\r\n", {"A1: 'Budget", "B1: 12"}},
    {"an empty line is an empty item", "A1:x\r\n\r\nB1:y\r\n", {"A1:x", "", "B1:y"}},
    {"a comma cuts the item", "A1: 1,234\r\n", {"A1: 1", "234"}},
    {"the piece after a comma", "A1: text, see B2: later\r\n", {"A1: text", "see B2: later"}},
    {"blanks before and after an item go", "   A1: x   \r\n  ,  y \r\n", {"A1: x", "", "y"}},
    {"a quoted item keeps commas and blanks", "\"  a, b  \" ,next\r\n", {"  a, b  ", "next"}},
    {"a quoted item takes line ends", "\"x\r\ny\"\r\nA1:z\r\n", {"x\r\ny", "A1:z"}},
    {"after the quote anything else starts the next item", "\"ab\"cd\r\n", {"ab", "cd"}},
    {"a quote not at the start is a character", "A1: say \"hi\"\r\n", {"A1: say \"hi\""}},
    {"an unclosed quote ends with the file", "\"abc", {"abc"}},
    {"a lone CR ends an item", "A1:x\rB1:y\r", {"A1:x", "B1:y"}},
    // A line feed alone is dropped, and a carriage return right behind it too: such lines
    // run together.
    {"a lone LF does not end an item", "A1:x\nB1:y\r\n", {"A1:xB1:y"}},
    {"LF CR does not end an item either", "A1:x\n\rB1:y\r\n", {"A1:xB1:y"}},
    {"NUL bytes are dropped", std::string("A1\0:x\r\n", 7), {"A1:x"}},
    {"300 characters give 255 and 45",
     k300 + "\r\n",
     {std::string(255, 'x'), std::string(45, 'x')}},
    {"exactly 255 characters leave the line end as an empty item",
     std::string(255, 'y') + "\r\nA1:z\r\n",
     {std::string(255, 'y'), "", "A1:z"}},
    {"the 255 limit holds in quotes",
     "\"" + k300 + "\"\r\n",
     {std::string(255, 'x'), std::string(45, 'x') + "\""}},
    // A closing quote right after the 255th character still closes the item, so that it
    // does not open a new quoted item that would take in the cells after it.
    {"a quoted item of exactly 255 characters",
     "\"" + std::string(255, 'q') + "\"\r\nA1:z\r\nB1:w\r\n",
     {std::string(255, 'q'), "A1:z", "B1:w"}},
    {"a Ctrl-Z ends the listing",
     "A1:x\r\n\x1a"
     "B1:y\r\n",
     {"A1:x"}},
    {"a Ctrl-Z inside an item ends it", "A1:x\x1ay\r\n", {"A1:x"}},
    {"the last line may lack its line end", "A1:x\r\nB1:y", {"A1:x", "B1:y"}},
    // Blanks after the last line end end the listing: one empty item, then the end.
    {"blanks after the last line end", "A1:x\r\n   ", {"A1:x", ""}},
    {"an empty listing has no item", "", {}},
    {"a listing of only a Ctrl-Z has no item", "\x1a", {}},
};

TEST(ReadItem, TableOfListingBytes) {
    for (const auto& c : kCases)
        EXPECT_EQ(itemsOf(c.bytes), c.items) << c.what;
}

// The same bytes as a listing file on drive B, read through the console.
std::vector<std::string> itemsOfFile(const std::string& bytes) {
    testing_support::TestConsole t;
    t.dir.write("B/LIST.PRN", bytes);
    t.con.openInput(1, "B:LIST.PRN");
    ConsoleByteSource source(t.con, 1);
    ListingReader reader(source);
    std::vector<std::string> items;
    while (!reader.finished())
        items.emplace_back(reader.nextItem());
    return items;
}

// A Unix text file (a line feed and no carriage return in its first 64 KiB): a line feed
// ends an item as a carriage return does; every other rule is the DOS one.
const ItemCase kUnixCases[] = {
    {"one item per LF line", "A1: 'Budget\nB1: 12\n", {"A1: 'Budget", "B1: 12"}},
    {"an empty line is an empty item", "A1:x\n\nB1:y\n", {"A1:x", "", "B1:y"}},
    {"a comma cuts the item", "A1: 1,234\n", {"A1: 1", "234"}},
    {"a quoted item takes line ends", "\"x\ny\"\nA1:z\n", {"x\ny", "A1:z"}},
    {"a line feed after the closing quote ends the item", "\"ab\"  \nA1:z\n", {"ab", "A1:z"}},
    {"NUL bytes are dropped", std::string("A1\0:x\n", 6), {"A1:x"}},
    {"300 characters give 255 and 45", k300 + "\n", {std::string(255, 'x'), std::string(45, 'x')}},
    {"exactly 255 characters leave the line end as an empty item",
     std::string(255, 'y') + "\nA1:z\n",
     {std::string(255, 'y'), "", "A1:z"}},
    {"a Ctrl-Z ends the listing", "A1:x\n\x1a\r\nB1:y\r\n", {"A1:x"}},
    {"blanks after the last line end", "A1:x\n   ", {"A1:x", ""}},
    // One carriage return makes it a DOS file, where lone line feeds are dropped.
    {"a mixed file keeps the DOS rules", "A1:x\nB1:y\r\nC1:z\n", {"A1:xB1:y", "C1:z"}},
};

TEST(ReadItem, UnixAndMixedListingsFromTextAndFromFile) {
    for (const auto& c : kUnixCases) {
        EXPECT_EQ(itemsOf(c.bytes), c.items) << c.what;
        EXPECT_EQ(itemsOfFile(c.bytes), c.items) << c.what << " (from a file)";
    }
}

// Real files with one line end of their own read as their CR LF twins: an LF-only file list
// (a Unix file) and records ended by CR alone (a DOS file).
TEST(ReadItem, RealFilesGiveTheItemsOfTheirCrLfTwins) {
    const auto folder = testing_support::realFilesFolder();
    if (folder.empty()) GTEST_SKIP() << testing_support::kNoRealFiles;
    for (const char* name : {"superhackerdocs_FILES.BBS", "sheetjs_ErrorTypes.prn"}) {
        ASSERT_TRUE(testing_support::isRealFile(folder / name));
        const std::string bytes = testing_support::fileBytes(folder / name);
        std::string twin;  // each file has one kind of line end only
        for (const char ch : bytes)
            twin += ch == '\r' || ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        const auto items = itemsOfFile(bytes);
        EXPECT_GE(items.size(), 14u) << name;
        EXPECT_EQ(items, itemsOfFile(twin)) << name;
    }
}

// A listing that sends nothing but NULs (a link to /dev/zero) would be read for ever: an
// item that has dropped 64 KiB of them ends the run as a device error.
TEST(ReadItem, AnItemOfEndlessNulsIsADeviceError) {
    const std::string nuls(kMaxDroppedNuls - 1, '\0');
    EXPECT_EQ(itemsOf(nuls + "A1:x\r\n" + nuls + "B1:y"),
              (std::vector<std::string>{"A1:x", "B1:y"}));
    EXPECT_EQ(testing_support::codeOf(
                  [&] { itemsOf("A1:x\r\n" + nuls + std::string(1, '\0') + "B1:y"); }),
              console::err::DeviceIOError);
}

TEST(ListingReader, AHeldItemComesNextAndOnlyOnce) {
    TextByteSource source("A1:x\r\nB1:y\r\n");
    ListingReader reader(source);
    const std::string first(reader.nextItem());
    reader.holdBack(first);
    EXPECT_EQ(reader.nextItem(), "A1:x");
    EXPECT_EQ(reader.nextItem(), "B1:y");
    EXPECT_TRUE(reader.finished());
    reader.holdBack("B1:y");
    EXPECT_FALSE(reader.finished());  // a held item is still to come
    EXPECT_EQ(reader.nextItem(), "B1:y");
    EXPECT_TRUE(reader.finished());
}

TEST(ListingReader, HoldingTheItemJustTakenKeepsItsText) {
    TextByteSource source("A1:x\r\nB1:y\r\n");
    ListingReader reader(source);
    const std::string_view item = reader.nextItem();
    reader.holdBack(item);
    EXPECT_EQ(reader.nextItem(), "A1:x");
    EXPECT_EQ(reader.nextItem(), "B1:y");
}

// The same bytes taken one at a time: a source that never hands out a run.
class OneByOneSource : public TextByteSource {
  public:
    using TextByteSource::TextByteSource;
    std::string_view takeOrdinary(std::size_t) { return {}; }
};

TEST(ReadItem, RunsOfOrdinaryBytesGiveTheItemsOfTakingThemOneByOne) {
    std::string bytes;
    unsigned seed = 3;
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 300;
        bytes.push_back(pick < 8 ? ",\r\n\"\0\t: "[pick] : static_cast<char>(' ' + pick % 95));
    }
    TextByteSource fast(bytes);
    OneByOneSource slow(bytes);
    std::string scratch;
    std::string b;
    int items = 0;
    while (!fast.atEnd() || !slow.atEnd()) {
        ASSERT_EQ(fast.atEnd(), slow.atEnd()) << "after item " << items;
        const std::string a(readItemView(fast, scratch));
        readItem(slow, b);
        ASSERT_EQ(a, b) << "item " << items;
        ++items;
    }
    EXPECT_GT(items, 100);
}

// The run scan against the plain rule, byte by byte: runs of every length, stops of every
// kind, limits inside and beyond the text, and texts that end anywhere.
TEST(ReadItem, OrdinaryRunsAreThoseOfThePlainRule) {
    std::mt19937 random(41);
    for (int round = 0; round < 20000; ++round) {
        // Long runs now and then, so that every path of the scan meets its end.
        const unsigned stopOneIn = round % 4 == 0 ? 400 : 1 + random() % 40;
        std::vector<char> text(random() % 300);
        for (char& ch : text) {
            const unsigned pick = random() % stopOneIn;
            ch = pick == 0 ? ",\r\n\0\t\x0d\x01"[random() % 7]
                           : static_cast<char>(14 + random() % 242);
        }
        const std::size_t max = random() % 3 == 0 ? text.size() + 20 : random() % 300;
        std::size_t plain = 0;
        while (plain < std::min(text.size(), max) &&
               isOrdinaryItemByte(static_cast<unsigned char>(text[plain])))
            ++plain;
        ASSERT_EQ(ordinaryRun(text.data(), text.size(), max), plain)
            << "round " << round << ", size " << text.size() << ", max " << max;
    }
}

// Through the console the bytes come a buffer at a time: items that straddle two buffers,
// and items handed out as views of a buffer, read as from one text.
TEST(ReadItem, ItemsAcrossTheFilesBuffersReadAsFromOneText) {
    std::string bytes;
    unsigned seed = 5;
    while (bytes.size() < 300000) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 100;
        bytes.push_back(pick < 6 ? ",\r\n\" :"[pick % 5] : static_cast<char>('A' + pick % 26));
    }
    testing_support::TestConsole t;
    t.dir.write("B/BIG.PRN", bytes);
    t.con.openInput(1, "B:BIG.PRN");
    ConsoleByteSource fromFile(t.con, 1);
    ListingReader reader(fromFile);
    TextByteSource fromText(bytes);
    std::string expected;
    int items = 0;
    while (!reader.finished()) {
        readItem(fromText, expected);
        ASSERT_EQ(reader.nextItem(), expected) << "item " << items;
        ++items;
    }
    EXPECT_TRUE(fromText.atEnd());
    EXPECT_GT(items, 5000);
}

// A Ctrl-Z ends the listing wherever it stands: inside a run of ordinary bytes, after a
// comma or a line end, inside a quoted item, and at the edges of the file's pieces; what
// follows it is never read.
TEST(ReadItem, ACtrlZEndsTheListingFromTheFileAsFromText) {
    std::string bytes;
    unsigned seed = 9;
    while (bytes.size() < 2 * console::TextFile::kBufferSize + 600) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 100;
        bytes.push_back(pick < 6 ? ",\r\n\" :"[pick % 5] : static_cast<char>('A' + pick % 26));
    }
    const std::size_t piece = console::TextFile::kBufferSize;
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{37}, std::size_t{500},
                                 piece - 1, piece, piece + 1, 2 * piece, bytes.size() - 1}) {
        std::string listing = bytes;
        listing[at] = '\x1a';
        testing_support::TestConsole t;
        t.dir.write("B/BIG.PRN", listing);
        t.con.openInput(1, "B:BIG.PRN");
        ConsoleByteSource fromFile(t.con, 1);
        ListingReader reader(fromFile);
        std::vector<std::string> items;
        while (!reader.finished())
            items.emplace_back(reader.nextItem());
        EXPECT_EQ(items, itemsOf(listing)) << "Ctrl-Z at " << at;
        EXPECT_TRUE(t.con.atEnd(1)) << at;
    }
}

}  // namespace

// The runs that the stops of whole blocks give, over long random texts walked forward from
// run to run by random steps, with resets, short limits and the last bytes of the text: the
// runs that a plain look at the bytes gives.
TEST(ItemStops, RunsAreThoseOfAPlainLook) {
    std::mt19937 random(64);
    static constexpr char kStops[] = "abc ,\r\n\t\x1a\x0d\x00\x0e\xff:";
    const std::string alphabet(kStops, sizeof kStops - 1);
    for (int round = 0; round < 300; ++round) {
        std::string text(1 + random() % 2000, ' ');
        // Few stops or many, so that runs are long and short.
        const unsigned stopEvery = 1 + random() % 80;
        for (char& ch : text)
            ch = random() % stopEvery == 0 ? alphabet[random() % alphabet.size()]
                                           : static_cast<char>('!' + random() % 90);
        ItemStops stops;
        std::size_t at = 0;
        while (at < text.size()) {
            if (random() % 50 == 0) stops.reset();
            const std::size_t size = text.size() - at;
            const std::size_t max = random() % 4 == 0 ? 1 + random() % 300 : 255;
            const std::size_t plain = ordinaryRun(text.data() + at, size, max);
            ASSERT_EQ(stops.run(text.data() + at, size, max), plain)
                << "round " << round << ", at " << at << ", max " << max;
            at += plain + 1 + random() % 3;
        }
    }
}
