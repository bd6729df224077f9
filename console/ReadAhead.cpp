// The reader thread, the hand-over of pieces between it and the program, and the reads
// themselves.
#include "console/ReadAhead.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "console/QuietThread.h"

namespace console {

ReadAhead::ReadAhead(int fd, std::size_t pieceSize, bool background)
    : fd_(fd), pieceSize_(pieceSize), background_(background) {}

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

// One read, as large as a piece (a pipe or a device may give fewer bytes).
void ReadAhead::readInto(Piece& piece) const {
    if (!piece.bytes) piece.bytes.reset(new unsigned char[pieceSize_ + 1]);
    ssize_t got;
    do {
        got = ::read(fd_, piece.bytes.get() + 1, pieceSize_);
    } while (got < 0 && errno == EINTR);
    piece.error = got < 0 ? errno : 0;
    piece.size = got < 0 ? 0 : static_cast<std::size_t>(got);
}

void ReadAhead::startReader() {
    reader_ = startQuietThread([this] { run(); });
}

// Once the reader has stopped, at the end or at a failure, the caller reads for itself
// again: a later read gets what a read then gets.
void ReadAhead::next(Piece& piece) {
    if (reader_.joinable()) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !pieces_.empty() || done_; });
        if (!pieces_.empty()) {
            free_.push_back(std::move(piece));
            piece = std::move(pieces_.front());
            pieces_.pop_front();
            wanted_.notify_one();
            return;
        }
    }
    readInto(piece);
    if (background_ && !reader_.joinable() && piece.size == pieceSize_) startReader();
}

void ReadAhead::run() {
    std::unique_lock lock(mutex_);
    while (!done_) {
        wanted_.wait(lock, [this] { return stopping_ || !free_.empty() || made_ < kPieces; });
        if (stopping_) return;
        Piece piece;
        if (!free_.empty()) {
            piece = std::move(free_.front());
            free_.pop_front();
        } else {
            ++made_;
        }
        lock.unlock();
        readInto(piece);
        lock.lock();
        done_ = piece.size == 0;
        pieces_.push_back(std::move(piece));
        ready_.notify_one();
    }
}

}  // namespace console
