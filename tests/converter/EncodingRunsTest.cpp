// SLICEUP with an input encoding other than code page 437: a column is a character, the
// screens show each character as its PC glyph (or the substitute), the output keeps the
// input's bytes, and bytes that are no character stop the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "converter/SliceupBatch.h"
#include "tests/converter/SliceupHarness.h"
#include "tests/support/GoldenScreen.h"
#include "tests/support/RealFiles.h"

using namespace converter;
using testing_support::SliceupHarness;
using testing_support::TestConsole;

namespace {

// A name, a number and a note, the name's last letter of two bytes in UTF-8.
constexpr std::string_view kUtf8Record =
    "ABCDEFG\xC3\x89"
    "45      x";
constexpr std::string_view kLayout = "column,start,length\nname,0,8\nnum,8,8\nnote,16,10\n";

struct EncodedBatch : TestConsole {
    // The output of converting `input` with kLayout, or the failure's message; with no
    // encoding, as code page 437 with none named.
    std::string convert(std::string_view input, const char* encoding) {
        dir.write("in.txt", std::string(input));
        return convertFile(path("in.txt"), encoding);
    }
    std::string convertFile(const std::string& input, const char* encoding) {
        dir.write("layout.csv", std::string(kLayout));
        BatchConversion batch;
        batch.layoutFile = path("layout.csv");
        batch.input = input;
        batch.output = path("out.prn");
        if (encoding != nullptr) batch.encoding = console::Encoding::named(encoding);
        try {
            counts = convertWithLayout(con, batch);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return dir.read("out.prn");
    }
    std::string path(const char* name) const { return (dir.path() / name).string(); }
    ConversionCounts counts;
};

}  // namespace

// Cut at characters, the letter stays whole in its field and the number after it is read
// where it stands; the output keeps the input's own bytes.
TEST(EncodingRuns, ALetterOfTwoBytesKeepsTheFieldsAfterItInPlace) {
    EncodedBatch utf8;
    EXPECT_EQ(utf8.convert(std::string(kUtf8Record) + "\r\n", "utf-8"),
              "\"ABCDEFG\xC3\x89\" 45       \"x\"\r\n\x1A");
    EncodedBatch latin1;
    EXPECT_EQ(latin1.convert("ABCDEFG\xC9"
                             "45      x\r\n",
                             "latin1"),
              "\"ABCDEFG\xC9\" 45       \"x\"\r\n\x1A");
    // Code page 437 is as it always was: a column is a byte.
    EncodedBatch pc;
    EXPECT_EQ(pc.convert(std::string(kUtf8Record) + "\r\n", "cp437"),
              "\"ABCDEFG\xC3\"\"\x89"
              "45     \"\" x\"\r\n\x1A");
}

// The byte-order mark that opens a UTF-8 file is dropped: the first record's fields stand
// where they stand in the others.
TEST(EncodingRuns, AByteOrderMarkIsNoPartOfTheFirstRecord) {
    EncodedBatch marked;
    EncodedBatch plain;
    const std::string records =
        std::string(kUtf8Record) + "\r\n" + std::string(kUtf8Record) + "\r\n";
    EXPECT_EQ(marked.convert("\xEF\xBB\xBF" + records, "utf-8"), plain.convert(records, "utf-8"));
}

// A run from a script that names no encoding says so when its input looks like UTF-8, and
// converts as ever; named, even as cp437, or with bytes that are no UTF-8, it says nothing.
TEST(EncodingRuns, AUtf8InputReadAsCodePage437IsToldSo) {
    const struct {
        std::string input;
        const char* encoding;
        bool told;
    } cases[] = {
        {std::string(kUtf8Record) + "\r\n", nullptr, true},
        {std::string(kUtf8Record) + "\r\n", "cp437", false},
        {std::string(kUtf8Record) + "\r\n", "utf-8", false},
        {"plain ASCII\r\n", nullptr, false},
        {"caf\x82 \xC9\xCD\xBB\r\n", nullptr, false},  // code page 437 letters and lines
    };
    for (const auto& c : cases) {
        EncodedBatch t;
        const std::string output = t.convert(c.input, c.encoding);
        EXPECT_EQ(t.counts.looksLikeUtf8, c.told) << testing::PrintToString(c.input);
        EXPECT_EQ(output.back(), '\x1A');
    }
    EncodedBatch t;
    EXPECT_EQ(t.convert(std::string(kUtf8Record) + "\r\n", nullptr),
              "\"ABCDEFG\xC3\"\"\x89"
              "45     \"\" x\"\r\n\x1A");  // as ever
}

// Real files: a file list with UTF-8 letters is told, a word processor's file of 8-bit
// bytes is not.
TEST(EncodingRuns, RealFilesAreToldOrNot) {
    const auto real = testing_support::realFilesFolder();
    if (real.empty()) GTEST_SKIP() << testing_support::kNoRealFiles;
    for (const auto& [file, told] : {std::pair{"korb-qa-portfolio_FILES.BBS", true},
                                     std::pair{"walnutcpm_ZNODES45.LST", false},
                                     std::pair{"superhackerdocs_FILES.BBS", false}}) {
        EXPECT_TRUE(testing_support::isRealFile(real / file));
        EncodedBatch t;
        t.convertFile((real / file).string(), nullptr);
        EXPECT_EQ(t.counts.looksLikeUtf8, told) << file;
    }
    // Read as UTF-8, the word processor's bytes stop at the first that is no character.
    EncodedBatch t;
    EXPECT_NE(t.convertFile((real / "walnutcpm_ZNODES45.LST").string(), "utf-8")
                  .find(": bytes that are no character of the encoding utf-8"),
              std::string::npos);
}

TEST(EncodingRuns, BytesThatAreNoCharacterStopAScriptNamingRecordAndColumn) {
    EncodedBatch t;
    EXPECT_EQ(t.convert("GOOD\r\nAB\xFF"
                        "CD\r\n",
                        "utf-8"),
              t.path("in.txt") +
                  ": record 2, column 3: bytes that are no character of the encoding utf-8 "
                  "(try --encoding latin1)");
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "out.prn"));
    EncodedBatch unused;
    EXPECT_NE(unused.convert("\x81\r\n", "cp1252").find(": record 1, column 1: "),
              std::string::npos);
}

// The template screen shows each character as its PC glyph where it has one (É, ü) and as
// the small square where it has none (×); the columns are the characters, so the marker
// line and the field accepted show them where they stand.
TEST(EncodingRuns, TheTemplateScreenShowsGlyphsByColumns) {
    SliceupHarness t;
    t.options.encoding = console::Encoding::named("utf-8");
    t.dir.write("A/CITY.TXT", std::string(kUtf8Record) + "\r\nZ\xC3\xBCrich \xC3\x97 3\r\n");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("acity.txt<Enter>bcity.prn<Enter><Right*8>+"));
    EXPECT_TRUE(testing_support::screenShows(t.con.screen(), R"(
                   Press the HOME key for help...
Record number 1 is serving as your template:
aaaaaaaab5      x


ABCDEFGÉ
Only 2 records were found in A:CITY.TXT?  IS THIS THE RIGHT FILE?

ABCDEFGÉ45      x
Zürich ■ 3














Input file: A:CITY.TXT             <SLICEUP>        Output file: B:CITY.PRN
)"));
}

// The field type screen takes each field's value from its characters: 45, after the letter.
TEST(EncodingRuns, TheFieldTypeScreenReadsTheNumberAfterALetter) {
    SliceupHarness t;
    t.options.encoding = console::Encoding::named("utf-8");
    t.dir.write("A/CITY.TXT", std::string(kUtf8Record) + "\r\n");
    t.dir.makeListableDrive('B');
    EXPECT_FALSE(t.run("acity.txt<Enter>bcity.prn<Enter><Right*8>+<Right*7>+<Enter>"));
    EXPECT_EQ(t.row(5), "a  0          ABCDEFG\x90");  // É in code page 437
    EXPECT_EQ(t.row(6), "b  45         45");
    EXPECT_EQ(t.colourAt(6, 1), 10);  // numeric, as the template classifies it
    EXPECT_EQ(t.row(7), "c  0          x");
}

// On the screens the error screen names the record and the column, with error 59: in line
// 275 for a sample, in line 610 for a record of the conversion. The run then starts again.
TEST(EncodingRuns, BytesThatAreNoCharacterShowTheErrorScreen) {
    const struct {
        std::string file;
        std::string keys;
        std::string message;
        int line;
    } cases[] = {
        {"GOOD\r\nAB\xFF"
         "CD\r\n",
         "", "Record 2, column 3: not a utf-8 character.", 275},
        {"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n\xC3\r\n", "<Enter><Enter>n",
         "Record 7, column 1: not a utf-8 character.", 610},
    };
    for (const auto& c : cases) {
        SliceupHarness t;
        t.options.encoding = console::Encoding::named("utf-8");
        t.dir.write("A/CITY.TXT", c.file);
        t.dir.makeListableDrive('B');
        EXPECT_FALSE(t.run("acity.txt<Enter>bcity.prn<Enter>" + c.keys));
        EXPECT_EQ(t.row(20), c.message + "  Try --encoding latin1.");
        EXPECT_EQ(t.row(21), "  (For reference, error 59 occurred in line " +
                                 std::to_string(c.line) + " of the source program.)");
        EXPECT_EQ(t.row(23), "Press a key to continue...");
    }
}
