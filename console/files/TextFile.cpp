// Buffered DOS text files on host file descriptors: opening, refilling and line reading,
// writing out with every host failure raised, and the close that ends an output file with
// Ctrl-Z.
#include "console/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "console/files/HostCalls.h"
#include "console/files/HostError.h"
#include "console/files/TextFileHost.h"
#include "console/screen/ByteScan.h"
#include "console/screen/ScreenGeometry.h"
#include "console/values/ConsoleError.h"

namespace console {

namespace {

int openRetrying(const char* path, int flags) {
    int fd;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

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

TextFile::TextFile(std::unique_ptr<Host> host, Mode mode, int number, std::string_view name,
                   HostWait& wait)
    : host_(std::move(host)), mode_(mode), number_(number), name_(name) {
    const int fd = host_->fd;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        host_->identity = identityOf(info);
        host_->regular = S_ISREG(info.st_mode);
    }
    // A regular file is used as ever; devices and pipes are read and written at once, never
    // blocking: their bytes come and go when someone else is ready.
    if (host_->regular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (mode == Mode::Input) {
        host_->reader = std::make_unique<ReadAhead>(fd, kBufferSize, host_->regular, wait);
        host_->piece = host_->reader->emptyPiece();
        buffer_ = host_->piece.bytes.get();
        buffer_[0] = 0;
    } else {
        host_->writer = std::make_unique<WriteBehind>(fd, host_->regular, host_->regular, wait);
        pending_.reserve(kPieceSize);
    }
}

// Opening never waits: without O_NONBLOCK a FIFO's open waits for its partner.
std::unique_ptr<TextFile> TextFile::openInput(const std::string& path, int number,
                                              std::string_view name, HostWait& wait) {
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        raiseHostError(errno, HostAction::OpenInput, {number, std::string(name)},
                       "opening " + std::string(name));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw ConsoleError(err::FileNotFound, Operation::Open, {number, std::string(name)},
                           "opening " + std::string(name));
    }
    return std::unique_ptr<TextFile>(
        new TextFile(std::make_unique<Host>(fd), Mode::Input, number, name, wait));
}

std::unique_ptr<TextFile> TextFile::openOutput(const std::string& path, int number,
                                               std::string_view name, HostWait& wait) {
    const int fd = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        raiseHostError(errno, HostAction::OpenOutput, {number, std::string(name)},
                       "opening " + std::string(name));
    return std::unique_ptr<TextFile>(
        new TextFile(std::make_unique<Host>(fd), Mode::Output, number, name, wait));
}

std::unique_ptr<TextFile> TextFile::adopt(int fd, Mode mode, int number, std::string_view name,
                                          HostWait& wait) {
    return std::unique_ptr<TextFile>(
        new TextFile(std::make_unique<Host>(fd), mode, number, name, wait));
}

// Which bits the new file gets is not worth a failure: the bytes are what matters.
std::unique_ptr<TextFile> TextFile::openReplacing(const std::string& target, int number,
                                                  std::string_view name, HostWait& wait) {
    auto host = std::make_unique<Host>(-1);
    Replacement& replacement = host->replacement;
    const int fd = replacement.create(target);
    if (fd < 0)
        raiseHostError(errno, HostAction::OpenOutput, {number, std::string(name)},
                       "opening " + std::string(name));
    replacement.keepAttributes(false);
    host->fd = fd;
    return std::unique_ptr<TextFile>(
        new TextFile(std::move(host), Mode::Output, number, name, wait));
}

// A file dropped without close() was not finished: a replacing one never takes its
// target's place.
TextFile::~TextFile() {
    if (host_->replacement.pending()) {
        discard();
        return;
    }
    try {
        close();
    } catch (const ConsoleError&) {
        // Nowhere left to report it: the console is going away.
    }
}

bool TextFile::replacing() const {
    return host_->replacement.pending();
}

const std::string& TextFile::newFile() const {
    return host_->replacement.newFile();
}

const FileIdentity& TextFile::identity() const {
    return host_->identity;
}

std::string TextFile::where(const char* doing) const {
    return std::string(doing) + " file " + std::to_string(number_);
}

// Devices and pipes have nothing to empty; only a regular file is truncated, a long one
// behind the program (FileEmptying).
void TextFile::empty() {
    if (!host_->regular) return;
    struct stat info {};
    if (::fstat(host_->fd, &info) == 0 && info.st_size >= kEmptiedBehind) {
        host_->emptying.start(host_->fd);
        return;
    }
    if (::ftruncate(host_->fd, 0) != 0)
        raiseHostError(errno, HostAction::OpenOutput, {number_, name_}, "opening " + name_);
}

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
    if (const int error = host_->writer->write(pending_)) failWrite(error);
    pending_.reserve(kPieceSize);
}

void TextFile::writeSlow(std::string_view text) {
    if (failure_)
        throw ConsoleError(*failure_, Operation::Write, {number_, name_}, where("writing"));
    flush();
    pending_.append(text);
    if (pending_.size() >= kPieceSize) flush();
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

// The end byte and the pending bytes go out after the ones handed over, then the data is
// synced: a full disk or a failing device that shows only now is still reported. Devices
// that cannot sync say so with EINVAL or EROFS, which is no loss.
int TextFile::finishOutput() {
    if (ending_ == Ending::CtrlZ) pending_.push_back(static_cast<char>(kEndOfFile));
    if (const int error = host_->writer->finish(pending_)) return error;
    if (hostCalls().fsync(host_->fd) != 0 && errno != EINVAL && errno != EROFS) return errno;
    return 0;
}

// The writer is done with the descriptor before it is closed.
void TextFile::close() {
    if (host_->fd < 0) return;
    if (const int error = host_->emptying.wait(); error != 0 && !failure_) {
        failure_ = hostErrorCode(error, HostAction::OpenOutput);
        discard();
        throw ConsoleError(*failure_, Operation::Open, {number_, name_}, "opening " + name_);
    }
    const bool writing = mode_ == Mode::Output && !failure_;
    int error = writing ? finishOutput() : 0;
    host_->writer.reset();
    host_->reader.reset();
    if (hostCalls().close(host_->fd) != 0 && writing && error == 0 && errno != EINTR) error = errno;
    host_->fd = -1;
    // The new file is complete and synced: it takes the target's place.
    if (host_->replacement.pending()) {
        if (writing && error == 0) error = host_->replacement.putInPlace();
        if (host_->replacement.pending()) discard();
    }
    if (error != 0) {
        failure_ = hostErrorCode(error, HostAction::Close);
        throw ConsoleError(*failure_, Operation::Close, {number_, name_}, where("closing"));
    }
}

void TextFile::discard() {
    host_->emptying.wait();
    host_->writer.reset();
    host_->reader.reset();
    if (host_->fd >= 0) ::close(host_->fd);
    host_->fd = -1;
    host_->replacement.abandon();
}

}  // namespace console
