// What lptpdf does with its input beyond the printout itself: endless or huge input bounded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LptpdfRun.h"

namespace printout {
namespace {

namespace fs = std::filesystem;
using testing::LptpdfRun;
using testing::Outcome;
using testing::writeFile;

class LptpdfTarget : public LptpdfRun {
  protected:
    void SetUp() override {
        LptpdfRun::SetUp();
        writeFile(dir_ / "page.out", "Hello\r\n");
    }
};

// An endless device and a file too large to draw end in a one-line refusal, not in memory
// exhausted: the device is told binary early, the file by its size before a byte is read.
TEST_F(LptpdfTarget, EndlessOrHugeInputIsRefused) {
    Outcome zeros = lptpdf("/dev/zero zero.pdf");
    EXPECT_EQ(zeros.status, 1);
    EXPECT_EQ(zeros.err,
              "lptpdf: /dev/zero: this is not printer output (binary data: more than 10737418 "
              "bytes that are neither text nor printer control)\n");

    { std::ofstream sparse(dir_ / "huge.out"); }
    fs::resize_file(dir_ / "huge.out", std::uintmax_t{5} << 30);
    Outcome huge = lptpdf("huge.out");
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.err,
              "lptpdf: huge.out: the file is 5120 MiB, larger than the 1024 MiB lptpdf draws\n");
    EXPECT_FALSE(fs::exists(dir_ / "zero.pdf"));
    EXPECT_FALSE(fs::exists(dir_ / "huge.pdf"));
}

TEST_F(LptpdfTarget, OutOfMemoryIsAOneLineError) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer reserves more address space than the limit allows";
#endif
    Outcome run = lptpdf("- text.pdf",
                         "ulimit -v 100000; yes 'A line of printed text' | head -c 200000000 |");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "lptpdf: out of memory drawing standard input\n");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"page.out"});
}

}  // namespace
}  // namespace printout
