// The page layout: header block, column headings, and the row lines with texts that run
// on into empty columns to their right and continue on further lines of the row.
#include "lister/PrintBatch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "console/values/NumberText.h"
#include "lister/ContinuedText.h"
#include "lister/LineBuffer.h"

namespace lister {

namespace {

constexpr char kFormFeed = 12;
constexpr char kExpanded = 14;   // expanded print for the rest of the line
constexpr char kCondensed = 15;  // condensed print from here on
const std::string kIndent(kPageIndent, ' ');
const std::string kFirstLine = kFormFeed + kIndent + kCondensed;
const std::string kDateLabel = kIndent + "Date: ";
const std::string kTitleStart = kExpanded + kIndent;

// A number as a print item: sign character, digits, one blank.
std::string printItem(int value) {
    char text[console::kNumberItemRoom];
    return std::string(text, console::putNumberItem(text, value));
}

// A column's heading: its name, then its width between brackets, as a number without the
// blank that follows a number item.
std::string_view headingText(std::string_view name, int width, char (&text)[64]) {
    char* end = std::copy(name.begin(), name.end(), text);
    *end++ = '[';
    end = console::putNumberText(end, width);
    *end++ = ']';
    return {text, static_cast<std::size_t>(end - text)};
}

class PagePrinter {
  public:
    PagePrinter(CellBatch& batch, const ListerSettings& settings, const PageTarget& target)
        : batch_(batch),
          settings_(settings),
          out_(target.printer),
          line_(target.printer, settings.pageWidth),
          dashes_(static_cast<std::size_t>(std::max(settings.pageWidth, 0)), '-'),
          fits_(static_cast<std::size_t>(std::max(columnsPerSlice(settings), 0)) + 1) {
        for (int slot = 1; slot <= batch.rowCount; ++slot)
            rowStarts_[static_cast<std::size_t>(slot)] = "&" + batch.rowLabels[slot];
        for (std::size_t j = 1; j < fits_.size(); ++j) {
            const auto p = static_cast<int>(j) * settings.cellWidth;
            fits_[j] =
                p <= settings.pageWidth ? static_cast<std::size_t>(settings.pageWidth - p + 1) : 0;
        }
    }

    void header(const std::string& date, int batchNumber, int slice, std::string_view name);
    void headings(int firstColumn, int columns, const ColumnNames& names);
    void rowLines(int rowSlot, int firstColumn, int columns);
    void endPage() {
        line_.finish();
        out_.endLine();
    }

  private:
    void rule();
    bool fillRowLine(int rowSlot, int firstColumn, int columns);
    std::size_t steadyLines(int rowSlot, int firstColumn, int columns) const;
    void printSteadyLines(std::size_t lines, int rowSlot, int firstColumn, int columns);
    // A row line's start: its "&" and the row's label, put together once for the batch.
    void startLine() {
        line_.start();
        line_.put(4, *rowStart_);
    }

    CellBatch& batch_;
    const ListerSettings& settings_;
    console::Printer& out_;
    LineBuffer line_;
    const std::string dashes_;  // a rule's, as wide as the page
    // How many characters of a text fit on the line from the place of column j of a slice.
    std::vector<std::size_t> fits_;
    // What is left of each cell's text, by column, for the row being printed.
    std::array<TextRest, kLastColumn + 1> rests_{};
    // "&" and the label of each row, made before any page: a text read right after it was
    // written waits for the writes to be done.
    std::array<std::string, kRowSlots + 1> rowStarts_;
    const std::string* rowStart_ = nullptr;  // the row being printed
};

void PagePrinter::header(const std::string& date, int batchNumber, int slice,
                         std::string_view name) {
    line_.finish();
    out_.writeItem(kFirstLine, console::After::EndLine);

    out_.writeItem(kDateLabel);
    out_.writeItem(date);
    out_.tabTo(settings_.pageWidth - 15);
    out_.writeItem("Page:");
    out_.writeItem(printItem(batchNumber));
    out_.writeItem("/");
    out_.writeItem(printItem(slice));
    out_.endLine();

    out_.writeItem(kTitleStart);
    // pageWidth / 8 + 5, rounded half up.
    out_.tabTo((settings_.pageWidth + 44) / 8);
    out_.writeItem("Documentation for ");
    out_.writeItem(name);
    out_.endLine();
    // The rules, the headings and at least a line for every row.
    line_.expectLines(static_cast<std::size_t>(std::max(batch_.rowCount, 0)) + 3);
    rule();
}

void PagePrinter::rule() {
    line_.start();
    line_.put(1, dashes_);
}

void PagePrinter::headings(int firstColumn, int columns, const ColumnNames& names) {
    line_.start();
    for (int j = 1; j <= columns; ++j) {
        const int k = firstColumn + j - 1;
        char heading[64];
        // Byte by byte: the heading's bytes were just written one by one, and a wider read
        // of them would wait until the writes are done.
        line_.putBytes(settings_.cellWidth * j,
                       headingText(columnName(names, k), batch_.columnWidth(k), heading));
        if (k <= kLastColumn) batch_.columnWidths[k] = 0;
    }
    line_.put(1, "Col[width]");
    rule();
}

// Fills the next line of a row, right to left so that each text knows how many empty
// columns follow it; returns whether some text goes on to a further line. Only the columns
// up to CZ hold cells; those beyond it are empty places for the text before them.
bool PagePrinter::fillRowLine(int rowSlot, int firstColumn, int columns) {
    startLine();
    const int named = std::min(columns, kLastColumn - firstColumn + 1);
    std::size_t span = 1 + static_cast<std::size_t>(std::max(columns - named, 0));
    // Every line of every row passes here: what the loop needs is held in locals, which the
    // bytes put into the line cannot change.
    const auto width = static_cast<std::size_t>(settings_.cellWidth);
    char* const positions = line_.positions();
    const std::size_t* const fits = fits_.data();
    std::int16_t* const cells = batch_.cellGrid[rowSlot].data() + firstColumn - 1;
    const CellTexts& texts = batch_.cellTexts;
    TextRest* const rests = rests_.data() + firstColumn - 1;
    bool continued = false;
    for (int j = named; j >= 1; --j) {
        const int cell = cells[j];
        if (cell == 0) {
            ++span;
            continue;
        }
        const std::string_view text = texts[cell];
        const TextRest rest = rests[j];
        const std::size_t left = rest.length(text);
        const std::size_t room = width * span;
        std::size_t count = left < room ? left : room;
        if (count > fits[j]) count = fits[j];
        rest.put(positions + width * static_cast<std::size_t>(j), text, count);
        if (left <= room) {
            cells[j] = 0;  // the cell is used up
        } else {
            // The part left over is marked as a continuation.
            rests[j] = rest.after(room);
            continued = true;
        }
        span = 1;
    }
    if (!continued) line_.put(4, " ");
    return continued;
}

// How many lines of a row, from the next one, are steady: every column of the slice holds
// a cell whose text goes on past the line, so that each text has exactly its own column and
// none is used up. 0 when some column is empty or its room is cut by the end of the line.
std::size_t PagePrinter::steadyLines(int rowSlot, int firstColumn, int columns) const {
    if (columns < 1 || firstColumn + columns - 1 > kLastColumn) return 0;
    const auto width = static_cast<std::size_t>(settings_.cellWidth);
    if (fits_[static_cast<std::size_t>(columns)] < width) return 0;
    const auto& cells = batch_.cellGrid[rowSlot];
    std::size_t lines = std::numeric_limits<std::size_t>::max();
    for (int k = firstColumn; k < firstColumn + columns; ++k) {
        if (cells[k] == 0) return 0;
        const std::size_t left = rests_[k].length(batch_.cellTexts[cells[k]]);
        if (left <= width) return 0;
        // Each line takes `width` characters and gives back the mark's three.
        lines = std::min(lines, (left - width + width - kContinuedMarkLength - 1) /
                                    (width - kContinuedMarkLength));
    }
    return lines;
}

// Steady lines need no look at spans or used-up cells: each cell's rest goes into its
// column. The first line takes the rest as it stands; every further line is the mark and
// the characters that follow those printed.
void PagePrinter::printSteadyLines(std::size_t lines, int rowSlot, int firstColumn, int columns) {
    const auto width = static_cast<std::size_t>(settings_.cellWidth);
    const std::size_t step = width - kContinuedMarkLength;
    const std::int16_t* const cells = batch_.cellGrid[rowSlot].data() + firstColumn - 1;
    const CellTexts& texts = batch_.cellTexts;
    TextRest* const rests = rests_.data() + firstColumn - 1;
    // By column of the slice, from 1: where the characters not yet printed start.
    std::array<const char*, kLastColumn + 1> next;
    startLine();
    char* positions = line_.positions();
    for (int j = 1; j <= columns; ++j) {
        const std::string_view text = texts[cells[j]];
        const TextRest rest = rests[j];
        rest.put(positions + width * static_cast<std::size_t>(j), text, width);
        next[j] = text.data() + rest.from + (width - rest.markLength());
    }
    for (std::size_t line = 1; line < lines; ++line) {
        startLine();
        positions = line_.positions();
        for (int j = 1; j <= columns; ++j) {
            char* const out = positions + width * static_cast<std::size_t>(j);
            std::memcpy(out, kContinuedMark, kContinuedMarkLength);
            console::copyShort(out + kContinuedMarkLength, next[j], step);
            next[j] += step;
        }
    }
    for (int j = 1; j <= columns; ++j)
        rests[j] = {static_cast<std::size_t>(next[j] - texts[cells[j]].data()), true};
}

void PagePrinter::rowLines(int rowSlot, int firstColumn, int columns) {
    rowStart_ = &rowStarts_[static_cast<std::size_t>(rowSlot)];
    // Every cell of the row starts with its whole text.
    const int lastNamed = std::min(firstColumn + columns - 1, kLastColumn);
    for (int k = std::max(firstColumn, 0); k <= lastNamed; ++k)
        rests_[k] = {};
    bool continued;
    do {
        if (const std::size_t lines = steadyLines(rowSlot, firstColumn, columns))
            printSteadyLines(lines, rowSlot, firstColumn, columns);
        continued = fillRowLine(rowSlot, firstColumn, columns);
    } while (continued);
}

}  // namespace

int columnsPerSlice(const ListerSettings& settings) {
    const int columns = settings.pageWidth / settings.cellWidth - 1;
    return columns == 0 ? 1 : columns;
}

// A page narrower than a cell gives -1 columns per slice: then no page at all once any
// named column holds a cell, and one page of headings and labels when none does.
int sliceCount(int widestColumn, int columnsPerSlice) {
    return widestColumn / columnsPerSlice + 1;
}

void printBatch(CellBatch& batch, const ListerSettings& settings, int batchNumber,
                std::string_view listingName, const ColumnNames& columnNames,
                const PageTarget& target) {
    const int columns = columnsPerSlice(settings);
    const int slices = sliceCount(batch.widestColumn, columns);
    PagePrinter page(batch, settings, target);
    for (int slice = 1; slice <= slices; ++slice) {
        const int firstColumn = (slice - 1) * columns + 1;
        page.header(target.date, batchNumber, slice, listingName);
        page.headings(firstColumn, columns, columnNames);
        for (int row = 1; row <= batch.rowCount; ++row)
            page.rowLines(row, firstColumn, columns);
        page.endPage();
        if (target.pagePrinted) target.pagePrinted();
    }
}

}  // namespace lister
