// Reading a text file: refilling the buffer from the reader, the byte taken past the end,
// and lines, the plain ones at once and the others by the DOS and Unix rules.
#include <algorithm>
#include <cstring>
#include <string_view>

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

// Every byte below 32. The line stops are among them, and a line without one shows on the
// screen as it is written.
constexpr StopBytes kControls = StopBytes::belowOf(32);

// The length of the run of plain characters at the start of `bytes`, at most `limit`;
// `available` bytes (at least `limit`) may be read. Lines are read by the million.
std::size_t plainRun(const unsigned char* bytes, std::size_t available, std::size_t limit) {
    return firstStop<kLineStops>(bytes, limit, available);
}

// The same, telling too whether the run holds a byte below 32: the first such byte is nearly
// always the line's end, so one look finds both.
std::size_t plainRun(const unsigned char* bytes, std::size_t available, std::size_t limit,
                     bool& plain) {
    const std::size_t controlFree = firstStop<kControls>(bytes, limit, available);
    plain = controlFree == limit || kLineStops.has(bytes[controlFree]);
    if (plain) return controlFree;
    return controlFree +
           plainRun(bytes + controlFree, available - controlFree, limit - controlFree);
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
    if (!utf8Letters_.decided()) {
        if (piece.size > 0) {
            utf8Letters_.look({reinterpret_cast<const char*>(buffer_ + 1), piece.size});
        } else {
            utf8Letters_.end();
        }
    }
    if (!markLooked_) dropMark();
    if (piece.error != 0)
        raiseHostError(piece.error, HostAction::Read, {number_, name_}, where("reading"));
    physicalEnd_ = piece.size == 0;
    // A first piece that held the mark alone: the text starts in the next.
    if (pos_ == end_ && !physicalEnd_) return refill();
    return piece.size > 0;
}

void TextFile::setCharacters(const Encoding& encoding) {
    characters_ = encoding;
    multiByte_ = !encoding.columnsAreBytes();
}

// The mark is looked for in the first piece only: one that a pipe hands over in smaller
// pieces still than the mark keeps its bytes, as the text's own.
void TextFile::dropMark() {
    markLooked_ = true;
    const std::string_view mark = characters_.byteOrderMark();
    const std::string_view first(reinterpret_cast<const char*>(buffer_ + pos_), end_ - pos_);
    if (!mark.empty() && first.starts_with(mark)) pos_ += mark.size();
}

// Whether a line of a multi-byte set holds its 255 characters: then it is cut after the
// 255th, and the bytes after it are given back for the next line. They were taken from the
// piece in hand since the line last held fewer, so the piece still has them.
bool TextFile::charactersFull(std::string& line) {
    if (line.size() < kMaxLine) return false;
    const auto length = characters_.lengthOfFirstCharacters(line, kMaxLine);
    if (!length) return line.size() >= kMaxLineBytes;
    pos_ -= line.size() - *length;
    line.resize(*length);
    return true;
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
// all in the buffer: such a line is taken at once, as the rules below take it, and stays
// where it is, at the position before the one the file is now at. Returns its length, or
// npos for any other line. The length alone goes back: a line as a record handed back in
// memory would be read back in other pieces than it was written in, which waits.
std::size_t TextFile::takePlainLine() {
    const unsigned char* const run = buffer_ + pos_;
    const std::size_t available = end_ - pos_;
    const std::size_t longest = multiByte_ ? kMaxLineBytes : kMaxLine;
    const std::size_t length = plainRun(run, available, std::min(available, longest), takenPlain_);
    if (length == longest || length + 1 >= available) return std::string_view::npos;
    if (multiByte_ && length >= kMaxLine) {
        // More than 255 bytes may be more than 255 characters: the line then ends after the
        // 255th, as a line of 255 bytes does, and the rest comes with the next read.
        const auto whole = characters_.lengthOfFirstCharacters(
            {reinterpret_cast<const char*>(run), length}, kMaxLine);
        if (whole) {
            pos_ += *whole;
            return *whole;
        }
    }
    std::size_t ending = 0;
    if (run[length] == kCarriageReturn && run[length + 1] == kLineFeed) {
        ending = 2;
    } else if (run[length] == kLineFeed && lineFeedEndsLine()) {
        ending = 1;
    } else {
        return std::string_view::npos;
    }
    pos_ += length + ending;
    return length;
}

void TextFile::readLine(std::string& line) {
    lookBack_ = false;
    if (atEnd()) {
        line.clear();
        throw ConsoleError(err::InputPastEnd, Operation::Read, {number_, name_}, where("reading"));
    }
    // Records of one length follow each other: the copy then allocates nothing.
    const unsigned char* const start = buffer_ + pos_;
    if (const std::size_t length = takePlainLine(); length != std::string_view::npos) {
        line.assign(reinterpret_cast<const char*>(start), length);
        return;
    }
    readLineByTheRules(line);
}

// A line at the end of the piece in hand, one read by the rules, or none at the end.
std::string_view TextFile::takeLineSlowly(std::string& room) {
    if (atEnd()) {
        room.clear();
        throw ConsoleError(err::InputPastEnd, Operation::Read, {number_, name_}, where("reading"));
    }
    const auto* const start = reinterpret_cast<const char*>(buffer_ + pos_);
    if (const std::size_t length = takePlainLine(); length != std::string_view::npos)
        return {start, length};
    readLineByTheRules(room);
    takenPlain_ = false;
    return room;
}

// A carriage return ends the line and takes a line feed right after it along. In a DOS file
// a line feed on its own is part of the line, and so is a carriage return right after such
// a line feed (DOS programs kept "LF CR" inside a line); in a Unix file it ends the line.
// NUL bytes are dropped, up to kMaxDroppedNuls in a line; the 255th character ends the
// line and the rest comes with the next read. In a set of several bytes a character the
// 255 count characters.
void TextFile::readLineByTheRules(std::string& line) {
    line.clear();
    bool afterLoneLineFeed = false;
    std::size_t droppedNuls = 0;
    const std::size_t longest = multiByte_ ? kMaxLineBytes : kMaxLine;
    while (multiByte_ ? !charactersFull(line) : line.size() < kMaxLine) {
        if (pos_ == end_ && !refill()) return;
        const unsigned char* run = buffer_ + pos_;
        const std::size_t limit = std::min(end_ - pos_, longest - line.size());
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
