// The numeric value of texts, and where a number ends.
#include <gtest/gtest.h>

#include "console/values/ConsoleError.h"
#include "console/values/NumericValue.h"

using namespace console;

// Checks how a number is read from the front of a text: reading stops where the number cannot go
// on, so "12AB" gives 12, and a text without a number gives 0. Blanks between digits are skipped.
// Values too large throw, while "1E-56" becomes 0.
TEST(NumericValue, Examples) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {" 0.0", 0},
        {"12 34", 1234},
        {"12 3", 123},
        {"1,234", 1},
        {"$5", 0},
        {"-3.5E2", -350},
        {"-", 0},
        {"+7", 7},
        {"00123", 123},
        {"-4.5", -4.5},
        {"12AB", 12},
        {"0.00", 0},
        {"N/A", 0},
        {".5", 0.5},
        {"1.5D3", 1500},
        {"2e-1", 0.2},
        {"1\t2\n3", 123},
        {"25%", 25},
        {"3#4", 3},
        {"&HFF", 255},
        {"&hffff", -1},
        {"&O17", 15},
        // An ampersand introduces a number only with H or O after it.
        {"&17", 0},
        {"&", 0},
        {"&B101", 0},
        {"& h 1F", 31},
        {"&H10000", 65536},
        {"1E-56", 0},
        {"1E-55", 1e-55},
        {"5E", 5},
        {"  12.50", 12.5},
        {"1.7E38", 1.7e38},
        {"0E99", 0},
    };
    // The tolerance is relative, a few units in the last place, so 1E-55 read as 0 would still
    // fail.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << c.text;
}

// Hexadecimal has a lower limit: &H100000000 is 4294967296, far below the accepted 1.7E38, yet
// overflows.
TEST(NumericValue, BeyondTheRangeIsOverflow) {
    for (const char* text : {"1E39", "1e99", "9.9E38", "1D39", "&H100000000",
                             "1234567890123456789012345678901234567890"}) {
        try {
            numericValue(text);
            ADD_FAILURE() << text << " gave no overflow";
        } catch (const ConsoleError& e) {
            EXPECT_EQ(codeNumber(e.code()), 6) << text;
        }
    }
}

TEST(NumericValue, ScanTellsWhereTheNumberEnds) {
    EXPECT_EQ(scanNumber("12x").end, 2u);
    // The end is an offset into the whole text: the leading blank counts, the trailing one does
    // not.
    EXPECT_EQ(scanNumber(" 12 ").end, 3u);
    EXPECT_EQ(scanNumber("1,2").end, 1u);
    EXPECT_EQ(scanNumber("").end, 0u);
    EXPECT_EQ(scanNumber("2.5").end, 3u);
    EXPECT_EQ(scanNumber("&17").end, 0u);
    EXPECT_EQ(scanNumber("&O17x").end, 4u);
}
