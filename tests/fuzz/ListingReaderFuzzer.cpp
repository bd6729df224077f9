// The listing reader on any bytes held in memory, collected as GRIDLOG collects them: the
// items are those of the plain byte rules, held items come back once, every cell's address
// splits as the plain rules split it, and the batch keeps within its rows and cells.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lister/CellBatch.h"
#include "lister/CellItem.h"
#include "lister/ColumnNames.h"
#include "lister/ListingReader.h"
#include "lister/ReadItem.h"
#include "lister/TextByteSource.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/ReferenceItems.h"

using namespace lister;
using fuzzing::require;

namespace {

const ColumnNames kNames = buildColumnNames();

bool isColumnLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The parts of an item with a colon, split one character at a time.
FUZZ_REFERENCE bool referenceCell(std::string_view item, CellItem& cell) {
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return false;
    cell = {};
    for (const char c : item.substr(0, colon))
        (isColumnLetter(c) ? cell.columnLetters : cell.rowLabel).push_back(c);
    cell.cellText = item.substr(colon);
    return true;
}

// The index of the letters' name in the table of column names, 0 when none has it.
FUZZ_REFERENCE int referenceIndex(std::string_view letters) {
    for (int i = 1; i <= kLastColumn; ++i)
        if (kNames[i] == letters) return i;
    return 0;
}

// Every form of the parser agrees with the plain split, the one that looks at sixteen bytes
// at once (`readable` of them may be read) too; the cell is stored where its letters and
// label say.
void checkCell(std::string_view item, std::size_t readable, CellBatch& batch) {
    CellItem expected;
    const bool isCell = referenceCell(item, expected);
    const auto cell = parseCellItem(item);
    CellItem kept;
    CellItem scratch;
    CellView view;
    require(cell.has_value() == isCell, "an item is a cell when it holds a colon");
    require(parseCellItem(item, kept) == isCell, "the same with a kept record");
    require(parseCellItem(item, view, scratch) == isCell, "the same with views");
    CellView looked;
    CellItem lookedScratch;
    require(parseCellItem(item, looked, lookedScratch, readable) == isCell,
            "the same with sixteen bytes looked at");
    if (!isCell) return;
    require(cell->columnLetters == expected.columnLetters && cell->rowLabel == expected.rowLabel &&
                cell->cellText == expected.cellText,
            "the address splits into letters and label");
    require(kept.columnLetters == expected.columnLetters && kept.rowLabel == expected.rowLabel &&
                kept.cellText == expected.cellText,
            "the kept record splits alike");
    require(view.columnLetters == expected.columnLetters && view.rowLabel == expected.rowLabel &&
                view.cellText == expected.cellText,
            "the views split alike");
    require(looked.columnLetters == expected.columnLetters &&
                looked.rowLabel == expected.rowLabel && looked.cellText == expected.cellText,
            "the views of sixteen bytes split alike");

    const CellPlace place = batch.storeCell(view);
    require(place.columnIndex == referenceIndex(expected.columnLetters),
            "the column is the letters' place among the names");
    require(place.rowSlot >= 1 && place.rowSlot <= batch.rowCount &&
                batch.rowLabels[place.rowSlot] == expected.rowLabel,
            "the row slot has the cell's label");
    require(batch.cellAt(place.rowSlot, place.columnIndex) == batch.cellCount &&
                batch.cellTexts[batch.cellCount] == expected.cellText,
            "the cell is stored at its place");
    require(batch.columnWidth(place.columnIndex) >= static_cast<int>(expected.cellText.size()),
            "the column is as wide as its cells");
}

}  // namespace

// The length of the input chooses the rows a page takes, 1 to 59.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const int rowsPerPage = 1 + static_cast<int>(size % 59);

    TextByteSource source(bytes);
    ListingReader reader(source);
    TextByteSource wholeItems(bytes);
    std::string wholeItem;
    fuzzing::ReferenceItems reference(bytes);
    CellBatch batch;
    std::string expected;
    bool held = false;
    while (!reader.finished()) {
        require(held || !reference.atEnd(), "no more items than the rules give");
        if (!held) {
            expected = reference.next();
            readItem(wholeItems, wholeItem);
            require(wholeItem == expected, "readItem gives the item of the rules");
        }
        const std::string_view item = reader.nextItem();
        require(item == expected, "each item is as the rules give it");
        require(item.size() <= kMaxItemLength, "no item over 255 characters");
        held = false;
        require(reader.readable() >= item.size(), "an item's own bytes may be read");
        checkCell(item, reader.readable(), batch);
        require(batch.rowCount <= rowsPerPage + 1 && batch.cellCount <= kCellLimit + 1,
                "the batch breaks in time");
        if (batch.breakDue(rowsPerPage)) {
            batch.setAsideLast();
            reader.holdBack(item);
            held = true;
            batch.clear();
        }
    }
    require(reference.atEnd() && wholeItems.atEnd(), "every item of the rules is read");
    return 0;
}
