// Runs of the real lptpdf command, its PDF read back with poppler's pdftotext, pdffonts and
// pdfinfo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GridlogLikePage.h"
#include "LptpdfRun.h"
#include "tests/support/RealFiles.h"

namespace printout {
namespace {

namespace fs = std::filesystem;
using testing::gridlogLikePage;
using testing::LptpdfRun;
using testing::Outcome;
using testing::readFile;
using testing::sampleRows;
using testing::splitLines;
using testing::writeFile;

// Where the texts of a line start, counted from `origin`: a character after two blanks.
std::vector<std::size_t> textStarts(const std::string& line, std::size_t origin) {
    std::vector<std::size_t> starts;
    for (std::size_t i = origin; i < line.size(); ++i)
        if (line[i] != ' ' && (i < 2 || (line[i - 1] == ' ' && line[i - 2] == ' ')))
            starts.push_back(i - origin);
    return starts;
}

TEST_F(LptpdfRun, FormFeedsStartNewPages) {
    convert(gridlogLikePage(1, sampleRows) + gridlogLikePage(2, sampleRows) +
            gridlogLikePage(3, sampleRows));
    std::string text = pdfText("lpt1.pdf");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    EXPECT_NE(text.find("Page: 3 / 1"), std::string::npos);
}

// The condensed page keeps its grid: every cell text stands where its column's heading does,
// and the headings are one cell width (15 characters) apart.
TEST_F(LptpdfRun, CondensedPageKeepsItsColumns) {
    convert(gridlogLikePage(1, sampleRows));
    std::vector<std::string> lines = splitLines(pdfText("lpt1.pdf"));
    auto lineWith = [&](const std::string& text) -> std::string {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return line;
        ADD_FAILURE() << "no line with " << text;
        return {};
    };
    std::string headings = lineWith("Col[width]");
    std::size_t origin = headings.find("Col[width]");
    std::vector<std::size_t> columns;
    for (const char* name : {"A[", "B[", "C[", "D[", "E[", "F[", "G["})
        columns.push_back(headings.find(name) - origin);
    EXPECT_EQ(columns, (std::vector<std::size_t>{14, 29, 44, 59, 74, 89, 104}));

    // A row: its label (printer column 19) and then its cells, each in its column.
    std::vector<std::size_t> rowStarts = {4};
    rowStarts.insert(rowStarts.end(), columns.begin(), columns.begin() + 4);
    for (const auto& row : sampleRows)
        EXPECT_EQ(textStarts(lineWith(row[1]), origin), rowStarts) << row[1];
    EXPECT_EQ(lineWith("Date:").find("Date: 03-14-1985"), origin);
    EXPECT_EQ(lineWith("Page: 1 / 1").find("Page:") - origin, 102u);  // printer column 117
}

// The title line is expanded: its words are twice as wide as condensed print, and start where
// 21 expanded characters of blanks end.
TEST_F(LptpdfRun, TitleLineIsExpanded) {
    convert(gridlogLikePage(1, sampleRows));
    std::vector<std::string> lines = splitLines(pdfText("lpt1.pdf"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         std::string(28, ' ') + "Documentation for b:demo.prn"),
              1);

    std::string boxes = output("pdftotext -bbox '" + (dir_ / "lpt1.pdf").string() + "' -");
    std::size_t word = boxes.find(">Documentation<");
    ASSERT_NE(word, std::string::npos);
    std::string tag = boxes.substr(0, word).substr(boxes.rfind("<word", word));
    double left = testing::attribute(tag, "xMin"), right = testing::attribute(tag, "xMax");
    double condensed = 72 / 17.1;
    EXPECT_NEAR(left, 36 + 21 * 2 * condensed, 0.5);
    EXPECT_NEAR(right - left, 13 * 2 * condensed, 0.5);
}

TEST_F(LptpdfRun, APageLongerThanTheSheetContinuesOnTheNext) {
    std::string bytes;
    for (int i = 1; i <= 70; ++i)
        bytes += "Line " + std::to_string(i) + "\r\n";
    convert(bytes);
    std::vector<std::string> first = splitLines(pdfText("lpt1.pdf", "-f 1 -l 1"));
    std::vector<std::string> second = splitLines(pdfText("lpt1.pdf", "-f 2 -l 2"));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "Line 1");
    EXPECT_EQ(first[first.size() - 2], "Line 66");  // the last line holds the form feed
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), "Line 67");
    EXPECT_EQ(std::count(second.begin(), second.end(), "Line 70"), 1);
}

TEST_F(LptpdfRun, DrawsInDejaVuSansMonoWithPcCharacters) {
    convert("\xc9\xcd\xcd\xbb Total: 12\xf8 \xe1\r\n");
    EXPECT_NE(output("pdffonts '" + (dir_ / "lpt1.pdf").string() + "'").find("DejaVuSansMono"),
              std::string::npos);
    EXPECT_NE(pdfText("lpt1.pdf").find("\u2554\u2550\u2550\u2557 Total: 12\u00B0 \u00DF"),
              std::string::npos);
}

TEST_F(LptpdfRun, NamesTheOutputAfterTheInput) {
    writeFile(dir_ / "week.out", "Hello\r\n");
    Outcome run = lptpdf("week.out");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "lptpdf: wrote week.pdf (1 page)\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(lptpdf("week.out other.pdf").status, 0);
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"other.pdf", "week.out", "week.pdf"}));
}

// Wrong input: one line on stderr, status 1, and neither a PDF nor a temporary file left; a
// PDF already there stays as it was.
TEST_F(LptpdfRun, WrongInputLeavesNoBrokenPdf) {
    struct Case {
        const char* what;
        std::string setup;  // bytes of lpt1.out; "<none>" for no file, "<dir>" for a folder
        std::string message;
    };
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary.push_back(static_cast<char>(i * 7 % 256));
    const std::vector<Case> cases = {
        {"missing", "<none>", "lptpdf: lpt1.out: no such file\n"},
        {"a folder", "<dir>", "lptpdf: lpt1.out: is a folder\n"},
        {"empty", "", "lptpdf: lpt1.out: the file is empty\n"},
        {"blanks only", "  \r\n\f", "lptpdf: lpt1.out: the file holds no printable text\n"},
        {"binary", binary,
         "lptpdf: lpt1.out: this is not printer output (binary data: 247 "
         "bytes that are neither text nor printer control)\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_ / "lpt1.out");
        if (c.setup == "<dir>")
            fs::create_directory(dir_ / "lpt1.out");
        else if (c.setup != "<none>")
            writeFile(dir_ / "lpt1.out", c.setup);
        writeFile(dir_ / "kept.pdf", "an older PDF");
        Outcome run = lptpdf("lpt1.out kept.pdf");
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, c.message) << c.what;
        EXPECT_EQ(readFile(dir_ / "kept.pdf"), "an older PDF") << c.what;
        Outcome defaults = lptpdf("");
        EXPECT_EQ(defaults.status, 1) << c.what;
        EXPECT_FALSE(fs::exists(dir_ / "lpt1.pdf")) << c.what;
    }
    fs::remove_all(dir_ / "lpt1.out");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"kept.pdf"});
}

TEST_F(LptpdfRun, NeverWritesOverItsInput) {
    writeFile(dir_ / "lpt1.pdf", "Hello\r\n");
    Outcome run = lptpdf("lpt1.pdf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lptpdf: lpt1.pdf: is the input file itself\n");
    EXPECT_EQ(readFile(dir_ / "lpt1.pdf"), "Hello\r\n");
}

TEST_F(LptpdfRun, UnwritableTargetIsReported) {
    writeFile(dir_ / "lpt1.out", "Hello\r\n");
    Outcome run = lptpdf("lpt1.out no-such-folder/lpt1.pdf");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lptpdf: no-such-folder/lpt1.pdf: no such folder\n");
}

// The help names every option, standard input, the font it needs and the exit statuses; the
// version carries the licence.
TEST_F(LptpdfRun, HelpVersionAndWrongArguments) {
    Outcome help = lptpdf("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: lptpdf [-q] [--paper letter|a4] [INPUT [OUTPUT]]\n", 0), 0u);
    for (const char* text :
         {"--paper PAPER", "letter or a4", "- reads standard input", "-q, --quiet", "-h, --help",
          "--version", "DejaVu Sans Mono", "fonts-dejavu-core", "Exit status: 0", "1 when the font",
          "2 for wrong", "lptpdf(1)"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    EXPECT_EQ(lptpdf("-h").out, help.out);

    Outcome version = lptpdf("--version");
    EXPECT_EQ(version.status, 0);
    std::vector<std::string> lines = splitLines(version.out);
    ASSERT_EQ(lines.size(), 2u) << version.out;
    EXPECT_EQ(lines[0].rfind("lptpdf ", 0), 0u);
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '.'), 2) << lines[0];
    EXPECT_EQ(lines[1], "Copyright (c) 2026 the project's authors. MIT License.");

    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c : {
             Case{"-x", "lptpdf: unknown option '-x'\nTry 'lptpdf --help'.\n"},
             Case{"a b c", "lptpdf: unexpected argument 'c'\nTry 'lptpdf --help'.\n"},
             Case{"--paper legal",
                  "lptpdf: --paper takes letter or a4, not 'legal'\nTry 'lptpdf --help'.\n"},
             Case{"--help a.out",
                  "lptpdf: --help and --version stand alone\nTry 'lptpdf --help'.\n"},
         }) {
        Outcome wrong = lptpdf(c.arguments);
        EXPECT_EQ(wrong.status, 2) << c.arguments;
        EXPECT_EQ(wrong.err, c.message);
    }
}

// Without DejaVu Sans Mono fontconfig offers the nearest font it has; lptpdf refuses rather
// than draw overlapping columns in it.
TEST_F(LptpdfRun, RefusesToDrawWithoutItsFont) {
    fs::path fonts = dir_ / "fonts";
    fs::create_directories(fonts);
    fs::path standIn = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (fs::exists(standIn)) fs::create_symlink(standIn, fonts / "DejaVuSans.ttf");
    writeFile(dir_ / "fonts.conf",
              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
              "<fontconfig><dir>" +
                  fonts.string() + "</dir><cachedir>" + (dir_ / "cache").string() +
                  "</cachedir></fontconfig>\n");
    writeFile(dir_ / "lpt1.out", "Hello\r\n");
    Outcome run = lptpdf("", "FONTCONFIG_FILE='" + (dir_ / "fonts.conf").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "lptpdf: the font DejaVu Sans Mono is not installed (Debian package "
              "fonts-dejavu-core)\n");
    EXPECT_FALSE(fs::exists(dir_ / "lpt1.pdf"));
}

// Continuous paper is as wide as the widest line; cut paper has its own size, and every word
// of the scaled sheet lies within its half-inch margins.
TEST_F(LptpdfRun, PaperSizesReadBackWithPdfinfo) {
    struct Case {
        const char* option;
        std::string pageSize;
        double width, height;
    };
    const std::vector<Case> cases = {
        {"", "686.737 x 792 pts", 686.737, 792},  // 146 condensed characters and margins
        {"--paper letter", "612 x 792 pts (letter)", 612, 792},
        {"--paper=a4", "595.276 x 841.89 pts (A4)", 595.276, 841.89},
    };
    writeFile(dir_ / "lpt1.out", gridlogLikePage(1, sampleRows) + gridlogLikePage(2, sampleRows));
    for (const Case& c : cases) {
        Outcome run = lptpdf(c.option);
        ASSERT_EQ(run.status, 0) << c.option << run.err;
        std::string info = pdfInfo("lpt1.pdf");
        EXPECT_NE(info.find("Page size:       " + c.pageSize), std::string::npos)
            << c.option << info;
        EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << c.option;

        double margin = *c.option ? 36 : 0;
        std::string boxes = output("pdftotext -bbox '" + (dir_ / "lpt1.pdf").string() + "' -");
        std::size_t words = 0;
        for (std::size_t at = boxes.find("<word"); at != std::string::npos;
             at = boxes.find("<word", at + 1), ++words) {
            std::string tag = boxes.substr(at, boxes.find('>', at) - at);
            EXPECT_GE(testing::attribute(tag, "xMin"), margin - 0.5) << c.option << tag;
            EXPECT_LE(testing::attribute(tag, "xMax"), c.width - margin + 0.5) << c.option;
            EXPECT_GE(testing::attribute(tag, "yMin"), margin - 0.5) << c.option << tag;
            EXPECT_LE(testing::attribute(tag, "yMax"), c.height - margin + 0.5) << c.option;
        }
        EXPECT_GT(words, 40u) << c.option;
        // The columns survive the scaling: the same text, line for line.
        EXPECT_NE(pdfText("lpt1.pdf").find("Documentation for b:demo.prn"), std::string::npos);
    }
}

// The title is the listing's expanded title line; a file without one is titled by its name,
// and standard input has no name to give.
TEST_F(LptpdfRun, TitleIsTheListingsTitleLine) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string arguments;
        std::string title;  // empty: none
    };
    const std::vector<Case> cases = {
        {"a documentation page", gridlogLikePage(1, sampleRows), "page.out",
         "Documentation for b:demo.prn"},
        {"a heading in PC characters", "\x0e\xcd T\x81tel\r\n", "page.out", "\u2550 T\u00fctel"},
        {"plain text", "FILES.BBS\r\n", "page.out", "page.out"},
        {"plain text on standard input", "FILES.BBS\r\n", "- page.pdf < page.out", ""},
    };
    for (const Case& c : cases) {
        writeFile(dir_ / "page.out", c.bytes);
        ASSERT_EQ(lptpdf(c.arguments).status, 0) << c.what;
        std::string info = pdfInfo("page.pdf");
        if (c.title.empty())
            EXPECT_EQ(info.find("Title:"), std::string::npos) << c.what << info;
        else
            EXPECT_NE(info.find("Title:           " + c.title + "\n"), std::string::npos)
                << c.what << info;
    }
}

TEST_F(LptpdfRun, ReadsStandardInput) {
    writeFile(dir_ / "page.out", "Hello\r\n");
    Outcome run = lptpdf("-", "cat page.out |");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "lptpdf: wrote lpt1.pdf (1 page)\n");
    EXPECT_NE(pdfText("lpt1.pdf").find("Hello"), std::string::npos);

    Outcome empty = lptpdf("- empty.pdf < /dev/null");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "lptpdf: standard input: the file is empty\n");
    EXPECT_FALSE(fs::exists(dir_ / "empty.pdf"));
}

// Real text files from the time print as they are, odd control bytes and all.
TEST_F(LptpdfRun, PrintsRealTextFiles) {
    const fs::path real = testing_support::realFilesFolder();
    if (real.empty()) GTEST_SKIP() << testing_support::kNoRealFiles;
    for (const char* name : {"walnutcpm_znode3_uploads_00-INDEX.TXT", "walnutcpm_ZNODES45.LST"})
        ASSERT_TRUE(testing_support::isRealFile(real / name));
    fs::copy_file(real / "walnutcpm_znode3_uploads_00-INDEX.TXT", dir_ / "index.txt");
    fs::copy_file(real / "walnutcpm_ZNODES45.LST", dir_ / "znodes.lst");
    Outcome index = lptpdf("index.txt");
    EXPECT_EQ(index.err, "lptpdf: wrote index.pdf (20 pages)\n");  // 1307 lines
    Outcome znodes = lptpdf("znodes.lst");
    EXPECT_EQ(znodes.status, 0) << znodes.err;
}

}  // namespace
}  // namespace printout
