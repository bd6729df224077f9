// The printer file: appending, opening on the first byte, and the codes of its failures.
#include <gtest/gtest.h>

#include "console/FileSink.h"
#include "tests/support/TestConsole.h"

using console::FileSink;
using testing_support::TempDir;

namespace {
// Gives the code of the first ConsoleError, or 0 without one. The flush stands inside the try so
// that an error held back until then is caught too.
int codeOfWriting(const std::filesystem::path& path) {
    FileSink sink(path);
    try {
        sink.write("bytes");
        sink.flush();
    } catch (const console::ConsoleError& error) {
        return error.code();
    }
    return 0;
}
}  // namespace

TEST(FileSink, AppendsAndOpensOnTheFirstByte) {
    TempDir dir;
    {
        FileSink sink(dir.path() / "new.out");
        // An empty write has no first byte, so it must not create the file.
        sink.write("");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "new.out"));
    }
    dir.write("lpt1.out", "old");
    {
        FileSink sink(dir.path() / "lpt1.out");
        sink.write("new");
        // The explicit length keeps the NUL, which would otherwise end the literal: 6 bytes of
        // text and these 2 make the 8 expected below.
        sink.write(std::string("\x0c\0", 2));
    }
    EXPECT_EQ(dir.read("lpt1.out"), std::string("oldnew\x0c\0", 8));
}

TEST(FileSink, FailuresGiveTheirCodes) {
    TempDir dir;
    // On Linux /dev/full opens normally but fails writes with "no space left", so this code comes
    // from writing, while the next two paths cannot be opened as files.
    std::filesystem::create_symlink("/dev/full", dir.path() / "full.out");
    EXPECT_EQ(codeOfWriting(dir.path() / "full.out"), 27);              // Out of Paper
    EXPECT_EQ(codeOfWriting(dir.path() / "missing" / "lpt1.out"), 25);  // Device Fault
    EXPECT_EQ(codeOfWriting(dir.path()), 25);                           // a folder
    EXPECT_EQ(codeOfWriting(dir.path() / "fine.out"), 0);
}
