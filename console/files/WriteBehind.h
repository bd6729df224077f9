// Writing a file's pieces on a thread of its own, so that the program fills the next piece
// while the host copies the last one towards the disk. The program itself stays on its one
// thread: it only hands whole pieces over, and hears of a failure at its next hand-over or
// at the end. Whenever it would have to wait, the host wait it was given takes over.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "console/files/HostWait.h"
#include "console/files/WriteGate.h"

namespace console {

class WriteBehind {
  public:
    // The pieces in use: one being filled, the others waiting or being written. They go
    // round in turn, so that a long output uses all of them, whatever the host's pace:
    // the memory a run takes does not depend on how long it is.
    static constexpr int kPieces = 4;

    // With `background` false every piece is written at once on the caller's thread (for
    // devices and pipes, whose writes may wait on someone: their descriptor does not block,
    // and a write that finds no room waits with `wait`; a wait that gives up is ETIMEDOUT).
    // With it, the writer thread starts with the first piece handed over, so a small file
    // never needs one. With `writeBack` the write-back to the disk is started every few
    // megabytes.
    WriteBehind(int fd, bool background, bool writeBack, HostWait& wait = HostWait::plain());
    // Waits for what was handed over; a failure is not reported any more.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Hands `piece` over to be written; it comes back empty, with the memory of the piece
    // written longest ago (waiting for one when every piece is in use), or as a new piece
    // while there are fewer than kPieces. Returns the errno of the first failure met so
    // far, or 0. Once a write has failed, no further piece is written.
    int write(std::string& piece);
    // Waits until every piece handed over is written, then writes `last` (emptied) on the
    // caller's thread: the errno of the first failure, or 0.
    int finish(std::string& last);
    // The pieces this writer makes, and those it gives back, have at least this capacity.
    void makePiecesOf(std::size_t capacity) { pieceCapacity_ = capacity; }
    // The writer thread's writes go through `gate`, which a signal handler may close
    // before it takes the file back (UndoableAppend); set before the first write.
    void passThrough(WriteGate* gate) { gate_ = gate; }
    int finish() {
        std::string none;
        return finish(none);
    }

  private:
    void startWriter();
    void run();
    std::string touchedPiece(std::size_t capacity) const;
    int writeOut(const std::string& piece);
    int writeThroughGate(const std::string& piece);
    int writeAll(const char* data, std::size_t size);
    void waitUntil(const std::function<bool()>& done);

    const int fd_;
    const bool background_;
    const bool writeBack_;
    HostWait& wait_;
    long long written_ = 0;      // bytes written, by whichever thread writes
    long long writtenBack_ = 0;  // of those, the ones whose write-back has been started

    std::mutex mutex_;
    std::condition_variable work_;   // the writer waits for pieces (or the end)
    std::condition_variable room_;   // the caller waits for a written piece (or the end)
    std::deque<std::string> queue_;  // handed over, not yet written
    std::deque<std::string> free_;   // written, to be filled again
    int pieces_ = 1;                 // the pieces made so far, the caller's first one too
    bool writing_ = false;           // the writer holds a piece taken from the queue
    bool stopping_ = false;
    std::size_t pieceCapacity_ = 0;
    // Set once the program waits for the last pieces: no new piece is wanted any more.
    std::atomic<bool> ending_ = false;
    int error_ = 0;
    WriteGate* gate_ = nullptr;
    std::thread writer_;
};

}  // namespace console
