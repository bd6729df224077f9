// The listing's bytes from an input file of the console.
#pragma once

#include "console/Console.h"
#include "lister/ByteSource.h"

namespace lister {

class ConsoleByteSource : public ByteSource {
  public:
    ConsoleByteSource(console::Console& con, int fileNumber) : con_(con), number_(fileNumber) {}
    int take() override;
    void giveBack() override { con_.unreadChar(number_); }
    bool atEnd() override { return con_.atEnd(number_); }

  private:
    console::Console& con_;
    int number_;
};

}  // namespace lister
