// SLICEUP without the screens: a layout saved by an interactive run converts the same file
// to the same bytes; a hand-written schema; and the failures, each named and leaving no
// output behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/Conversion.h"
#include "converter/SliceupBatch.h"
#include "tests/converter/SliceupHarness.h"
#include "tests/support/RealFiles.h"

using namespace converter;
using testing_support::SliceupHarness;
using testing_support::TestConsole;

namespace {

namespace fs = std::filesystem;

std::string demoRecords() {
    std::ifstream in(fs::path(SLICEUP_DEMO_DIR) / "A" / "IRMA.TXT", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The README's demo: name, size, date and description; the date made text with its letter
// (Caps Lock turns the scripted "c" into C) unless `keepTypes`.
std::string demoKeys(bool numbered, bool keepTypes = false) {
    return std::string("a<Enter>birma.prn<Enter><Right*12>+<Right*7>+<Right*11>+<Enter>") +
           (keepTypes ? "" : "c") + "<Enter>" + (numbered ? "y" : "n") + "n<Esc>y";
}

// An interactive run of the demo keys, its output and the layout it saved.
struct InteractiveRun {
    std::string output;
    std::string layout;
};

InteractiveRun interactive(OutputForm form, bool numbered, bool keepTypes = false) {
    SliceupHarness t;
    t.dir.write("A/IRMA.TXT", demoRecords());
    t.dir.makeListableDrive('B');
    t.options.outputForm = form;
    t.options.saveLayoutTo = (t.dir.path() / "saved.csv").string();
    EXPECT_TRUE(t.run(demoKeys(numbered, keepTypes)));
    return {t.dir.read("B/IRMA.PRN"), t.dir.read("saved.csv")};
}

struct BatchRun : TestConsole {
    BatchRun() { dir.write("IRMA.TXT", demoRecords()); }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    BatchConversion batch(const std::string& layout, OutputForm form = OutputForm::ImportNumbers) {
        dir.write("layout.csv", layout);
        BatchConversion b;
        b.layoutFile = path("layout.csv");
        b.input = path("IRMA.TXT");
        b.output = path("out.prn");
        b.outputForm = form;
        return b;
    }
    // The message of the failure, empty when the conversion went through.
    std::string failure(const BatchConversion& b) {
        try {
            convertWithLayout(con, b);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }
    int entries() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
            ++n;
        return n;
    }
};

TEST(SliceupBatch, ASavedLayoutConvertsToTheBytesOfTheInteractiveRun) {
    for (const OutputForm form : {OutputForm::ImportNumbers, OutputForm::Csv}) {
        for (const bool numbered : {false, true}) {
            SCOPED_TRACE(std::string(form == OutputForm::Csv ? "CSV" : "import") +
                         (numbered ? ", numbered" : ""));
            const InteractiveRun run = interactive(form, numbered);
            BatchRun b;
            const auto counts = convertWithLayout(b.con, b.batch(run.layout, form));
            EXPECT_EQ(b.dir.read("out.prn"), run.output);
            EXPECT_EQ(counts.lines, 20);
            EXPECT_EQ(counts.quotes, form == OutputForm::Csv ? 0 : 8) << "CSV keeps the quotes";
            EXPECT_EQ(counts.zeroFills, 5);
        }
    }
}

TEST(SliceupBatch, WhatTheInteractiveRunSaves) {
    const InteractiveRun run = interactive(OutputForm::Csv, true);
    EXPECT_EQ(run.layout,
              "column,start,length,type\na,0,12,text\nb,12,8,number\nc,20,12,text\n"
              "d,32,38,text\nrecord,70,0,record-number\n");
    // The CSV form: a header line, every field in its own cell, its quotes kept, CR LF line
    // ends, no Ctrl-Z.
    EXPECT_EQ(run.output.substr(0, run.output.find('\n', 17) + 1),
              "a,b,c,d,record\r\n"
              "ACCOUNTS.WK1,14336,03-12-84,\"Chart of accounts for \"\"Main St.\"\" store\",1\r\n");
    EXPECT_EQ(run.output.back(), '\n');
    EXPECT_EQ(run.output.find('\x1A'), std::string::npos);
}

// Without types, each field is what the field type screen makes of the first record: the
// interactive run that keeps those types writes the same bytes.
TEST(SliceupBatch, AHandWrittenThreeColumnSchema) {
    const InteractiveRun run = interactive(OutputForm::ImportNumbers, false, true);
    BatchRun b;
    convertWithLayout(b.con, b.batch("length,column,start\n12,name,0\n8,size,12\n12,date,20\n"
                                     "38,description,32\n"));
    EXPECT_EQ(b.dir.read("out.prn"), run.output);
    // --numbered numbers the lines whatever the layout says.
    BatchRun numbered;
    auto asked = numbered.batch("column,start,length\nname,0,12\n");
    asked.numbered = true;
    convertWithLayout(numbered.con, asked);
    EXPECT_EQ(numbered.dir.read("out.prn").substr(0, 19), "\"ACCOUNTS.WK1\"  1\r\n");
}

// The layout file names the columns; the report says the quotes are kept.
TEST(SliceupBatch, CsvAndWorkbookOfTheDemo) {
    const std::string layout =
        "column,start,length,type\nname,0,12,text\nsize,12,8,number\ndate,20,12,text\n";
    BatchRun csv;
    auto asked = csv.batch(layout, OutputForm::Csv);
    const auto counts = convertWithLayout(csv.con, asked);
    EXPECT_EQ(csv.dir.read("out.prn").substr(0, 45),
              "name,size,date\r\nACCOUNTS.WK1,14336,03-12-84\r\n");
    EXPECT_EQ(writtenReport("out.csv", counts, OutputForm::Csv),
              "wrote out.csv (20 records, quotation marks kept as they are, 5 fields filled with "
              "zeros)");
    BatchRun book;
    asked = book.batch(layout, OutputForm::Xlsx);
    asked.header = false;
    const auto rows = convertWithLayout(book.con, asked);
    EXPECT_EQ(book.dir.read("out.prn").substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(writtenReport("out.xlsx", rows, OutputForm::Xlsx),
              "wrote out.xlsx (20 rows on 1 worksheet, quotation marks kept as they are, 5 fields "
              "filled with zeros)");
    EXPECT_EQ(book.entries(), 3) << "nothing is left beside the output";
}

TEST(SliceupBatch, FailuresNameTheFileAndLeaveNoOutput) {
    const std::string layout = "column,start,length\nname,0,12\nsize,12,8,\n";
    struct Case {
        std::string layout;
        std::string input;
        std::string says;
    };
    const Case cases[] = {
        {layout, "IRMA.TXT", "layout.csv:3: the row has 4 values, the header 3"},
        {"column,start,length\nname,0,12\n", "MISSING.TXT", "MISSING.TXT: no such file"},
        {"column,start,length,type\nbig,0,4,number\n", "HUGE.TXT",
         "HUGE.TXT: record 2: a number beyond the number range (Overflow)"},
    };
    for (const auto& c : cases) {
        BatchRun b;
        b.dir.write("HUGE.TXT", "1\r\n1E39\r\n");
        b.dir.write("out.prn", "an older output\r\n");
        auto batch = b.batch(c.layout);
        batch.input = b.path(c.input);
        const std::string message = b.failure(batch);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(b.dir.read("out.prn"), "an older output\r\n");
        EXPECT_EQ(b.entries(), 4) << "nothing is left beside the output";
        EXPECT_FALSE(b.con.files().isOpen(1));
    }
    BatchRun same;
    auto intoItself = same.batch(layout.substr(0, 30));
    intoItself.output = intoItself.input;
    EXPECT_NE(same.failure(intoItself).find("IRMA.TXT: the file is open as the input"),
              std::string::npos);
    EXPECT_EQ(same.dir.read("IRMA.TXT"), demoRecords());
}

// A failure of the record loop is blamed on the file it concerns, whatever its words say:
// rewording a message cannot move the blame.
TEST(SliceupBatch, AFailureIsBlamedOnItsFileNotOnItsWords) {
    using console::Operation;
    namespace err = console::err;
    struct Case {
        console::ConsoleError error;
        FailedFile blamed;
    };
    const Case cases[] = {
        {{err::DiskFull, Operation::Write, {kConversionOutput, "out.prn"}, "reading file 1"},
         FailedFile::Output},
        {{err::DeviceFault, Operation::Close, {kConversionOutput, {}}, {}}, FailedFile::Output},
        {{err::DiskWriteProtect, Operation::Open, {kConversionOutput, {}}, "opening out.prn"},
         FailedFile::Output},
        {{err::DiskMediaError, Operation::Read, {kConversionInput, {}}, "writing file 2"},
         FailedFile::Input},
        {{err::InputPastEnd, Operation::Read, {kConversionInput, {}}, "closing file 2"},
         FailedFile::Input},
        {{err::Overflow, Operation::Compute, {}, "writing the output"}, FailedFile::Input},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.where());
        EXPECT_EQ(failedFile(c.error), c.blamed);
    }
}

// A file of header, detail and trailer records: the detail records alone, as the run
// without selection writes them, and the others counted as left out.
TEST(SliceupBatch, SkipAndWhereAgainstARunWithoutThem) {
    const std::string records =
        "TITLE\r\nH 20240105\r\nD APPLE   12\r\nD PEAR     7\r\nT 2\r\nD FIG      3\r\n";
    const std::string layout =
        "column,start,length,type\ncode,0,2,text\nname,2,8,text\n"
        "qty,10,2,number\n";
    BatchRun whole;
    whole.dir.write("TYPES.TXT", records);
    auto all = whole.batch(layout);
    all.input = whole.path("TYPES.TXT");
    const ConversionCounts wholeCounts = convertWithLayout(whole.con, all);
    EXPECT_EQ(wholeCounts.lines, 6);
    std::string detail;
    std::istringstream lines(whole.dir.read("out.prn"));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("\"D ")) detail += line + "\n";

    BatchRun chosen;
    chosen.dir.write("TYPES.TXT", records);
    auto some = chosen.batch(layout);
    some.input = chosen.path("TYPES.TXT");
    some.skip = 1;
    some.where = {"CODE=D"};
    const ConversionCounts counts = convertWithLayout(chosen.con, some);
    EXPECT_EQ(chosen.dir.read("out.prn"), detail + "\x1a");
    EXPECT_EQ(counts.lines, 3);
    EXPECT_EQ(counts.leftOut, 2);
    EXPECT_EQ(writtenReport(some.output, counts),
              "wrote " + chosen.path("out.prn") + " (3 lines, 2 records left out)");
    // All tests must hold; a skip past the end converts nothing.
    some.where = {"code=D", "qty=7"};
    EXPECT_EQ(convertWithLayout(chosen.con, some).lines, 1);
    some.where = {};
    some.skip = 100;
    EXPECT_EQ(convertWithLayout(chosen.con, some).lines, 0);
    EXPECT_EQ(chosen.dir.read("out.prn"), "\x1a");
    some.where = {"size=1"};
    EXPECT_NE(chosen.failure(some).find("layout.csv: --where size=1: the layout has no column"),
              std::string::npos);
}

TEST(SliceupBatch, AGuessedLayoutConvertsTheFile) {
    BatchRun b;
    b.dir.write("TABLE.TXT",
                "NAME      PRICE  QTY\r\nWIDGET    12.50    3\r\n"
                "GADGET     1.00   12\r\nGIZMO      0.75  100\r\n");
    b.dir.write("guess.csv", "an older layout\n");
    LayoutGuessRun run;
    run.input = b.path("TABLE.TXT");
    run.output = b.path("guess.csv");
    const LayoutGuessed guessed = guessLayoutOf(b.con, run);
    EXPECT_EQ(guessed.notes,
              std::vector<std::string>{
                  "line 1 names the columns: leave it out of the conversion with --skip 1"});
    EXPECT_EQ(guessed.fieldCount, 3);
    EXPECT_EQ(b.dir.read("guess.csv"),
              "column,start,length,type\nNAME,0,10,text\nPRICE,10,7,number\nQTY,17,3,number\n");
    BatchConversion batch;
    batch.layoutFile = run.output;
    batch.input = run.input;
    batch.output = b.path("out.csv");
    batch.outputForm = OutputForm::Csv;
    batch.skip = 1;
    batch.where = {"qty=12"};
    convertWithLayout(b.con, batch);
    EXPECT_EQ(b.dir.read("out.csv"), "NAME,PRICE,QTY\r\nGADGET,1.00,12\r\n");
    // Nothing to guess from: the older layout stays as it was.
    b.dir.write("BLANK.TXT", "   \r\n\r\n");
    run.input = b.path("BLANK.TXT");
    try {
        guessLayoutOf(b.con, run);
        ADD_FAILURE() << "a blank file gave a layout";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("BLANK.TXT: no record holds a character"),
                  std::string::npos);
    }
    EXPECT_EQ(b.dir.read("guess.csv"),
              "column,start,length,type\nNAME,0,10,text\nPRICE,10,7,number\nQTY,17,3,number\n");
}

// Real files nobody here wrote: the columns a user would mark (name, size, date and
// description of a file list; name and description of another), and one field for a list
// whose descriptions stand where they fall.
TEST(SliceupBatch, TheGuessOfRealFiles) {
    const auto real = testing_support::realFilesFolder();
    if (real.empty()) GTEST_SKIP() << testing_support::kNoRealFiles;
    const std::pair<const char*, const char*> cases[] = {
        {"walnutcpm_znode3_uploads_00-INDEX.TXT",
         "a,0,15,text\nb,15,8,number\nc,23,10,text\nd,33,45,text\n"},
        {"superhackerdocs_FILES.BBS", "a,0,13,text\nb,13,51,text\n"},
        {"korb-qa-portfolio_FILES.BBS", "a,0,205,text\n"},
    };
    for (const auto& [file, rows] : cases) {
        ASSERT_TRUE(testing_support::isRealFile(real / file));
        BatchRun b;
        LayoutGuessRun run;
        run.input = (real / file).string();
        run.output = b.path("guess.csv");
        guessLayoutOf(b.con, run);
        EXPECT_EQ(b.dir.read("guess.csv"), std::string("column,start,length,type\n") + rows)
            << file;
    }
}

}  // namespace

// The screens tell the command every file they complete, in order, for the lines it says
// once the terminal is restored; a run that converts nothing tells nothing.
TEST(SliceupBatch, TheScreensTellEveryFileTheyComplete) {
    for (const bool converts : {true, false}) {
        SliceupHarness t;
        t.dir.write("A/IRMA.TXT", demoRecords());
        t.dir.makeListableDrive('B');
        t.options.saveLayoutTo = (t.dir.path() / "saved.csv").string();
        std::vector<std::string> told;
        t.options.onWritten = [&](const std::string& line) { told.push_back(line); };
        EXPECT_TRUE(t.run(converts ? demoKeys(false) : "<Esc>y"));
        const std::vector<std::string> expected = {
            "wrote " + t.options.saveLayoutTo + " (the layout of 4 fields)",
            "wrote B/IRMA.PRN (20 lines, 8 quotation marks replaced by apostrophes, 5 fields "
            "filled with zeros)"};
        EXPECT_EQ(told, converts ? expected : std::vector<std::string>{});
    }
}
