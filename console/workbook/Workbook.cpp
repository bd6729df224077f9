// Driving libxlsxwriter in its constant-memory mode, and handing its file to the output.
#include "console/workbook/Workbook.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "console/files/HostError.h"
#include "console/files/NewFiles.h"
#include "console/values/ConsoleError.h"
#include "console/workbook/QuietLibrary.h"

namespace console {

namespace {

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace

// The library writes its file only when the workbook is closed, to a path: the new file of a
// replacing output, or a scratch file whose bytes go into the output then.
Workbook::Workbook(TextFiles& files, int number, std::vector<Column> columns, bool header,
                   std::int64_t sheetRows)
    : files_(files),
      number_(number),
      columns_(std::move(columns)),
      header_(header),
      sheetRows_(sheetRows) {
    path_ = files_.newFileOf(number_);
    tmpdir_ = temporaryFolder();
    if (path_.empty()) {
        std::string pattern = tmpdir_ + "/.sliceup-workbook.XXXXXX";
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) fail(errno, HostAction::OpenOutput);
        ::close(fd);
        scratch_ = path_ = pattern;
        new_files::remember(pattern);
    }
    const QuietLibrary quiet;
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpdir_.data();
    book_ = workbook_new_opt(path_.c_str(), &options);
    if (book_ == nullptr) fail(ENOMEM, HostAction::OpenOutput);
    bold_ = workbook_add_format(book_);
    if (bold_ == nullptr) fail(ENOMEM, HostAction::OpenOutput);
    format_set_bold(bold_);
    addSheet();
}

Workbook::~Workbook() {
    if (book_ != nullptr) {
        const QuietLibrary quiet;
        lxw_workbook_free(book_);
    }
    dropScratch();
}

void Workbook::fail(int hostError, HostAction action) {
    const char* doing = action == HostAction::OpenOutput ? "opening" : "writing";
    raiseHostError(hostError, action, {number_, {}},
                   std::string(doing) + " file " + std::to_string(number_));
}

// The library tells its failures by its own codes (its own lines are kept from standard
// error, QuietLibrary.h); the host's reason, where there is one, is in errno.
void Workbook::check(int error) {
    if (error == LXW_NO_ERROR) return;
    const bool host = error == LXW_ERROR_CREATING_XLSX_FILE ||
                      error == LXW_ERROR_CREATING_TMPFILE || error == LXW_ERROR_READING_TMPFILE ||
                      error == LXW_ERROR_ZIP_FILE_OPERATION || error == LXW_ERROR_ZIP_CLOSE ||
                      error == LXW_ERROR_ZIP_FILE_ADD;
    fail(host && errno != 0 ? errno : EIO, HostAction::Write);
}

void Workbook::addSheet() {
    sheet_ = workbook_add_worksheet(book_, nullptr);
    if (sheet_ == nullptr) fail(ENOMEM, HostAction::Write);
    allSheets_.push_back(sheet_);
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        check(worksheet_set_column(sheet_, column, column, columns_[c].width, nullptr));
        cell_ = columns_[c].name;
        if (header_ && !cell_.empty())
            check(worksheet_write_string(sheet_, 0, column, cell_.c_str(), bold_));
    }
    row_ = 0;
    if (!header_) return;
    worksheet_freeze_panes(sheet_, 1, 0);
    row_ = 1;
}

void Workbook::text(int column, std::string_view utf8) {
    if (utf8.empty()) return;
    cell_.assign(utf8);
    const QuietLibrary quiet;
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row_),
                                 static_cast<lxw_col_t>(column), cell_.c_str(), nullptr));
}

void Workbook::number(int column, double value) {
    const QuietLibrary quiet;
    check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row_),
                                 static_cast<lxw_col_t>(column), value, nullptr));
}

void Workbook::endRow() {
    if (++row_ != sheetRows_) return;
    const QuietLibrary quiet;
    addSheet();
}

// The rows wait in the library's temporary files: one that could not take them all would
// make a workbook with rows missing, so their state is looked at before it is zipped.
void Workbook::finish() {
    errno = 0;
    for (lxw_worksheet* sheet : allSheets_) {
        FILE* rows = sheet->file;
        if (rows != nullptr && (std::fflush(rows) != 0 || std::ferror(rows) != 0))
            fail(errno != 0 ? errno : EIO, HostAction::Write);
    }
    const lxw_error error = [this] {
        const QuietLibrary quiet;
        return workbook_close(book_);
    }();
    book_ = nullptr;
    check(error);
    if (!scratch_.empty()) copyScratchInto();
}

void Workbook::copyScratchInto() {
    const int fd = ::open(scratch_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(errno, HostAction::Write);
    std::string piece(1 << 20, '\0');
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            fail(error, HostAction::Write);
        }
        if (got == 0) break;
        try {
            files_.writeItem(number_, std::string_view(piece.data(), static_cast<std::size_t>(got)),
                             After::Stay);
        } catch (...) {
            ::close(fd);
            throw;
        }
    }
    ::close(fd);
    dropScratch();
}

void Workbook::dropScratch() noexcept {
    if (scratch_.empty()) return;
    ::unlink(scratch_.c_str());
    new_files::forget(scratch_.string());
    scratch_.clear();
}

}  // namespace console
