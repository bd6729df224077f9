// The listing's bytes from an input file of the console, taken from the file's buffer a
// whole window at a time so that each byte costs a pointer step; the runs of ordinary bytes
// stop at a Ctrl-Z as at the end of an item, so the window is never searched for one first.
#pragma once

#include <string_view>

#include "console/Console.h"
#include "console/screen/CtrlZ.h"
#include "lister/ByteSource.h"

namespace lister {

class ConsoleByteSource {
  public:
    ConsoleByteSource(console::Console& con, int fileNumber) : con_(con), number_(fileNumber) {}

    // A Ctrl-Z ends the listing: the window stops there, and the file stands at it again.
    int take() {
        if (next_ == end_ && !refill()) return kEndOfListing;
        const auto byte = static_cast<unsigned char>(*next_);
        if (byte == console::kCtrlZ) {
            stopAtCtrlZ();
            return kEndOfListing;
        }
        ++next_;
        return byte;
    }
    // A byte is only given back right after it was taken, so it is still in the window.
    void giveBack() { --next_; }
    bool atEnd() {
        if (next_ < end_) return static_cast<unsigned char>(*next_) == console::kCtrlZ;
        return con_.atEnd(number_);
    }
    bool holdsNext() const { return next_ < end_; }
    bool lineFeedEndsLine() { return con_.files().lineFeedEndsLine(number_); }
    std::string_view atHand() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }
    void skip(std::size_t count) { next_ += count; }
    std::string_view takeOrdinary(std::size_t max) {
        const std::size_t n = ordinaryRun(next_, static_cast<std::size_t>(end_ - next_), max);
        const std::string_view run(next_, n);
        next_ += n;
        return run;
    }

  private:
    // At a Ctrl-Z the file's own rule says it is at its end.
    bool refill() {
        if (con_.atEnd(number_)) return false;
        const std::string_view window = con_.files().takeBuffered(number_);
        next_ = window.data();
        end_ = next_ + window.size();
        return !window.empty();
    }
    void stopAtCtrlZ() {
        con_.files().untake(number_, static_cast<std::size_t>(end_ - next_));
        end_ = next_;
    }

    console::Console& con_;
    int number_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
};

}  // namespace lister
