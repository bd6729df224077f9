// Numbers in the common form, and how they are written plainly.
#include <gtest/gtest.h>

#include <string>

#include "console/values/CommonNumber.h"

using namespace console;

TEST(CommonNumber, TextsAndTheirPlainWriting) {
    // An empty plain writing: no number in the common form.
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        // Digits, signs, blanks around.
        {"12", "12"},
        {"  -12  ", "-12"},
        {"+7", "7"},
        {"00123", "123"},
        {"0", "0"},
        {"-0", "-0"},
        {"000", "0"},
        // Points and fractions.
        {"12.50", "12.50"},
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"5.", "5"},
        {"0.001", "0.001"},
        {"000.25", "0.25"},
        // Grouping by commas in threes.
        {"1,234", "1234"},
        {"-12,345,678.9", "-12345678.9"},
        {"+1,234.50", "1234.50"},
        {"999,000", "999000"},
        {"1,23", ""},
        {"1,2345", ""},
        {"1234,567", ""},
        {",123", ""},
        {"1,,234", ""},
        {"1,234,56", ""},
        {"0,123", ""},
        {"1.234,5", ""},
        // Exponents.
        {"1E3", "1E3"},
        {"1D3", "1E3"},
        {"1.5e-3", "1.5E-3"},
        {"-2.5D+02", "-2.5E+02"},
        {".5D3", "0.5E3"},
        {"1,234E2", "1234E2"},
        {"1E", ""},
        {"1E+", ""},
        {"E3", ""},
        // Everything else.
        {"", ""},
        {"   ", ""},
        {"+", ""},
        {"-", ""},
        {".", ""},
        {"+.", ""},
        {"12 34", ""},
        {"12AB", ""},
        {"&H1F", ""},
        {"$5", ""},
        {"5%", ""},
        {"1-2", ""},
        {"--1", ""},
        {"1.2.3", ""},
        {"03-12-84", ""},
        {"1\t", ""},
        {"=1+2", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainNumber(c.text), c.plain) << '"' << c.text << '"';
        EXPECT_EQ(isCommonNumber(c.text), *c.plain != '\0') << '"' << c.text << '"';
    }
}

TEST(CommonNumber, PlainWritingStaysWithinOneCharacterMore) {
    // A buffer of exactly text.size() + 1 characters, guarded on both sides.
    for (std::string text : {".5", "-.5", "1", "1,234,567", "+.5D+12"}) {
        std::string room(text.size() + 3, '#');
        char* end = putPlainNumber(text, room.data() + 1);
        ASSERT_NE(end, nullptr) << text;
        EXPECT_LE(end - (room.data() + 1), static_cast<long>(text.size() + 1)) << text;
        EXPECT_EQ(room.front(), '#');
        EXPECT_EQ(room.back(), '#');
    }
}
