// The text file's lines by the plain rules, one byte at a time, for the fuzz targets of the
// line reader to compare with; and the comparison itself, over a real file, with lines
// (copied or taken where they stand), single bytes with their look-back and end tests mixed
// in any order.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/files/TextFile.h"
#include "console/values/ConsoleError.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzing {

// A carriage return ends a line and takes a line feed right after it along, except right
// after a lone line feed; NUL bytes are dropped; the 255th character ends a line; a Ctrl-Z
// or the physical end ends the file. In a Unix text file every line feed ends a line as well.
//
// A character is a byte, or in UTF-8 a byte that is no continuation byte (10xxxxxx) with
// the continuation bytes after it: the line ends once its 255th character has the length its
// first byte announces (one for a byte that starts none), or where the next one starts;
// continuation bytes after that begin the next line. A line of UTF-8 never takes more than
// four bytes a character, and a UTF-8 file's byte-order mark is no part of its first line.
class ReferenceReader {
  public:
    enum class Characters { Bytes, Utf8 };

    explicit ReferenceReader(std::string_view bytes, Characters characters = Characters::Bytes)
        : bytes_(bytes),
          characters_(characters),
          unixLines_(isUnixText(bytes.substr(0, bytes.find('\x1a')))) {
        if (characters == Characters::Utf8 && bytes.starts_with("\xEF\xBB\xBF")) next_ = 3;
    }

    // A Unix text file: its first 64 KiB hold a line feed and no carriage return. Each of
    // its line feeds ends a line.
    static bool isUnixText(std::string_view bytes) {
        const std::string_view window = bytes.substr(0, 64 * 1024);
        return window.find('\n') != std::string_view::npos &&
               window.find('\r') == std::string_view::npos;
    }

    // The bytes a line may take at most.
    std::size_t longestLine() const {
        return characters_ == Characters::Bytes ? console::TextFile::kMaxLine
                                                : console::TextFile::kMaxLineBytes;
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
        Count count;
        bool afterLoneLineFeed = false;
        while (!atEnd()) {
            const char ch = bytes_[next_++];
            if (ch == '\0') continue;
            if (ch == '\r' && !afterLoneLineFeed) {
                if (next_ < bytes_.size() && bytes_[next_] == '\n') ++next_;
                break;
            }
            if (ch == '\n' && unixLines_) break;
            afterLoneLineFeed = ch == '\n';
            if (ends(count, line, ch)) break;
        }
        return true;
    }

  private:
    struct Count {
        std::size_t characters = 0;
        std::size_t lastLength = 0;     // the bytes of the last character so far
        std::size_t lastAnnounced = 0;  // and the bytes its first byte announces
    };

    FUZZ_REFERENCE static std::size_t announced(unsigned char first) {
        if (first >= 0xC2 && first <= 0xDF) return 2;
        if (first >= 0xE0 && first <= 0xEF) return 3;
        if (first >= 0xF0 && first <= 0xF4) return 4;
        return 1;
    }

    // Takes `ch` into the line, or gives it back when it starts the 256th character; true
    // when the line has ended with it.
    FUZZ_REFERENCE bool ends(Count& count, std::string& line, char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        if (characters_ == Characters::Bytes) {
            line.push_back(ch);
            return line.size() == console::TextFile::kMaxLine;
        }
        if ((byte & 0xC0) != 0x80) {
            if (count.characters == console::TextFile::kMaxLine) {
                --next_;
                return true;
            }
            ++count.characters;
            count.lastLength = 0;
            count.lastAnnounced = announced(byte);
        }
        line.push_back(ch);
        ++count.lastLength;
        return (count.characters == console::TextFile::kMaxLine &&
                count.lastLength >= count.lastAnnounced) ||
               line.size() == console::TextFile::kMaxLineBytes;
    }

    std::string_view bytes_;
    Characters characters_;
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
FUZZ_REFERENCE inline std::string_view fillerUpTo(std::size_t length) {
    static const std::string filler = [] {
        std::string lines;
        while (lines.size() < console::TextFile::kBufferSize)
            lines.append(100, 'f').append("\r\n");
        return lines;
    }();
    return std::string_view(filler).substr(0, length);
}

// A file in memory that holds `bytes`, reached by a path, as a file on a disk is.
inline std::string memoryFileOf(std::string_view bytes) {
    static const int fd = memfd_create("line-reader-input", 0);
    require(fd >= 0 && ::ftruncate(fd, 0) == 0, "a memory file");
    require(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()),
            "the input written");
    return "/proc/self/fd/" + std::to_string(fd);
}

// The reader and the reference, `seed` choosing the order of the operations (lines and end
// tests alone when `linesOnly`, as a conversion reads its records); every line both read is
// handed to `onLine`.
inline void compareReaders(console::TextFile& file, ReferenceReader& reference, std::uint32_t seed,
                           std::size_t size, bool linesOnly = false,
                           const std::function<void(const std::string&)>& onLine = {}) {
    std::string line, expected, room;
    const auto lineRead = [&] {
        require(line == expected, "a line is as the byte rules give it");
        require(line.size() <= reference.longestLine(), "no line over its limit");
        if (onLine) onLine(line);
    };
    const std::size_t steps = 2 * size + 64;
    for (std::size_t step = 0; step < steps && !reference.atEnd(); ++step) {
        seed = seed * 1103515245u + 12345u;
        const unsigned pick = (seed >> 16) % 20;
        if (pick < 10 || (linesOnly && pick < 19)) {
            // A line copied, or taken where it stands.
            const bool taking = pick % 2 == 1;
            const bool ended = pastEnd([&] {
                if (taking) {
                    line.assign(file.takeLine(room));
                } else {
                    file.readLine(line);
                }
            });
            require(ended == !reference.readLine(expected), "a line is read where one is left");
            if (!ended) lineRead();
            const bool controls = std::any_of(line.begin(), line.end(), [](char ch) {
                return static_cast<unsigned char>(ch) < 32;
            });
            require(!taking || ended || !file.takenLinePlain() || !controls,
                    "a line said to hold no byte below 32 holds none");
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
        lineRead();
    }
    require(file.atEnd(), "the end where the rules end");
    require(pastEnd([&] { file.readLine(line); }), "a line past the end raises 62");
}

}  // namespace fuzzing
