// The printed pages: the header block, headings and row lines byte for byte, texts running
// on into empty columns and onto further lines, slices, and narrow and wide pages.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/printer/ByteSink.h"
#include "console/printer/Printer.h"
#include "lister/ContinuedText.h"
#include "lister/PrintBatch.h"
#include "tests/support/FileBytes.h"

using namespace lister;

namespace {

constexpr std::size_t kIndent = 14;  // the blanks before every printed text

// The budget's pages as the whole run of the case budget-in-two-batches prints them: its
// printer file from the first page of the second batch on.
std::string budgetPages() {
    const std::string printed = testing_support::fileBytes(
        std::string(LISTER_CASES_DIR) + "/budget-in-two-batches/expected/lpt1.out");
    const auto secondBatch = printed.find("Page: 2 / 1 ");
    EXPECT_NE(secondBatch, std::string::npos);
    return printed.substr(printed.rfind('\f', secondBatch));
}

CellBatch batchOf(const std::vector<std::string>& items) {
    CellBatch batch;
    for (const auto& item : items)
        batch.storeCell(*parseCellItem(item));
    return batch;
}

struct PrintedPages {
    explicit PrintedPages(ListerSettings s = {}) : settings(s) { printer.setWidthUnlimited(); }

    std::string print(CellBatch& batch, int batchNumber = 1) {
        const PageTarget target{printer, "03-14-1985", [this] { ++pages; }};
        printBatch(batch, settings, batchNumber, "b:test.prn", names, target);
        return sink.bytes();
    }
    // The printed lines without their line ends.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        const std::string& bytes = sink.bytes();
        for (std::size_t at = 0; at < bytes.size();) {
            const auto end = bytes.find("\r\n", at);
            result.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return result;
    }
    // The row lines of the first page (after its second rule), without the indent and
    // trailing blanks.
    std::vector<std::string> rowLines() const {
        std::vector<std::string> rows;
        const auto all = lines();
        const std::string rule = std::string(kIndent, ' ') + std::string(settings.pageWidth, '-');
        std::size_t i = 0;
        for (int rules = 0; i < all.size() && rules < 2; ++i)
            rules += all[i] == rule;
        for (; i < all.size() && !all[i].empty(); ++i) {
            std::string row = all[i].substr(kIndent);
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
        }
        return rows;
    }

    ListerSettings settings;
    ColumnNames names = buildColumnNames();
    console::MemorySink sink;
    console::Printer printer{sink};
    int pages = 0;
};

TEST(PrintBatch, ABudgetWithTheDefaultsByteForByte) {
    CellBatch batch = batchOf({
        "A1: 'Budget 1985",
        "A3: 'Rent",
        "B3: (F2) 1250",
        "C3: +B3*12",
        "A4: 'Office supplies and postage this year",
        "C4: 300",
        "G4: 'A note in the last column of the slice",
        "E5: @SUM(C3..C4)",
        "H5: 'Column H",
    });
    PrintedPages out;
    const PageTarget target{out.printer, "03-14-1985", [&out] { ++out.pages; }};
    printBatch(batch, out.settings, 2, "b:budget.prn", out.names, target);
    EXPECT_EQ(out.sink.bytes(), budgetPages());
    EXPECT_EQ(out.pages, 2);
    // Printing uses the batch up: headings printed set widths back, printed cells are gone.
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(batch.columnWidth(k), 0) << k;
    for (int row = 1; row <= batch.rowCount; ++row)
        for (int k = 1; k <= kLastColumn; ++k)
            EXPECT_EQ(batch.cellAt(row, k), 0);
}

TEST(PrintBatch, EveryLineOfTheDefaultsIs146CharactersWide) {
    CellBatch batch = batchOf({"A1: x", "B2: yz"});
    PrintedPages out;
    out.print(batch);
    const auto lines = out.lines();
    ASSERT_EQ(lines.size(), 9u);
    const std::string indent(kIndent, ' ');
    EXPECT_EQ(lines[0], "\x0c" + indent + "\x0f");
    EXPECT_EQ(lines[1], indent + "Date: 03-14-1985" + std::string(86, ' ') + "Page: 1 / 1 ");
    EXPECT_EQ(lines[2], "\x0e" + std::string(21, ' ') + "Documentation for b:test.prn");
    for (int i : {3, 4, 5, 6, 7})
        EXPECT_EQ(lines[i].size(), 146u) << i;
    EXPECT_EQ(lines[3], indent + std::string(132, '-'));
    EXPECT_EQ(lines[4].substr(0, 50), indent + "Col[width]    A[ 3]          B[ 4]  ");
    EXPECT_EQ(lines[6].substr(0, 35),
              indent + "    1         : x    ");  // printer columns 18, 19, 29
    EXPECT_EQ(lines[7].substr(0, 48), indent + "    2                        : yz ");
    EXPECT_EQ(lines[8], "");
}

// A row line as it reads after the indent: texts put at their positions, blanks between.
std::string placed(std::initializer_list<std::pair<std::size_t, std::string>> parts) {
    std::string line;
    for (const auto& [position, text] : parts) {
        if (line.size() < position - 1) line.resize(position - 1, ' ');
        line.replace(position - 1, text.size(), text);
    }
    return line;
}

TEST(PrintBatch, TextsRunOnIntoEmptyColumnsAndOntoFurtherLines) {
    const std::string forty = ": 'Forty characters of text, all in A1..";
    const std::string thirty = ": 'Thirty characters, exactly.";
    ASSERT_EQ(forty.size(), 40u);
    ASSERT_EQ(thirty.size(), 30u);
    struct RunOnCase {
        const char* what;
        std::vector<std::string> items;
        std::vector<std::string> rows;
    };
    const RunOnCase cases[] = {
        {"40 characters over one empty neighbour",
         {"A1" + forty, "C1: x"},
         {placed({{4, "&1"}, {15, ": 'Forty characters of text, a"}, {45, ": x"}}),
          placed({{5, "1"}, {15, "&  ll in A1.."}})}},
        {"exactly cellWidth x span fits on one line",
         {"A1" + thirty, "C1: 'Exactly 15 c", "D1: x"},
         {placed({{5, "1"}, {15, thirty}, {45, ": 'Exactly 15 c"}, {60, ": x"}})}},
        {"a neighbour finished on the first line makes room on the second",
         {"A1" + forty, "B1: x"},
         {placed({{4, "&1"}, {15, ": 'Forty charac"}, {30, ": x"}}),
          placed({{5, "1"}, {15, "&  ters of text, all in A1.."}})}},
        {"the last column of the slice never runs on",
         {"G1: 'Twenty characters"},
         {placed({{4, "&1"}, {105, ": 'Twenty chara"}}), placed({{5, "1"}, {105, "&  cters"}})}},
        {"texts side by side go on over several lines",
         {"A1: 'Fifty-one characters, cut three times in a column", "B1: 'Sixteen chars..",
          "C1: z"},
         {placed({{4, "&1"}, {15, ": 'Fifty-one ch"}, {30, ": 'Sixteen char"}, {45, ": z"}}),
          placed({{4, "&1"}, {15, "&  aracters, cu"}, {30, "&  s.."}}),
          placed({{5, "1"}, {15, "&  t three times in a column"}})}},
        {"a row without cells in the slice prints its label alone",
         {"A1: x", "a2: not printed"},
         {placed({{5, "1"}, {15, ": x"}}), placed({{5, "a2"}})}},
        {"a long label is covered by the first column's text",
         {"A" + std::string(12, '9') + ": x"},
         {placed({{5, "9999999999"}, {15, ": x"}})}},
    };
    for (const auto& c : cases) {
        CellBatch batch = batchOf(c.items);
        PrintedPages out;
        out.print(batch);
        EXPECT_EQ(out.rowLines(), c.rows) << c.what;
    }
}

// The rest of a text is kept as where it goes on and whether the mark stands before it; it
// must read as the plain rule makes it: "&", two blanks and what follows the printed
// characters, for every length printed, and put in part or whole.
TEST(PrintBatch, AContinuedTextReadsAsTheMarkBeforeTheRest) {
    std::mt19937 random(15);
    const auto restText = [](std::string_view text, TextRest rest, std::size_t count) {
        std::string out(count, '?');
        rest.put(out.data(), text, count);
        return out;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(1, 255)(random), ' ');
        for (char& ch : text)
            ch = static_cast<char>(std::uniform_int_distribution<int>('!', '~')(random));
        std::string plain = text;
        TextRest rest;
        // Lines of any room a cell width of 5 or more and spans give, until the rest fits.
        std::uniform_int_distribution<std::size_t> room(5, 40);
        for (std::size_t printed = room(random); plain.size() > printed; printed = room(random)) {
            plain.replace(0, printed, "&  ");
            rest = rest.after(printed);
            ASSERT_EQ(rest.length(text), plain.size()) << round;
            ASSERT_EQ(restText(text, rest, plain.size()), plain) << round;
            const std::size_t part = random() % (plain.size() + 1);
            ASSERT_EQ(restText(text, rest, part), plain.substr(0, part)) << round;
        }
    }
}

// The row lines of every slice page as the plain rules make them: a line of blanks, the
// marker and label, then right to left each cell's rest put with the room of its span, and
// the rest becoming the mark and what follows the printed characters, until no cell of the
// row has any left.
std::vector<std::string> referenceRowLines(CellBatch batch, const ListerSettings& settings) {
    const int columns = columnsPerSlice(settings);
    std::vector<std::string> texts;
    for (int cell = 0; cell <= batch.cellCount; ++cell)
        texts.emplace_back(cell == 0 ? std::string_view() : batch.cellTexts[cell]);
    std::vector<std::string> lines;
    const auto put = [&](std::string& line, int p, std::string_view text, std::size_t limit) {
        for (std::size_t i = 0; i < text.size() && i < limit && p - 1 + i < line.size(); ++i)
            line[p - 1 + i] = text[i];
    };
    for (int slice = 1; slice <= sliceCount(batch.widestColumn, columns); ++slice) {
        for (int row = 1; row <= batch.rowCount; ++row) {
            for (bool continued = true; continued;) {
                std::string line(settings.pageWidth, ' ');
                put(line, 4, "&" + batch.rowLabels[row], std::string::npos);
                std::size_t span = 1;
                continued = false;
                for (int j = columns; j >= 1; --j) {
                    const int k = (slice - 1) * columns + j;
                    const int cell = batch.cellAt(row, k);
                    if (cell == 0) {
                        ++span;
                        continue;
                    }
                    const std::size_t room = settings.cellWidth * span;
                    put(line, settings.cellWidth * j, texts[cell], room);
                    texts[cell] = "&  " + texts[cell].substr(std::min(room, texts[cell].size()));
                    if (texts[cell].size() < 4) {
                        batch.cellGrid[row][k] = 0;
                    } else {
                        continued = true;
                    }
                    span = 1;
                }
                if (!continued) line[3] = ' ';
                lines.push_back(line);
            }
        }
    }
    return lines;
}

// The row lines of the printed pages: those after a page's second rule, up to its empty
// line, without the indent.
std::vector<std::string> printedRowLines(CellBatch& batch, const ListerSettings& settings) {
    PrintedPages out(settings);
    out.print(batch);
    std::vector<std::string> printed;
    const std::string rule = std::string(kIndent, ' ') + std::string(settings.pageWidth, '-');
    int rules = 0;
    bool rowLine = false;
    for (const std::string& line : out.lines()) {
        if (line == rule) {
            rowLine = ++rules % 2 == 0;
        } else if (line.empty()) {
            rowLine = false;
        } else if (rowLine) {
            printed.push_back(line.substr(kIndent));
        }
    }
    return printed;
}

// Long random batches, wide and narrow columns and pages, texts of every length, gaps in
// the rows: the printed row lines are those of the plain rules.
TEST(PrintBatch, RowLinesReadAsThePlainRulesMakeThem) {
    std::mt19937 random(33);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    for (int round = 0; round < 300; ++round) {
        const int cellWidth = 5 + upTo(round % 3 == 0 ? 95 : 20);
        ListerSettings settings{cellWidth, 4 + upTo(9 * cellWidth), 40};
        static const ColumnNames names = buildColumnNames();
        CellBatch batch;
        const int rows = 1 + upTo(8);
        for (int n = upTo(60); n > 0; --n) {
            std::string text(static_cast<std::size_t>(upTo(upTo(3) == 0 ? 250 : 30)), ' ');
            for (char& ch : text)
                ch = static_cast<char>('!' + random() % 94);
            const int row = 1 + upTo(rows - 1);
            batch.storeCell(*parseCellItem(names[upTo(kLastColumn)] + std::to_string(row) +
                                           std::string(upTo(2), 'x') + ":" + text));
        }
        const std::vector<std::string> expected = referenceRowLines(batch, settings);
        const std::vector<std::string> printed = printedRowLines(batch, settings);
        ASSERT_EQ(printed.size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < printed.size(); ++i)
            ASSERT_EQ(printed[i], expected[i])
                << "round " << round << ", line " << i << ", widths " << settings.cellWidth
                << " and " << settings.pageWidth;
    }
}

// Rows with a long text in every column, as label sheets have them, now and then one cell
// short or missing: the lines read as the plain rules make them.
TEST(PrintBatch, DenseRowsOfLongTextsReadAsThePlainRulesMakeThem) {
    std::mt19937 random(44);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    static const ColumnNames names = buildColumnNames();
    for (int round = 0; round < 300; ++round) {
        const int cellWidth = 5 + upTo(20);
        ListerSettings settings{cellWidth, cellWidth * (2 + upTo(9)) + upTo(cellWidth), 40};
        CellBatch batch;
        const int columns = 1 + upTo(round % 4 == 0 ? 103 : 20);
        for (int row = 1; row <= 1 + upTo(5); ++row) {
            for (int k = 1; k <= columns; ++k) {
                if (upTo(30) == 0) continue;
                std::string text(static_cast<std::size_t>(upTo(9) == 0 ? upTo(40) : 200 + upTo(53)),
                                 ' ');
                for (char& ch : text)
                    ch = static_cast<char>('!' + random() % 94);
                batch.storeCell(*parseCellItem(names[k] + std::to_string(row) + ":" + text));
            }
        }
        const std::vector<std::string> expected = referenceRowLines(batch, settings);
        const std::vector<std::string> printed = printedRowLines(batch, settings);
        ASSERT_EQ(printed, expected) << "round " << round << ", widths " << settings.cellWidth
                                     << " and " << settings.pageWidth;
    }
}

TEST(PrintBatch, TheWidestColumnOfTheRunGivesTheSlices) {
    struct SliceCase {
        int widestColumn;
        int pages;
    };
    for (const auto& c : {SliceCase{0, 1}, SliceCase{6, 1}, SliceCase{7, 2}, SliceCase{14, 3},
                          SliceCase{104, 15}}) {
        CellBatch batch = batchOf({"A1: x"});
        batch.widestColumn = c.widestColumn;
        PrintedPages out;
        out.print(batch);
        EXPECT_EQ(out.pages, c.pages) << c.widestColumn;
    }
}

TEST(PrintBatch, TheSecondSliceHasHeadingsHToNAndLabelOnlyRows) {
    CellBatch batch = batchOf({"A1: x", "G2: y"});
    batch.widestColumn = 7;
    PrintedPages out;
    out.print(batch, 3);
    const auto lines = out.lines();
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[10].substr(116), "Page: 3 / 2 ");
    std::string heading = lines[13].substr(kIndent);
    heading.erase(heading.find_last_not_of(' ') + 1);
    EXPECT_EQ(heading,
              "Col[width]    H[ 0]          I[ 0]          J[ 0]          K[ 0]          L[ 0]  "
              "        M[ 0]          N[ 0]");
    EXPECT_EQ(lines[15], std::string(18, ' ') + "1" + std::string(127, ' '));
    EXPECT_EQ(lines[16], std::string(18, ' ') + "2" + std::string(127, ' '));
}

TEST(PrintBatch, ColumnsBeyondCZHaveNoNameAndNoWidth) {
    CellBatch batch = batchOf({"CZ1: z"});
    PrintedPages out;
    out.print(batch);
    ASSERT_EQ(out.pages, 15);
    const auto lines = out.lines();
    // The last page covers CU to CZ and one column without a name.
    const std::string heading = lines[lines.size() - 4].substr(kIndent);
    EXPECT_EQ(heading.substr(74, 40), "CY[ 0]         CZ[ 3]         [ 0]      ");
    EXPECT_EQ(lines[lines.size() - 2].substr(kIndent), placed({{5, "1"}, {90, ": z"}, {132, " "}}));
}

TEST(PrintBatch, NarrowPagesStartTheTitleAndPageNumberOnNewLines) {
    CellBatch batch = batchOf({"A1: 'A long text for a narrow page"});
    PrintedPages out(ListerSettings{10, 40, 40});
    out.print(batch);
    const auto lines = out.lines();
    const std::string indent(kIndent, ' ');
    const std::vector<std::string> expected = {
        "\x0c" + indent + "\x0f",
        indent + "Date: 03-14-1985",
        std::string(24, ' ') + "Page: 1 / 1 ",  // tab to column 25
        "\x0e" + indent,
        std::string(9, ' ') + "Documentation for b:test.prn",  // tab to column 10
        indent + std::string(40, '-'),
        // Three columns of 10 per slice; "Col[width]" covers the first heading's name.
        indent + "Col[width][ 32]    B[ 0]     C[ 0]      ",
        indent + std::string(40, '-'),
        indent + "   &1    : 'A long text for a narrow pa ",
        indent + "    1    &  ge                          ",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST(PrintBatch, APageWidthUnderTwoCellsCutsTheTextAtTheLineEnd) {
    CellBatch batch = batchOf({"A1: 1234567890"});
    PrintedPages out(ListerSettings{15, 20, 40});
    out.print(batch);
    // One column per slice; its text counts as printed though only 6 characters fit.
    EXPECT_EQ(out.rowLines(), (std::vector<std::string>{"    1         : 1234"}));
    EXPECT_EQ(batch.cellAt(1, 1), 0);
    EXPECT_EQ(out.pages, 2);  // widestColumn 1 with one column per slice
}

TEST(PrintBatch, APageNarrowerThanACellPrintsNothingOnceAColumnHoldsACell) {
    PrintedPages none(ListerSettings{15, 10, 40});
    CellBatch named = batchOf({"A1: x"});
    none.print(named);
    EXPECT_EQ(none.sink.bytes(), "");
    EXPECT_EQ(none.pages, 0);

    PrintedPages one(ListerSettings{15, 10, 40});
    CellBatch unnamed = batchOf({"a1: x"});
    one.print(unnamed);
    EXPECT_EQ(one.pages, 1);
    const std::string indent(kIndent, ' ');
    const std::vector<std::string> expected = {
        "\x0c" + indent + "\x0f",
        indent + "Date: 03-14-1985",
        "Page: 1 / 1 ",
        "\x0e" + indent,
        std::string(5, ' ') + "Documentation for b:test.prn",
        indent + std::string(10, '-'),
        indent + "Col[width]",
        indent + std::string(10, '-'),
        indent + "    a1    ",
        "",
    };
    EXPECT_EQ(one.lines(), expected);
}

TEST(PrintBatch, AWidePageWrapsThePageNumbersTab) {
    CellBatch batch = batchOf({"A1: x"});
    PrintedPages out(ListerSettings{15, 300, 40});
    out.print(batch);
    const auto lines = out.lines();
    // Column 285 wraps to 30; 30 characters already stand there, so a new line begins.
    EXPECT_EQ(lines[1], std::string(kIndent, ' ') + "Date: 03-14-1985");
    EXPECT_EQ(lines[2], std::string(29, ' ') + "Page: 1 / 1 ");
    EXPECT_EQ(lines[3], "\x0e" + std::string(42, ' ') + "Documentation for b:test.prn");
    EXPECT_EQ(lines[4].size(), 314u);
}

}  // namespace
