// Recognising cells in items, and the column names and indexes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lister/CellItem.h"
#include "lister/ColumnNames.h"

using namespace lister;

namespace {

// One item and the parts it should split into. The text part keeps the colon, so a cell is never
// wholly without text.
struct CellCase {
    const char* item;
    const char* letters;
    const char* label;
    const char* text;
};

// Capital letters are picked out wherever they stand before the first colon, and the rest closes
// up into the label: "see B2" gives B and "see 2", blank kept.
TEST(ParseCellItem, SplitsTheAddressBeforeTheFirstColon) {
    const CellCase cases[] = {
        {"A12: 'Total", "A", "12", ": 'Total"},
        {"A1:x:y", "A", "1", ":x:y"},
        {"a1: low", "", "a1", ": low"},  // lower case letters belong to the label
        {"AAA1:", "AAA", "1", ":"},
        {"CZ7: 5", "CZ", "7", ": 5"},
        {"$A$1:x", "A", "$$1", ":x"},
        {"see B2: later", "B", "see 2", ": later"},
        {":alone", "", "", ":alone"},
    };
    for (const auto& c : cases) {
        const auto cell = parseCellItem(c.item);
        ASSERT_TRUE(cell) << c.item;
        EXPECT_EQ(cell->columnLetters, c.letters) << c.item;
        EXPECT_EQ(cell->rowLabel, c.label) << c.item;
        EXPECT_EQ(cell->cellText, c.text) << c.item;
        // The views that the listing is read with give the same parts.
        CellView view;
        CellItem scratch;
        // The label $$1 is not one unbroken stretch of $A$1, so the item alone cannot show it as a
        // view; scratch is passed along and lives until the parts are compared.
        ASSERT_TRUE(parseCellItem(c.item, view, scratch)) << c.item;
        EXPECT_EQ(view.columnLetters, c.letters) << c.item;
        EXPECT_EQ(view.rowLabel, c.label) << c.item;
        EXPECT_EQ(view.cellText, c.text) << c.item;
    }
}

// Looking like an address is not enough: AB12 without a colon is no cell.
TEST(ParseCellItem, AnItemWithoutColonIsNoCell) {
    EXPECT_FALSE(parseCellItem(""));
    EXPECT_FALSE(parseCellItem("Budget for 1985"));
    CellView view;
    CellItem scratch;
    EXPECT_FALSE(parseCellItem("AB12 no colon", view, scratch));
    EXPECT_FALSE(parseCellItem("", view, scratch));
}

// The look at sixteen bytes at once, over items of every shape and length with bytes
// behind them that may be read (colons and letters among them, which are not the item's):
// the same parts as the plain split.
TEST(ParseCellItem, SixteenBytesAtOnceSplitAsThePlainRule) {
    std::mt19937 random(29);
    const std::string alphabet = "AAZZBCxa19$ :::.;~\x80";
    for (int round = 0; round < 200000; ++round) {
        std::string bytes(random() % 40, ' ');
        for (char& ch : bytes)
            ch = alphabet[random() % alphabet.size()];
        const std::size_t size = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        const std::string_view item(bytes.data(), size);
        const auto plain = parseCellItem(item);
        CellView view;
        CellItem scratch;
        ASSERT_EQ(parseCellItem(item, view, scratch, bytes.size()), plain.has_value()) << bytes;
        if (!plain) continue;
        ASSERT_EQ(view.columnLetters, plain->columnLetters) << bytes << " " << size;
        ASSERT_EQ(view.rowLabel, plain->rowLabel) << bytes << " " << size;
        ASSERT_EQ(view.cellText, plain->cellText) << bytes << " " << size;
    }
}

// Each leading letter covers 26 names, so BA is 26 + 26 + 1 = 53 and CZ is 4 * 26 = 104.
TEST(ColumnNames, TheTableRunsFromAToCZ) {
    const ColumnNames names = buildColumnNames();
    EXPECT_EQ(names[1], "A");
    EXPECT_EQ(names[26], "Z");
    EXPECT_EQ(names[27], "AA");
    EXPECT_EQ(names[52], "AZ");
    EXPECT_EQ(names[53], "BA");
    EXPECT_EQ(names[79], "CA");
    EXPECT_EQ(names[104], "CZ");
    // Indexes outside 1 to 104 give an empty name, both just past the end and far beyond it.
    EXPECT_EQ(columnName(names, 0), "");
    EXPECT_EQ(columnName(names, 105), "");
    EXPECT_EQ(columnName(names, 900), "");
}

TEST(ColumnNames, TheIndexOfLettersIsTheirPlaceInTheTable) {
    const ColumnNames names = buildColumnNames();
    for (int i = 1; i <= kLastColumn; ++i)
        EXPECT_EQ(columnIndexOf(names[i]), i) << names[i];
    // DA would be 105, one past the table; @ and [ are the characters on either side of A to Z,
    // which catch a range check that is off by one.
    for (const char* none : {"", "DA", "ZZ", "AAA", "A1", "a", "@", "[A"})
        EXPECT_EQ(columnIndexOf(none), 0) << none;
}

}  // namespace
