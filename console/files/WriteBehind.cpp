// The writer thread, the hand-over of pieces between it and the program, and the writes
// themselves with the write-back started as a large file grows.
#include "console/files/WriteBehind.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "console/files/QuietThread.h"

namespace console {

WriteBehind::WriteBehind(int fd, bool background, bool writeBack, HostWait& wait)
    : fd_(fd), background_(background), writeBack_(writeBack), wait_(wait) {}

// Writes everything; the errno of a failure, or 0. Only a pipe or a device, written on the
// caller's thread, can have no room; a regular file always takes what it can.
int WriteBehind::writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
            if (!wait_.untilReady(fd_, POLLOUT, HostWait::Transfer::Writing)) return ETIMEDOUT;
            continue;
        }
        if (written == 0) return ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// The caller waits for the writer thread with the host wait, the lock left free meanwhile.
void WriteBehind::waitUntil(const std::function<bool()>& done) {
    wait_.untilDone(
        [&](std::chrono::milliseconds slice) {
            std::unique_lock lock(mutex_);
            return room_.wait_for(lock, slice, done);
        },
        HostWait::Transfer::Writing);
}

WriteBehind::~WriteBehind() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    writer_.join();
}

void WriteBehind::startWriter() {
    writer_ = startQuietThread([this] { run(); });
}

int WriteBehind::write(std::string& piece) {
    if (!background_) {
        if (error_ == 0) error_ = writeOut(piece);
        piece.clear();
        return error_;
    }
    if (!writer_.joinable()) startWriter();
    std::unique_lock lock(mutex_);
    if (error_ != 0 || piece.empty()) {
        piece.clear();
        return error_;
    }
    queue_.push_back(std::move(piece));
    piece = std::string();
    // The writer is told once the lock is free, so that, woken, it does not wait for it.
    lock.unlock();
    work_.notify_one();
    lock.lock();
    const auto written = [this] { return !free_.empty(); };
    if (!written()) {
        if (pieces_ < kPieces) {
            ++pieces_;
            return error_;
        }
        lock.unlock();
        waitUntil(written);
        lock.lock();
    }
    piece = std::move(free_.front());
    free_.pop_front();
    piece.clear();
    return error_;
}

int WriteBehind::finish(std::string& last) {
    ending_.store(true, std::memory_order_relaxed);
    if (writer_.joinable()) waitUntil([this] { return queue_.empty() && !writing_; });
    if (error_ == 0 && !last.empty()) error_ = writeOut(last);
    last.clear();
    return error_;
}

// An empty piece whose memory has been touched, a slice at a time, unless the program
// reaches its end meanwhile: then the piece will not be filled, and the program would wait.
std::string WriteBehind::touchedPiece(std::size_t capacity) const {
    constexpr std::size_t kSlice = 64 * 1024;
    std::string fresh;
    fresh.reserve(capacity);
    while (fresh.size() < capacity && !ending_.load(std::memory_order_relaxed))
        fresh.resize(std::min(capacity, fresh.size() + kSlice));
    fresh.clear();
    return fresh;
}

// After a failure the pieces still queued are given up, as the program is told of it; they
// go back to be filled all the same.
void WriteBehind::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) return;
        std::string piece = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        const bool failed = error_ != 0;
        lock.unlock();
        const int error = failed ? 0 : writeThroughGate(piece);
        piece.clear();
        const std::size_t capacity = std::max(piece.capacity(), pieceCapacity_);
        // A piece smaller than the others (one of the program's first) comes back as large.
        if (piece.capacity() < capacity) piece = touchedPiece(capacity);
        lock.lock();
        if (error_ == 0) error_ = error;
        writing_ = false;
        free_.push_back(std::move(piece));
        const bool another = error_ == 0 && pieces_ < kPieces;
        if (another) ++pieces_;
        lock.unlock();
        room_.notify_one();
        if (another) {
            // The pieces still to come are made, and their memory touched, here rather than
            // by the program: first touching a megabyte costs the host almost a millisecond.
            std::string fresh = touchedPiece(capacity);
            lock.lock();
            free_.push_back(std::move(fresh));
            lock.unlock();
            room_.notify_one();
        }
        lock.lock();
    }
}

// A closed gate means the run is ending by a signal that takes the file back: the piece is
// not written.
int WriteBehind::writeThroughGate(const std::string& piece) {
    if (!gate_) return writeOut(piece);
    if (!gate_->enter()) return ECANCELED;
    const int error = writeOut(piece);
    gate_->leave();
    return error;
}

// A large output is sent on its way to the disk while it is being written, so that a sync
// at its close, which makes sure every byte is on the disk, has little left to wait for.
// Starting the write-back never waits for it and never fails the file.
int WriteBehind::writeOut(const std::string& piece) {
    constexpr long long kWriteBackStep = 8 << 20;
    if (const int error = writeAll(piece.data(), piece.size())) return error;
    written_ += static_cast<long long>(piece.size());
    if (writeBack_ && written_ - writtenBack_ >= kWriteBackStep) {
#if defined(SYNC_FILE_RANGE_WRITE)
        ::sync_file_range(fd_, writtenBack_, written_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
#endif
        writtenBack_ = written_;
    }
    return 0;
}

}  // namespace console
