// A table written as an Office Open XML workbook (libxlsxwriter, rows streamed to disk as
// they come, so memory stays flat): a bold, frozen header row of column names, then rows of
// text and number cells. A sheet holds at most 1,048,576 rows; the rows after that go on
// to a next sheet, which starts with the header again.
//
// The workbook is the content of an output file opened with TextFiles::openHostOutput: a
// regular file's bytes are written into the new file beside its target, which takes the
// target's place when the file is closed, as for any other output; standard output, a
// pipe or a device gets the finished workbook copied in from a scratch file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/files/HostError.h"
#include "console/files/TextFiles.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace console {

// Rows of text and number cells, as a workbook takes them.
class CellRows {
  public:
    virtual ~CellRows() = default;
    // Cells of the current row, by column from 0; an empty text leaves its cell empty.
    virtual void text(int column, std::string_view utf8) = 0;
    virtual void number(int column, double value) = 0;
    // The next row.
    virtual void endRow() = 0;
};

class Workbook final : public CellRows {
  public:
    static constexpr std::int64_t kSheetRows = 1048576;  // the header row included

    struct Column {
        std::string name;  // UTF-8
        double width;      // in characters
    };

    // Starts the workbook of output file `number` of `files`, which stays open: finish()
    // writes the workbook into it, and closing it afterwards puts it in place. Without
    // `header`, no sheet has a header row. `sheetRows` is the sheet's limit (smaller only in
    // tests). Raises the code of a failure.
    Workbook(TextFiles& files, int number, std::vector<Column> columns, bool header = true,
             std::int64_t sheetRows = kSheetRows);
    // An unfinished workbook is dropped; the output file is left to its owner.
    ~Workbook() override;
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void text(int column, std::string_view utf8) override;
    void number(int column, double value) override;
    // Past the sheet's limit, the next row is on a new sheet, after its header.
    void endRow() override;
    // Writes the whole workbook into the output file. Raises the code of a failure.
    void finish();

    int sheets() const { return static_cast<int>(allSheets_.size()); }

  private:
    void addSheet();
    void check(int error);
    [[noreturn]] void fail(int hostError, HostAction action);
    void copyScratchInto();
    void dropScratch() noexcept;

    TextFiles& files_;
    int number_;
    std::vector<Column> columns_;
    bool header_;
    std::int64_t sheetRows_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;  // the current one, the last of allSheets_
    std::vector<lxw_worksheet*> allSheets_;
    lxw_format* bold_ = nullptr;
    std::string tmpdir_;             // where the rows wait until the workbook is zipped
    std::filesystem::path path_;     // where the workbook is written
    std::filesystem::path scratch_;  // set when that is a scratch file to copy in
    std::int64_t row_ = 0;           // in the current sheet, from 0
    std::string cell_;               // a text with the NUL the library wants
};

}  // namespace console
