// The reader thread, the hand-over of pieces between it and the program, and the reads
// themselves.
#include "console/files/ReadAhead.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/files/QuietThread.h"

namespace console {

namespace {
bool isFifo(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
}
}  // namespace

ReadAhead::ReadAhead(int fd, std::size_t pieceSize, bool background, HostWait& wait)
    : fd_(fd), pieceSize_(pieceSize), background_(background), fifo_(isFifo(fd)), wait_(wait) {}

ReadAhead::~ReadAhead() {
    if (!reader_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wanted_.notify_one();
    reader_.join();
}

ReadAhead::Piece ReadAhead::emptyPiece() const {
    Piece piece;
    piece.bytes.reset(new unsigned char[pieceSize_ + 1]);
    return piece;
}

// A FIFO read as it is opened, without waiting, reads as ended (0) both before its first
// writer comes and after its last writer left; only the second is the end. Until a writer
// has come, it is not even readable: a writer that came and went leaves the hang-up.
bool ReadAhead::writerYetToCome() const {
    if (!fifo_) return false;
    pollfd waiting{fd_, POLLIN, 0};
    return ::poll(&waiting, 1, 0) == 0;
}

// One read, as large as a piece (a pipe or a device may give fewer bytes). Only a pipe or a
// device, read on the caller's thread, can have nothing yet; a regular file always answers.
void ReadAhead::readInto(Piece& piece) const {
    if (!piece.bytes) piece.bytes.reset(new unsigned char[pieceSize_ + 1]);
    for (;;) {
        const ssize_t got = ::read(fd_, piece.bytes.get() + 1, pieceSize_);
        if (got == 0 && writerYetToCome()) {
            if (wait_.untilReady(fd_, POLLIN, HostWait::Transfer::Reading)) continue;
            piece.size = 0;
            piece.error = ETIMEDOUT;
            return;
        }
        if (got >= 0) {
            piece.error = 0;
            piece.size = static_cast<std::size_t>(got);
            return;
        }
        if (errno == EINTR) continue;
        piece.size = 0;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            piece.error = errno;
            return;
        }
        if (!wait_.untilReady(fd_, POLLIN, HostWait::Transfer::Reading)) {
            piece.error = ETIMEDOUT;
            return;
        }
    }
}

// One read at a time, by whoever reads, keeps the file's position: `lock` is held before
// and after, and left free during the read itself.
void ReadAhead::readInTurn(Piece& piece, std::unique_lock<std::mutex>& lock) {
    reading_ = true;
    lock.unlock();
    readInto(piece);
    lock.lock();
    reading_ = false;
    done_ = piece.size == 0;
}

void ReadAhead::startReader() {
    reader_ = startQuietThread([this] { run(); });
}

// Once the reader has stopped, at the end or at a failure, the caller reads for itself
// again: a later read gets what a read then gets. Until the new reader thread runs, the
// caller reads the next pieces itself rather than wait for the thread to start.
void ReadAhead::next(Piece& piece) {
    if (reader_.joinable()) {
        std::unique_lock lock(mutex_);
        const auto settled = [this] {
            return !pieces_.empty() || done_ || (!started_ && !reading_);
        };
        // Looked at again whenever the lock is back, as after every wait.
        while (!settled()) {
            lock.unlock();
            wait_.untilDone(
                [&](std::chrono::milliseconds slice) {
                    std::unique_lock sliceLock(mutex_);
                    return ready_.wait_for(sliceLock, slice, settled);
                },
                HostWait::Transfer::Reading);
            lock.lock();
        }
        if (!pieces_.empty()) {
            free_.push_back(std::move(piece));
            piece = std::move(pieces_.front());
            pieces_.pop_front();
            // A reader at rest is woken as soon as two pieces are free, not for each one (a
            // wake-up costs the program a system call), nor later: a reader woken late lets
            // the program catch up with it and wait. Told once the lock is free, so that the
            // reader, woken, does not wait for it.
            const bool tell = free_.size() >= 2 || pieces_.empty();
            lock.unlock();
            if (tell) wanted_.notify_one();
            return;
        }
        if (!done_) {
            readInTurn(piece, lock);
            lock.unlock();
            wanted_.notify_one();
            return;
        }
    }
    readInto(piece);
    if (background_ && !reader_.joinable() && piece.size == pieceSize_) startReader();
}

void ReadAhead::run() {
    std::unique_lock lock(mutex_);
    started_ = true;
    while (!done_) {
        wanted_.wait(lock, [this] {
            return stopping_ || done_ || (!reading_ && (!free_.empty() || made_ < kPieces));
        });
        if (stopping_ || done_) return;
        Piece piece;
        if (!free_.empty()) {
            piece = std::move(free_.front());
            free_.pop_front();
        } else {
            ++made_;
        }
        readInTurn(piece, lock);
        pieces_.push_back(std::move(piece));
        lock.unlock();
        ready_.notify_one();
        lock.lock();
    }
}

}  // namespace console
