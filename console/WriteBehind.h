// Writing a file's pieces on a thread of its own, so that the program fills the next piece
// while the host copies the last one towards the disk. The program itself stays on its one
// thread: it only hands whole pieces over, and hears of a failure at its next hand-over or
// at the end.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace console {

class WriteBehind {
  public:
    // Pieces waiting to be written at most; one more may be being written.
    static constexpr std::size_t kQueued = 2;

    // With `background` false every piece is written at once on the caller's thread (for
    // devices and pipes, whose writes may wait on someone). With it, the writer thread
    // starts with the first piece handed over, so a small file never needs one. With
    // `writeBack` the write-back to the disk is started every few megabytes.
    WriteBehind(int fd, bool background, bool writeBack);
    // Waits for what was handed over; a failure is not reported any more.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Hands `piece` over to be written; it comes back empty, often with the memory of an
    // earlier piece. Returns the errno of the first failure met so far, or 0. Once a write
    // has failed, no further piece is written.
    int write(std::string& piece);
    // Waits until every piece handed over is written, then writes `last` (emptied) on the
    // caller's thread: the errno of the first failure, or 0.
    int finish(std::string& last);
    int finish() {
        std::string none;
        return finish(none);
    }

  private:
    void startWriter();
    void run();
    int writeOut(const std::string& piece);

    const int fd_;
    const bool background_;
    const bool writeBack_;
    long long written_ = 0;      // bytes written, by whichever thread writes
    long long writtenBack_ = 0;  // of those, the ones whose write-back has been started

    std::mutex mutex_;
    std::condition_variable work_;    // the writer waits for pieces (or the end)
    std::condition_variable room_;    // the caller waits for room in the queue (or the end)
    std::deque<std::string> queue_;   // handed over, not yet written
    std::vector<std::string> spare_;  // written, ready to be filled again
    bool writing_ = false;            // the writer holds a piece taken from the queue
    bool stopping_ = false;
    int error_ = 0;
    std::thread writer_;
};

}  // namespace console
