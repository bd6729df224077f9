// One open text file: an input file with its read position and one byte of look-back, or an
// output file with its current column.
#pragma once

namespace console {

class TextFile {
public:
    virtual ~TextFile() = default;
};

}  // namespace console
