// Storing cells in the batch: row slots, column indexes, widths, the break rules and the
// cell set aside at a break.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "lister/CellBatch.h"

using namespace lister;

namespace {

CellPlace store(CellBatch& batch, const std::string& item) {
    return batch.storeCell(*parseCellItem(item));
}

TEST(CellBatch, RowsAreSlotsInTheOrderTheirLabelsFirstAppear) {
    CellBatch batch;
    EXPECT_EQ(store(batch, "B3: x"), (CellPlace{1, 2}));
    EXPECT_EQ(store(batch, "A1: y"), (CellPlace{2, 1}));
    EXPECT_EQ(store(batch, "C3: z"), (CellPlace{1, 3}));
    EXPECT_EQ(store(batch, "A01: w"), (CellPlace{3, 1}));  // a label is a text: 01 is not 1
    EXPECT_EQ(batch.rowCount, 3);
    EXPECT_EQ(batch.rowLabels[1], "3");
    EXPECT_EQ(batch.rowLabels[2], "1");
    EXPECT_EQ(batch.rowLabels[3], "01");
    EXPECT_EQ(batch.cellCount, 4);
    EXPECT_EQ(batch.cellAt(1, 3), 3);
    EXPECT_EQ(batch.cellTexts[3], ": z");
}

// Labels of every length up to past eight, of few characters so that many differ only in
// one place: each gets the slot of its first appearance, as a plain search of the labels
// finds it.
TEST(CellBatch, EveryLabelFindsTheSlotOfItsFirstAppearance) {
    std::mt19937 random(8);
    for (int round = 0; round < 2000; ++round) {
        CellBatch batch;
        std::vector<std::string> labels;
        for (int cell = 0; cell < 200 && batch.rowCount < kRowSlots; ++cell) {
            std::string label(random() % 12, '0');
            for (char& ch : label)
                ch = "01$"[random() % 3];
            if (random() % 3 == 0 && !labels.empty()) label = labels[random() % labels.size()];
            const auto known = std::find(labels.begin(), labels.end(), label);
            const int expected = static_cast<int>(known - labels.begin()) + 1;
            if (known == labels.end()) labels.push_back(label);
            ASSERT_EQ(store(batch, "A" + label + ":x").rowSlot, expected)
                << "round " << round << ", label [" << label << "]";
        }
    }
}

TEST(CellBatch, LettersThatNameNoColumnGoToIndexZero) {
    CellBatch batch;
    EXPECT_EQ(store(batch, "a1: low"), (CellPlace{1, 0}));
    EXPECT_EQ(store(batch, "AAA1: x"), (CellPlace{2, 0}));
    EXPECT_EQ(store(batch, "DA7: x"), (CellPlace{3, 0}));
    EXPECT_EQ(store(batch, "CZ7: x"), (CellPlace{3, 104}));
    EXPECT_EQ(batch.widestColumn, 104);
    EXPECT_EQ(batch.cellCount, 4);
}

TEST(CellBatch, TheSameAddressTwiceKeepsTheLaterCellAndCountsBoth) {
    CellBatch batch;
    store(batch, "A1: first and longer");
    store(batch, "A1: second");
    EXPECT_EQ(batch.cellCount, 2);
    EXPECT_EQ(batch.rowCount, 1);
    EXPECT_EQ(batch.cellAt(1, 1), 2);
    EXPECT_EQ(batch.columnWidth(1), 18);  // the width remembers the longer text
}

TEST(CellBatch, WidthsCountTheColonAndWidestColumnOutlivesClear) {
    CellBatch batch;
    store(batch, "B1:");
    store(batch, "B2: 1250");
    store(batch, "E2: x");
    EXPECT_EQ(batch.columnWidth(2), 6);
    EXPECT_EQ(batch.columnWidth(5), 3);
    EXPECT_EQ(batch.columnWidth(105), 0);
    batch.clear();
    EXPECT_EQ(batch.rowCount, 0);
    EXPECT_EQ(batch.cellCount, 0);
    EXPECT_EQ(batch.cellAt(1, 2), 0);
    EXPECT_EQ(batch.widestColumn, 5);
    EXPECT_EQ(batch.columnWidth(2), 6);  // only printing sets a width back
    EXPECT_EQ(store(batch, "A1: x"), (CellPlace{1, 1}));
    EXPECT_EQ(batch.widestColumn, 5);
}

TEST(CellBatch, ABreakByRowsSetsTheWholeExtraRowAside) {
    CellBatch batch;
    store(batch, "A1: x");
    store(batch, "B1: x");
    store(batch, "A2: x");
    EXPECT_FALSE(batch.breakDue(2));
    EXPECT_EQ(store(batch, "C3: a longer text"), (CellPlace{3, 3}));
    ASSERT_TRUE(batch.breakDue(2));
    batch.setAsideLast();
    EXPECT_EQ(batch.rowCount, 2);
    EXPECT_EQ(batch.cellAt(3, 3), 0);
    EXPECT_EQ(batch.cellCount, 4);        // still counted
    EXPECT_EQ(batch.columnWidth(3), 15);  // and still in the heading's width
}

TEST(CellBatch, ABreakByCellsMovesOnlyTheLastCell) {
    CellBatch batch;
    const ColumnNames names = buildColumnNames();
    for (int row = 1; row <= 20; ++row)
        for (int column = 1; column <= 50; ++column) {
            store(batch, names[column] + std::to_string(row) + ": v");
            ASSERT_FALSE(batch.breakDue(40));
        }
    EXPECT_EQ(batch.cellCount, 1000);
    store(batch, "AY20: the 1001st");  // the same row again: no new slot
    ASSERT_TRUE(batch.breakDue(40));
    batch.setAsideLast();
    EXPECT_EQ(batch.rowCount, 20);
    EXPECT_EQ(batch.cellAt(20, 51), 0);
    EXPECT_EQ(batch.cellAt(20, 50), 1000);
    EXPECT_TRUE(batch.breakDue(40));  // more than 1000 cells until the batch is emptied
    EXPECT_THROW(store(batch, "A21: one too many"), std::length_error);
}

TEST(CellBatch, SetAsideTwiceChangesNothingMore) {
    CellBatch batch;
    store(batch, "A1: x");
    store(batch, "A2: x");
    batch.setAsideLast();
    batch.setAsideLast();
    EXPECT_EQ(batch.rowCount, 1);
    EXPECT_EQ(batch.cellAt(1, 1), 1);
}

TEST(CellBatch, TheRowOfTheLastCellIsFoundAfterOthers) {
    CellBatch batch;
    store(batch, "A1: x");
    store(batch, "A2: x");
    store(batch, "B1: x");  // back to the first row
    store(batch, "B2: x");
    EXPECT_EQ(batch.rowCount, 2);
    EXPECT_EQ(batch.cellAt(1, 2), 3);
    EXPECT_EQ(batch.cellAt(2, 2), 4);
}

}  // namespace
