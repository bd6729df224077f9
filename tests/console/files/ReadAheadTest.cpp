// Reading a file ahead of the program: whatever the pace of the two threads, and whoever
// reads a piece, the pieces come in the order of the file, and the end is seen once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "console/files/ReadAhead.h"
#include "tests/support/TempDir.h"

using console::ReadAhead;
using testing_support::TempDir;

namespace {

// Every byte of `size`, a pattern that shows a piece out of place or read twice.
std::string numberedBytes(std::size_t size) {
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t i = 0; bytes.size() < size; ++i)
        bytes += std::to_string(i) + ',';
    bytes.resize(size);
    return bytes;
}

// Reads the whole file piece by piece; `pause` is the program's work on every few pieces.
std::string readThrough(const std::filesystem::path& path, std::size_t pieceSize,
                        std::chrono::microseconds pause) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::string got;
    {
        ReadAhead reader(fd, pieceSize, true);
        ReadAhead::Piece piece = reader.emptyPiece();
        for (int pieces = 0;; ++pieces) {
            reader.next(piece);
            EXPECT_EQ(piece.error, 0);
            if (piece.size == 0) break;
            got.append(reinterpret_cast<const char*>(piece.bytes.get()) + 1, piece.size);
            if (pieces % 3 == 0) std::this_thread::sleep_for(pause);
        }
        reader.next(piece);  // the end stays the end
        EXPECT_EQ(piece.size, 0u);
    }
    ::close(fd);
    return got;
}

}  // namespace

// The program reads the first pieces itself while the reader starts, then finds them
// read, or waits for the read under way.
TEST(ReadAhead, PiecesComeInFileOrderAtEveryPace) {
    TempDir dir;
    const std::string bytes = numberedBytes(3'000'000 + 17);
    dir.write("big.txt", bytes);
    for (const auto pause : {std::chrono::microseconds(0), std::chrono::microseconds(300)}) {
        for (const std::size_t pieceSize : {std::size_t{4096}, std::size_t{65536}}) {
            SCOPED_TRACE(std::to_string(pause.count()) + " us, pieces of " +
                         std::to_string(pieceSize));
            const std::string got = readThrough(dir.path() / "big.txt", pieceSize, pause);
            ASSERT_EQ(got.size(), bytes.size());
            EXPECT_TRUE(got == bytes);
        }
    }
}
