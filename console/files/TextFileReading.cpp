// Reading a text file: refilling the buffer from the reader, the byte taken past the end,
// and lines, the plain ones at once and the others by the DOS and Unix rules.
#include <algorithm>
#include <cstring>

#include "console/files/HostError.h"
#include "console/files/TextFile.h"
#include "console/files/TextFileHost.h"
#include "console/screen/ByteScan.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kLineFeed = 0x0A;

// The bytes that stop a run of plain characters in a line.
constexpr StopBytes kLineStops =
    StopBytes::of({0, kCarriageReturn, kLineFeed, TextFile::kEndOfFile});

// The length of the run of plain characters at the start of `bytes`, at most `limit`;
// `available` bytes (at least `limit`) may be read. Lines are read by the million.
std::size_t plainRun(const unsigned char* bytes, std::size_t available, std::size_t limit) {
    return firstStop<kLineStops>(bytes, limit, available);
}

}  // namespace

bool TextFile::refill() {
    if (physicalEnd_) return false;
    ReadAhead::Piece& piece = host_->piece;
    const unsigned char before = buffer_[end_ - 1];
    host_->reader->next(piece);
    buffer_ = piece.bytes.get();
    buffer_[0] = before;
    pos_ = 1;
    end_ = 1 + piece.size;
    if (!lineEnds_.decided()) {
        if (piece.size > 0) {
            lineEnds_.look(buffer_ + 1, piece.size);
        } else {
            lineEnds_.end();
        }
    }
    if (piece.error != 0)
        raiseHostError(piece.error, HostAction::Read, {number_, name_}, where("reading"));
    physicalEnd_ = piece.size == 0;
    return piece.size > 0;
}

int TextFile::readCharSlow() {
    lookBack_ = false;
    if (pos_ == end_) refill();
    if (pos_ == end_ || buffer_[pos_] == kEndOfFile)
        throw ConsoleError(err::InputPastEnd, Operation::Read, {number_, name_}, where("reading"));
    lookBack_ = true;
    return buffer_[pos_++];
}

// Nearly every line is plain characters ended by CR LF (or a line feed in a Unix file),
// all in the buffer: such a line is taken at once, as the rules below take it.
bool TextFile::readPlainLine(std::string& line) {
    const unsigned char* const run = buffer_ + pos_;
    const std::size_t available = end_ - pos_;
    const std::size_t length = plainRun(run, available, std::min(available, kMaxLine));
    if (length == kMaxLine || length + 1 >= available) return false;
    std::size_t ending = 0;
    if (run[length] == kCarriageReturn && run[length + 1] == kLineFeed) {
        ending = 2;
    } else if (run[length] == kLineFeed && lineFeedEndsLine()) {
        ending = 1;
    } else {
        return false;
    }
    // Records of one length follow each other: the resize then costs nothing.
    line.resize(length);
    std::memcpy(line.data(), run, length);
    pos_ += length + ending;
    return true;
}

// A carriage return ends the line and takes a line feed right after it along. In a DOS file
// a line feed on its own is part of the line, and so is a carriage return right after such
// a line feed (DOS programs kept "LF CR" inside a line); in a Unix file it ends the line.
// NUL bytes are dropped, up to kMaxDroppedNuls in a line; the 255th character ends the
// line and the rest comes with the next read.
void TextFile::readLine(std::string& line) {
    lookBack_ = false;
    if (atEnd()) {
        line.clear();
        throw ConsoleError(err::InputPastEnd, Operation::Read, {number_, name_}, where("reading"));
    }
    if (readPlainLine(line)) return;
    line.clear();
    bool afterLoneLineFeed = false;
    std::size_t droppedNuls = 0;
    while (line.size() < kMaxLine) {
        if (pos_ == end_ && !refill()) return;
        const unsigned char* run = buffer_ + pos_;
        const std::size_t limit = std::min(end_ - pos_, kMaxLine - line.size());
        const std::size_t length = plainRun(run, end_ - pos_, limit);
        if (length > 0) {
            line.append(reinterpret_cast<const char*>(run), length);
            pos_ += length;
            afterLoneLineFeed = false;
            continue;
        }
        const unsigned char ch = *run;
        if (ch == kEndOfFile) return;
        ++pos_;
        if (ch == kLineFeed) {
            if (lineFeedEndsLine()) return;
            line.push_back('\n');
            afterLoneLineFeed = true;
        } else if (ch == kCarriageReturn) {
            if (afterLoneLineFeed) {
                line.push_back('\r');
                afterLoneLineFeed = false;
                continue;
            }
            if (pos_ == end_) refill();
            if (pos_ < end_ && buffer_[pos_] == kLineFeed) ++pos_;
            return;
        } else if (++droppedNuls == kMaxDroppedNuls) {
            throw ConsoleError(err::DeviceIOError, Operation::Read, {number_, name_},
                               where("reading"));
        }
    }
}

}  // namespace console
