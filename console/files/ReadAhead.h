// Reading a file's next pieces on a thread of its own while the program works through the
// current one. The program stays on its one thread and sees the pieces exactly as reads
// would have given them, a read failure included, in the piece where it happened. Whenever
// the program would have to wait for a piece, the host wait it was given takes over: also
// for a FIFO whose writer has not come yet, which is not at its end.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "console/files/HostWait.h"

namespace console {

class ReadAhead {
  public:
    // The pieces in use: the caller's current one, the others read ahead or being read.
    // They go round in turn, so that a long file uses all of them, whatever the host's
    // pace: the memory a run takes does not depend on how long it is.
    static constexpr std::size_t kPieces = 12;

    // The bytes of a piece start at index 1: index 0 is left to the caller.
    struct Piece {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0;  // 0 at the end of the file
        int error = 0;         // the errno of a failed read (then size is 0)
    };

    // With `background` false every piece is read when it is asked for (for devices and
    // pipes, whose bytes come when someone sends them: their descriptor does not block, and
    // a read that finds nothing yet waits with `wait`). With it, the reader thread starts
    // once a piece comes back full, so a small file never needs one.
    ReadAhead(int fd, std::size_t pieceSize, bool background, HostWait& wait = HostWait::plain());
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // A piece of the right size for next(), for the caller's first one.
    Piece emptyPiece() const;
    // Replaces `piece` with the next piece of the file; its memory is used again.
    void next(Piece& piece);

  private:
    void readInto(Piece& piece) const;
    bool writerYetToCome() const;
    void readInTurn(Piece& piece, std::unique_lock<std::mutex>& lock);
    void startReader();
    void run();

    const int fd_;
    const std::size_t pieceSize_;
    const bool background_;
    const bool fifo_;  // a FIFO or a pipe, which may have no writer yet
    HostWait& wait_;

    std::mutex mutex_;
    std::condition_variable wanted_;  // the reader waits for a piece to read into (or the end)
    std::condition_variable ready_;   // the caller waits for a piece
    std::deque<Piece> pieces_;        // read, not yet taken
    std::deque<Piece> free_;          // taken and given back, to be read into again
    std::size_t made_ = 1;            // the pieces made so far, the caller's first one too
    bool done_ = false;               // the end or a failure was met: the reader stopped
    // A read is under way, by the reader or by the caller: the file's position is theirs.
    bool reading_ = false;
    bool started_ = false;  // the reader thread runs
    bool stopping_ = false;
    std::thread reader_;
};

}  // namespace console
