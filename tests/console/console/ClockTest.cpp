// The date of the page headers.
#include <gtest/gtest.h>

#include "tests/support/TestConsole.h"

// Checks that a date is written as month-day-year with two-digit month and day, that the test
// console has a fixed date, and that the host's own date falls within sane bounds.
TEST(Clock, DateTexts) {
    EXPECT_EQ(console::dateText({1985, 3, 14}), "03-14-1985");
    EXPECT_EQ(console::dateText({2024, 12, 1}), "12-01-2024");
    testing_support::TestConsole t;
    EXPECT_EQ(t.con.today(), "03-14-1985");
}

TEST(Clock, TheLocalDateIsADateOfNow) {
    const console::Date date = console::localDate();
    EXPECT_GE(date.year, 2020);
    EXPECT_GE(date.month, 1);
    EXPECT_LE(date.month, 12);
    EXPECT_GE(date.day, 1);
    EXPECT_LE(date.day, 31);
    const std::string text = console::dateText(date);
    ASSERT_EQ(text.size(), 10u);
    // March gives "0" and "3", December "12" with nothing in front.
    EXPECT_EQ(text.substr(0, 2), (date.month < 10 ? "0" : "") + std::to_string(date.month));
    EXPECT_EQ(text[2], '-');
    EXPECT_EQ(text[5], '-');
    EXPECT_EQ(text.substr(6), std::to_string(date.year));
}
