// The outcomes of number texts typed as entries.
#include <gtest/gtest.h>

#include "console/values/EntryParsing.h"

using console::NumberEntry;

// Runs typed texts through parseNumberEntry and checks each outcome. Fractions round to the
// nearest integer, halves away from zero, so "-0.5" gives -1. The integer's range counts after
// rounding: "-32768.4" still fits as -32768, while "32768" overflows.
TEST(EntryParsing, OutcomesOfNumberTexts) {
    using O = NumberEntry::Outcome;
    struct Case {
        const char* text;
        O outcome;
        int value;
    };
    const Case cases[] = {
        {"", O::Value, 0},         {"   ", O::Value, 0},       {"0.5", O::Value, 1},
        {"-0.5", O::Value, -1},    {"1.49", O::Value, 1},      {"32767", O::Value, 32767},
        {"32768", O::Overflow, 0}, {"-32769", O::Overflow, 0}, {"-32768.4", O::Value, -32768},
        {"&H1F", O::Value, 31},    {"1e2", O::Value, 100},     {"12 x", O::Redo, 0},
        {"$5", O::Redo, 0},        {"5%", O::Value, 5},        {"1.2.3", O::Redo, 0},
        {"&17", O::Redo, 0},       {"&O17", O::Value, 15},
    };
    for (const auto& c : cases) {
        const NumberEntry entry = console::parseNumberEntry(c.text);
        EXPECT_EQ(entry.outcome, c.outcome) << c.text;
        // The 0 in Overflow and Redo rows only fills the field and is not compared.
        if (c.outcome == O::Value) {
            EXPECT_EQ(entry.value, c.value) << c.text;
        }
    }
}
