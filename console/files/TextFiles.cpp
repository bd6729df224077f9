// The table of open files by number, opening with the checks that protect files being
// read, and writing items and lines to output files.
#include "console/files/TextFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "console/files/DriveSet.h"
#include "console/files/FileIdentity.h"
#include "console/files/HostError.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

std::string fileText(int number) {
    return "file " + std::to_string(number);
}

// The name is copied into the error, because the text behind the view may be gone by the time the
// error is caught.
[[noreturn]] void failOpening(ErrorCode code, int number, std::string_view name) {
    throw ConsoleError(code, Operation::Open, {number, std::string(name)},
                       "opening " + std::string(name));
}

}  // namespace

// Both arguments are kept as references, so the drives and the wait must outlive this table.
TextFiles::TextFiles(const DriveSet& drives, HostWait& wait) : drives_(drives), wait_(wait) {}

TextFiles::~TextFiles() = default;

// Reached from input() when the number is out of range, its slot is empty or the file there is an
// output. An open number leaves only the mode to blame; 16 or an unused number gives
// BadFileNumber.
void TextFiles::badInput(int number) const {
    const ErrorCode code = isOpen(number) ? err::BadFileMode : err::BadFileNumber;
    throw ConsoleError(code, Operation::Read, {number, {}}, "reading " + fileText(number));
}

void TextFiles::badOutput(int number) const {
    const ErrorCode code = isOpen(number) ? err::BadFileMode : err::BadFileNumber;
    throw ConsoleError(code, Operation::Write, {number, {}}, "writing " + fileText(number));
}

// The range test comes first because the number then indexes open_, which has 16 slots: 16 would
// reach past the end, and slot 0 stays unused.
void TextFiles::checkFree(int number, std::string_view name) const {
    if (!valid(number)) failOpening(err::BadFileNumber, number, name);
    if (open_[number]) failOpening(err::FileAlreadyOpen, number, name);
}

// Compares host identities, so two names for one file still match. With `outputOnly`, files open
// for input are passed over, which lets several numbers read the same file. The file being opened
// is not in the table yet and cannot match itself.
bool TextFiles::openElsewhere(const FileIdentity& identity, bool outputOnly) const {
    for (const auto& open : open_)
        if (open && open->identity() == identity &&
            (!outputOnly || open->mode() == TextFile::Mode::Output))
            return true;
    return false;
}

void TextFiles::openInput(int number, std::string_view name) {
    checkFree(number, name);
    const auto path = drives_.hostPath(parseDriveName(name));
    // The identity is taken from the opened file, so the clash check has to follow the opening. If
    // it throws, `opened` is destroyed and the slot stays empty.
    auto opened = TextFile::openInput(path, number, name, wait_);
    if (openElsewhere(opened->identity(), true)) failOpening(err::FileAlreadyOpen, number, name);
    open_[number] = std::move(opened);
}

// Takes over the opened file and puts it in the table only once nothing has failed. The identity
// check must come before empty(): the other way round, a file being read under another number
// would lose its contents before the clash was noticed.
void TextFiles::addOutput(int number, std::unique_ptr<TextFile> opened, std::string_view name) {
    if (openElsewhere(opened->identity(), false)) {
        opened->discard();
        failOpening(err::FileAlreadyOpen, number, name);
    }
    try {
        opened->empty();
    } catch (const ConsoleError&) {
        opened->discard();
        throw;
    }
    open_[number] = std::move(opened);
}

void TextFiles::openOutput(int number, std::string_view name, TextFile::Ending ending) {
    checkFree(number, name);
    const auto path = drives_.hostPath(parseDriveName(name));
    auto opened = TextFile::openOutput(path, number, name, wait_);
    opened->setEnding(ending);
    addOutput(number, std::move(opened), name);
}

namespace {

constexpr std::string_view kStandardStream = "-";

int copyOf(int fd, int number, std::string_view name) {
    // The duplicate shares its file offset with the original, so transfer goes on from where the
    // stream stands, and closing the duplicate leaves the process's own descriptor open.
    // Close-on-exec keeps it out of programs started later.
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        raiseHostError(errno, HostAction::OpenInput, {number, std::string(name)},
                       "opening " + std::string(name));
    return copy;
}

}  // namespace

void TextFiles::openHostInput(int number, const std::string& path) {
    const std::string_view name =
        path == kStandardStream ? std::string_view("standard input") : std::string_view(path);
    checkFree(number, name);
    auto opened = path == kStandardStream
                      ? TextFile::adopt(copyOf(STDIN_FILENO, number, name), TextFile::Mode::Input,
                                        number, name, wait_)
                      : TextFile::openInput(path, number, name, wait_);
    if (openElsewhere(opened->identity(), true)) failOpening(err::FileAlreadyOpen, number, name);
    open_[number] = std::move(opened);
}

// A regular file (or a new one) is replaced when complete. A device or a pipe cannot be
// replaced, and renaming over one would take its name away: it is written into. Standard
// output is written from where it stands. What is refused is refused before the file is
// opened, so that nothing is ever written to it (not even the Ctrl-Z that closing adds).
void TextFiles::openHostOutput(int number, const std::string& path, TextFile::Ending ending) {
    const bool standard = path == kStandardStream;
    const std::string_view name =
        standard ? std::string_view("standard output") : std::string_view(path);
    checkFree(number, name);
    struct stat info {};
    // stat() follows symbolic links, so a link is judged by its target. Any failure counts as not
    // existing and leaves the opening below to report the cause.
    const bool exists =
        standard ? ::fstat(STDOUT_FILENO, &info) == 0 : ::stat(path.c_str(), &info) == 0;
    // A directory is not a regular file either, so without this test it would reach the branch for
    // devices and pipes.
    if (exists && S_ISDIR(info.st_mode))
        raiseHostError(EISDIR, HostAction::OpenOutput, {number, std::string(name)},
                       "opening " + std::string(name));
    // The target must not be a file being read, under any name.
    if (exists && openElsewhere(identityOf(info), false))
        failOpening(err::FileAlreadyOpen, number, name);
    std::unique_ptr<TextFile> opened;
    // Tested before the file type, so standard output redirected to a regular file is still
    // written through its descriptor, not replaced.
    if (standard) {
        opened = TextFile::adopt(copyOf(STDOUT_FILENO, number, name), TextFile::Mode::Output,
                                 number, name, wait_);
    } else if (exists && !S_ISREG(info.st_mode)) {
        opened = TextFile::openOutput(path, number, name, wait_);
    } else {
        opened = TextFile::openReplacing(path, number, name, wait_);
    }
    opened->setEnding(ending);
    // Nothing of standard output is emptied; a device is looked at once more, as opened.
    if (standard) {
        open_[number] = std::move(opened);
        return;
    }
    addOutput(number, std::move(opened), name);
}

void TextFiles::close(int number) {
    if (!isOpen(number))
        throw ConsoleError(err::BadFileNumber, Operation::Close, {number, {}},
                           "closing " + fileText(number));
    // The slot is emptied before close() can throw, so the number is free again even when closing
    // fails.
    const auto closing = std::move(open_[number]);
    closing->close();
}

std::string TextFiles::readLine(int number) {
    std::string line;
    input(number).readLine(line);
    return line;
}

void TextFiles::readLine(int number, std::string& line) {
    input(number).readLine(line);
}

// The lookup in output() raises a bad number or mode before anything is written. Text that ends
// exactly on a zone boundary is still followed by a whole zone of blanks.
void TextFiles::writeItem(int number, std::string_view text, After after) {
    TextFile& out = output(number);
    out.write(text);
    if (after == After::Zone) {
        out.advanceZone();
    } else if (after == After::EndLine) {
        out.endLine();
    }
}

void TextFiles::endLine(int number) {
    output(number).endLine();
}

// Columns count from 1. With 4 characters on the line, column 10 adds 5 blanks; with 12, the line
// is ended first and the new one gets 9.
void TextFiles::tabTo(int number, int column) {
    output(number).tabTo(column);
}

void TextFiles::closeAll() {
    std::optional<ConsoleError> failure;
    for (auto& open : open_) {
        if (!open) continue;
        // Moving the file out empties the slot whatever happens next, and the file is destroyed at
        // the end of this pass.
        const auto closing = std::move(open);
        if (closing->replacing()) continue;  // dropped with `closing`
        try {
            closing->close();
        } catch (const ConsoleError& error) {
            // Later failures are dropped, as only one can be thrown once the loop is done.
            if (!failure) failure = error;
        }
    }
    if (failure) throw *failure;
}

// Unlike closeAll(), this never calls close(), so replacing files need no separate case here.
void TextFiles::discardAll() {
    for (auto& open : open_) {
        if (open) open->discard();
        open.reset();
    }
}

}  // namespace console
