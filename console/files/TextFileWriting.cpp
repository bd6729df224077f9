// Writing a text file: the pieces handed to the writer with every host failure raised,
// and the blanks of zones and tabs.
#include <algorithm>
#include <cstring>

#include "console/files/HostError.h"
#include "console/files/TextFile.h"
#include "console/files/TextFileHost.h"
#include "console/screen/ScreenGeometry.h"
#include "console/values/ConsoleError.h"

namespace console {

// An emptying that failed is the failure to open the file, raised when it shows: nothing
// more goes into the file.
void TextFile::raiseIfNotEmptied() {
    if (const int error = host_->emptying.wait()) {
        failure_ = hostErrorCode(error, HostAction::OpenOutput);
        throw ConsoleError(*failure_, Operation::Open, {number_, name_}, "opening " + name_);
    }
}

void TextFile::failWrite(int error) {
    failure_ = hostErrorCode(error, HostAction::Write);
    throw ConsoleError(*failure_, Operation::Write, {number_, name_}, where("writing"));
}

// The pending bytes are given up whether or not they go out: after a failure the file takes
// no more, and every further write raises the same code again. A failure of the writer
// shows at the hand-over after it.
void TextFile::flush() {
    raiseIfNotEmptied();
    pending_.resize(used_);
    used_ = 0;
    if (const int error = host_->writer->write(pending_)) failWrite(error);
    pending_.reserve(kPieceSize);
}

// The room after the pending bytes is made a step at a time, its memory touched in one
// sweep: bytes written one line after another into memory that no store has touched for a
// while would each wait for it.
void TextFile::prepareRoom(std::size_t bytes) {
    constexpr std::size_t kStep = 64 * 1024;
    pending_.resize(std::max(used_ + bytes, std::min(kPieceSize, used_ + bytes + kStep)));
}

void TextFile::writeSlow(std::string_view text) {
    if (failure_)
        throw ConsoleError(*failure_, Operation::Write, {number_, name_}, where("writing"));
    if (used_ + text.size() > kPieceSize) flush();
    prepareRoom(text.size());
    std::memcpy(pending_.data() + used_, text.data(), text.size());
    used_ += text.size();
    if (used_ >= kPieceSize) flush();
}

// A line that fills the piece hands it over; the caller still sees the line, in a copy.
std::string_view TextFile::endLineSlow(std::size_t length) {
    if (failure_)
        throw ConsoleError(*failure_, Operation::Write, {number_, name_}, where("writing"));
    char* const line = pending_.data() + used_;
    line[length] = '\r';
    line[length + 1] = '\n';
    used_ += length + 2;
    column_ = 0;
    lastLine_.assign(line, length);
    flush();
    return lastLine_;
}

void TextFile::writeBlanks(std::size_t count) {
    static const std::string blanks(256, ' ');
    while (count > 0) {
        const std::size_t part = std::min(count, blanks.size());
        write(std::string_view(blanks).substr(0, part));
        count -= part;
    }
}

void TextFile::advanceZone() {
    constexpr auto kZone = static_cast<std::size_t>(kZoneWidth);
    writeBlanks((column_ / kZone + 1) * kZone - column_);
}

void TextFile::tabTo(int column) {
    const std::size_t target = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
    if (column_ > target) endLine();
    writeBlanks(target - column_);
}

}  // namespace console
