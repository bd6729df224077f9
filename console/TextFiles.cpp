// The table of open files by number, opening with the checks that protect files being
// read, and writing items and lines to output files.
#include "console/TextFiles.h"

#include <optional>

#include "console/ConsoleError.h"

namespace console {

namespace {

std::string fileText(int number) {
    return "file " + std::to_string(number);
}

}  // namespace

TextFiles::TextFiles(const DriveSet& drives, HostWait& wait) : drives_(drives), wait_(wait) {}

TextFiles::~TextFiles() = default;

// Does not return: a number with no open file raises BadFileNumber, and one whose file is open
// raises BadFileMode.
void TextFiles::badInput(int number) const {
    if (!isOpen(number)) throw ConsoleError(err::BadFileNumber, "reading " + fileText(number));
    throw ConsoleError(err::BadFileMode, "reading " + fileText(number));
}

void TextFiles::badOutput(int number) const {
    if (!isOpen(number)) throw ConsoleError(err::BadFileNumber, "writing " + fileText(number));
    throw ConsoleError(err::BadFileMode, "writing " + fileText(number));
}

// The range check comes first because the second check uses the number as an index into the table.
void TextFiles::checkFree(int number, std::string_view name) const {
    if (!valid(number)) throw ConsoleError(err::BadFileNumber, "opening " + std::string(name));
    if (open_[number]) throw ConsoleError(err::FileAlreadyOpen, "opening " + std::string(name));
}

// Compares the identity of the opened files, not their names, so two spellings that lead to one
// file still match. With outputOnly, files open for input are passed over: one file may be read
// under several numbers at once.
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
    auto opened = TextFile::openInput(path, number, name, wait_);
    // The identity is known only once the file is open. The table is filled after this check, so a
    // refused open leaves the number free.
    if (openElsewhere(opened->identity(), true))
        throw ConsoleError(err::FileAlreadyOpen, "opening " + std::string(name));
    open_[number] = std::move(opened);
}

void TextFiles::openOutput(int number, std::string_view name) {
    checkFree(number, name);
    const auto path = drives_.hostPath(parseDriveName(name));
    auto opened = TextFile::openOutput(path, number, name, wait_);
    // Must come before empty(): if file 1 is reading the same file that number 2 is to write, the
    // open is refused here, before empty() is reached.
    if (openElsewhere(opened->identity(), false)) {
        opened->discard();
        throw ConsoleError(err::FileAlreadyOpen, "opening " + std::string(name));
    }
    try {
        opened->empty();
    } catch (const ConsoleError&) {
        opened->discard();
        throw;
    }
    open_[number] = std::move(opened);
}

std::string TextFiles::readLine(int number) {
    std::string line;
    input(number).readLine(line);
    return line;
}

void TextFiles::readLine(int number, std::string& line) {
    input(number).readLine(line);
}

void TextFiles::writeItem(int number, std::string_view text, After after) {
    TextFile& out = output(number);
    out.write(text);
    // With any other After value nothing follows the text, so the next item continues right behind
    // it.
    if (after == After::Zone) {
        out.advanceZone();
    } else if (after == After::EndLine) {
        out.endLine();
    }
}

void TextFiles::endLine(int number) {
    output(number).endLine();
}

void TextFiles::tabTo(int number, int column) {
    output(number).tabTo(column);
}

// A ConsoleError from one file does not keep the others from being closed; the first one is raised
// after the loop.
void TextFiles::closeAll() {
    std::optional<ConsoleError> failure;
    for (auto& open : open_) {
        if (!open) continue;
        // Taken out of the table before closing, so the number is free even when close() throws,
        // and a second closeAll() does not close the file again.
        const auto closing = std::move(open);
        try {
            closing->close();
        } catch (const ConsoleError& error) {
            if (!failure) failure = error;
        }
    }
    if (failure) throw *failure;
}

}  // namespace console
