// The listing's bytes from an input file of the console.
#pragma once

#include "console/Console.h"
#include "lister/ByteSource.h"

namespace lister {

class ConsoleByteSource {
  public:
    ConsoleByteSource(console::Console& con, int fileNumber) : con_(con), number_(fileNumber) {}

    // Reading at the end raises "Input past end"; the reader wants the end as a value.
    // Catching it costs nothing per byte and happens about once per listing, where asking
    // atEnd before every byte would double the calls into the console.
    int take() {
        try {
            return con_.readChar(number_);
        } catch (const console::ConsoleError& error) {
            if (error.code() != console::err::InputPastEnd) throw;
            return kEndOfListing;
        }
    }
    void giveBack() { con_.unreadChar(number_); }
    bool atEnd() { return con_.atEnd(number_); }

  private:
    console::Console& con_;
    int number_;
};

}  // namespace lister
