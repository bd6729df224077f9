// The line reader on any bytes, through a real file: lines, single bytes with their look-back
// and end tests, mixed in any order, give exactly what the byte-by-byte rules give, and no
// line holds more than 255 characters.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/files/TextFile.h"
#include "console/values/ConsoleError.h"
#include "tests/fuzz/FuzzCheck.h"

using console::TextFile;
using fuzzing::require;

namespace {

// The rules one byte at a time: a carriage return ends a line and takes a line feed right
// after it along, except right after a lone line feed; NUL bytes are dropped; the 255th
// character ends a line; a Ctrl-Z or the physical end ends the file. In a Unix text file
// every line feed ends a line as well.
class ReferenceReader {
  public:
    explicit ReferenceReader(std::string_view bytes)
        : bytes_(bytes), unixLines_(isUnixText(bytes.substr(0, bytes.find('\x1a')))) {}

    // A Unix text file: its first 64 KiB hold a line feed and no carriage return. Each of
    // its line feeds ends a line.
    static bool isUnixText(std::string_view bytes) {
        const std::string_view window = bytes.substr(0, 64 * 1024);
        return window.find('\n') != std::string_view::npos &&
               window.find('\r') == std::string_view::npos;
    }

    FUZZ_REFERENCE bool atEnd() const { return next_ >= bytes_.size() || bytes_[next_] == '\x1a'; }
    // -1 at the end.
    FUZZ_REFERENCE int readChar() {
        lookBack_ = false;
        if (atEnd()) return -1;
        lookBack_ = true;
        return static_cast<unsigned char>(bytes_[next_++]);
    }
    FUZZ_REFERENCE void unreadChar() {
        if (lookBack_) --next_;
        lookBack_ = false;
    }
    // False at the end.
    FUZZ_REFERENCE bool readLine(std::string& line) {
        lookBack_ = false;
        line.clear();
        if (atEnd()) return false;
        char text[TextFile::kMaxLine];
        std::size_t length = 0;
        bool afterLoneLineFeed = false;
        while (length < TextFile::kMaxLine && !atEnd()) {
            const char ch = bytes_[next_++];
            if (ch == '\0') continue;
            if (ch == '\r' && !afterLoneLineFeed) {
                if (next_ < bytes_.size() && bytes_[next_] == '\n') ++next_;
                break;
            }
            if (ch == '\n' && unixLines_) break;
            afterLoneLineFeed = ch == '\n';
            text[length++] = ch;
        }
        line.assign(text, length);
        return true;
    }

  private:
    std::string_view bytes_;
    bool unixLines_;
    std::size_t next_ = 0;
    bool lookBack_ = false;
};

// Whether the reader raised "input past end" (and nothing else) for the operation.
template <class Operation>
bool pastEnd(Operation operation) {
    try {
        operation();
    } catch (const console::ConsoleError& e) {
        require(e.code() == console::err::InputPastEnd, "only 62 is raised");
        return true;
    }
    return false;
}

// Lines of filler that bring the fuzzed bytes to a few bytes before the end of the first
// piece the file is read in.
FUZZ_REFERENCE std::string_view fillerUpTo(std::size_t length) {
    static const std::string filler = [] {
        std::string lines;
        while (lines.size() < TextFile::kBufferSize)
            lines.append(100, 'f').append("\r\n");
        return lines;
    }();
    return std::string_view(filler).substr(0, length);
}

int memoryFile() {
    static const int fd = memfd_create("line-reader-input", 0);
    return fd;
}

void compareReaders(TextFile& file, ReferenceReader& reference, std::uint32_t seed,
                    std::size_t size) {
    std::string line, expected;
    const std::size_t steps = 2 * size + 64;
    for (std::size_t step = 0; step < steps && !reference.atEnd(); ++step) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 20;
        if (pick < 10) {
            const bool ended = pastEnd([&] { file.readLine(line); });
            require(ended == !reference.readLine(expected), "a line is read where one is left");
            require(ended || line == expected, "a line is as the byte rules give it");
            require(line.size() <= TextFile::kMaxLine, "no line over 255 characters");
        } else if (pick < 16) {
            int got = -1;
            const bool ended = pastEnd([&] { got = file.readChar(); });
            require(got == reference.readChar() && ended == (got < 0), "the next byte");
        } else if (pick < 19) {
            file.unreadChar();
            reference.unreadChar();
        } else {
            require(file.atEnd() == reference.atEnd(), "the end test");
        }
    }
    while (!reference.atEnd()) {
        require(!pastEnd([&] { file.readLine(line); }), "lines to the end");
        reference.readLine(expected);
        require(line == expected, "a line is as the byte rules give it");
    }
    require(file.atEnd(), "the end where the rules end");
    require(pastEnd([&] { file.readLine(line); }), "a line past the end raises 62");
}

}  // namespace

// The first byte chooses the order of operations and, with its top bit, puts the other bytes
// just before a refill, so that lines, line ends and look-back straddle one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (choice & 0x80) bytes.insert(0, fillerUpTo(TextFile::kBufferSize - (choice & 0x3F)));

    const int fd = memoryFile();
    require(fd >= 0 && ::ftruncate(fd, 0) == 0, "a memory file");
    require(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
            "the input written");
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    const auto file = TextFile::openInput(path, 1, "FUZZ.TXT");
    ReferenceReader reference(bytes);
    compareReaders(*file, reference, choice, bytes.size());
    file->close();
    return 0;
}
