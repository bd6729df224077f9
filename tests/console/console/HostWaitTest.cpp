// How a run waits on pipes and FIFOs: a stalled one given up as a device time-out, the
// break key and a terminating signal heard by a read that waits, and a write that is let
// finish while its device takes bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "console/screen/KeyEvent.h"
#include "console/values/ConsoleError.h"
#include "tests/support/TestConsole.h"
#include "tests/support/Watchdog.h"

using namespace console;
using testing_support::codeOf;
using testing_support::TestConsole;
using testing_support::Watchdog;

namespace {

// A FIFO on drive A with the other end held by the test, which gives or takes nothing
// unless it is told to.
class FifoPartner : public ::testing::Test {
  protected:
    void SetUp() override {
        t.dir.mkdir("A");
        ASSERT_EQ(mkfifo((t.dir.path() / "A/PIPE.TXT").c_str(), 0600), 0);
    }
    void TearDown() override {
        if (partner_ >= 0) ::close(partner_);
    }
    // Opens the other end: for reading and writing, so that it is there as both.
    void holdOtherEnd() { partner_ = ::open((t.dir.path() / "A/PIPE.TXT").c_str(), O_RDWR); }
    // Holds the other end as a reader only.
    void holdReader() {
        partner_ = ::open((t.dir.path() / "A/PIPE.TXT").c_str(), O_RDONLY | O_NONBLOCK);
    }
    void writeMegabytes(int megabytes) {
        const std::string line(1000, 'x');
        for (int i = 0; i < megabytes * 1100; ++i)
            t.con.writeItem(2, line, After::EndLine);
    }

    Watchdog watchdog{std::chrono::seconds(20)};
    TestConsole t;
    int partner_ = -1;
};

TEST_F(FifoPartner, AReadThatStallsIsADeviceTimeout) {
    holdOtherEnd();
    t.con.openInput(1, "A:PIPE.TXT");
    EXPECT_EQ(codeOf([&] { t.con.atEnd(1); }), err::DeviceTimeout);
}

TEST_F(FifoPartner, AWriteThatStallsIsADeviceTimeout) {
    holdReader();
    t.con.openOutput(2, "A:PIPE.TXT");
    EXPECT_EQ(codeOf([&] { writeMegabytes(2); }), err::DeviceTimeout);
    EXPECT_EQ(codeOf([&] { t.con.closeAll(); }), std::nullopt);  // reported already
}

// A program with a break key hears it while a read keeps it waiting, and the run ends as
// the program would have ended it; it does not give the FIFO up by itself.
TEST_F(FifoPartner, TheBreakKeyEndsARunWhoseReadWaits) {
    holdOtherEnd();
    t.backend.type("x<Esc>");
    t.con.setBreakKey(key::Esc);
    bool returned = false;
    const int status = t.con.run([&] {
        t.con.openInput(1, "A:PIPE.TXT");
        t.con.atEnd(1);
        returned = true;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(returned);
    EXPECT_FALSE(t.con.files().isOpen(1));
}

TEST_F(FifoPartner, ASignalEndsARunWhoseReadWaits) {
    holdOtherEnd();
    t.con.setBreakKey(key::Esc);
    t.con.openInput(1, "A:PIPE.TXT");
    t.backend.askToEnd(SIGTERM);
    EXPECT_EQ(t.con.run([&] { t.con.atEnd(1); }), 128 + SIGTERM);
}

// An end asked for while a write waits lets the write go on as long as the device takes
// bytes: every byte arrives, in order.
TEST_F(FifoPartner, AWriteGoesOnWhileItsDeviceTakesBytes) {
    holdReader();
    t.con.openOutput(2, "A:PIPE.TXT");
    std::string received;
    std::thread reader([&] {
        char bytes[4096];
        for (;;) {
            const ssize_t got = ::read(partner_, bytes, sizeof bytes);
            if (got > 0) received.append(bytes, static_cast<std::size_t>(got));
            if (got == 0) return;  // the writer closed
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    t.con.setBreakKey(key::Esc);
    t.backend.type("<Esc>");
    EXPECT_EQ(codeOf([&] { writeMegabytes(2); }), std::nullopt);
    EXPECT_EQ(codeOf([&] { t.con.closeAll(); }), std::nullopt);
    reader.join();
    ASSERT_EQ(received.size(), 2 * 1100 * 1002 + 1u);
    EXPECT_EQ(received.substr(received.size() - 3), "\r\n\x1A");
}

// Asked to end while a write waits on a device that takes nothing, the run gives the
// device up rather than wait for ever.
TEST_F(FifoPartner, AnEndAskedWhileAWriteStallsGivesTheDeviceUp) {
    holdReader();
    t.con.setBreakKey(key::Esc);
    t.backend.type("<Esc>");
    const int status = t.con.run([&] {
        t.con.openOutput(2, "A:PIPE.TXT");
        writeMegabytes(2);
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(t.backend.report(), "A:PIPE.TXT: cannot be written (Device Timeout, error 24)");
}

// A run from a script has no stall limit: its caller can stop it, and a slow producer is
// waited for as long as it takes.
TEST_F(FifoPartner, WithoutAStallLimitASlowWriterIsWaitedFor) {
    holdOtherEnd();
    console::ConsoleSetup setup = t.setup();
    setup.waitLimits.stall.reset();
    console::MemoryBackend backend;
    console::Console con(backend, setup);
    con.openInput(1, "A:PIPE.TXT");
    std::thread writer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));  // twice the test limit
        const std::string line = "LATE\r\n";
        ASSERT_EQ(::write(partner_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    });
    EXPECT_EQ(con.readLine(1), "LATE");
    writer.join();
}

}  // namespace
