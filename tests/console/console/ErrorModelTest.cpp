// Raising errors, the end of a run, and the report of a failure that no handler takes.
#include <gtest/gtest.h>

#include "console/values/ErrorCode.h"
#include "tests/support/TestConsole.h"

using namespace console;
using testing_support::TestConsole;

// What the program raises comes back as it was raised, with the code's message as what().
TEST(ErrorModel, ARaisedErrorCarriesItsCodeAndWhatWasBeingDone) {
    TestConsole t;
    const auto failure = testing_support::failureOf(
        [&] { t.con.raiseError(err::FileAlreadyOpen, Operation::Open, "the same name"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), err::FileAlreadyOpen);
    EXPECT_EQ(failure->operation(), Operation::Open);
    EXPECT_EQ(failure->where(), "the same name");
    EXPECT_STREQ(failure->what(), "File already open");
}

TEST(ErrorModel, AFailureWithNoHandlerEndsTheRunWithAReport) {
    TestConsole t;
    t.con.moveCursor(3, 5);
    t.con.writeItem("working");
    const int status =
        t.con.run([&] { t.con.raiseError(err::FileNotFound, Operation::Open, "opening B:X.PRN"); });
    EXPECT_NE(status, 0);
    EXPECT_TRUE(t.backend.finished());
    EXPECT_EQ(t.row(4), "File not found (error 53, opening B:X.PRN)");
    EXPECT_EQ(t.backend.report(), "no such file (File not found, error 53, opening B:X.PRN)");
}

TEST(ErrorModel, EndRunEndsWithStatusZero) {
    TestConsole t;
    bool after = false;
    const int status = t.con.run([&] {
        t.con.endRun();
        after = true;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(after);
    EXPECT_TRUE(t.backend.finished());
    EXPECT_TRUE(t.backend.report().empty());
}
