// The watch thread of the terminal: it raises the console's flag when bytes arrive, noting
// when, and at the moment it was armed for; once for each arming.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "console/terminal/TerminalWatch.h"
#include "tests/support/Watchdog.h"

namespace console {
namespace {

using Clock = TerminalWatch::Clock;

void waitForFlag(const std::atomic<unsigned>& flag) {
    while (flag.load() != 4)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class TerminalWatchTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(pipe(input_), 0); }
    void TearDown() override {
        watch_.reset();
        for (int fd : input_)
            close(fd);
    }
    void start() { watch_ = std::make_unique<TerminalWatch>(input_[0], attention_, 4); }

    testing_support::Watchdog watchdog_{std::chrono::seconds(20)};
    int input_[2] = {-1, -1};
    std::atomic<unsigned> attention_{0};
    std::unique_ptr<TerminalWatch> watch_;
};

TEST_F(TerminalWatchTest, RaisesTheFlagWhenBytesArriveAndNotesWhen) {
    start();
    const auto before = Clock::now();
    watch_->arm(before + std::chrono::hours(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(attention_.load(), 0u);
    const auto sent = Clock::now();
    ASSERT_EQ(write(input_[1], "\x1b", 1), 1);
    waitForFlag(attention_);
    const auto arrived = watch_->takeArrival(before);
    ASSERT_TRUE(arrived.has_value());
    EXPECT_GE(*arrived, sent);
    EXPECT_FALSE(watch_->takeArrival(before).has_value());  // asked once
}

TEST_F(TerminalWatchTest, RaisesTheFlagAtTheMomentArmedForAndOnlyThen) {
    start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(attention_.load(), 0u);  // not armed
    watch_->arm(Clock::now() + std::chrono::milliseconds(5));
    waitForFlag(attention_);
    EXPECT_FALSE(watch_->takeArrival(Clock::time_point{}).has_value());
}

// An arrival seen before the program last read is not the arrival of later bytes.
TEST_F(TerminalWatchTest, ForgetsAnArrivalOlderThanTheLastRead) {
    start();
    watch_->arm(Clock::now() + std::chrono::hours(1));
    ASSERT_EQ(write(input_[1], "x", 1), 1);
    waitForFlag(attention_);
    EXPECT_FALSE(watch_->takeArrival(Clock::now() + std::chrono::seconds(1)).has_value());
}

}  // namespace
}  // namespace console
