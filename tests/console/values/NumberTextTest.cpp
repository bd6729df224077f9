// Number texts of integers, single and double precision values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/values/NumberText.h"

using namespace console;

TEST(NumberText, Integers) {
    EXPECT_EQ(numberText(std::int64_t{0}), " 0");
    EXPECT_EQ(numberText(std::int64_t{7}), " 7");
    EXPECT_EQ(numberText(std::int64_t{-12}), "-12");
    EXPECT_EQ(numberText(std::int64_t{40000}), " 40000");
    EXPECT_EQ(numberText(std::int64_t{-32768}), "-32768");
}

// The writer every counter and page number goes through, to the ends of the range, where a
// sign taken off a signed value would overflow.
TEST(NumberText, NumberItemsInPlace) {
    const struct {
        std::int64_t value;
        const char* item;
    } cases[] = {
        {0, " 0 "},
        {-1, "-1 "},
        {99999, " 99999 "},
        {INT64_MAX, " 9223372036854775807 "},
        {INT64_MIN, "-9223372036854775808 "},
    };
    for (const auto& c : cases) {
        char text[kNumberItemRoom];
        char* end = putNumberItem(text, c.value);
        EXPECT_EQ(std::string(text, end), c.item) << c.value;
        EXPECT_EQ(numberText(c.value) + ' ', c.item) << c.value;
    }
}

// A counter counted on in place reads as the next number written afresh, and says so when
// the next number needs one digit more; the bytes after the text (an item's blank) stay.
TEST(NumberText, CountingOnInPlaceGivesTheNextNumber) {
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 0; n <= 20000; ++n)
        numbers.push_back(n);
    for (std::int64_t n = INT64_MAX - 20; n < INT64_MAX; ++n)
        numbers.push_back(n);
    numbers.push_back(999999999999);
    for (const std::int64_t n : numbers) {
        char text[kNumberItemRoom];
        char* end = putNumberItem(text, n);
        const std::size_t length = static_cast<std::size_t>(end - text) - 1;  // without blank
        const std::string next = numberText(n + 1);
        if (next.size() == length) {
            ASSERT_TRUE(countOnInPlace(text, length)) << n;
            ASSERT_EQ(std::string(text, end), next + ' ') << n;
        } else {
            ASSERT_FALSE(countOnInPlace(text, length)) << n;
            ASSERT_EQ(std::string(text, end), ' ' + std::string(length - 1, '0') + ' ') << n;
        }
    }
}

TEST(NumberText, SinglePrecision) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e6, " 1000000"},
        {1e7, " 1E+07"},
        {1e-7, " .0000001"},
        {1e-8, " 1E-08"},
        {0.000000123, " 1.23E-07"},
        {12345678, " 1.234568E+07"},
        {-12, "-12"},
        {0.5, " .5"},
        {0, " 0"},
        {123, " 123"},
        {1.5, " 1.5"},
        {-4.5, "-4.5"},
        {9999999.5, " 1E+07"},  // rounding carries into a new digit
        {2.5e-3, " .0025"},
        {1.7e38, " 1.7E+38"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberTextSingle(c.value), c.text) << c.value;
}

TEST(NumberText, DoublePrecision) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {123, " 123"},
        {0.1, " .1"},
        {1e16, " 1D+16"},
        {1234567890123456.0, " 1234567890123456"},
        {12345678, " 12345678"},
        {-0.25, "-.25"},
        {1e-17, " 1D-17"},
        {2.0 / 3.0, " .6666666666666666"},
        {1e-16, " .0000000000000001"},
        // Values read from texts show as they were typed, without binary noise.
        {99.99, " 99.99"},
        {0.07, " .07"},
        {1.37, " 1.37"},
        {123456789, " 123456789"},
        {0.1 + 0.2, " .3"},  // 17 digits read back: rounded to 16, trailing zeros dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberTextDouble(c.value), c.text) << c.value;
}
