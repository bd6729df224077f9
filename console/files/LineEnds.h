// Which bytes end the lines of a text file. A DOS text file's lines end with a carriage
// return (a line feed right after it goes with it); a line feed alone is part of the line.
// A Unix text file's lines end with a line feed as well. A file is a Unix text file when
// its first 64 KiB, or all of it when it is shorter, hold a line feed and no carriage
// return; the bytes after a Ctrl-Z are not part of the file.
#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// Tells the rule from the bytes of a file as they are read, piece by piece from its start.
class LineEndProbe {
  public:
    static constexpr std::size_t kWindow = 64 * 1024;

    // The next bytes of the file.
    void look(const unsigned char* bytes, std::size_t size);
    // The file has no more bytes.
    void end() { decide(); }
    bool decided() const { return decided_; }
    // Whether a line feed ends a line. A reader asks only when it meets a line feed; when
    // the window has not come whole yet (a pipe or a device sends bytes as it goes), what
    // has come decides: a line feed has, so a carriage return before it makes a DOS file.
    bool lineFeedEndsLine() {
        if (!decided_) decide();
        return unix_;
    }

  private:
    void decide() {
        decided_ = true;
        unix_ = sawLineFeed_ && !sawCarriageReturn_;
    }

    std::size_t seen_ = 0;
    bool sawLineFeed_ = false;
    bool sawCarriageReturn_ = false;
    bool decided_ = false;
    bool unix_ = false;
};

// The rule for a file whose bytes are all given (or at least its first 64 KiB).
bool isUnixText(std::string_view bytes);

}  // namespace console
