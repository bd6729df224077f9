// A workbook as the content of an output file: in place only when complete, copied into a
// stream, sheets after the sheet's limit. What a spreadsheet reads in the cells is checked
// with a real one, in tests/cli.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "console/files/DriveSet.h"
#include "console/workbook/Workbook.h"

using namespace console;

namespace {

namespace fs = std::filesystem;

// The output files of a run, in a temporary folder of their own.
fs::path newFolder() {
    std::string pattern = (fs::temp_directory_path() / "slgl-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

struct Files {
    ~Files() { fs::remove_all(folder); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder = newFolder();
    DriveSet drives{folder};
    TextFiles files{drives};
};

int entriesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

const std::vector<Workbook::Column> kColumns = {{"name", 8}, {"amount", 10}};

// Rows of a name and a number.
void writeRows(Workbook& book, int rows) {
    for (int r = 1; r <= rows; ++r) {
        book.text(0, "row " + std::to_string(r));
        book.number(1, r * 1.5);
        book.endRow();
    }
}

bool isZip(const std::string& bytes) {
    return bytes.starts_with("PK\x03\x04");
}

// The names of a zip file's members stand in it as they are.
bool holds(const std::string& bytes, const std::string& member) {
    return bytes.find(member) != std::string::npos;
}

struct WorkbookFile : ::testing::Test {
    std::string path(const std::string& name) const { return (t.folder / name).string(); }
    Files t;
};

TEST_F(WorkbookFile, TakesItsTargetsPlaceWhenClosedWithASheetPerLimit) {
    t.write("OUT.XLSX", "older");
    t.files.openHostOutput(2, path("OUT.XLSX"), TextFile::Ending::Plain);
    {
        Workbook book(t.files, 2, kColumns, true, 4);  // a header and three rows a sheet
        writeRows(book, 7);
        EXPECT_EQ(book.sheets(), 3);
        book.finish();
    }
    EXPECT_EQ(t.read("OUT.XLSX"), "older");
    t.files.close(2);
    const std::string bytes = t.read("OUT.XLSX");
    EXPECT_TRUE(isZip(bytes));
    EXPECT_TRUE(holds(bytes, "xl/worksheets/sheet3.xml"));
    EXPECT_FALSE(holds(bytes, "xl/worksheets/sheet4.xml"));
    EXPECT_EQ(entriesIn(t.folder), 1);
}

TEST_F(WorkbookFile, AWorkbookNotFinishedLeavesTheTargetAsItWas) {
    t.write("OUT.XLSX", "older");
    t.files.openHostOutput(2, path("OUT.XLSX"), TextFile::Ending::Plain);
    {
        Workbook book(t.files, 2, kColumns);
        writeRows(book, 3);
    }
    t.files.discardAll();
    EXPECT_EQ(t.read("OUT.XLSX"), "older");
    EXPECT_EQ(entriesIn(t.folder), 1);
}

// What is written on the descriptor of standard error while it lives, kept in a file.
class StandardErrorKept {
  public:
    explicit StandardErrorKept(const fs::path& file) : file_(file), saved_(::dup(STDERR_FILENO)) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StandardErrorKept() { restore(); }
    std::string restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    fs::path file_;
    int saved_;
};

// The library prints lines of its own where it fails ("[ERROR] workbook_close(): Error
// creating ..."): the failure is raised with its code alone, for the program to say in its
// own form, and standard error takes the program's lines again afterwards.
TEST_F(WorkbookFile, AFailureIsRaisedWithoutTheLibrarysOwnLines) {
    t.write("OUT.XLSX", "older");
    t.files.openHostOutput(2, path("OUT.XLSX"), TextFile::Ending::Plain);
    // The workbook cannot be made where its new file was: a folder stands there.
    const fs::path newFile = t.files.newFileOf(2);
    Workbook book(t.files, 2, kColumns);
    writeRows(book, 3);
    fs::remove(newFile);
    fs::create_directory(newFile);
    StandardErrorKept kept(t.folder / "stderr");
    EXPECT_THROW(book.finish(), ConsoleError);
    std::fputs("the program's own line\n", stderr);
    EXPECT_EQ(kept.restore(), "the program's own line\n");
    fs::remove(newFile);
    t.files.discardAll();
    EXPECT_EQ(t.read("OUT.XLSX"), "older");
}

// A pipe cannot be written by path: the finished workbook is copied into it, and nothing is
// left in the temporary folder.
TEST_F(WorkbookFile, AStreamGetsTheFinishedWorkbook) {
    fs::create_directory(t.folder / "tmp");
    const std::string scratch = path("tmp");
    setenv("TMPDIR", scratch.c_str(), 1);
    ASSERT_EQ(mkfifo(path("PIPE").c_str(), 0600), 0);
    // The reading end is open before the output opens, as a reader in a pipeline is.
    const int fd = ::open(path("PIPE").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ::fcntl(fd, F_SETFL, 0);
    t.files.openHostOutput(2, path("PIPE"), TextFile::Ending::Plain);
    // Read from once the writer is there: before, a read would find the pipe's end.
    std::string received;
    std::jthread reader([&] {
        char piece[4096];
        for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;)
            received.append(piece, static_cast<std::size_t>(got));
        ::close(fd);
    });
    {
        Workbook book(t.files, 2, kColumns);
        writeRows(book, 3);
        book.finish();
    }
    t.files.close(2);
    reader.join();
    unsetenv("TMPDIR");
    EXPECT_TRUE(isZip(received));
    EXPECT_TRUE(holds(received, "xl/worksheets/sheet1.xml"));
    EXPECT_EQ(entriesIn(scratch), 0);
}

}  // namespace
