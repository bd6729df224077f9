// The host side of an open text file, kept out of the header the programs see: the
// descriptor and what it is, the reader or writer thread that moves its pieces, the
// emptying of an output file, and the new file of a replacing output.
#pragma once

#include <memory>

#include "console/files/FileEmptying.h"
#include "console/files/FileIdentity.h"
#include "console/files/ReadAhead.h"
#include "console/files/Replacement.h"
#include "console/files/TextFile.h"
#include "console/files/WriteBehind.h"

namespace console {

struct TextFile::Host {
    explicit Host(int descriptor) : fd(descriptor) {}

    int fd;  // -1 once closed
    FileIdentity identity;
    bool regular = false;
    // Input: the reader and the piece being read through (TextFile::buffer_ is in it).
    std::unique_ptr<ReadAhead> reader;
    ReadAhead::Piece piece;
    // Output.
    std::unique_ptr<WriteBehind> writer;
    FileEmptying emptying;
    Replacement replacement;  // a replacing output: takes its target's place at close()
};

}  // namespace console
